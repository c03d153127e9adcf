#pragma once

#include <QApplication>
#include <QCursor>

#include <functional>

namespace Toolkit {

class Error;

// The program's application object: an error that no screen handles is reported instead of
// ending the program.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the error in a message box that names the file and what is wrong, and writes the same
// line to standard error.
void reportError(const Error &error, QWidget *parent = nullptr);

// The hand pointer: the 32 x 32 hand picture with its hot spot at 13,5.
QCursor handCursor();

// Ends the program at once: no unload handler runs. Tests put their own handler in its place;
// then the call returns.
void endProgram();
void setEndHandlerForTests(std::function<void()> handler);

} // namespace Toolkit
