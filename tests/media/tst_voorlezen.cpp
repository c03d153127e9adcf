// Reading aloud: what the synthesiser process is given, how its output is read, what happens when
// it is missing, fails or hangs, the order of what is spoken, and what reaches the audio stream.
// Stand-in programs (shell scripts) play the synthesiser where its behaviour must be controlled;
// the real espeak-ng speaks where the sound itself is checked. Where the sound is measured, SDL's
// disk driver records the stream, faster than real time, so the tests look at what sounds, not
// when; elsewhere the stream runs on the dummy driver.
#include "Fixtures.h"

#include "media/AudioStream.h"
#include "media/Muziek.h"
#include "media/Synth.h"
#include "media/Voorlezen.h"

#include "toolkit/Timer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <csignal>

using Fixtures::asStreamed;
using Fixtures::framesOf;
using Fixtures::level;
using Fixtures::realSynthesiser;
using Fixtures::spoken;
using Fixtures::startRecording;
using Fixtures::text500;
using Fixtures::useProgram;
using Fixtures::waitForFrames;
using Fixtures::waitForVoice;
using Media::AudioStream;
using Media::Voorlezen;

class TstVoorlezen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void whatTheSynthesiserReads_data();
    void whatTheSynthesiserReads();
    void neverReadAsPhonemes_data();
    void neverReadAsPhonemes();
    void leesSpraak_data();
    void leesSpraak();

    void notAvailable_data();
    void notAvailable();
    void switchBelongsToTheRun();
    void queuedBehindAndCutOff();
    void preparedAhead();
    void hangingProcessIsEnded();

    void speechIsHeard_data();
    void speechIsHeard();
    void musicGivesWayToTheVoice();

private:
    Fixtures::SpeechFolder m_folder;
};

void TstVoorlezen::initTestCase()
{
    QVERIFY(m_folder.setUp());
}

void TstVoorlezen::cleanup()
{
    Voorlezen::instance().zwijg();
    QFile::remove(m_folder.path(QStringLiteral("gelezen")));
    QFile::remove(m_folder.path(QStringLiteral("verder")));
    QFile::remove(m_folder.path(QStringLiteral("pids")));
}

void TstVoorlezen::whatTheSynthesiserReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reads");

    QTest::addRow("a name as it stands")
            << QStringLiteral("watermeloen") << QStringLiteral("watermeloen");
    QTest::addRow("letters beyond ASCII")
            << QStringLiteral("één peer, crème") << QStringLiteral("één peer, crème");
    QTest::addRow("markup as its characters")
            << QStringLiteral("<b>x</b> &amp;") << QStringLiteral("<b>x</b> &amp;");
    QTest::addRow("phoneme brackets kept apart") << QStringLiteral("appel [[h@'loU]] peer")
                                                 << QStringLiteral("appel [ [ h@'loU ] ] peer");
    QTest::addRow("a skipped character between brackets")
            << QStringLiteral("[\u00ad[h@'loU]]") << QStringLiteral("[ [ h@'loU ] ]");
    QTest::addRow("an embedded command blanked")
            << QStringLiteral("appel \u000150S peer") << QStringLiteral("appel 50S peer");
    QTest::addRow("lines joined") << QStringLiteral("appel\r\n\tpeer\u2028kiwi ")
                                  << QStringLiteral("appel peer kiwi");
    QTest::addRow("500 characters cut at 200") << text500() << text500().left(200).trimmed();
    // 199 letters and an apple: cut at 200 characters, not in the middle of the apple.
    QTest::addRow("a character beyond 16 bits at the cut")
            << QString(QString(199, QLatin1Char('a')) + QStringLiteral("\U0001F34E peer"))
            << QString(QString(199, QLatin1Char('a')) + QStringLiteral("\U0001F34E"));
}

