#pragma once

#include "Miniaturen.h"
#include "vragenmaker/logic/Set.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QTabWidget;
class QUndoStack;

namespace Vragenmaker {

class OefeningPaneel;
class Resultatenvenster;
class VragenModel;

// The editor's window: the set's folder, a page per exercise, and the actions on the set.
class Venster : public QMainWindow
{
    Q_OBJECT

public:
    explicit Venster(QWidget *ouder = nullptr);
    ~Venster() override;

    // Opens the set in `map`, asking first what to do with unsaved changes, and offering a copy of
    // the shipped questions when the folder has none. False when nothing was opened.
    bool open(const QString &map);
    // Saves what changed. False when something was not saved; the user has been told why.
    bool slaOp();
    // Writes the set into a folder the user chooses, with its own pictures, and goes on editing
    // it there. False when it was not written; the user has been told why.
    bool slaOpAls();

    const Set &set() const { return m_set; }
    // The children's results, in a window of their own.
    void toonResultaten();
    OefeningPaneel *paneel(int oefening) const;
    QUndoStack *stapel() const { return m_stapel; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool heeftWijzigingen() const;
    // Asks what to do with unsaved changes; false when the user cancels.
    bool wijzigingenAfgehandeld();
    // Saves as slaOp does; `gemeld` gets the names of the files written.
    bool bewaar(QStringList *gemeld);
    // Whether the changed files may be written: no question blocks it, and, when they are written
    // in place, the user agreed to write over one that was damaged when it was opened.
    bool magSchrijven(const QList<int> &teSchrijven, bool opZijnPlaats);
    // Reads the files of these exercises again, dropping what was changed here.
    void leesOpnieuw(const QList<int> &oefeningen);
    void kiesEnOpen(const QString &titel);
    void uitproberen(int oefening);
    void werkTitelBij();

    Set m_set;
    Miniaturen m_miniaturen;
    QUndoStack *m_stapel;
    VragenModel *m_modellen[2];
    OefeningPaneel *m_panelen[2];
    QTabWidget *m_tabs;
    QLabel *lblMap;
    QAction *actOpslaan;
    QAction *actOpslaanAls;
    QPointer<Resultatenvenster> m_resultaten;
};

} // namespace Vragenmaker
