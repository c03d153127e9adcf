#pragma once

#include "vragenmaker/logic/Controle.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

// The editor's few dialogs and what it starts, in one place, so that a test can stand in for the
// ones a test cannot click: the system's file choosers and the child's program.
namespace Vragenmaker {

// A message with plain text, whatever a file put in it. Returns the index of the button pressed;
// the last button also answers Escape and closing the box.
int vraag(QWidget *ouder, QMessageBox::Icon soort, const QString &titel, const QString &tekst,
          const QStringList &knoppen);
void meld(QWidget *ouder, QMessageBox::Icon soort, const QString &titel, const QString &tekst);

QStringList kiesAfbeeldingen(QWidget *ouder, bool meer);
// A sound file for a name's voice; empty when none was chosen.
QString kiesGeluid(QWidget *ouder);
QString kiesMap(QWidget *ouder, const QString &titel, const QString &begin);
// A file to write, proposed as `voorstel`; empty when none was chosen.
QString kiesOpslag(QWidget *ouder, const QString &titel, const QString &voorstel,
                   const QString &filter);
// Starts the program detached; false when it could not be started.
bool start(const Opdracht &opdracht);

void setPictureChooserForTests(std::function<QStringList()> kiezer);
void setSoundChooserForTests(std::function<QString()> kiezer);
void setFolderChooserForTests(std::function<QString()> kiezer);
void setSaveChooserForTests(std::function<QString(const QString &voorstel)> kiezer);
void setLauncherForTests(std::function<bool(const Opdracht &)> starter);

} // namespace Vragenmaker