void TstVoorlezen::whatTheSynthesiserReads()
{
    QFETCH(QString, text);
    QFETCH(QString, reads);
    QVERIFY(useProgram(m_folder.standIn("exec cat spraak.wav")));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    reader.zeg(text);
    QTRY_COMPARE(heard.size(), 1);
    QCOMPARE(m_folder.read(), QStringList {reads});
    QCOMPARE(heard.at(0).at(0).toString(), reads);
}

void TstVoorlezen::neverReadAsPhonemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("two brackets") << QStringLiteral("[[h@'loU]]");
    QTest::addRow("three brackets") << QStringLiteral("[[[h@'loU]]]");
    QTest::addRow("inside a sentence") << QStringLiteral("een [[h@'loU]] appel");
    QTest::addRow("soft hyphen between") << QStringLiteral("[\u00ad[h@'loU]]");
    QTest::addRow("closed first") << QStringLiteral("]] [[h@'loU]]");
}

// The synthesiser's phoneme listing (-x) shows whether it read "h@'loU" as phonemes ("h@l'o") or
// spelled it out letter by letter.
void TstVoorlezen::neverReadAsPhonemes()
{
    QFETCH(QString, text);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (program.isEmpty())
        QSKIP("espeak-ng is not installed");
    const auto phonemes = [&](const QString &input) {
        QProcess process;
        process.start(program, {QStringLiteral("-v"), QStringLiteral("nl"), QStringLiteral("-b"),
                                QStringLiteral("1"), QStringLiteral("-q"), QStringLiteral("-x"),
                                QStringLiteral("--stdin")});
        process.write(input.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    QVERIFY(phonemes(QStringLiteral("[[h@'loU]]")).contains(QStringLiteral("h@l'o")));
    const QString safe = phonemes(Voorlezen::veiligeTekst(text));
    QVERIFY2(!safe.isEmpty(), "nothing was read");
    QVERIFY2(!safe.contains(QStringLiteral("h@l")), qPrintable(safe));
}

void TstVoorlezen::leesSpraak_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<int>("ms"); // expected length; 0: nothing
    QTest::addColumn<double>("rms"); // expected level, when not 0

    const QByteArray tone = spoken(500);
    QTest::addRow("sizes of a stream") << tone << 500 << 0.35;
    QTest::addRow("sizes of a file") << Fixtures::tone(500, 300, 0.5, 22050) << 500 << 0.35;
    QTest::addRow("stereo at the stream's rate")
            << asStreamed(Fixtures::wav(std::vector<qint16>(44100 / 5 * 2, 16384), 2, 44100)) << 200
            << 0.5;
    // What a writer puts that knows no length and has no bigger number to put.
    QByteArray endless = tone;
    qToLittleEndian<quint32>(0xffffffff, endless.data() + 4);
    qToLittleEndian<quint32>(0xffffffff, endless.data() + 40);
    QTest::addRow("sizes of 4 GB") << endless << 500 << 0.35;
    QTest::addRow("cut in the middle of a sample") << tone.left(tone.size() - 101) << 498 << 0.35;
    QTest::addRow("header only") << tone.left(44) << 0 << 0.0;
    QTest::addRow("header cut short") << tone.left(30) << 0 << 0.0;
    QTest::addRow("empty") << QByteArray() << 0 << 0.0;
    QTest::addRow("no WAV") << QByteArray(2000, 'x') << 0 << 0.0;
    QByteArray eightBit = tone;
    qToLittleEndian<quint16>(8, eightBit.data() + 34);
    QTest::addRow("8-bit samples") << eightBit << 0 << 0.0;
    QByteArray noRate = tone;
    qToLittleEndian<quint32>(0, noRate.data() + 24);
    QTest::addRow("a rate of 0") << noRate << 0 << 0.0;
    QByteArray hugeFmt = tone;
    qToLittleEndian<quint32>(0xfffffff0, hugeFmt.data() + 16);
    QTest::addRow("a format chunk that claims 4 GB") << hugeFmt << 0 << 0.0;
    QByteArray noData = tone;
    noData.replace(36, 4, "junk");
    QTest::addRow("no data chunk") << noData << 0 << 0.0;
    // 25 s of 8 kHz: within what one process may write, longer than an utterance may last.
    QTest::addRow("longer than an utterance")
            << asStreamed(Fixtures::wav(std::vector<qint16>(8000 * 25, 1000), 1, 8000))
            << Voorlezen::LongestSpeechSeconds * 1000 << 0.0;
}

void TstVoorlezen::leesSpraak()
{
    QFETCH(QByteArray, wav);
    QFETCH(int, ms);
    QFETCH(double, rms);
    const std::vector<float> frames = Voorlezen::leesSpraak(wav);
    if (ms == 0) {
        QVERIFY(frames.empty());
        return;
    }
    QVERIFY2(std::abs(qint64(frames.size()) - framesOf(ms)) <= framesOf(ms) / 100,
             qPrintable(QString::number(frames.size())));
    if (rms > 0) {
        double sum = 0;
        for (float f : frames)
            sum += double(f) * f;
        QVERIFY(std::abs(std::sqrt(sum / double(frames.size())) - rms) < 0.03);
    }
}

void TstVoorlezen::notAvailable_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("script"); // written to `program` when given

    const QByteArray noScript;
    QTest::addRow("not on the PATH") << QStringLiteral("espeak-ng-bestaat-niet") << noScript;
    QTest::addRow("no such file") << m_folder.path(QStringLiteral("nergens/espeak-ng")) << noScript;
    QTest::addRow("a folder") << m_folder.dirPath() << noScript;
    QTest::addRow("no Dutch voice")
            << m_folder.standIn("exec cat spraak.wav", " 5  en  --/M  English  gmw/en") << noScript;
    QTest::addRow("only an MBROLA voice")
            << m_folder.standIn("exec cat spraak.wav", " 7  nl  --/M  dutch-mbrola-2  mb/mb-nl2")
            << noScript;
    QTest::addRow("its voice list fails")
            << m_folder.path(QStringLiteral("faalt.sh"))
            << QByteArray("echo ' 5  nl  --/M  Dutch  gmw/nl'\nexit 3");
    QTest::addRow("it cannot be started")
            << m_folder.path(QStringLiteral("start-niet.sh")) << QByteArray("#!/nergens/sh");
    QTest::addRow("it crashes") << m_folder.path(QStringLiteral("crasht.sh"))
                                << QByteArray("kill -SEGV $$");
    QTest::addRow("its voice list hangs")
            << m_folder.path(QStringLiteral("hangt.sh")) << QByteArray("exec sleep 60");
}

