// A name spoken in or imported becomes the stored voice: read by libsndfile in every format a
// teacher may bring, one channel at the stored rate, the silence around it trimmed to a tenth of a
// second, the level brought to one loudness. The sound files are written here with libsndfile.
#include "media/logic/Stembewerking.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <sys/stat.h>

namespace {

// Builds tones and silences as float samples, passes them to the Stem functions and measures what
// comes back. One path hands samples straight to Stem::bewerk; another writes them to files, so
// that Stem::leesBestand reads them before bewerk does; a third sends samples through Stem::alsWav
// and back through Stem::leesGeluid. Length, start, loudness and peak are computed here from the
// returned samples, and refusals are recognised by their exact text in `fout`. The data functions
// put expected values beside each input, and the files they write stay in one shared temporary
// folder until the test rows read them.
struct Stuk
{
    double seconden;
    double amplitude; // 0: silence
};

// Interleaved frames of `kanalen` channels: each piece a 440 Hz sine at its amplitude, or silence.
std::vector<float> signaal(const std::vector<Stuk> &stukken, int rate, int kanalen = 1)
{
    std::vector<float> uit;
    size_t i = 0;
    for (const Stuk &stuk : stukken) {
        // Rounded, not cut off: a product such as 0.3 * 44100 may land just under the whole number
        // and would lose a frame.
        const size_t n = size_t(std::lround(stuk.seconden * rate));
        // `i` runs on across the pieces, so it counts frames from the start of the signal, while
        // every channel of a frame gets the same value.
        for (size_t k = 0; k < n; ++k, ++i)
            for (int c = 0; c < kanalen; ++c)
                uit.push_back(float(stuk.amplitude * std::sin(2 * M_PI * 440 * double(i) / rate)));
    }
    return uit;
}

// Root mean square over [van, tot). The range must not be empty, or this divides by zero; a full
// sine of amplitude 0.5 gives about 0.354.
double rms(const std::vector<float> &mono, size_t van, size_t tot)
{
    double som = 0;
    for (size_t i = van; i < tot; ++i)
        som += double(mono[i]) * mono[i];
    return std::sqrt(som / double(tot - van));
}

float piek(const std::vector<float> &mono)
{
    float p = 0;
    for (const float s : mono)
        p = std::max(p, std::abs(s));
    return p;
}

// The first frame louder than a whisper: where the voice begins.
size_t eersteGeluid(const std::vector<float> &mono)
{
    for (size_t i = 0; i < mono.size(); ++i)
        if (std::abs(mono[i]) > 0.02f)
            return i;
    // With nothing audible the start equals the length, which a caller comparing start times sees
    // as far too late.
    return mono.size();
}

bool schrijfGeluid(const QString &pad, int formaat, const std::vector<float> &frames, int rate,
                   int kanalen)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = kanalen;
    info.format = formaat;
    SNDFILE *bestand = sf_open(QFile::encodeName(pad).constData(), SFM_WRITE, &info);
    if (!bestand)
        return false;
    // The vector counts samples, libsndfile counts frames: 1.4 s of stereo at 44100 Hz is 123480
    // floats but 61740 frames.
    const sf_count_t n = sf_count_t(frames.size()) / kanalen;
    const bool goed = sf_writef_float(bestand, frames.data(), n) == n;
    // Closing comes first in the condition, so the file is closed even when the write fell short.
    return sf_close(bestand) == 0 && goed;
}

} // namespace

class TstStembewerking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bewerken_data();
    void bewerken();
    void importeren_data();
    void importeren();
    void geenGewoonBestand();
    void wavHeenEnTerug();

private:
    // Lives as long as the test object, so files made in a data function are still there when its
    // rows run.
    QTemporaryDir m_map;
};

