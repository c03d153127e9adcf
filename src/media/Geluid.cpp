#include "Geluid.h"

#include "AudioStream.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"

#include <QFile>
#include <QSet>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Geluid {

namespace {

// An effect is some tens of kilobytes; a larger file is no effect of ours. The tunes have the
// same limit.
constexpr qint64 GrootsteGeluid = 4 * 1024 * 1024;

std::function<void(const QByteArray &)> &testPlayer()
{
    static std::function<void(const QByteArray &)> player = [] {
        Toolkit::undoOnResetForTests([] { testPlayer() = nullptr; });
        return std::function<void(const QByteArray &)>();
    }();
    return player;
}

void meldStil(const QString &pad, const QString &waarom)
{
    Toolkit::logError(Toolkit::Error(pad, waarom + QStringLiteral("; dit geluid blijft stil")));
}

} // namespace

QByteArray LeesGeluid(const QString &naam)
{
    const QString pad = Mappen::effect(naam);
    QString waarom;
    const QByteArray image = leesKlein(pad, &waarom);
    if (!waarom.isEmpty())
        meldStil(pad, waarom);
    return image;
}

QByteArray leesKlein(const QString &pad, QString *waarom)
{
    // Opened without waiting, so that a pipe or a device under the sound's name cannot hold the
    // screen; only a regular file is read.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0)
        return {};
    const QString teGroot = QStringLiteral("dit bestand is groter dan 4 MiB");
    if (!S_ISREG(info.st_mode)) {
        *waarom = QStringLiteral("dit is geen gewoon bestand");
        return {};
    }
    if (info.st_size > GrootsteGeluid) {
        *waarom = teGroot;
        return {};
    }

    QByteArray image;
    char block[1024];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return {};
        if (n == 0)
            break;
        // A file that grows while it is read stops at the limit all the same.
        if (image.size() + n > GrootsteGeluid) {
            *waarom = teGroot;
            return {};
        }
        image.append(block, n);
    }
    return image;
}

void SpeelGeluid(const QByteArray &image)
{
    if (testPlayer()) {
        testPlayer()(image);
        return;
    }
    // An image that is no playable WAV returns at once, without opening the stream for it.
    const std::vector<float> frames = klankVan(image);
    if (!frames.empty())
        Media::AudioStream::instance().playEffect(frames);
}

std::vector<float> klankVan(const QByteArray &image)
{
    bool afgekapt = false;
    std::vector<float> frames = Media::AudioStream::decodeWav(image, &afgekapt);
    // Each answer plays its sound again: one line per sound is enough.
    static QSet<size_t> gemeld;
    if (afgekapt && !gemeld.contains(qHash(image))) {
        gemeld.insert(qHash(image));
        std::fprintf(
                stderr, "tumbelo: een geluid duurt langer dan %d s en wordt na %d s afgekapt\n",
                Media::AudioStream::LongestEffectSeconds, Media::AudioStream::LongestEffectSeconds);
        std::fflush(stderr);
    }
    return frames;
}

void setPlayerForTests(std::function<void(const QByteArray &)> player)
{
    testPlayer() = std::move(player);
}

} // namespace Geluid