void TstVoorlezen::notAvailable()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, script);
    if (!script.isEmpty()) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((script.startsWith("#!") ? script : "#!/bin/sh\n" + script) + "\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    AudioStream::shutdown();
    Voorlezen::setProgramForTests(program);
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy changed(&reader, &Voorlezen::gewijzigd);
    // A check that never answers is ended by its time limit.
    for (Toolkit::Timer *limit : reader.findChildren<Toolkit::Timer *>()) {
        if (script.contains("sleep") && limit->isEnabled())
            limit->fire();
    }
    QTRY_VERIFY(!reader.beschikbaar());
    QVERIFY(!reader.aan());
    if (program.endsWith(QLatin1String(".sh")))
        QCOMPARE(changed.size(), 1); // the answer came later: the check boxes must follow it

    reader.zetAan(true);
    QVERIFY(!reader.aan());
    QSignalSpy asked(&reader, &Voorlezen::gevraagd);
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    reader.bereidVoor({QStringLiteral("appel"), QStringLiteral("peer")});
    reader.zeg(QStringLiteral("appel"));
    reader.zegNa(QStringLiteral("Wil je nog eens oefenen ?"));
    QVERIFY(reader.findChildren<QProcess *>().isEmpty());
    QVERIFY(asked.isEmpty());
    QVERIFY(heard.isEmpty());
    QVERIFY(m_folder.read().isEmpty());
    QVERIFY(!AudioStream::isOpen());
}

