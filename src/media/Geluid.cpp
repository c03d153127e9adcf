#include "Geluid.h"

#include "AudioStream.h"

#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"

#include <QFile>

namespace Geluid {

namespace {

std::function<void(const QByteArray &)> &testPlayer()
{
    static std::function<void(const QByteArray &)> player = [] {
        Toolkit::undoOnResetForTests([] { testPlayer() = nullptr; });
        return std::function<void(const QByteArray &)>();
    }();
    return player;
}

} // namespace

QByteArray LeesGeluid(const QString &naam)
{
    QFile file(Mappen::effect(naam));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray image;
    char block[1024];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return {};
        if (n == 0)
            break;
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
    const std::vector<float> frames = Media::AudioStream::decodeWav(image);
    if (!frames.empty())
        Media::AudioStream::instance().playEffect(frames);
}

void setPlayerForTests(std::function<void(const QByteArray &)> player)
{
    testPlayer() = std::move(player);
}

} // namespace Geluid
