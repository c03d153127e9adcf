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
// With --kinderen, a day in the classroom instead: child after child in classroom mode, each
// giving a name at the prompt, playing one series and taking the menu's door to the goodbye,
// whose timer is fired, and then the next child's prompt. Besides the memory it prints, every ten
// children, the open file descriptors and the windows on view and screens loaded, and fails when
// any of them has grown since child 10: a classroom program runs all day.
//
//   bench_soak [--series N] [--seed S]      (defaults: 200 series, seed 1)
//   bench_soak --kinderen [N] [--seed S]    (200 children without N; at least 10)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM asks for another. The exit status is 1
// when a message box reported a fault or the program tried to end.
#include "exercises/screens/ExerciseScreen.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/AudioStream.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "shell/frmEinde.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QApplication>
#include <QCheckBox>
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
        // Volgende a few seconds after the answer, on the events' clock, as a child clicks it
        // once the feedback has been seen: sooner the screen takes it for the answering click.
        if (question < 10) {
            QTest::mouseClick(screen->cmdVolgende, Qt::LeftButton, {}, QPoint(), 3000);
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

// What one child could leave behind for the next: open files, windows on view, screens loaded.
struct Left
{
    qsizetype files = 0;
    qsizetype windows = 0;
    qsizetype screens = 0;

    bool exceeds(const Left &before) const
    {
        return files > before.files || windows > before.windows || screens > before.screens;
    }
};

Left left()
{
    Left l;
    l.files = QDir(QStringLiteral("/proc/self/fd"))
                      .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                      .size();
    const QWidgetList windows = QApplication::topLevelWidgets();
    l.windows = std::count_if(windows.begin(), windows.end(),
                              [](const QWidget *w) { return w->isVisible(); });
    l.screens = Toolkit::Screen::loadedScreens().size();
    return l;
}

// The offscreen platform cannot raise a window and says so at every raise; nothing else is lost.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")) && previousHandler)
        previousHandler(type, context, message);
}

// The counts the dialogs' answers keep, and how the next end message is answered.
struct Answers
{
    int faults = 0;
    int ends = 0;
    int endMessages = 0;
    int prompts = 0;
    bool yesAtEnd = true;
};

QString childName(int child)
{
    return QStringLiteral("Kind %1").arg(child);
}