void TstVoorlezen::switchBelongsToTheRun()
{
    QVERIFY(useProgram(m_folder.standIn("exec cat spraak.wav")));
    Voorlezen &reader = Voorlezen::instance();
    QVERIFY(reader.beschikbaar());
    QVERIFY(reader.aan()); // a run starts with speech on
    QSignalSpy changed(&reader, &Voorlezen::gewijzigd);
    QSignalSpy asked(&reader, &Voorlezen::gevraagd);
    QSignalSpy heard(&reader, &Voorlezen::klinkt);

    reader.zetAan(false);
    reader.zetAan(false);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!reader.aan());
    reader.bereidVoor({QStringLiteral("peer")});
    reader.zeg(QStringLiteral("peer"));
    QVERIFY(asked.isEmpty());

    reader.zetAan(true);
    QCOMPARE(changed.size(), 2);
    reader.zeg(QStringLiteral("appel"));
    QTRY_COMPARE(heard.size(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), QStringLiteral("appel"));
    // Once every process has ended, all the synthesiser was ever given has been read: only what
    // was asked with speech on.
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    QCOMPARE(m_folder.read(), QStringList {QStringLiteral("appel")});

    // Switching off silences the name that waits behind a slow one.
    reader.zeg(QStringLiteral("kiwi"));
    reader.zegNa(QStringLiteral("appel"));
    reader.zetAan(false);
    // The slow name's process has come back, or been ended, and been handled: had anything still
    // been wanted, it would have sounded by then.
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    QCOMPARE(heard.size(), 1);
}

// The stand-ins below wait for the test, which on a loaded machine can take longer than the time
// limit; the limit is not what those tests are about, so it is held.
static void holdLimits(Voorlezen &reader)
{
    for (Toolkit::Timer *limit : reader.findChildren<Toolkit::Timer *>(QStringLiteral("tmrSpraak")))
        limit->setEnabled(false);
}

void TstVoorlezen::queuedBehindAndCutOff()
{
    // "appel" takes until the test lets it go on; every other text comes at once.
    QVERIFY(useProgram(m_folder.standIn("if [ \"$text\" = appel ]; then\n"
                                        "  while [ ! -e verder ]; do sleep 0.01; done\nfi\n"
                                        "exec cat spraak.wav")));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    const auto heardTexts = [&] {
        QStringList texts;
        for (const QList<QVariant> &signal : heard)
            texts << signal.at(0).toString();
        return texts;
    };
    const auto goOn = [&] {
        QFile go(m_folder.path(QStringLiteral("verder")));
        QVERIFY(go.open(QIODevice::WriteOnly));
    };

    // The end text waits for the last name, even when its own sound is there first.
    reader.zeg(QStringLiteral("appel"));
    reader.zegNa(QStringLiteral("Je hebt zeven punten behaald."));
    holdLimits(reader);
    QTRY_COMPARE(m_folder.read().size(), 2);
    QTRY_COMPARE(reader.findChildren<QProcess *>().size(), 1);
    QVERIFY(heard.isEmpty());
    goOn();
    QTRY_COMPARE(heardTexts(), QStringList({QStringLiteral("appel"),
                                            QStringLiteral("Je hebt zeven punten behaald.")}));

    // Both are known now: speaking them again starts no process and sounds at once.
    heard.clear();
    reader.zeg(QStringLiteral("appel"));
    reader.zegNa(QStringLiteral("Je hebt zeven punten behaald."));
    QCOMPARE(heard.size(), 2);
    QCOMPARE(m_folder.read().size(), 2);

    // A new name cuts off both, the one that sounds and the one that waits.
    QFile::remove(m_folder.path(QStringLiteral("verder")));
    Voorlezen::setProgramForTests(reader.program());
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    heard.clear();
    reader.zeg(QStringLiteral("appel"));
    reader.zegNa(QStringLiteral("Wil je nog eens oefenen ?"));
    reader.zeg(QStringLiteral("kiwi"));
    holdLimits(reader);
    QTRY_COMPARE(heardTexts(), QStringList {QStringLiteral("kiwi")});
    goOn();
    // Every process has ended and been handled: what the cut-off ones brought was dropped, not
    // merely late. Asked again, the cut-off name sounds at once, after the one that cut it off.
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    QCOMPARE(heardTexts(), QStringList {QStringLiteral("kiwi")});
    reader.zeg(QStringLiteral("appel"));
    QCOMPARE(heardTexts(), QStringList({QStringLiteral("kiwi"), QStringLiteral("appel")}));
}