void TstStembewerking::bewerken_data()
{
    QTest::addColumn<QList<double>>("stukken"); // seconds, amplitude, seconds, amplitude...
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("voor"); // silence kept before the voice, s
    QTest::addColumn<double>("lengte"); // what is kept, s; 0: nothing
    // Of 0.5 s and 0.7 s of silence a tenth stays on each side: 0.1 + 1.0 + 0.1 = 1.2 s.
    QTest::newRow("zacht, met stilte eromheen")
            << QList<double> {0.5, 0, 1.0, 0.03, 0.7, 0} << 44100 << 0.1 << 1.2;
    QTest::newRow("luid, 48 kHz") << QList<double> {0.3, 0, 0.8, 0.95, 0.3, 0} << 48000 << 0.1
                                  << 1.0;
    // No silence in front, so none may be added there: 1.0 + 0.1 = 1.1 s.
    QTest::newRow("meteen te horen") << QList<double> {1.0, 0.2, 0.4, 0} << 22050 << 0.0 << 1.1;
    // The hum at 0.001 has to count as silence, leaving 0.1 + 0.6 + 0.1 = 0.8 s.
    QTest::newRow("zacht gezoem onder de drempel eromheen")
            << QList<double> {0.4, 0.001, 0.6, 0.3, 0.4, 0.001} << 16000 << 0.1 << 0.8;
    QTest::newRow("alleen stilte") << QList<double> {1.0, 0} << 22050 << 0.0 << 0.0;
}

void TstStembewerking::bewerken()
{
    QFETCH(QList<double>, stukken);
    QFETCH(int, rate);
    QFETCH(double, voor);
    QFETCH(double, lengte);
    std::vector<Stuk> delen;
    for (qsizetype i = 0; i + 1 < stukken.size(); i += 2)
        delen.push_back({stukken[i], stukken[i + 1]});
    Stem::Klank klank;
    klank.mono = signaal(delen, rate);
    klank.rate = rate;

    const Stem::Klank uit = Stem::bewerk(klank);
    if (lengte == 0) {
        QVERIFY(uit.mono.empty());
        QCOMPARE(uit.fout, QStringLiteral("er is niets op te horen"));
        return;
    }
    QVERIFY2(uit.fout.isEmpty(), qPrintable(uit.fout));
    QCOMPARE(uit.rate, Stem::StemRate);
    const double seconden = double(uit.mono.size()) / Stem::StemRate;
    QVERIFY2(std::abs(seconden - lengte) < 0.02, qPrintable(QString::number(seconden)));
    const double begin = double(eersteGeluid(uit.mono)) / Stem::StemRate;
    QVERIFY2(std::abs(begin - voor) < 0.015, qPrintable(QString::number(begin)));
    // Every voice as loud as the next: the tone's level, whatever it was recorded at, unless its
    // peaks would clip first.
    const size_t rand = size_t(voor * Stem::StemRate) + 500;
    // Skips the silence kept in front plus 500 samples, and the last 2000, where kept silence
    // would pull the average down. The sizes are unsigned, so the result must be longer than both
    // margins together.
    const double niveau = rms(uit.mono, rand, uit.mono.size() - 2000);
    QVERIFY2(std::abs(niveau - Stem::Doelniveau) < 0.01, qPrintable(QString::number(niveau)));
    QVERIFY(piek(uit.mono) <= Stem::Piek + 1e-3f);
}

