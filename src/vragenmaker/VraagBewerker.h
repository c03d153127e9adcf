#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Vragenmaker {

class Plaatje;
class VragenModel;

// The fields of the chosen question: its picture (exercise 1), its name, the four answers and
// which one is right. It changes nothing itself: every edit is handed on as the line it makes.
class VraagBewerker : public QWidget
{
    Q_OBJECT

public:
    VraagBewerker(VragenModel *model, QWidget *ouder = nullptr);

    void zetRij(int rij); // -1: none
    int rij() const { return m_rij; }

Q_SIGNALS:
    // `soort` lets typing in one field count as one step to undo; -1 for a step of its own.
    void gewijzigd(int rij, const QStringList &velden, const QString &tekst, int soort);
    // A picture for answer `slot` (exercise 2) or the question (-1), from `bron`; empty to
    // choose one.
    void afbeeldingGevraagd(int rij, int slot, const QString &bron);
    // The name was typed over, from `oud` to `nieuw`, and the field left: its voice may follow.
    void naamHernoemd(const QString &oud, const QString &nieuw);

protected:
    bool eventFilter(QObject *object, QEvent *e) override;

private:
    // Exercise 1's answer fields complete a name from the set as an offer, shown selected after
    // what was typed; only what was typed counts until Enter or Tab takes the offer.
    bool neemAanbod(int k);
    void toon();
    void vulKeuzes();
    void voegAfbeeldingToe(QComboBox *cbo, const QString &veld);
    void wijzig(const std::function<QStringList(const QStringList &)> &verander,
                const QString &tekst, int soort);

    VragenModel *m_model;
    int m_oefening;
    int m_rij = -1;
    // Where the right answer is marked. In exercise 1 the line only says which answers equal
    // the name, so a wrong answer typed the same as the name (on the way to a longer one) would
    // take the mark: it stays where the user put it for as long as that answer is the name.
    int m_plaats = -1;
    bool m_bezig = false;
    // The name as it was before the typing in its field began; a change that does not come from
    // that typing (another row, undo) sets it anew.
    QString m_naamVoorTypen;
    bool m_typtNaam = false;

    Plaatje *afbVraag = nullptr;
    QPushButton *cmdAfbeelding = nullptr;
    QLineEdit *txtNaam;
    QButtonGroup *m_juist;
    std::array<QRadioButton *, 4> optJuist {};
    std::array<Plaatje *, 4> afbAntwoord {};
    std::array<QComboBox *, 4> cboAntwoord {};
    std::array<QPushButton *, 4> cmdAntwoord {};
    QLabel *lblProblemen;
};

} // namespace Vragenmaker
