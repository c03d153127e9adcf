// What the window manager makes of a screen, on a real X server with openbox (run through
// tools/xvfb.py --openbox): a maximised screen that was hidden comes back maximised and
// decorated, where it stood before.
#include "toolkit/Application.h"
#include "toolkit/Screen.h"

#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace Toolkit;

namespace {

class frmProef : public Screen
{
public:
    frmProef()
        : Screen({QStringLiteral("frmProef"), QStringLiteral("  PROEF"), QSize(24285, 13740)})
    {
        place<QPushButton>(QStringLiteral("cmdProef"), {240, 1920, 2295, 855},
                           Style().setText(QStringLiteral("proef")));
    }
};

// What the window manager says of a window, read from the X server itself rather than from
// what Qt asked for.
struct WmView
{
    QStringList state; // _NET_WM_STATE
    QList<int> frame; // _NET_FRAME_EXTENTS: left, right, top, bottom

    bool maximised() const
    {
        return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
               && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }
    bool decorated() const { return frame.size() == 4 && frame[2] > 0; }
};

WmView wmView(const QWidget &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()),
                 QStringLiteral("_NET_WM_STATE"), QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!xprop.waitForFinished(5000))
        qFatal("xprop did not answer");
    WmView view;
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral("^(\\w+)\\(\\w+\\) = (.*)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        const QStringList values = m.captured(2).split(QStringLiteral(", "));
        if (m.captured(1) == QLatin1String("_NET_WM_STATE"))
            view.state = values;
        else if (m.captured(1) == QLatin1String("_NET_FRAME_EXTENTS"))
            for (const QString &v : values)
                view.frame << v.toInt();
    }
    return view;
}

} // namespace

class TstScreenWm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void maximisedAndDecoratedAfterHide();
    void everyWindowCarriesTheIcon();
};

void TstScreenWm::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager: run through tools/xvfb.py --openbox");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(),
             "xprop (Debian package x11-utils) is missing");
}

void TstScreenWm::maximisedAndDecoratedAfterHide()
{
    frmProef screen;
    screen.Show();
    // The window manager answers in its own time; the first showing is the measure.
    QTRY_VERIFY(wmView(screen).maximised() && wmView(screen).decorated());
    const WmView first = wmView(screen);
    QTRY_COMPARE(screen.geometry().top(), first.frame[2]);
    const QRect client = screen.geometry();
    const QRect frame = screen.frameGeometry();
    QCOMPARE(frame, screen.screen()->availableGeometry());
    QCOMPARE(screen.windowState(), Qt::WindowMaximized);

    for (int round = 1; round <= 2; ++round) {
        screen.Hide();
        // As long as an exercise is in front: the window manager lets go of the window.
        QTRY_VERIFY(!wmView(screen).maximised() && !wmView(screen).decorated());
        screen.Show();
        QTRY_VERIFY2(wmView(screen).maximised(),
                     qPrintable(QStringLiteral("round %1: not maximised").arg(round)));
        QTRY_VERIFY2(wmView(screen).decorated(),
                     qPrintable(QStringLiteral("round %1: no title bar").arg(round)));
        QTRY_COMPARE(screen.geometry(), client);
        QCOMPARE(screen.frameGeometry(), frame);
        QCOMPARE(wmView(screen).frame, first.frame);
        QCOMPARE(screen.windowState(), Qt::WindowMaximized);
    }
}

// The program's icon is read when a window is made, not held; the task bar still gets it whole.
void TstScreenWm::everyWindowCarriesTheIcon()
{
    for (int window = 1; window <= 2; ++window) {
        frmProef screen;
        screen.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Its first numbers, as cardinals: the width and the height come first.
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-len"), QStringLiteral("64"), QStringLiteral("-id"),
                     QString::number(screen.winId()), QStringLiteral("32c"),
                     QStringLiteral("_NET_WM_ICON")});
        QVERIFY(xprop.waitForFinished(5000));
        const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        QVERIFY2(out.contains(QLatin1String("= 256, 256")), qPrintable(out));
    }
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstScreenWm test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screen_wm.moc"
