// Plays many series of both exercises through the whole program, from the intro's start sequence
// on, the way a child would: right and wrong answers and questions whose time runs out, Yes at
// the end of every series, now and then the help window, the settings panel and another tune,
// and back to the menu for the other exercise every few series. Sounds and music stay on; SDL's
// dummy driver carries them at real-time pace, so a run of 200 series takes about 25 minutes.
// Timer ticks are fired directly and the dialogs answered by the program itself.
//
// Prints the resident memory every ten series, and the growth from series 10 to the last one.
// The aim is less than 2 MB: what one series takes must be given back when it ends.
//
//   bench_soak [--series N] [--seed S]      (defaults: 200 series, seed 1)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM asks for another. The exit status is 1
// when a message box reported a fault or the program tried to end.
#include "exercises/screens/ExerciseScreen.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/AudioStream.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

double rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// The resident memory once the allocator has handed back what it kept in reserve for later reuse,
// so that the figure shows what the program holds; and the figure before that.
struct Resident
{
    double held = 0;
    double beforeTrim = 0;
};

Resident measure()
{
    Resident r;
    r.beforeTrim = rssMb();
    malloc_trim(0);
    r.held = rssMb();
    return r;
}

using TestSupport::fire;
using TestSupport::settle;

struct Tally
{
    int right = 0;
    int wrong = 0;
    int timedOut = 0;
};

// Starten, ten questions, and the end message answered Yes.
void playSeries(ExerciseScreen *screen, QRandomGenerator &child, Tally &tally)
{
    QTest::mouseClick(screen->cmdStarten, Qt::LeftButton);
    settle();
    for (int question = 1; question <= 10; ++question) {
        fire(screen, QStringLiteral("tmrTitel"));
        fire(screen, QStringLiteral("tmrOgen1"), 3);
        fire(screen, QStringLiteral("tmrOgen2"));
        const int right = TestSupport::rightAnswer(screen);
        switch (child.bounded(3)) {
        case 0:
            TestSupport::clickAnswer(screen, right);
            ++tally.right;
            break;
        case 1:
            TestSupport::clickAnswer(screen, (right + 1 + int(child.bounded(3))) % 4);
            ++tally.wrong;
            break;
        default:
            fire(screen, QStringLiteral("tmrTijd"), 10);
            ++tally.timedOut;
            break;
        }
        settle();
        if (question < 10) {
            QTest::mouseClick(screen->cmdVolgende, Qt::LeftButton);
            settle();
        }
    }
}

// The help icon, a few seconds of scrolling, and the window closed again; now and then it is
// left open for the exercise to close when the child leaves.
void readHelp(ExerciseScreen *screen, bool leaveOpen)
{
    QTest::mouseClick(screen->strip->imgHelp, Qt::LeftButton);
    settle();
    for (int tick = 0; tick < 60; ++tick) {
        for (frmHelp *help : frmHelp::openWindows())
            help->tmrVeld()->fire();
    }
    settle();
    if (!leaveOpen)
        frmHelp::closeAll();
    settle();
}

