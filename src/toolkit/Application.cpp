/*
 * Covers the program's start, its errors and its end. Before the application object exists,
 * displayFound() looks for a display and NoDisplayGuard holds back Qt's messages, so the guard
 * must stand before Application is constructed. From then on notify() catches what event handlers
 * throw and hands it to reportError(). Icon, translations and hand pointer are each made once,
 * when first asked for. endProgram() ends the process, unless a handler has been put in its place.
 */
#include "Application.h"

#include "Dialogs.h"
#include "core/Error.h"
#include "core/ForTests.h"

#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Toolkit {

namespace {

// The initialiser runs once, at first use, and registers the reset there. The reset calls
// endHandler() again, which works only after the initialiser has finished.
std::function<void()> &endHandler()
{
    static std::function<void()> handler = [] {
        undoOnResetForTests([] { endHandler() = nullptr; });
        return std::function<void()>();
    }();
    return handler;
}

// An icon read from its file each time a window asks for it. The window manager keeps its own
// copy of every window's icon, so the program need not hold 256 x 256 pixels for it.
class IconFromFile final : public QIconEngine
{
public:
    explicit IconFromFile(QString file) : m_file(std::move(file))
    {
        // Asks for the size without decoding the picture. If it cannot be read the size stays
        // invalid, and availableSizes() returns an empty list.
        m_size = QImageReader(m_file).size();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QImageReader reader(m_file);
        // Scaled while reading, keeping its proportions: a 256 x 256 picture asked for at 48 x 32
        // comes out as 32 x 32.
        if (size != m_size)
            reader.setScaledSize(m_size.scaled(size, Qt::KeepAspectRatio));
        return QPixmap::fromImage(reader.read());
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return m_size.isValid() ? QList<QSize> {m_size} : QList<QSize> {};
    }
    QIconEngine *clone() const override { return new IconFromFile(*this); }
    QString key() const override { return QStringLiteral("IconFromFile"); }

private:
    QString m_file;
    QSize m_size;
};

} // namespace

Application::Application(int &argc, char **argv, Icon icon) : QApplication(argc, argv)
{
    // Liberation Sans has the same character widths as Arial, so texts measured for Arial keep
    // their size where Arial is not installed.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    if (icon == Icon::Now)
        setProgramIcon();
}

// The null test makes repeated calls harmless: frmIntro::finishStart() can run twice, before the
// tick and at it. The QIcon owns the engine it is given.
void Application::setProgramIcon()
{
    // Reading and sending the icon's 256 x 256 pixels takes longer than making the window.
    if (windowIcon().isNull())
        setWindowIcon(QIcon(new IconFromFile(QStringLiteral(":/beeld/tumbelo.png"))));
}

// With nested events the innermost notify() catches the exception, so the code that sent the event
// goes on with false as its result. A plain std::exception names no file, so "(onbekend)" stands
// in for it.
bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        reportError(error);
    } catch (const std::exception &error) {
        reportError(Error(QStringLiteral("(onbekend)"), QString::fromLocal8Bit(error.what())));
    }
    return false;
}

// The loop skips the program's name and stops one short of the end, so a last -platform without a
// value does not count.
bool displayFound(const QStringList &arguments)
{
    // -platform, as QGuiApplication reads it; its value is checked when Qt starts it.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform")
            || arguments.at(i) == QLatin1String("--platform"))
            return true;
    }
    // A variable that is set but empty counts as absent.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

int noDisplay(const QString &program)
{
    std::fprintf(stderr, "%s: geen beeldscherm gevonden\n", qPrintable(program));
    // The guard calls std::_Exit straight after this, which need not flush the streams.
    std::fflush(stderr);
    return 1;
}

NoDisplayGuard::NoDisplayGuard(QString program) : m_program(std::move(program))
{
    // Set before the handler is installed, because handle() uses s_active without testing it.
    s_active = this;
    m_previous = qInstallMessageHandler(&NoDisplayGuard::handle);
}

void NoDisplayGuard::done()
{
    // A second call does nothing, so the destructor may follow an explicit done().
    if (s_active != this)
        return;
    // The old handler returns first, then the held messages go to it in the order they came. Where
    // none had been installed, Qt returns its default handler, so m_previous can be called.
    qInstallMessageHandler(m_previous);
    s_active = nullptr;
    for (const Held &held : m_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        m_previous(held.type, context, held.message);
    }
    m_held.clear();
}

void NoDisplayGuard::handle(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
{
    NoDisplayGuard *guard = s_active;
    // Qt aborts when a handler returns from a fatal message, so the process has to end in here.
    if (type == QtFatalMsg) {
        // Qt's "no Qt platform plugin could be initialized" is the only fatal error of its start.
        std::_Exit(noDisplay(guard->m_program));
    }
    // The category is copied, since the context's pointer need not outlive this call.
    guard->m_held.push_back({type, QByteArray(context.category), message});
}

void loadQtTranslations()
{
    // Marked as loaded before the attempt, so a missing translation is not looked for again. The
    // application must already exist: it owns the translator.
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_nl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

void reportError(const Error &error, QWidget *parent)
{
    logError(error);
    showMessage(parent, error.message(), QStringLiteral("TUMBELO"));
}

QCursor handCursor()
{
    // Scaled before the hot spot is set, as 13,5 is counted in the 32 x 32 picture. Without the
    // picture, Qt's own pointing hand is used.
    static const QCursor cursor = [] {
        QPixmap hand(QStringLiteral(":/beeld/hand.png"));
        return hand.isNull() ? QCursor(Qt::PointingHandCursor)
                             : QCursor(hand.scaled(32, 32, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation),
                                       13, 5);
    }();
    return cursor;
}

void endProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    // std::_Exit runs no destructors or atexit handlers and need not flush, so the output is
    // written out by hand.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

// An empty function brings the real ending back.
void setEndHandlerForTests(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

} // namespace Toolkit
