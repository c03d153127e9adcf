// The music procedures on a synthesiser without any audio device: the test renders it by hand,
// far faster than real time, and reads the player's file, state and position.
#include "Fixtures.h"

#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Synth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cmath>
#include <future>
#include <memory>

namespace {

constexpr int Rate = 44100;

// Tune lengths in ms, by code; one MIDI tick is one millisecond in these files.
int tuneLength(int code)
{
    return 200 + 20 * code;
}

// Renders `ms` of music; returns the level (RMS) of what came out.
double render(Media::Synth &synth, int ms)
{
    std::vector<float> buffer(2 * 1024);
    double sum = 0;
    qint64 count = 0;
    for (qint64 left = qint64(ms) * Rate / 1000; left > 0; left -= 1024) {
        const int n = int(std::min<qint64>(left, 1024));
        synth.render(buffer.data(), n);
        for (int i = 0; i < 2 * n; ++i)
            sum += double(buffer[size_t(i)]) * buffer[size_t(i)];
        count += 2 * n;
    }
    return count ? std::sqrt(sum / double(count)) : 0;
}

// Renders in steps of 10 ms until the player stands stopped (at most `limit` ms); returns how
// many times the tune began, seen as its position going back.
int renderUntilStopped(Media::Synth &synth, int limit)
{
    std::vector<float> buffer(2 * 441);
    int starts = 1;
    int tick = synth.currentTick();
    for (int ms = 0; synth.playState() == Media::MediaPlayer::Playing && ms < limit; ms += 10) {
        synth.render(buffer.data(), 441);
        if (synth.currentTick() < tick)
            ++starts;
        tick = synth.currentTick();
    }
    return starts;
}

QString loadedName(const Media::Synth &synth)
{
    return QFileInfo(synth.fileName()).fileName();
}

// A player that only notes what it is asked and reports the state it is given.
class Recorder : public Media::MediaPlayer
{
public:
    int state = Stopped;
    QStringList requests;

    void setFileName(const QString &path) override
    {
        requests << QStringLiteral("file ") + QFileInfo(path).fileName();
    }
    void setPlayCount(int count) override { requests << QStringLiteral("count %1").arg(count); }
    int playState() const override { return state; }
    void play() override { requests << QStringLiteral("play"); }
    void stop() override { requests << QStringLiteral("stop"); }
};

} // namespace

class TstMuziek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startUpPlaysTheStartTune();
    void choosing_data();
    void choosing();
    void playCount_data();
    void playCount();
    void requests_data();
    void requests();
    void unloadHalts();
    void haltSilencesAndANewTuneBeginsClean_data();
    void haltSilencesAndANewTuneBeginsClean();
    void brokenTunes_data();
    void brokenTunes();
    void aPipeNamedLikeATuneIsNotWaitedFor_data();
    void aPipeNamedLikeATuneIsNotWaitedFor();

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    std::unique_ptr<Media::Synth> m_synth;
};

void TstMuziek::initTestCase()
{
    // Tunes follow the current directory: give the run one of its own.
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("Geluid"));
    for (int code = 1; code <= 8; ++code) {
        QFile tune(m_dir.path() + QStringLiteral("/Geluid/") + Muziek::deuntjeBestand(code));
        QVERIFY(tune.open(QIODevice::WriteOnly));
        tune.write(Fixtures::heldNote(tuneLength(code)));
    }
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_dir.path());

    // No SoundFont: silent, and the player keeps time all the same.
    m_synth = std::make_unique<Media::Synth>(Rate, QString());
    Muziek::setPlayerForTests(m_synth.get());
}

void TstMuziek::init()
{
    Muziek::setPlayerForTests(m_synth.get());
    Toolkit::shared<frmMuziek>().txtMuziek = QStringLiteral("7");
}

void TstMuziek::cleanupTestCase()
{
    Muziek::setPlayerForTests(nullptr);
    QDir::setCurrent(m_oldCwd);
}

void TstMuziek::startUpPlaysTheStartTune()
{
    frmMuziek &host = Toolkit::shared<frmMuziek>();
    host.ensureLoaded(); // the host's Load: the start-up sequence
    QCOMPARE(host.txtMuziek, QStringLiteral("7"));
    QCOMPARE(loadedName(*m_synth), QStringLiteral("cooleys.mid"));
    QCOMPARE(m_synth->fileName(), QDir::currentPath() + QStringLiteral("/Geluid/cooleys.mid"));
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Playing));

    // The start sequence runs it once more right after: the start tune loads afresh.
    render(*m_synth, 150);
    QVERIFY(m_synth->currentTick() >= 100);
    Muziek::MuziekStart();
    Muziek::MuziekAanUit();
    Muziek::MuziekAanUit();
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Playing));
    QCOMPARE(m_synth->currentTick(), 0);
}

