#pragma once

#include "vragenmaker/logic/Controle.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>

#include <optional>

namespace Vragenmaker {

class Miniaturen;
class Set;

// The questions of one exercise as rows: thumbnail, name, the three other answers, the place of
// the right one, and what the checker found. Every change goes through the four changing methods,
// which the undo commands call, and is checked at once.
class VragenModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Kolom { KolomAfbeelding, KolomNaam, KolomAnderen, KolomJuist, KolomOpmerkingen, Kolommen };
    static constexpr int Miniatuur = 48;

    VragenModel(int oefening, Miniaturen *miniaturen, QObject *parent = nullptr);

    int oefening() const { return m_oefening; }
    Set *set() const { return m_set; }
    Miniaturen *miniaturen() const { return m_miniaturen; }
    void zetSet(Set *set);

    QStringList velden(int rij) const;
    void voegIn(int rij, const QStringList &velden);
    QStringList verwijder(int rij);
    void verplaats(int van, int naar);
    void zetVelden(int rij, const QStringList &velden);

    // Checks every row again: after each change, and after the file was read back from what was
    // saved.
    void herzie();

    QList<Probleem> problemen(int rij) const; // rij is 0-based
    QList<Probleem> bestandsProblemen() const;
    // The first problem that keeps the file from being saved, if any.
    std::optional<Probleem> blokkade() const;
    // The file a picture field names, or empty.
    QString afbeeldingsPad(const QString &veld) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int role) const override;

    // The names' voices changed: their marks in the list are looked at again.
    void stemmenGewijzigd();
    // Whether the name of row `rij` has a voice in the set.
    bool heeftStem(int rij) const;

    // For a tooltip: plain text that no markup in it can change.
    static QString alsTekst(const QString &tekst);

Q_SIGNALS:
    // After a change: the row to show.
    void aangeraakt(int rij);
    void gecontroleerd();

private:
    int m_oefening;
    Miniaturen *m_miniaturen;
    Set *m_set = nullptr;
    QList<Probleem> m_problemen;
    // Looking a picture up takes several calls to the file system and every painted cell asks;
    // forgotten at every change, when an imported picture may have come.
    mutable QHash<QString, QString> m_paden;
    // Judging a picture means decoding it: kept per file for as long as the file stays the same,
    // so that typing a name does not decode every picture of the set again.
    struct Keuring
    {
        qint64 grootte = -1;
        QDateTime gewijzigd;
        Toolkit::PictureCheck uitslag;
    };
    QHash<QString, Keuring> m_keuringen;
};

} // namespace Vragenmaker
