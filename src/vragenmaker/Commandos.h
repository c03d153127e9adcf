#pragma once

#include <QStringList>
#include <QUndoCommand>

#include <functional>

// The changes a user makes to the questions, each undoable.
namespace Vragenmaker {

class VragenModel;

class VoegToe : public QUndoCommand
{
public:
    VoegToe(VragenModel *model, int rij, const QStringList &velden);
    void redo() override;
    void undo() override;

private:
    VragenModel *m_model;
    int m_rij;
    QStringList m_velden;
};

class Verwijder : public QUndoCommand
{
public:
    Verwijder(VragenModel *model, int rij);
    void redo() override;
    void undo() override;

private:
    VragenModel *m_model;
    int m_rij;
    QStringList m_velden;
};

class Verplaats : public QUndoCommand
{
public:
    Verplaats(VragenModel *model, int van, int naar);
    void redo() override;
    void undo() override;

private:
    VragenModel *m_model;
    int m_van;
    int m_naar;
};

// A change of a line's fields. Typing in one field makes one step: changes of the same `soort`
// on the same line merge; soort -1 never merges.
class Wijzig : public QUndoCommand
{
public:
    Wijzig(VragenModel *model, int rij, const QStringList &nieuw, const QString &tekst,
           int soort = -1);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *ander) override;

private:
    VragenModel *m_model;
    int m_rij;
    QStringList m_oud;
    QStringList m_nieuw;
    int m_soort;
};

// A name's recorded voice put in, replaced or deleted (`nieuw` empty) at `pad`. The file is
// written at once, as an imported picture is; `klaar` hears after each step, with why it failed
// in Dutch or an empty text.
class ZetStem : public QUndoCommand
{
public:
    ZetStem(const QString &pad, const QByteArray &nieuw, const QString &tekst,
            std::function<void(const QString &fout)> klaar, QUndoCommand *ouder = nullptr);
    void redo() override { zet(m_nieuw); }
    void undo() override { zet(m_oud); }

private:
    void zet(const QByteArray &inhoud);

    QString m_pad;
    QByteArray m_oud;
    QByteArray m_nieuw;
    std::function<void(const QString &)> m_klaar;
};

} // namespace Vragenmaker
