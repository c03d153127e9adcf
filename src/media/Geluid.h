#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// Sound effects: complete WAV files held in memory and played from there.
namespace Geluid {

// The whole file Geluid/<naam> below the application folder, byte for byte; empty when it cannot
// be read. Only a regular file of at most 4 MiB is read; another gives an empty image and a line
// on standard error. Never creates a file.
QByteArray LeesGeluid(const QString &naam);
// The file at `pad` under the same limits, for every sound read from disk (effects, recorded
// voices). Empty when it cannot be read; `waarom` says why when the file was refused for its kind
// or size, and is left alone otherwise.
QByteArray leesKlein(const QString &pad, QString *waarom);

// Plays a complete WAV image and returns when it has been heard. An empty or invalid image
// returns at once, silently.
void SpeelGeluid(const QByteArray &image);

// The image as SpeelGeluid plays it: stereo frames at the stream's rate, at most 10 s. A longer
// sound is cut, and standard error says so once per sound.
std::vector<float> klankVan(const QByteArray &image);

// Tests count or silence the sounds through this; an empty function restores real playing.
void setPlayerForTests(std::function<void(const QByteArray &)> player);

} // namespace Geluid
