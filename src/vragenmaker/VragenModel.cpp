/*
 * Shows the question file of one exercise to Qt's item views and passes every edit on to the
 * Bestand held by the set. Each changing method announces the change to the views, makes it in the
 * file, lets herzie() check all rows again and then emits aangeraakt with the row to show. Remarks
 * and found picture paths are thrown away at each herzie(), while the verdicts on pictures in
 * m_keuringen outlive it. zetSet() has to supply a set before rows are read or changed; until then
 * rowCount() is 0.
 */
#include "VragenModel.h"

#include "Miniaturen.h"
#include "vragenmaker/logic/Set.h"
#include "vragenmaker/logic/Vraag.h"

#include "toolkit/Pictures.h"

#include <QApplication>
#include <QBrush>
#include <QFileInfo>
#include <QPalette>
#include <QStyle>

namespace Vragenmaker {

VragenModel::VragenModel(int oefening, Miniaturen *miniaturen, QObject *parent)
    : QAbstractTableModel(parent), m_oefening(oefening), m_miniaturen(miniaturen)
{ }

void VragenModel::zetSet(Set *set)
{
    // The remarks are made again inside the reset, so that views reading everything anew after
    // endResetModel() do not meet those of the previous set.
    beginResetModel();
    m_set = set;
    herzie();
    endResetModel();
    // herzie() has emitted this too, but from within the reset; this one reaches listeners when
    // the model is settled.
    Q_EMIT gecontroleerd();
}

QStringList VragenModel::velden(int rij) const
{
    return m_set->bestand(m_oefening).velden(rij);
}

void VragenModel::voegIn(int rij, const QStringList &velden)
{
    // Qt must hear of the new row before the file changes. A `rij` equal to rowCount() appends.
    beginInsertRows({}, rij, rij);
    m_set->bestand(m_oefening).voegIn(rij, velden);
    endInsertRows();
    // Only after endInsertRows(): herzie() emits dataChanged over rows counted with the new
    // rowCount().
    herzie();
    Q_EMIT aangeraakt(rij);
}

QStringList VragenModel::verwijder(int rij)
{
    beginRemoveRows({}, rij, rij);
    const QStringList velden = m_set->bestand(m_oefening).verwijder(rij);
    endRemoveRows();
    herzie();
    // Removing the last of ten rows (9) leaves nine, so row 8 is shown; when no row is left this
    // gives -1.
    Q_EMIT aangeraakt(qMin(rij, rowCount() - 1));
    return velden;
}

void VragenModel::verplaats(int van, int naar)
{
    // Qt refuses to move a row onto itself, and endMoveRows() may not follow a refused
    // beginMoveRows().
    if (van == naar)
        return;
    // Qt counts the place to move to before the row is taken out.
    beginMoveRows({}, van, van, {}, naar > van ? naar + 1 : naar);
    // The file takes the final place. Moving row 1 to 3 tells Qt 4 but the file 3; moving row 3 to
    // 1 gives both 1.
    m_set->bestand(m_oefening).verplaats(van, naar);
    endMoveRows();
    herzie();
    Q_EMIT aangeraakt(naar);
}

void VragenModel::zetVelden(int rij, const QStringList &velden)
{
    m_set->bestand(m_oefening).zetVelden(rij, velden);
    herzie();
    // herzie() reports only the remarks column as changed, so the whole edited row is reported
    // here.
    Q_EMIT dataChanged(index(rij, 0), index(rij, Kolommen - 1));
    Q_EMIT aangeraakt(rij);
}

void VragenModel::herzie()
{
    // Emptied even when no set is open, so that nothing of an earlier set stays visible.
    m_paden.clear();
    m_problemen.clear();
    if (m_set && m_set->isOpen()) {
        const Bestand &bestand = m_set->bestand(m_oefening);
        QStringList regels;
        for (qsizetype r = 0; r < bestand.aantal(); ++r)
            regels << bestand.tekst(r);
        // Pictures are judged by the toolkit's probe, as the child's program's check judges them.
        const Oefeningen::Beeldkeurder keurder = [this](const QString &pad) {
            const QFileInfo info(pad);
            Keuring &k = m_keuringen[info.absoluteFilePath()];
            // A new entry has size -1, which no file has, so the first look always decodes; later
            // ones do so only when size or modification time differs.
            if (k.grootte != info.size() || k.gewijzigd != info.lastModified()) {
                k = {info.size(), info.lastModified(), Toolkit::checkPicture(pad)};
            }
            return k.uitslag;
        };
        m_problemen = Vragenmaker::controleerRijen(m_oefening, m_set->pad(m_oefening), regels,
                                                   m_set->map(), keurder);
    }
    // Every row's remarks may change: a rule can span lines.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, KolomOpmerkingen), index(rowCount() - 1, KolomOpmerkingen));
    Q_EMIT gecontroleerd();
}

QList<Probleem> VragenModel::problemen(int rij) const
{
    QList<Probleem> uit;
    for (const Probleem &p : m_problemen)
        if (p.regel == rij + 1)
            uit << p;
    return uit;
}

QList<Probleem> VragenModel::bestandsProblemen() const
{
    return problemen(-1);
}

std::optional<Probleem> VragenModel::blokkade() const
{
    for (const Probleem &p : m_problemen)
        if (onkiesbaar(m_oefening, p))
            return p;
    return std::nullopt;
}

QString VragenModel::afbeeldingsPad(const QString &veld) const
{
    if (!m_set)
        return {};
    // An empty result is remembered as well, so a picture that was not found is not searched for
    // again at each paint; herzie() forgets it.
    auto gevonden = m_paden.constFind(veld);
    if (gevonden == m_paden.cend())
        gevonden = m_paden.insert(veld, m_set->zoekAfbeelding(veld));
    return *gevonden;
}

int VragenModel::rowCount(const QModelIndex &parent) const
{
    // The rows form a flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() || !m_set ? 0 : int(m_set->bestand(m_oefening).aantal());
}

int VragenModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Kolommen;
}