void TstMuziek::choosing_data()
{
    QTest::addColumn<QString>("before"); // code chosen before, empty: the start tune plays
    QTest::addColumn<bool>("halted"); // the music switched off before choosing
    QTest::addColumn<QString>("chosen"); // txtMuziek when O.K. is pressed
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("fromStart");

    QTest::newRow("O.K. before any choice") << "" << false << "7"
                                            << "pipeswed.mid" << true;
    QTest::newRow("chosen while off") << "" << true << "3"
                                      << "highreel.mid" << true;
    QTest::newRow("the playing tune again") << "2" << false << "2"
                                            << "ballet.mid" << true;
    QTest::newRow("code 8, the start tune") << "2" << false << "8"
                                            << "cooleys.mid" << true;
    QTest::newRow("code with blanks") << "" << false << " 5"
                                      << "duits.mid" << true;
    QTest::newRow("unknown code 9") << "2" << false << "9"
                                    << "ballet.mid" << false;
    QTest::newRow("unknown code 0") << "2" << false << "0"
                                    << "ballet.mid" << false;
    QTest::newRow("empty code") << "" << false << ""
                                << "cooleys.mid" << false;
    QTest::newRow("letters while off") << "4" << true << "abc"
                                       << "furelise2.mid" << false;
    QTest::newRow("negative code") << "6" << false << "-7"
                                   << "singingrain.mid" << false;
}

void TstMuziek::choosing()
{
    QFETCH(QString, before);
    QFETCH(bool, halted);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    QFETCH(bool, fromStart);

    frmMuziek &host = Toolkit::shared<frmMuziek>();
    Muziek::MuziekStart();
    if (!before.isEmpty()) {
        host.txtMuziek = before;
        Muziek::MuziekKies();
    }
    render(*m_synth, 150);
    if (halted) {
        Muziek::MuziekAanUit();
        QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Stopped));
    }
    const int tickBefore = m_synth->currentTick();
    QVERIFY(tickBefore >= 100);

    host.txtMuziek = chosen;
    Muziek::MuziekKies();
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Playing));
    QCOMPARE(loadedName(*m_synth), expected);
    render(*m_synth, 20);
    if (fromStart)
        QVERIFY2(m_synth->currentTick() <= 40, qPrintable(QString::number(m_synth->currentTick())));
    else
        QVERIFY(m_synth->currentTick() >= tickBefore);
    host.txtMuziek = QStringLiteral("7");
}

void TstMuziek::playCount_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("plays");

    QTest::newRow("start tune") << "start" << 1;
    QTest::newRow("start-up sequence") << "start-up" << 1;
    QTest::newRow("chosen tune") << "7" << 20;
    QTest::newRow("unknown code repeats the loaded tune") << "9" << 20;
}

void TstMuziek::playCount()
{
    QFETCH(QString, how);
    QFETCH(int, plays);

    Muziek::MuziekStart();
    if (how == QLatin1String("start-up")) {
        Muziek::MuziekAanUit();
        Muziek::MuziekAanUit();
    } else if (how != QLatin1String("start")) {
        Muziek::MuziekAanUit(); // off, and chosen from there
        Toolkit::shared<frmMuziek>().txtMuziek = how;
        Muziek::MuziekKies();
    }
    QCOMPARE(renderUntilStopped(*m_synth, 60000), plays);
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Stopped));

    // At its end the tune stands stopped, and the music icon starts it again.
    Muziek::MuziekAanUit();
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Playing));
}

void TstMuziek::requests_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("on/off while playing") << 2 << "AanUit" << QStringList {"stop"};
    QTest::newRow("on/off while stopped") << 0 << "AanUit" << QStringList {"play"};
    QTest::newRow("on/off, state 1") << 1 << "AanUit" << none;
    QTest::newRow("on/off, state 3") << 3 << "AanUit" << none;
    QTest::newRow("on/off, state -1") << -1 << "AanUit" << none;
    QTest::newRow("start: no play count")
            << 0 << "Start" << QStringList {"file cooleys.mid", "play"};
    QTest::newRow("choice: count 20 before play")
            << 2 << "Kies" << QStringList {"stop", "file pipeswed.mid", "count 20", "play"};
}

void TstMuziek::requests()
{
    QFETCH(int, state);
    QFETCH(QString, procedure);
    QFETCH(QStringList, expected);

    Recorder recorder;
    recorder.state = state;
    Muziek::setPlayerForTests(&recorder);
    if (procedure == QLatin1String("AanUit"))
        Muziek::MuziekAanUit();
    else if (procedure == QLatin1String("Start"))
        Muziek::MuziekStart();
    else
        Muziek::MuziekKies();
    QCOMPARE(recorder.requests, expected);
}

void TstMuziek::unloadHalts()
{
    auto *host = new frmMuziek;
    host->ensureLoaded();
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Playing));
    host->Unload();
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Stopped));
}

void TstMuziek::haltSilencesAndANewTuneBeginsClean_data()
{
    QTest::addColumn<Fixtures::SoundFont>("soundFont");
    // How long the reverb rings on after a note is cut: the SoundFont decides how much of each
    // instrument goes to it.
    QTest::addColumn<int>("tailMs");
    QTest::addRow("TimGM6mb") << Fixtures::TimGM6mb << 300;
    QTest::addRow("FluidR3") << Fixtures::FluidR3 << 500;
}

