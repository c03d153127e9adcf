#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Sound effects: complete WAV files held in memory and played from there.
namespace Geluid {

// The whole file Geluid/<naam> below the application folder, byte for byte; empty when it cannot
// be read. Never creates a file.
QByteArray LeesGeluid(const QString &naam);

// Plays a complete WAV image and returns when it has been heard. An empty or invalid image
// returns at once, silently.
void SpeelGeluid(const QByteArray &image);

// Tests count or silence the sounds through this; an empty function restores real playing.
void setPlayerForTests(std::function<void(const QByteArray &)> player);

} // namespace Geluid
