/*
 * Lets the tests record what the audio stream puts out and measure it, and run the speech reader
 * against shell scripts. Driver and output file are passed through environment variables, which
 * SDL reads when it opens a device, so the order matters: recordTo, then startRecording, which
 * reopens the stream, then recorded, which closes it, and level on the bytes returned. Waits on
 * the stream poll without events; useProgram runs the event loop.
 */
#include "Fixtures.h"

#include "media/Voorlezen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cmath>

using Media::AudioStream;
using Media::Voorlezen;

namespace Fixtures {

namespace {

// Polls, without handling events, for as long as a slow machine may need.
template<class Done>
bool waitWithoutEvents(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 20000)
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

bool waitForFrames(qint64 frames)
{
    return waitWithoutEvents([frames] { return AudioStream::instance().framesOut() >= frames; });
}

bool waitForVoice(qint64 before)
{
    return waitWithoutEvents([before] {
        const qint64 at = AudioStream::instance().lastVoiceFrame();
        return at >= 0 && at != before;
    });
}

void recordTo(const QString &file)
{
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    qputenv("SDL_DISKAUDIODELAY", "2"); // ms per 23 ms buffer
}

bool startRecording(int leadMs)
{
    AudioStream::shutdown();
    qputenv("SDL_AUDIODRIVER", "disk");
    // A fallback to another driver fails here, before a test measures a file that was not written.
    return AudioStream::instance().driver() == QLatin1String("disk")
           && waitForFrames(framesOf(leadMs));
}

QByteArray recorded(const QString &file)
{
    AudioStream::shutdown(); // closes the file
    qputenv("SDL_AUDIODRIVER", "dummy");
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

double level(const QByteArray &recording, qint64 from, qint64 count)
{
    const auto *samples = reinterpret_cast<const float *>(recording.constData());
    // A frame is two floats, 8 bytes, so 80000 bytes hold 10000 frames.
    const qint64 available = recording.size() / qint64(2 * sizeof(float));
    if (from < 0 || count <= 0 || from + count > available)
        return -1;
    double sum = 0;
    for (qint64 i = 2 * from; i < 2 * (from + count); ++i)
        sum += double(samples[i]) * samples[i];
    // The mean runs over both channels together: a sine of amplitude 0.5 in both gives 0.5 /
    // sqrt(2), about 0.35.
    return std::sqrt(sum / double(2 * count));
}

bool useProgram(const QString &program)
{
    Voorlezen::setProgramForTests(program);
    Voorlezen &reader = Voorlezen::instance();
    return QTest::qWaitFor([&] { return reader.findChildren<QProcess *>().isEmpty(); }, 10000);
}

bool realSynthesiser()
{
    return useProgram(QString()) && Voorlezen::instance().beschikbaar();
}

bool SpeechFolder::setUp()
{
    if (!m_dir.isValid())
        return false;
    qputenv("SDL_AUDIODRIVER", "dummy");
    recordTo(path(QStringLiteral("stroom.raw")));
    QFile wav(path(QStringLiteral("spraak.wav")));
    return wav.open(QIODevice::WriteOnly) && wav.write(spoken(300)) > 0;
}

QString SpeechFolder::standIn(const QByteArray &then, const QByteArray &voices)
{
    const QString script = path(QStringLiteral("espeak-%1.sh").arg(m_standIns++));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // A voice listing exits before standard input is read, so it leaves no line in "gelezen".
    // `voices` and the folder stand in single quotes and must not contain one; `then` is plain
    // shell and can use $text.
    file.write("#!/bin/sh\ncd '" + QFile::encodeName(m_dir.path())
               + "'\n"
                 "case \"$1\" in --voices*)\n"
                 "  echo 'Pty Language       Age/Gender VoiceName          File'\n"
                 "  echo '"
               + voices
               + "'\n  exit 0;;\nesac\n"
                 "text=$(cat)\n"
                 "printf '%s\\n' \"$text\" >> gelezen\n"
               + then + "\n");
    // Closed before it is run: Linux refuses to execute a file still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return script;
}

QStringList SpeechFolder::read() const
{
    QFile file(path(QStringLiteral("gelezen")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty string, which goes.
    lines.removeLast();
    return lines;
}

} // namespace Fixtures