void TstMuziek::haltSilencesAndANewTuneBeginsClean()
{
    QFETCH(Fixtures::SoundFont, soundFont);
    QFETCH(int, tailMs);
    SKIP_WITHOUT_SOUNDFONT(soundFont);
    Media::Synth synth(Rate, soundFont.file());
    QVERIFY(synth.hasSoundFont());
    const QString dir = m_dir.path() + QStringLiteral("/Geluid/");
    QFile organ(dir + QStringLiteral("orgel.mid"));
    QVERIFY(organ.open(QIODevice::WriteOnly));
    organ.write(Fixtures::midi({{0, 5000, 60}}, 19));
    organ.close();
    QFile late(dir + QStringLiteral("laat.mid")); // its first note comes after 1 s
    QVERIFY(late.open(QIODevice::WriteOnly));
    late.write(Fixtures::midi({{1000, 500, 67}}, 19));
    late.close();

    synth.setFileName(organ.fileName());
    synth.play();
    const double playing = render(synth, 500);
    QVERIFY2(playing > 0.01, qPrintable(QString::number(playing)));

    synth.stop();
    render(synth, 1500); // the release and the reverb's tail
    QVERIFY(render(synth, 200) < playing / 100);

    // Loaded again, the tune begins at its start and its first note sounds.
    synth.setFileName(organ.fileName());
    synth.play();
    QVERIFY(render(synth, 500) > playing / 2);
    // A new tune cuts what still sounds: silence until its own first note.
    synth.setFileName(late.fileName());
    synth.play();
    render(synth, tailMs); // the reverb's tail of the cut note
    QVERIFY(render(synth, 500) < playing / 100);
}

void TstMuziek::brokenTunes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = Fixtures::heldNote(300);
    QByteArray pastEnd = good;
    pastEnd[21] = char(0x7f); // track length far beyond the file
    QByteArray badEvent = good;
    badEvent.replace(badEvent.indexOf(QByteArray::fromHex("ff2f00")), 3,
                     QByteArray::fromHex("ffff7f"));
    QByteArray noTracks = good.left(14);
    noTracks[11] = 5;

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("text") << QByteArray("dit is geen deuntje\n");
    QTest::newRow("header only") << good.left(14);
    QTest::newRow("header, tracks missing") << noTracks;
    QTest::newRow("truncated track") << good.left(good.size() - 5);
    QTest::newRow("track length past the end") << pastEnd;
    QTest::newRow("broken meta event") << badEvent;
    QTest::newRow("header then noise") << good.left(14) + QByteArray(500, char(0xff));
}

void TstMuziek::brokenTunes()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.path() + QStringLiteral("/Geluid/kapot.mid");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    m_synth->setFileName(path);
    m_synth->setPlayCount(20);
    m_synth->play();
    // No crash and no hang: the player drops what it cannot read and stands stopped.
    renderUntilStopped(*m_synth, 20 * 1000);
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Stopped));

    // And a good tune plays after it.
    m_synth->setFileName(m_dir.path() + QStringLiteral("/Geluid/cooleys.mid"));
    m_synth->play();
    QCOMPARE(m_synth->playState(), int(Media::MediaPlayer::Playing));
}

void TstMuziek::aPipeNamedLikeATuneIsNotWaitedFor_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("chosen") << false;
    QTest::newRow("among the tunes the SoundFont is cut for") << true;
}

// Opening a pipe for reading waits for a writer, which never comes: the music would hold the
// screen for ever.
void TstMuziek::aPipeNamedLikeATuneIsNotWaitedFor()
{
    QFETCH(bool, atStart);
    const QString soundFont = Fixtures::TimGM6mb.file();
    if (atStart)
        SKIP_WITHOUT_SOUNDFONT(Fixtures::TimGM6mb);
    const QString pipe = m_dir.path() + QStringLiteral("/Geluid/pijp.mid");
    QFile::remove(pipe);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const auto removePipe = qScopeGuard([&] { QFile::remove(pipe); });

    auto done = std::async(std::launch::async, [&] {
        if (atStart) {
            Media::Synth::setTunes({pipe, m_dir.path() + QStringLiteral("/Geluid/cooleys.mid")});
            Media::Synth synth(Rate, soundFont);
            Media::Synth::setTunes({});
            synth.setFileName(m_dir.path() + QStringLiteral("/Geluid/cooleys.mid"));
            synth.play();
            return synth.playState();
        }
        m_synth->setFileName(pipe);
        m_synth->play();
        return m_synth->playState();
    });
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        QFile writer(pipe); // lets the waiting reader go, so that the test can end
        writer.open(QIODevice::WriteOnly);
        writer.close();
        done.wait();
        QFAIL("the pipe was waited for");
    }
    QCOMPARE(done.get(),
             atStart ? int(Media::MediaPlayer::Playing) : int(Media::MediaPlayer::Stopped));
}

QTEST_MAIN(TstMuziek)
#include "tst_muziek.moc"
