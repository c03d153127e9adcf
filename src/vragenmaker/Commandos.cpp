/*
 * Each command keeps what it needs to make one change and take it back: four work on the model's
 * rows, the fifth on a voice file. QUndoStack runs redo as soon as a command is pushed, so a
 * caller builds the command and pushes it without making the change itself. Rows are held as plain
 * numbers, which stay right only while changes to the rows pass through the stack in order.
 */
#include "Commandos.h"

#include "VragenModel.h"
#include "vragenmaker/logic/Opslag.h"

#include <QDir>
#include <QFile>

namespace Vragenmaker {

VoegToe::VoegToe(VragenModel *model, int rij, const QStringList &velden)
    : QUndoCommand(QStringLiteral("vraag toevoegen")), m_model(model), m_rij(rij), m_velden(velden)
{ }

void VoegToe::redo()
{
    m_model->voegIn(m_rij, m_velden);
}

void VoegToe::undo()
{
    m_model->verwijder(m_rij);
}

Verwijder::Verwijder(VragenModel *model, int rij)
    : QUndoCommand(QStringLiteral("vraag verwijderen")), m_model(model), m_rij(rij)
{ }

void Verwijder::redo()
{
    // The removed fields are caught here, not in the constructor, so undo has them only after a
    // redo.
    m_velden = m_model->verwijder(m_rij);
}

void Verwijder::undo()
{
    m_model->voegIn(m_rij, m_velden);
}

Verplaats::Verplaats(VragenModel *model, int van, int naar)
    : QUndoCommand(QStringLiteral("vraag verplaatsen")), m_model(model), m_van(van), m_naar(naar)
{ }

void Verplaats::redo()
{
    m_model->verplaats(m_van, m_naar);
}

void Verplaats::undo()
{
    m_model->verplaats(m_naar, m_van);
}

Wijzig::Wijzig(VragenModel *model, int rij, const QStringList &nieuw, const QString &tekst,
               int soort)
    : QUndoCommand(tekst),
      m_model(model),
      m_rij(rij),
      m_oud(model->velden(rij)),
      m_nieuw(nieuw),
      m_soort(soort)
{ }

void Wijzig::redo()
{
    m_model->zetVelden(m_rij, m_nieuw);
}

void Wijzig::undo()
{
    m_model->zetVelden(m_rij, m_oud);
}

bool Wijzig::mergeWith(const QUndoCommand *ander)
{
    // QUndoStack offers only commands with an equal id, which is what makes this cast valid.
    const auto *w = static_cast<const Wijzig *>(ander);
    if (m_soort < 0 || w->m_soort != m_soort || w->m_model != m_model || w->m_rij != m_rij)
        return false;
    m_nieuw = w->m_nieuw;
    // Typing a letter and wiping it again ends at m_oud; the stack then drops the step.
    setObsolete(m_nieuw == m_oud);
    return true;
}

ZetStem::ZetStem(const QString &pad, const QByteArray &nieuw, const QString &tekst,
                 std::function<void(const QString &)> klaar, QUndoCommand *ouder)
    : QUndoCommand(tekst, ouder), m_pad(pad), m_nieuw(nieuw), m_klaar(std::move(klaar))
{
    // With no file at `pad`, m_oud stays empty, and undo removes the file that redo wrote.
    QFile oud(pad);
    if (oud.open(QIODevice::ReadOnly))
        m_oud = oud.readAll();
}

void ZetStem::zet(const QByteArray &inhoud)
{
    QString fout;
    if (inhoud.isEmpty()) {
        QFile bestand(m_pad);
        // A file that is already gone counts as deleted, so `fout` stays empty.
        if (bestand.exists() && !bestand.remove())
            fout = QStringLiteral("%1 kan niet gewist worden: %2.")
                           .arg(QDir::toNativeSeparators(m_pad), reden(bestand, m_pad));
    } else {
        QString waarom;
        if (!schrijfNieuw(m_pad, inhoud, &waarom))
            fout = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_pad), waarom);
    }
    if (m_klaar)
        m_klaar(fout);
}

} // namespace Vragenmaker
