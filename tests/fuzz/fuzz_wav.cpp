// A sound effect's way from the disk to the player, without a sound card: the file read whole by
// LeesGeluid, then parsed and converted by decodeWav as SpeelGeluid does before it plays. The same
// bytes go the ways of speech too: read as the synthesiser's WAV output, as a teacher's recorded
// voice (leesStem) and, as text, cleaned for the synthesiser.
#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/Voorlezen.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString &effectFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("Geluid")))
            std::abort();
        Toolkit::setApplicationFolder(dir.path());
        return dir.filePath(QStringLiteral("Geluid/goed.wav"));
    }();
    return file;
}

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "fuzz_wav: %s: \"%s\"\n", what, qUtf8Printable(text));
    std::abort();
}

// What the synthesiser is given: short, no pair of brackets it would read as phonemes, nothing it
// would obey or skip, no blank at either end.
void checkSpeechText(const QString &text)
{
    const QString safe = Media::Voorlezen::veiligeTekst(text);
    const QList<uint> chars = safe.toUcs4();
    if (chars.size() > Media::Voorlezen::LongestText)
        fail("longer than the synthesiser is given", safe);
    if (safe.contains(QStringLiteral("[[")) || safe.contains(QStringLiteral("]]")))
        fail("a pair of brackets", safe);
    if (!chars.isEmpty() && (chars.front() == ' ' || chars.back() == ' '))
        fail("a blank at an end", safe);
    for (const uint c : chars) {
        const QChar::Category kind = QChar::category(char32_t(c));
        if (kind == QChar::Other_Control || kind == QChar::Other_Format)
            fail("a character the synthesiser obeys or skips", safe);
    }
    if (Media::Voorlezen::veiligeTekst(safe) != safe)
        fail("not left as it is when cleaned again", safe);
}

} // namespace

// Qt's warnings on odd file names would only slow the fuzzer down.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &file = effectFile();
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    const QByteArray image = Geluid::LeesGeluid(QStringLiteral("goed.wav"));
    if (image != QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))) {
        std::fprintf(stderr, "fuzz_wav: LeesGeluid gave %lld bytes of %zu\n",
                     static_cast<long long>(image.size()), size);
        std::abort();
    }

    const std::vector<float> frames = Media::AudioStream::decodeWav(image);
    if (frames.size() % 2 != 0) {
        std::fprintf(stderr, "fuzz_wav: %zu samples is no whole number of stereo frames\n",
                     frames.size());
        std::abort();
    }

    const std::vector<float> speech = Media::Voorlezen::leesSpraak(image);
    const size_t longestSpeech = size_t(Media::Voorlezen::LongestSpeechSeconds)
                                 * Media::AudioStream::SampleRate * 101 / 100;
    if (speech.size() > longestSpeech) {
        std::fprintf(stderr, "fuzz_wav: %zu frames of speech, more than an utterance may last\n",
                     speech.size());
        std::abort();
    }

    QString why;
    const std::vector<float> voice = Media::Voorlezen::leesStem(file, &why);
    const size_t longestVoice = size_t(Media::Voorlezen::LongestVoiceSeconds)
                                * Media::AudioStream::SampleRate * 101 / 100;
    if (voice.size() > longestVoice || voice.empty() == why.isEmpty()) {
        std::fprintf(stderr, "fuzz_wav: a voice of %zu frames, reason \"%s\"\n", voice.size(),
                     qUtf8Printable(why));
        std::abort();
    }

    checkSpeechText(QString::fromUtf8(image));
    return 0;
}
