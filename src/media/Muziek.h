#pragma once

#include "toolkit/Screen.h"

namespace Media {
class MediaPlayer;
}

// The background music: one hidden host screen per run, and the three music procedures.
namespace Muziek {

void MuziekStart(); // loads the start tune (as the settings name it) and plays it, if they let it
void MuziekAanUit(); // halts the music when it plays, starts it when it stands stopped
void MuziekKies(); // halts, loads the tune whose code is in txtMuziek, plays it

// The tune file of a code 1 to 8 (8 is the start tune); empty for any other code.
QString deuntjeBestand(int code);

// Opens the real player's audio stream and SoundFont on a helper thread, ahead of the first
// procedure; nothing when tests have put their own player in its place.
void prepare();

// The player the procedures address: the audio stream's synthesiser, opened on the first call.
// Tests put their own player in its place; nullptr gives the real one back.
Media::MediaPlayer &speler();
void setPlayerForTests(Media::MediaPlayer *player);

} // namespace Muziek

// Never shown. Its Load runs the start-up sequence; its Unload halts the music.
class frmMuziek : public Toolkit::Screen
{
    Q_OBJECT
public:
    frmMuziek();
    ~frmMuziek() override;

    QString txtMuziek = QStringLiteral("7"); // the chosen tune's code, as the chooser wrote it

protected:
    void Load() override;
};