void TstVoorlezen::preparedAhead()
{
    QVERIFY(useProgram(
            m_folder.standIn("while [ ! -e verder ]; do sleep 0.01; done\nexec cat spraak.wav")));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    const QStringList names = {QStringLiteral("appel"), QStringLiteral("peer"),
                               QStringLiteral("kiwi"), QStringLiteral("banaan")};

    // Side by side, no more processes than there are cores.
    reader.bereidVoor(names);
    holdLimits(reader);
    QTRY_COMPARE(m_folder.read().size(), Voorlezen::Processes);
    QCOMPARE(reader.findChildren<QProcess *>().size(), Voorlezen::Processes);

    // The next question's names replace those of this one that still wait.
    reader.bereidVoor({QStringLiteral("mango"), QStringLiteral("appel")});
    QFile go(m_folder.path(QStringLiteral("verder")));
    QVERIFY(go.open(QIODevice::WriteOnly));
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    QStringList synthesised = m_folder.read();
    synthesised.sort();
    QCOMPARE(synthesised, QStringList({QStringLiteral("appel"), QStringLiteral("mango"),
                                       QStringLiteral("peer")}));
    QVERIFY(heard.isEmpty()); // prepared, not spoken

    for (const QString &name : {QStringLiteral("mango"), QStringLiteral("peer")}) {
        reader.zeg(name);
        QCOMPARE(heard.size(), 1); // at once, from what was prepared
        QCOMPARE(heard.takeFirst().at(0).toString(), name);
    }
    QCOMPARE(m_folder.read().size(), 3);
}

void TstVoorlezen::hangingProcessIsEnded()
{
    QVERIFY(useProgram(m_folder.standIn("echo $$ >> pids\nexec sleep 60")));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    QSignalSpy silent(&reader, &Voorlezen::stilGebleven);
    reader.zeg(QStringLiteral("appel"));
    reader.zegNa(QStringLiteral("Wil je nog eens oefenen ?"));
    QList<QByteArray> pids;
    QTRY_VERIFY(QTest::qWaitFor([&] {
        QFile file(m_folder.path(QStringLiteral("pids")));
        pids = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split('\n')
                                              : QList<QByteArray>();
        return pids.size() == 2;
    }));

    const QList<Toolkit::Timer *> limits = reader.findChildren<Toolkit::Timer *>();
    QCOMPARE(limits.size(), 2);
    for (Toolkit::Timer *limit : limits) {
        QCOMPARE(limit->interval(), Voorlezen::TimeLimitMs);
        limit->fire();
    }
    QTRY_COMPARE(silent.size(), 2);
    QVERIFY(heard.isEmpty());
    for (const QByteArray &pid : pids)
        QTRY_VERIFY(::kill(pid_t(pid.toInt()), 0) != 0); // gone, and reaped
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());

    // Speech itself goes on. The text is tried once more, and after that stays silent.
    QVERIFY(reader.beschikbaar() && reader.aan());
    for (int attempt = 2; attempt <= Voorlezen::Tries; ++attempt) {
        reader.zeg(QStringLiteral("appel"));
        QTRY_COMPARE(m_folder.read().size(), attempt + 1);
        for (Toolkit::Timer *limit : reader.findChildren<Toolkit::Timer *>())
            limit->fire();
        QTRY_COMPARE(silent.size(), attempt + 1);
        QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    }
    reader.zeg(QStringLiteral("appel"));
    QCOMPARE(reader.findChildren<QProcess *>().size(), 0);
    QCOMPARE(m_folder.read().size(), Voorlezen::Tries + 1);
    QVERIFY(heard.isEmpty());
}

