// The mixed stream as it leaves the program: SDL's disk driver writes every buffer the callback
// fills to a file, a little faster than real time, and the test measures the levels in it.
#include "Fixtures.h"

#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Synth.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>

using Media::AudioStream;

namespace {

constexpr qint64 framesOf(int ms)
{
    return qint64(ms) * AudioStream::SampleRate / 1000;
}

// Waits, without handling events, until the stream has handed `frames` frames to the device.
bool waitForFrames(qint64 frames)
{
    QElapsedTimer clock;
    clock.start();
    while (AudioStream::instance().framesOut() < frames) {
        if (clock.elapsed() > 20000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

class TstAudioStream : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void effectsAndMusicReachTheOutputAndTheMusicGivesWay();
    void noSoundCardFallsBackToSilence();

private:
    // The RMS level of frames [from, from + count) of the written stream.
    double level(qint64 from, qint64 count) const;

    QTemporaryDir m_dir;
    QString m_output;
    QByteArray m_written;
};

void TstAudioStream::initTestCase()
{
    if (Media::Synth::findSoundFont().isEmpty())
        QSKIP("no General MIDI SoundFont installed");
    QVERIFY(m_dir.isValid());
    m_output = m_dir.path() + QStringLiteral("/stroom.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
    qputenv("SDL_DISKAUDIODELAY", "2"); // ms per 23 ms buffer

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

double TstAudioStream::level(qint64 from, qint64 count) const
{
    const auto *samples = reinterpret_cast<const float *>(m_written.constData());
    const qint64 available = m_written.size() / qint64(2 * sizeof(float));
    if (from < 0 || from + count > available)
        return -1;
    double sum = 0;
    for (qint64 i = 2 * from; i < 2 * (from + count); ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(2 * count));
}

void TstAudioStream::effectsAndMusicReachTheOutputAndTheMusicGivesWay()
{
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

    AudioStream::shutdown(); // closes the file
    QFile file(m_output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_written = file.readAll();

    const double before = level(quiet - framesOf(300), framesOf(300));
    const double ducked = level(quiet + framesOf(100), framesOf(250));
    const double after = level(quiet + framesOf(400 + 1000), framesOf(300));
    const double effect = level(sounding, framesOf(200));
    const double silence = level(sounding - framesOf(300), framesOf(300));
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
    qputenv("SDL_AUDIODRIVER", "disk");
}

QTEST_MAIN(TstAudioStream)
#include "tst_audiostream.moc"