// A day in the classroom: `children` children one after the other, from the first child's prompt
// answered on. Returns the exit status.
int playChildren(int children, QRandomGenerator &child, Answers &answers, QElapsedTimer &clock)
{
    Tally tally;
    Resident at10;
    Resident last;
    Left left10;
    const bool voorlezenAtStart = Media::Voorlezen::instance().aan();
    for (int done = 1; done <= children; ++done) {
        // Each child finds the prompt answered with its own name, the music on and voorlezen as
        // the first child found it, whatever the child before switched.
        if (answers.prompts != done || Algemeen::SpelerNaam != childName(done)) {
            std::fprintf(stderr, "child %d: no name prompt of its own (%d prompts, name \"%s\")\n",
                         done, answers.prompts, qUtf8Printable(Algemeen::SpelerNaam));
            return 1;
        }
        if (Muziek::speler().playState() == Media::MediaPlayer::Stopped
            || Media::Voorlezen::instance().aan() != voorlezenAtStart) {
            std::fprintf(stderr, "child %d: the music or voorlezen not as at the start\n", done);
            return 1;
        }
        frmMenu *menu = TestSupport::inFront<frmMenu>();
        if (!menu) {
            std::fprintf(stderr, "child %d: no menu\n", done);
            return 1;
        }
        fire(menu, QStringLiteral("tmrTitel"));
        if (done % 5 == 0) {
            QTest::mouseClick(menu->strip->imgMuziek, Qt::LeftButton);
            settle();
        }
        if (done % 7 == 0)
            chooseTune(menu->strip, int(child.bounded(7)));
        QTest::mouseClick(done % 2 ? menu->cmdOefening1 : menu->cmdOefening2, Qt::LeftButton);
        settle();
        ExerciseScreen *screen = TestSupport::inFront<ExerciseScreen>();
        if (!screen) {
            std::fprintf(stderr, "child %d: no exercise screen after the menu's button\n", done);
            return 1;
        }
        if (done % 3 == 0) {
            QTest::mouseClick(screen->strip->imgInstellen, Qt::LeftButton);
            settle();
            QTest::mouseClick(screen->instellingen->chkVoorlezen, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(screen->instellingen->cmdInstellen, Qt::LeftButton);
            settle();
        }
        if (done % 4 == 0)
            readHelp(screen, done % 8 == 0);

        // Half the children say No at the end and are back on the menu; the others say Yes and
        // take the exercise's own door.
        answers.yesAtEnd = done % 2 == 0;
        playSeries(screen, child, tally);
        if (answers.endMessages != done) {
            std::fprintf(stderr,
                         "child %d: the series did not end as it should (%d end messages)\n", done,
                         answers.endMessages);
            return 1;
        }
        if (answers.yesAtEnd)
            QTest::mouseClick(screen->strip->imgSluiten, Qt::LeftButton);
        settle();
        menu = TestSupport::inFront<frmMenu>();
        if (!menu) {
            std::fprintf(stderr, "child %d: no menu after the series\n", done);
            return 1;
        }

        // The menu's door, the goodbye, and the next child's prompt.
        QTest::mouseClick(menu->strip->imgSluiten, Qt::LeftButton);
        settle();
        frmEinde *einde = TestSupport::inFront<frmEinde>();
        if (!einde) {
            std::fprintf(stderr, "child %d: no goodbye after the menu's door\n", done);
            return 1;
        }
        einde->Timer1->fire();
        if (einde->tmrUiterlijk->isEnabled())
            einde->tmrUiterlijk->fire();
        settle();
        settle();
        if (answers.faults || answers.ends) {
            std::fprintf(stderr, "child %d: %d faults, %d ends\n", done, answers.faults,
                         answers.ends);
            return 1;
        }

        if (done % 10 == 0 || done == children) {
            const Resident rss = measure();
            const Left now = left();
            if (done == 10) {
                at10 = rss;
                left10 = now;
            }
            last = rss;
            std::printf("child %4d: %7.1f MB  (%.1f MB before malloc_trim)   %2lld files  %lld "
                        "windows  %lld screens   %5.0f s\n",
                        done, rss.held, rss.beforeTrim, static_cast<long long>(now.files),
                        static_cast<long long>(now.windows), static_cast<long long>(now.screens),
                        clock.elapsed() / 1000.0);
            std::fflush(stdout);
            if (done > 10 && now.exceeds(left10)) {
                std::fprintf(stderr, "child %d left more behind than child 10 did\n", done);
                return 1;
            }
        }
    }

    std::printf("\n%d children, %d questions: %d right, %d wrong, %d timed out\n", children,
                tally.right + tally.wrong + tally.timedOut, tally.right, tally.wrong,
                tally.timedOut);
    std::printf("resident memory after child 10: %.1f MB (%.1f MB before malloc_trim)\n", at10.held,
                at10.beforeTrim);
    std::printf("resident memory after child %d: %.1f MB (%.1f MB before malloc_trim)\n", children,
                last.held, last.beforeTrim);
    std::printf("growth: %+.2f MB (%+.2f MB before malloc_trim); aim: under 2 MB\n",
                last.held - at10.held, last.beforeTrim - at10.beforeTrim);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int series = 200;
    int children = 0;
    quint64 seed = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray option = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--series") {
            series = std::max(10, std::atoi(value));
            ++i;
        } else if (option == "--seed") {
            seed = std::strtoull(value, nullptr, 10);
            ++i;
        } else if (option == "--kinderen") {
            children = std::atoi(value);
            if (children > 0)
                ++i;
            else
                children = 200;
            // The growth is measured from child 10 on.
            children = std::max(10, children);
        }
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

    Answers counts;
    Toolkit::setEndHandlerForTests([&] { ++counts.ends; });
    Toolkit::DialogAnswers answers;
    answers.yesNo = [&](const QString &, const QString &) {
        ++counts.endMessages;
        return counts.yesAtEnd;
    };
    answers.input = [&](const QString &, const QString &) {
        ++counts.prompts;
        return std::optional<QString>(children ? childName(counts.prompts)
                                               : QStringLiteral("Soak"));
    };
    answers.message = [&](const QString &text, const QString &) {
        std::fprintf(stderr, "message box: %s\n", qUtf8Printable(text));
        ++counts.faults;
    };
    Toolkit::setDialogAnswersForTests(answers);
    // In the classroom the goodbye leads to the next child, as a teacher's --klas would.
    Algemeen::Configuratie.klas = children > 0;

    QElapsedTimer clock;
    clock.start();
    std::printf("start: %.1f MB\n", rssMb());

    // The start sequence: the music host and its tune, the menu, the name.
    auto *intro = new frmIntro;
    intro->Show();
    settle();
    intro->Timer1->fire();
    settle();
    std::printf("sound on SDL's \"%s\" driver; %d %s, seed %llu\n",
                Media::AudioStream::isOpen() ? qPrintable(Media::AudioStream::instance().driver())
                                             : "(none)",
                children ? children : series, children ? "children" : "series",
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    if (children)
        return playChildren(children, child, counts, clock);
    frmMenu &menu = Toolkit::shared<frmMenu>();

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

        if (counts.endMessages != done || counts.faults || counts.ends) {
            std::fprintf(stderr,
                         "series %d did not end as it should (%d end messages, %d faults,"
                         " %d ends)\n",
                         done, counts.endMessages, counts.faults, counts.ends);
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
