// The sound effects: reading a WAV file whole, and playing an image synchronously on SDL's dummy
// driver (CTest runs this with SDL_AUDIODRIVER=dummy).
#include "Fixtures.h"
#include "support/StandardError.h"

#include "media/AudioStream.h"
#include "media/Geluid.h"

#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <sys/stat.h>

namespace {

// The largest block SDL is asked for while it is installed: what a header can make it allocate.
class LargestAllocation
{
public:
    LargestAllocation()
    {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        s_largest = 0;
        SDL_SetMemoryFunctions(&counted_malloc, &counted_calloc, &counted_realloc, s_free);
    }
    ~LargestAllocation() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }

    size_t bytes() const { return s_largest; }

private:
    static void note(size_t n)
    {
        size_t seen = s_largest;
        while (n > seen && !s_largest.compare_exchange_weak(seen, n)) { }
    }
    static void *counted_malloc(size_t n)
    {
        note(n);
        return s_malloc(n);
    }
    static void *counted_calloc(size_t count, size_t n)
    {
        note(count * n);
        return s_calloc(count, n);
    }
    static void *counted_realloc(void *p, size_t n)
    {
        note(n);
        return s_realloc(p, n);
    }

    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline SDL_free_func s_free = nullptr;
    static inline std::atomic<size_t> s_largest {0};
};

} // namespace

class TstGeluid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void leesGeluid_data();
    void leesGeluid();
    void leesGeluidMissing_data();
    void leesGeluidMissing();
    void leesGeluidRefuses_data();
    void leesGeluidRefuses();

    void invalidImages_data();
    void invalidImages();
    void decodeBounds_data();
    void decodeBounds();
    void cutAtTheLongestSaysSoOnce();
    void playsUntilHeardAndHandlesNoEvents_data();
    void playsUntilHeardAndHandlesNoEvents();
    void stalledDeviceDoesNotHang();

private:
    QTemporaryDir m_app;
};

void TstGeluid::initTestCase()
{
    QVERIFY(m_app.isValid());
    QVERIFY(QDir(m_app.path()).mkpath(QStringLiteral("Geluid")));
    Toolkit::setApplicationFolder(m_app.path());
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

void TstGeluid::cleanupTestCase()
{
    Media::AudioStream::shutdown();
}

void TstGeluid::leesGeluid_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("shorter than a block") << 700;
    QTest::newRow("exactly two blocks") << 2048;
    QTest::newRow("two blocks and a part") << 3000;
    QTest::newRow("4 MiB, the largest read") << 4 * 1024 * 1024;
    QTest::newRow("a real WAV") << -1;
}

void TstGeluid::leesGeluid()
{
    QFETCH(int, size);
    QByteArray bytes;
    if (size < 0) {
        bytes = Fixtures::tone(100);
    } else {
        QRandomGenerator random {quint32(size)};
        for (int i = 0; i < size; ++i)
            bytes.append(char(random.bounded(256)));
    }
    QFile file(m_app.path() + QStringLiteral("/Geluid/proef.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    QCOMPARE(Geluid::LeesGeluid(QStringLiteral("proef.wav")), bytes);
}

void TstGeluid::leesGeluidMissing_data()
{
    QTest::addColumn<QString>("folder"); // the application folder
    QTest::newRow("missing file") << m_app.path();
    QTest::newRow("missing Geluid folder") << m_app.path() + QStringLiteral("/leeg");
}

void TstGeluid::leesGeluidMissing()
{
    QFETCH(QString, folder);
    QDir().mkpath(folder);
    Toolkit::setApplicationFolder(folder);
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QCOMPARE(Geluid::LeesGeluid(QStringLiteral("goed.wav")), QByteArray());
    QVERIFY(!QFile::exists(folder + QStringLiteral("/Geluid/goed.wav")));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    Toolkit::setApplicationFolder(m_app.path());
}

void TstGeluid::leesGeluidRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("larger than 4 MiB") << "large";
    // Opening a pipe for reading waits for a writer: the screen would hang at its set-up.
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
}

// No sound, and one line on standard error that names the file.
void TstGeluid::leesGeluidRefuses()
{
    QFETCH(QString, kind);
    const QString path = m_app.path() + QStringLiteral("/Geluid/fout.wav");
    if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(Fixtures::tone(100)) > 0);
        QVERIFY(file.resize(4 * 1024 * 1024 + 1));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QDir().mkpath(path));
    }
    const auto remove = qScopeGuard([&] {
        QFile::remove(path);
        QDir().rmdir(path);
    });

    TestSupport::StandardError err;
    const QByteArray image = Geluid::LeesGeluid(QStringLiteral("fout.wav"));
    const QStringList lines = err.releaseLines();
    QCOMPARE(image, QByteArray());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("tumbelo: ") + path),
             qPrintable(lines.first()));
}

void TstGeluid::invalidImages_data()
{
    QTest::addColumn<QByteArray>("image");

    const QByteArray good = Fixtures::tone(100);
    QByteArray noChannels = good;
    noChannels[22] = 0;
    QByteArray unknownFormat = good;
    unknownFormat[20] = char(0x55);
    QByteArray hugeFmt = good;
    hugeFmt[16] = char(0xff);
    hugeFmt[17] = char(0xff);
    hugeFmt[18] = char(0xff);
    hugeFmt[19] = char(0x7f);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("geen geluid");
    QTest::newRow("RIFF header only") << good.left(12);
    QTest::newRow("cut inside fmt") << good.left(30);
    QTest::newRow("no data chunk") << good.left(36);
    QTest::newRow("no channels") << noChannels;
    QTest::newRow("unknown format") << unknownFormat;
    QTest::newRow("fmt chunk larger than the file") << hugeFmt;
    QTest::newRow("noise") << QByteArray(4000, char(0xa5));
}

