#include "Application.h"

#include "Dialogs.h"
#include "core/Error.h"
#include "core/ForTests.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace Toolkit {

namespace {

std::function<void()> &endHandler()
{
    static std::function<void()> handler = [] {
        undoOnResetForTests([] { endHandler() = nullptr; });
        return std::function<void()>();
    }();
    return handler;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setWindowIcon(QIcon(QStringLiteral(":/beeld/tumbelo.png")));
}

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

void reportError(const Error &error, QWidget *parent)
{
    logError(error);
    showMessage(parent, error.message(), QStringLiteral("TUMBELO"));
}

QCursor handCursor()
{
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
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

void setEndHandlerForTests(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

} // namespace Toolkit