QString VragenModel::alsTekst(const QString &tekst)
{
    if (tekst.isEmpty())
        return {};
    // pre-wrap keeps the line breaks that data() puts between answers and remarks, which rich text
    // would otherwise fold into spaces.
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(tekst.toHtmlEscaped());
}

// Looks on the disk at each call and keeps nothing, which is why stemmenGewijzigd() only has to
// make the views ask again. A name of blanks alone has no voice.
bool VragenModel::heeftStem(int rij) const
{
    const QString naam = Vraag::naam(m_oefening, velden(rij)).trimmed();
    return m_set && m_set->isOpen() && !naam.isEmpty()
           && QFileInfo::exists(m_set->map() + QLatin1Char('/') + Mappen::stemBestand(naam));
}

void VragenModel::stemmenGewijzigd()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, KolomNaam), index(rowCount() - 1, KolomNaam));
}

QVariant VragenModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QStringList v = velden(index.row());
    const int juist = Vraag::plaats(m_oefening, v);
    // The answers other than the right one, in their own order: with `juist` 2 these are 0, 1 and
    // 3. When no answer is right, `juist` is negative and all four are given.
    const auto anderen = [&] {
        QStringList uit;
        for (int k = 0; k < 4; ++k)
            if (k != juist || juist < 0)
                uit << Vraag::antwoord(m_oefening, v, k);
        return uit;
    };

    switch (index.column()) {
    case KolomAfbeelding:
        if (role == Qt::DecorationRole)
            return m_miniaturen->van(afbeeldingsPad(Vraag::afbeelding(m_oefening, v)), Miniatuur);
        if (role == Qt::ToolTipRole)
            return alsTekst(Vraag::afbeelding(m_oefening, v));
        break;
    case KolomNaam:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return Vraag::naam(m_oefening, v);
        if (role == Qt::DecorationRole && heeftStem(index.row()))
            return QApplication::style()->standardIcon(QStyle::SP_MediaVolume);
        if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
            && heeftStem(index.row()))
            return QStringLiteral("ingesproken");
        break;
    case KolomAnderen:
        if (m_oefening == 1 && role == Qt::DisplayRole)
            return anderen().join(QStringLiteral(", "));
        // In exercise 2 the answers are pictures, so the cell gets a strip of thumbnails, at 48 *
        // 2 / 3 = 32, instead of text.
        if (m_oefening == 2 && role == Qt::DecorationRole) {
            QStringList paden;
            for (const QString &veld : anderen())
                paden << afbeeldingsPad(veld);
            return m_miniaturen->rij(paden, Miniatuur * 2 / 3);
        }
        if (role == Qt::ToolTipRole)
            return alsTekst(anderen().join(QLatin1Char('\n')));
        break;
    case KolomJuist:
        // Places are kept from 0 but shown from 1; a question mark stands for a question without a
        // right answer.
        if (role == Qt::DisplayRole)
            return juist < 0 ? QStringLiteral("?") : QString::number(juist + 1);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        break;
    case KolomOpmerkingen: {
        const QList<Probleem> hier = problemen(index.row());
        if (hier.isEmpty())
            break;
        QStringList teksten;
        bool fout = false;
        // All remarks of the row share one cell and one colour: a single Fout makes it red,
        // otherwise it is brown.
        for (const Probleem &p : hier) {
            teksten << p.tekst;
            fout = fout || p.ernst == Probleem::Ernst::Fout;
        }
        if (role == Qt::DisplayRole)
            return teksten.join(QLatin1Char(' '));
        if (role == Qt::ToolTipRole)
            return alsTekst(teksten.join(QLatin1Char('\n')));
        if (role == Qt::ForegroundRole)
            return QBrush(fout ? QColor(0xb0, 0x10, 0x10) : QColor(0x80, 0x60, 0x00));
        break;
    }
    default:
        break;
    }
    return {};
}

QVariant VragenModel::headerData(int sectie, Qt::Orientation richting, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Numbered from 1, like the lines in the checker's problems.
    if (richting == Qt::Vertical)
        return sectie + 1;
    switch (sectie) {
    case KolomAfbeelding:
        return QStringLiteral("Afbeelding");
    case KolomNaam:
        return QStringLiteral("Naam");
    case KolomAnderen:
        return m_oefening == 1 ? QStringLiteral("Andere namen")
                               : QStringLiteral("Andere afbeeldingen");
    case KolomJuist:
        return QStringLiteral("Juist");
    case KolomOpmerkingen:
        return QStringLiteral("Opmerkingen");
    default:
        return {};
    }
}

} // namespace Vragenmaker