void TstStembewerking::importeren_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("fout"); // empty: taken
    // 1.4 s in all, of which 0.1 + 0.8 + 0.1 = 1.0 s should remain, the length importeren()
    // expects for every accepted row.
    const std::vector<Stuk> naam {{0.3, 0}, {0.8, 0.4}, {0.3, 0}};
    struct Formaat
    {
        const char *naam;
        int formaat;
    };
    for (const Formaat f : {Formaat {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                            Formaat {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                            Formaat {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                            Formaat {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}}) {
        const QString pad = m_map.filePath(QStringLiteral("naam.") + QLatin1String(f.naam));
        QVERIFY2(schrijfGeluid(pad, f.formaat, signaal(naam, 44100, 2), 44100, 2), f.naam);
        QTest::newRow(f.naam) << pad << QString();
    }
    const QString zes = m_map.filePath(QStringLiteral("zes-kanalen.wav"));
    QVERIFY(schrijfGeluid(zes, SF_FORMAT_WAV | SF_FORMAT_PCM_16, signaal(naam, 48000, 6), 48000,
                          6));
    QTest::newRow("zes kanalen") << zes << QString();

    const QString lang = m_map.filePath(QStringLiteral("lang.flac"));
    // The tone alone passes 20 s, so trimming the silence could not save it. At 8 kHz mono the
    // samples take about 344 kB even uncompressed, so size cannot be the reason for refusal.
    QVERIFY(schrijfGeluid(lang, SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                          signaal({{1, 0}, {20.5, 0.2}}, 8000), 8000, 1));
    QTest::newRow("langer dan 20 s")
            << lang << QStringLiteral("het geluid duurt langer dan 20 seconden");

    const QString groot = m_map.filePath(QStringLiteral("groot.wav"));
    // 4 s * 48000 * 32 channels * 2 bytes = 12288000 bytes: too big, yet far below the time limit.
    QVERIFY(schrijfGeluid(groot, SF_FORMAT_WAV | SF_FORMAT_PCM_16, signaal({{4.0, 0.2}}, 48000, 32),
                          48000, 32));
    QTest::newRow("groter dan 10 MB") << groot << QStringLiteral("het bestand is groter dan 10 MB");

    const QString tekst = m_map.filePath(QStringLiteral("tekst.mp3"));
    QFile t(tekst);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("Dit is geen geluid maar een brief aan de juf.\n");
    t.close();
    QTest::newRow("tekst met .mp3")
            << tekst << QStringLiteral("dit is geen geluidsbestand dat gelezen kan worden");

    const QString leeg = m_map.filePath(QStringLiteral("leeg.wav"));
    QFile l(leeg);
    // Opening for writing is enough to create the file with zero bytes.
    QVERIFY(l.open(QIODevice::WriteOnly));
    l.close();
    QTest::newRow("leeg bestand") << leeg << QStringLiteral("het bestand is leeg");

    QTest::newRow("weg") << m_map.filePath(QStringLiteral("weg.wav"))
                         << QStringLiteral("het bestand kan niet geopend worden");
}

void TstStembewerking::importeren()
{
    QFETCH(QString, bestand);
    QFETCH(QString, fout);
    // An error from reading has to come through bewerk() unchanged, since only the final result is
    // compared.
    const Stem::Klank uit = Stem::bewerk(Stem::leesBestand(bestand));
    QCOMPARE(uit.fout, fout);
    if (!fout.isEmpty())
        return;
    // The name and a tenth of a second on either side; lossy coders add a little padding.
    const double seconden = double(uit.mono.size()) / Stem::StemRate;
    QVERIFY2(std::abs(seconden - 1.0) < 0.05, qPrintable(QString::number(seconden)));
    const double niveau = rms(uit.mono, 3000, uit.mono.size() - 3000);
    QVERIFY2(std::abs(niveau - Stem::Doelniveau) < 0.015, qPrintable(QString::number(niveau)));
}

void TstStembewerking::geenGewoonBestand()
{
    QCOMPARE(Stem::leesBestand(m_map.path()).fout, QStringLiteral("dit is geen gewoon bestand"));
    const QString fifo = m_map.filePath(QStringLiteral("pijp.wav"));
    // A pipe without a writer can block whoever opens it for reading, so it has to be refused
    // before that; its .wav name gives no hint.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(Stem::leesBestand(fifo).fout, QStringLiteral("dit is geen gewoon bestand"));
}

void TstStembewerking::wavHeenEnTerug()
{
    const std::vector<float> mono = signaal({{0.5, 0.5}}, Stem::StemRate);
    const QByteArray wav = Stem::alsWav(mono);
    // A 44-byte header, then two bytes for each sample.
    QCOMPARE(wav.size(), 44 + qsizetype(mono.size()) * 2);
    const Stem::Klank terug = Stem::leesGeluid(wav);
    QVERIFY(terug.fout.isEmpty());
    QCOMPARE(terug.rate, Stem::StemRate);
    QCOMPARE(terug.mono.size(), mono.size());
    // Slightly more than one 16-bit step (1/32768), so rounding to whole steps passes.
    for (size_t i = 0; i < mono.size(); ++i)
        QVERIFY(std::abs(terug.mono[i] - mono[i]) < 1.0f / 32000);
}

QTEST_GUILESS_MAIN(TstStembewerking)
#include "tst_stembewerking.moc"
