#include "Geluid.h"

#include "toolkit/core/Folders.h"

#include <QFile>

namespace Geluid {

namespace {

std::function<void(const QByteArray &)> &testPlayer()
{
    static std::function<void(const QByteArray &)> player;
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
    // Real playing comes with the audio stream.
}

void setPlayerForTests(std::function<void(const QByteArray &)> player)
{
    testPlayer() = std::move(player);
}

} // namespace Geluid
