#pragma once

#include <QString>

namespace Media {

// The music player as the music procedures address it: the file to play, how often it plays,
// start, halt and the play state. Nothing else of the player is used.
class MediaPlayer
{
public:
    enum State { Stopped = 0, Playing = 2 };

    virtual ~MediaPlayer() = default;

    // Loads the tune at `path`; it begins at its start when it is next played. A tune that cannot
    // be read or played leaves the player silent.
    virtual void setFileName(const QString &path) = 0;
    // How many times in a row the loaded tune plays, counted from the next start; below 1 counts
    // as once.
    virtual void setPlayCount(int count) = 0;
    // Playing (2) from the start request until a halt or the end of the last repeat, Stopped (0)
    // otherwise.
    virtual int playState() const = 0;
    // Starts the loaded tune; after a halt it goes on where it was halted.
    virtual void play() = 0;
    virtual void stop() = 0;
};

} // namespace Media
