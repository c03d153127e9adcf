#pragma once

#include <QByteArray>

#include <bitset>
#include <functional>
#include <optional>

// A General MIDI SoundFont holds some two hundred instruments; the tunes use a handful. The
// synthesiser keeps every instrument's zones in memory, so it is given the SoundFont with only
// the presets the tunes ask for. These are the two readings that takes: which programs a tune
// selects, and the SoundFont's preset data cut down to some presets.
namespace Media {

struct TunePrograms
{
    std::bitset<128> melodic; // programs selected on channels other than the drum channel
    std::bitset<128> drums; // programs selected on the drum channel (10)

    TunePrograms &operator|=(const TunePrograms &other);
    // Whether a SoundFont cut down to these programs plays `other` as the whole one would.
    bool covers(const TunePrograms &other) const;
    // Whether the preset at bank, program is one a tune of these programs may end up playing:
    // any bank's preset of a selected program (bank selects fall back to bank 0), and program 0
    // of the melodic banks and of the drum bank, which every channel starts with.
    bool keeps(int bank, int program) const;
};

// The programs a standard MIDI file selects; nullopt when it cannot be read through, or when it
// holds system exclusive messages, which may turn any channel into a drum channel.
std::optional<TunePrograms> programsOf(const QByteArray &tune);

// Where a SoundFont file keeps its preset data: the offset and size of its "pdta" list, read from
// the first bytes of the file up to the list's header. nullopt when the list is not the file's
// last chunk: only then can it be replaced without moving the sample data.
struct PresetList
{
    qint64 at = 0;
    qint64 size = 0; // the whole list, header included
};
std::optional<PresetList> findPresetList(const std::function<QByteArray(qint64, qint64)> &read,
                                         qint64 fileSize);

// A "pdta" list (header included) holding only the presets for which `keep` is true and the
// instruments those use; the samples keep their numbers. Empty when the list is not laid out as
// a SoundFont's should be.
QByteArray keepPresets(const QByteArray &list, const std::function<bool(int, int)> &keep);

} // namespace Media
