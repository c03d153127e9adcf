// A sound effect's way from the disk to the player, without a sound card: the file read whole by
// LeesGeluid, then parsed and converted by decodeWav as SpeelGeluid does before it plays.
#include "media/AudioStream.h"
#include "media/Geluid.h"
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
    return 0;
}
