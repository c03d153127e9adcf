#pragma once

#include <QApplication>
#include <QCursor>

#include <QStringList>

#include <functional>
#include <vector>

namespace Toolkit {

class Error;

// The program's application object: an error that no screen handles is reported instead of
// ending the program.
class Application : public QApplication
{
    Q_OBJECT
public:
    // When the program's icon is set: at once, or by setProgramIcon() once the first window,
    // which needs none, stands.
    enum class Icon { Now, Later };

    Application(int &argc, char **argv, Icon icon = Icon::Now);
    bool notify(QObject *receiver, QEvent *event) override;

    // The program's icon on its windows, read from its file whenever a window is made. Once.
    void setProgramIcon();
};

// Whether the windowing toolkit has a display to open windows on, decided as Qt decides which
// platform to start: one named by `-platform` or QT_QPA_PLATFORM, or else an X display (DISPLAY)
// or a Wayland one (WAYLAND_DISPLAY). Read from the arguments and the environment alone, before
// any application object exists, so that asking costs the first window nothing.
bool displayFound(const QStringList &arguments);

// Says on standard error, as `program`, that no display was found; returns the exit status.
int noDisplay(const QString &program);

// While it lives, Qt's fatal error that no platform could be started (a DISPLAY that no X server
// answers) ends the program with noDisplay's line and status instead of Qt's abort. What Qt
// says meanwhile is held back: then passed on, or dropped with the fatal error.
class NoDisplayGuard
{
public:
    explicit NoDisplayGuard(QString program);
    ~NoDisplayGuard() { done(); }
    // The toolkit started: what was held back is passed on, and Qt's own handling returns.
    void done();

    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    static inline NoDisplayGuard *s_active = nullptr;
    QString m_program;
    QtMessageHandler m_previous = nullptr;
    std::vector<Held> m_held;
};

// Qt's own texts (the buttons of its dialogs, the file dialog, the frame of --help) in Dutch, as
// the program's own are: Qt's Dutch translation from its translations folder (Debian's
// qt6-translations-l10n). Without it they stay English. Loaded once, however often asked.
void loadQtTranslations();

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