void chooseTune(ToolStrip *strip, int index)
{
    QTest::mouseClick(strip->imgMuziek2, Qt::LeftButton);
    settle();
    QTest::mouseClick(strip->optMuziek[index], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(strip->cmdMuziekKeuze, Qt::LeftButton);
    settle();
}

// The offscreen platform cannot raise a window and says so at every raise; nothing else is lost.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")) && previousHandler)
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    int series = 200;
    quint64 seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray option = argv[i];
        if (option == "--series")
            series = std::max(10, std::atoi(argv[i + 1]));
        else if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }

    // As the program's main() does: large pictures go back to the system when they are freed, and
    // every thread allocates from the one heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 1);

    // Sound and music on, heard by no one.
    qputenv("SDL_AUDIODRIVER", "dummy");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The caller's rules stay (tumbelo.pictures.debug=true, say); the platform's chatter goes.
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    qputenv("QT_LOGGING_RULES", rules.isEmpty() ? "qt.qpa.*=false" : rules + ";qt.qpa.*=false");

    previousHandler = qInstallMessageHandler(quietHandler);
    Toolkit::Application app(argc, argv);
    Toolkit::setApplicationFolder(QStringLiteral(TUMBELO_RUN_DIR));
    QDir::setCurrent(QStringLiteral(TUMBELO_RUN_DIR));
    Toolkit::seedForTests(seed);
    QRandomGenerator child(quint32(seed * 2654435761u + 1));

    int faults = 0;
    int ends = 0;
    int endMessages = 0;
    Toolkit::setEndHandlerForTests([&] { ++ends; });
    Toolkit::DialogAnswers answers;
    answers.yesNo = [&](const QString &, const QString &) {
        ++endMessages;
        return true;
    };
    answers.input = [](const QString &, const QString &) {
        return std::optional<QString>(QStringLiteral("Soak"));
    };
    answers.message = [&](const QString &text, const QString &) {
        std::fprintf(stderr, "message box: %s\n", qUtf8Printable(text));
        ++faults;
    };
    Toolkit::setDialogAnswersForTests(answers);

    QElapsedTimer clock;
    clock.start();
    std::printf("start: %.1f MB\n", rssMb());

    // The start sequence: the music host and its tune, the menu, the name.
    auto *intro = new frmIntro;
    intro->Show();
    settle();
    intro->Timer1->fire();
    settle();
    frmMenu &menu = Toolkit::shared<frmMenu>();
    std::printf("sound on SDL's \"%s\" driver; %d series, seed %llu\n",
                Media::AudioStream::isOpen() ? qPrintable(Media::AudioStream::instance().driver())
                                             : "(none)",
                series, static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    Tally tally;
    Resident at10;
    Resident last;
    int exercise = 1;
    ExerciseScreen *screen = nullptr;
    for (int done = 1; done <= series; ++done) {
        if (!screen) {
            fire(&menu, QStringLiteral("tmrTitel"));
            if (done % 20 == 1)
                chooseTune(menu.strip, (done / 20) % 7);
            QTest::mouseClick(exercise == 1 ? menu.cmdOefening1 : menu.cmdOefening2,
                              Qt::LeftButton);
            settle();
            screen = TestSupport::inFront<ExerciseScreen>();
            if (!screen) {
                std::fprintf(stderr, "no exercise screen after the menu's button\n");
                return 1;
            }
        }
        // The settings panel, opened and closed, starts a fresh series.
        if (done % 3 == 0) {
            QTest::mouseClick(screen->strip->imgInstellen, Qt::LeftButton);
            settle();
            QTest::mouseClick(screen->instellingen->cmdInstellen, Qt::LeftButton);
            settle();
        }
        if (done % 7 == 0)
            chooseTune(screen->strip, int(child.bounded(7)));
        if (done % 4 == 0)
            readHelp(screen, done % 8 == 0);

        playSeries(screen, child, tally);

        if (endMessages != done || faults || ends) {
            std::fprintf(stderr,
                         "series %d did not end as it should (%d end messages, %d faults,"
                         " %d ends)\n",
                         done, endMessages, faults, ends);
            return 1;
        }
        // Back to the menu for the other exercise every five series.
        if (done % 5 == 0) {
            QTest::mouseClick(screen->strip->imgSluiten, Qt::LeftButton);
            settle();
            screen = nullptr;
            exercise = 3 - exercise;
        }
        if (done % 10 == 0 || done == series) {
            const Resident rss = measure();
            if (done == 10)
                at10 = rss;
            last = rss;
            std::printf("series %4d: %7.1f MB  (%.1f MB before malloc_trim)   %5.0f s\n", done,
                        rss.held, rss.beforeTrim, clock.elapsed() / 1000.0);
            std::fflush(stdout);
        }
    }

    std::printf("\n%d series, %d questions: %d right, %d wrong, %d timed out\n", series,
                tally.right + tally.wrong + tally.timedOut, tally.right, tally.wrong,
                tally.timedOut);
    if (Media::AudioStream::isOpen()) {
        std::printf("audio stream: %.0f s of music and sounds rendered\n",
                    double(Media::AudioStream::instance().framesOut())
                            / Media::AudioStream::SampleRate);
    }
    std::printf("resident memory after series 10: %.1f MB (%.1f MB before malloc_trim)\n",
                at10.held, at10.beforeTrim);
    std::printf("resident memory after series %d: %.1f MB (%.1f MB before malloc_trim)\n", series,
                last.held, last.beforeTrim);
    std::printf("growth: %+.2f MB (%+.2f MB before malloc_trim); aim: under 2 MB\n",
                last.held - at10.held, last.beforeTrim - at10.beforeTrim);
    return 0;
}