void TstVoorlezen::speechIsHeard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("a fruit name") << QStringLiteral("watermeloen");
    QTest::addRow("a name with markup") << QStringLiteral("<b>x</b>");
    QTest::addRow("a name in phoneme brackets") << QStringLiteral("[[h@'loU]]");
    QTest::addRow("500 characters") << text500();
    QTest::addRow("the end of a series")
            << QStringLiteral("Je hebt zeven punten behaald. Wil je nog eens oefenen ?");
}

void TstVoorlezen::speechIsHeard()
{
    QFETCH(QString, text);
    if (!realSynthesiser())
        QSKIP("espeak-ng with its Dutch voice is not installed");
    QVERIFY(startRecording(300));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    QSignalSpy silent(&reader, &Voorlezen::stilGebleven);
    reader.zeg(text);
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty() || !silent.isEmpty(), 10000);
    QVERIFY(silent.isEmpty());
    QVERIFY(waitForVoice());
    const qint64 start = AudioStream::instance().lastVoiceFrame();
    QVERIFY(waitForFrames(start + framesOf(600)));
    const QByteArray written = m_folder.recording();
    const double before = level(written, start - framesOf(200), framesOf(200));
    const double speech = level(written, start, framesOf(600));
    const QString figures = QStringLiteral("before %1, speech %2").arg(before).arg(speech);
    QVERIFY2(before < 0.001, qPrintable(figures)); // no music: nothing else sounds
    QVERIFY2(speech > 0.02, qPrintable(figures));
}

void TstVoorlezen::musicGivesWayToTheVoice()
{
    SKIP_WITHOUT_SOUNDFONT(Fixtures::TimGM6mb);
    Media::Synth::setSoundFontsForTests(QStringList {Fixtures::TimGM6mb.file()});
    // A silent utterance: whatever sounds while it plays is the music alone.
    QFile wav(m_folder.path(QStringLiteral("stil.wav")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(asStreamed(Fixtures::wav(std::vector<qint16>(22050 * 6 / 10), 1, 22050)));
    wav.close();
    QVERIFY(useProgram(m_folder.standIn("exec cat stil.wav")));
    QVERIFY(QDir(m_folder.dirPath()).mkpath(QStringLiteral("Geluid")));
    QFile tune(m_folder.path(QStringLiteral("Geluid/cooleys.mid")));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.write(Fixtures::heldNote(8000, 19, 60));
    tune.close();
    QDir::setCurrent(m_folder.dirPath());

    QVERIFY(startRecording());
    Muziek::MuziekStart();
    QVERIFY(waitForFrames(framesOf(700)));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy heard(&reader, &Voorlezen::klinkt);
    reader.zeg(QStringLiteral("appel"));
    QTRY_COMPARE(heard.size(), 1);
    QVERIFY(waitForVoice());
    const qint64 start = AudioStream::instance().lastVoiceFrame();
    QVERIFY(waitForFrames(start + framesOf(600 + 1300)));
    const QByteArray written = m_folder.recording();

    const double music = level(written, start - framesOf(300), framesOf(300));
    const double ducked = level(written, start + framesOf(100), framesOf(450));
    const double after = level(written, start + framesOf(600 + 1000), framesOf(300));
    const QString figures
            = QStringLiteral("music %1, ducked %2, after %3").arg(music).arg(ducked).arg(after);
    QVERIFY2(music > 0.002, qPrintable(figures));
    QVERIFY2(ducked < 0.5 * music, qPrintable(figures));
    QVERIFY2(ducked > 0.15 * music, qPrintable(figures));
    QVERIFY2(after > 0.8 * music, qPrintable(figures));
}

QTEST_MAIN(TstVoorlezen)
#include "tst_voorlezen.moc"