void TstGeluid::invalidImages()
{
    QFETCH(QByteArray, image);
    Media::AudioStream::shutdown();
    Geluid::SpeelGeluid(image);
    // Returned, silently, and the stream was not even opened for it.
    QVERIFY(!Media::AudioStream::isOpen());
}

void TstGeluid::decodeBounds_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("frames"); // its length at the stream's rate

    constexpr int longest = Media::AudioStream::LongestEffectSeconds * 44100;
    QByteArray hugeData = Fixtures::tone(100);
    hugeData[40] = 0;
    hugeData[41] = 0;
    hugeData[42] = 0;
    hugeData[43] = char(0xc0); // the data chunk claims 3 GiB

    // 105 samples at 8000 Hz after a bare "WAVEfmt ", with a data chunk that claims 3 GiB.
    const QByteArray noRiff = QByteArray::fromBase64("V0FWRWZtdCAQAAAAAQABAEAfAABAHwAAAQAIAGRhdGEAA"
                                                     "ADAqKioqKioqKhYWFhYWFhYWKioqKioqKioWFhYWFh"
                                                     "YWFioqKioqKioqFhYWFhYWFhYqKioqKioqKhYWFhYWFhY"
                                                     "WAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
                                                     "AAOgAAAAAAAAAA");

    // Cut to the longest effect, not refused.
    QTest::newRow("data chunk claims 3 GiB") << hugeData << 100 * 441 / 10;
    QTest::newRow("no RIFF header, data chunk claims 3 GiB") << noRiff << 105 * 44100 / 8000;
    QTest::newRow("12 s at 8000 Hz")
            << Fixtures::wav(std::vector<qint16>(12 * 8000), 1, 8000) << longest;
    QTest::newRow("5 hours at 1 Hz")
            << Fixtures::wav(std::vector<qint16>(5 * 3600), 1, 1) << longest;
}

// A header that claims more than the file holds costs no more than the file; a sound longer than
// an effect may be is cut, however few bytes it takes.
void TstGeluid::decodeBounds()
{
    QFETCH(QByteArray, image);
    QFETCH(int, frames);
    int decoded = 0;
    size_t largest = 0;
    {
        const LargestAllocation allocation;
        decoded = int(Media::AudioStream::decodeWav(image).size() / 2);
        largest = allocation.bytes();
    }
    // Resampling may round a few frames either way.
    QVERIFY2(qAbs(decoded - frames) <= 64, qPrintable(QString::number(decoded)));
    // What SDL reads is no larger than the file; its conversion works in our own buffer.
    QVERIFY2(largest <= size_t(image.size()) + 64 * 1024, qPrintable(QString::number(largest)));
}

void TstGeluid::cutAtTheLongestSaysSoOnce()
{
    const QByteArray longSound = Fixtures::wav(std::vector<qint16>(11 * 8000, 100), 1, 8000);
    const QByteArray otherLong = Fixtures::wav(std::vector<qint16>(11 * 8000, 200), 1, 8000);
    const QByteArray shortSound = Fixtures::wav(std::vector<qint16>(9 * 8000), 1, 8000);

    TestSupport::StandardError err;
    Geluid::klankVan(shortSound);
    Geluid::klankVan(longSound);
    Geluid::klankVan(longSound); // the next answer plays it again
    Geluid::klankVan(otherLong);
    const QStringList lines = err.releaseLines();
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(line.contains(QStringLiteral("10 s")), qPrintable(line));
}

void TstGeluid::playsUntilHeardAndHandlesNoEvents_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("frames"); // its length at the stream's rate

    QTest::newRow("mono 22050 Hz") << Fixtures::tone(120) << 120 * 441 / 10;
    QTest::newRow("stereo 44100 Hz") << Fixtures::silence(80) << 80 * 441 / 10;
    QTest::newRow("data cut short") << Fixtures::tone(120).left(44 + 2000) << 1000 * 2;
}

void TstGeluid::playsUntilHeardAndHandlesNoEvents()
{
    QFETCH(QByteArray, image);
    QFETCH(int, frames);
    QCOMPARE(int(Media::AudioStream::decodeWav(image).size() / 2), frames);

    bool ticked = false;
    QTimer::singleShot(0, this, [&ticked] { ticked = true; });
    Geluid::SpeelGeluid(image);
    // No event was handled while the sound played; they come after.
    QVERIFY(!ticked);
    QCoreApplication::processEvents();
    QVERIFY(ticked);

    // It returned only after its last sample had gone out, and one more buffer.
    const Media::AudioStream &stream = Media::AudioStream::instance();
    QCOMPARE(stream.driver(), QStringLiteral("dummy"));
    QVERIFY(stream.lastEffectFrame() >= 0);
    QVERIFY(stream.framesOut()
            >= stream.lastEffectFrame() + frames + Media::AudioStream::BufferFrames);
}

void TstGeluid::stalledDeviceDoesNotHang()
{
    Media::AudioStream &stream = Media::AudioStream::instance();
    stream.setStallMarginForTests(std::chrono::milliseconds(50));
    const qint64 before = stream.lastEffectFrame();
    stream.pauseForTests(true);
    Geluid::SpeelGeluid(Fixtures::tone(50));
    // Given up after its length and the margin; the device that comes back never plays it late.
    stream.pauseForTests(false);
    const qint64 resumed = stream.framesOut();
    QTRY_VERIFY(stream.framesOut() > resumed + 4 * Media::AudioStream::BufferFrames);
    QCOMPARE(stream.lastEffectFrame(), before);
    stream.setStallMarginForTests(std::chrono::milliseconds(2000));
}

QTEST_MAIN(TstGeluid)
#include "tst_geluid.moc"
