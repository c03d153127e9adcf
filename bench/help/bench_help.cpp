// The help window's cost, measured by Qt Test: opening a window (reading and laying out the
// text), one scroll tick (composing the frame off screen and copying it to the window), and a tick
// with the window's paint that follows, with long and short help texts. Runs on the offscreen
// platform unless another one is asked for.
//
//   cmake --build <build> --target bench_help && <build>/bench/bench_help [-median 5] [tick]
#include "help/frmHelp.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Help-like lines of varied length, the same on every run.
QByteArray helpText(int lines)
{
    static const char *const words[]
            = {"Klik",  "op",         "de",      "juiste", "naam", "van",   "het",
               "fruit", "en",         "verdien", "een",    "punt", "Welk",  "is",
               "dit",   "afbeelding", "hoort",   "bij",    "tijd", "geluid"};
    QByteArray bytes;
    unsigned state = 12345;
    for (int n = 0; n < lines; ++n) {
        state = state * 1103515245u + 12345u;
        const int count = n % 7 == 6 ? 0 : 3 + int((state >> 16) % 8); // now and then a blank
        for (int w = 0; w < count; ++w) {
            state = state * 1103515245u + 12345u;
            bytes += words[(state >> 16) % 20];
            bytes += w + 1 < count ? " " : "";
        }
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

class BenchHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void open_data();
    void open();
    void tick_data();
    void tick();
    void tickPainted_data();
    void tickPainted();

private:
    void writeHelp(int lines);
    // A window with its timer stopped, so that only the ticks fired here move the text.
    frmHelp *scroller(int lines, int ticks);

    QTemporaryDir m_dir;
};

void BenchHelp::writeHelp(int lines)
{
    QFile file(m_dir.filePath(QStringLiteral("Data/Help.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(helpText(lines));
}

frmHelp *BenchHelp::scroller(int lines, int ticks)
{
    writeHelp(lines);
    frmHelp *help = frmHelp::openNew();
    if (!help)
        return nullptr;
    help->tmrVeld()->setEnabled(false);
    for (int t = 0; t < ticks; ++t)
        help->tmrVeld()->fire();
    QCoreApplication::processEvents();
    return help;
}

void BenchHelp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
    Toolkit::setApplicationFolder(m_dir.path());
    // Warms the font and glyph caches, so that the first row is not charged for them.
    QVERIFY(scroller(30, 600));
}

void BenchHelp::cleanup()
{
    frmHelp::closeAll();
    QCoreApplication::processEvents();
}

void BenchHelp::open_data()
{
    QTest::addColumn<int>("lines");
    QTest::addRow("3000 lines") << 3000;
    QTest::addRow("30 lines") << 30;
}

// Opening and closing one window: the text read, the buffers made, the gradient drawn.
void BenchHelp::open()
{
    QFETCH(int, lines);
    writeHelp(lines);
    QBENCHMARK {
        frmHelp *help = frmHelp::openNew();
        QVERIFY(help);
        help->cmdEinde()->click();
        QCoreApplication::processEvents();
    }
}

// The text starts just below the frame, so after 300 ticks a long text fills the frame for
// thousands of ticks: one tick's cost with every line of the frame drawn, whatever the length.
// A 30-line text fills it for only some 260 ticks, fewer than a measurement may take, so its row
// starts with the text entering and runs on as far as the measurement goes.
void BenchHelp::tick_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("before");
    QTest::addRow("3000 lines, frame full") << 3000 << 300;
    QTest::addRow("300 lines, frame full") << 300 << 300;
    QTest::addRow("30 lines, from the first tick") << 30 << 0;
}

void BenchHelp::tick()
{
    QFETCH(int, lines);
    QFETCH(int, before);
    frmHelp *help = scroller(lines, before);
    QVERIFY(help);
    QBENCHMARK {
        help->tmrVeld()->fire();
    }
}

void BenchHelp::tickPainted_data()
{
    tick_data();
}

// A tick and the window's paint of the frame it left; the difference with tick() is the paint.
void BenchHelp::tickPainted()
{
    QFETCH(int, lines);
    QFETCH(int, before);
    frmHelp *help = scroller(lines, before);
    QVERIFY(help);
    QBENCHMARK {
        help->tmrVeld()->fire();
        help->repaint();
    }
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchHelp bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_help.moc"
