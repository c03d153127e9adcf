#pragma once

#include <QStringList>
#include <QUndoCommand>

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

} // namespace Vragenmaker
