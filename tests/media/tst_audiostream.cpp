// The mixed stream as it leaves the program: SDL's disk driver writes every buffer the callback
// fills to a file, a little faster than real time, and the test measures the levels in it.
#include "Fixtures.h"

#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Synth.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Fixtures::framesOf;
using Fixtures::level;
using Fixtures::waitForFrames;
using Media::AudioStream;

class TstAudioStream : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void effectsAndMusicReachTheOutputAndTheMusicGivesWay();
    void noSoundCardFallsBackToSilence();

private:
    QTemporaryDir m_dir;
    QString m_output;
};

void TstAudioStream::initTestCase()
{
    SKIP_WITHOUT_SOUNDFONT(Fixtures::TimGM6mb);
    Media::Synth::setSoundFontsForTests(QStringList {Fixtures::TimGM6mb.file()});
    QVERIFY(m_dir.isValid());
    m_output = m_dir.path() + QStringLiteral("/stroom.raw");
    Fixtures::recordTo(m_output);

    // The start tune: one organ note held for eight seconds, steady enough to measure.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Geluid")));
    QFile tune(m_dir.path() + QStringLiteral("/Geluid/cooleys.mid"));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.write(Fixtures::heldNote(8000, 19, 60));
    tune.close();
    QDir::setCurrent(m_dir.path());
}

void TstAudioStream::cleanup()
{
    AudioStream::shutdown();
}

void TstAudioStream::effectsAndMusicReachTheOutputAndTheMusicGivesWay()
{
    // The music opens the stream, on the disk driver.
    qputenv("SDL_AUDIODRIVER", "disk");
    Muziek::MuziekStart();
    AudioStream &stream = AudioStream::instance();
    QCOMPARE(stream.driver(), QStringLiteral("disk"));
    QVERIFY(waitForFrames(framesOf(700)));

    // A silent effect: whatever sounds while it plays is the music alone.
    Geluid::SpeelGeluid(Fixtures::silence(400));
    const qint64 quiet = stream.lastEffectFrame();
    QVERIFY(waitForFrames(quiet + framesOf(400 + 1300)));

    // The music off, then an effect that sounds.
    Muziek::MuziekAanUit();
    QCOMPARE(Muziek::speler().playState(), int(Media::MediaPlayer::Stopped));
    QVERIFY(waitForFrames(stream.framesOut() + framesOf(1500)));
    const QByteArray beep = Fixtures::tone(200, 660, 0.5);
    Geluid::SpeelGeluid(beep);
    const qint64 sounding = stream.lastEffectFrame();
    QVERIFY(waitForFrames(sounding + framesOf(300)));

    const QByteArray written = Fixtures::recorded(m_output);
    QVERIFY(!written.isEmpty());

    const double before = level(written, quiet - framesOf(300), framesOf(300));
    const double ducked = level(written, quiet + framesOf(100), framesOf(250));
    const double after = level(written, quiet + framesOf(400 + 1000), framesOf(300));
    const double effect = level(written, sounding, framesOf(200));
    const double silence = level(written, sounding - framesOf(300), framesOf(300));
    const QString figures = QStringLiteral("music %1, ducked %2, after %3, effect %4, silence %5")
                                    .arg(before)
                                    .arg(ducked)
                                    .arg(after)
                                    .arg(effect)
                                    .arg(silence);

    QVERIFY2(before > 0.002, qPrintable(figures)); // the tune is heard
    QVERIFY2(ducked < 0.5 * before, qPrintable(figures)); // turned down under the effect
    QVERIFY2(ducked > 0.15 * before, qPrintable(figures)); // yet not cut off
    QVERIFY2(after > 0.8 * before, qPrintable(figures)); // and back afterwards
    QVERIFY2(effect > 0.3, qPrintable(figures)); // a 0.5 sine: 0.35
    QVERIFY2(silence < 0.01 * effect, qPrintable(figures)); // the music was off
}

void TstAudioStream::noSoundCardFallsBackToSilence()
{
    qputenv("SDL_AUDIODRIVER", "geen-geluidskaart");
    Muziek::MuziekStart();
    AudioStream &stream = AudioStream::instance();
    QCOMPARE(stream.driver(), QStringLiteral("dummy"));
    QCOMPARE(Muziek::speler().playState(), int(Media::MediaPlayer::Playing));
    // The stream runs on, and an effect still returns once it has gone out.
    QVERIFY(waitForFrames(AudioStream::BufferFrames * 2));
    Geluid::SpeelGeluid(Fixtures::tone(30));
    QVERIFY(stream.lastEffectFrame() >= 0);
}

QTEST_MAIN(TstAudioStream)
#include "tst_audiostream.moc"
