/*
 * Works out which instruments MIDI tunes ask for and cuts a SoundFont's preset data down to a
 * chosen set. programsOf() reads a tune into the two bit sets of TunePrograms, operator|= joins
 * the sets of several tunes, and keeps() answers for one bank and program, the same question
 * keepPresets() puts to its predicate. findPresetList() locates the preset data through a reader
 * callback, and keepPresets() rebuilds it with new indices. Input that does not parse gives
 * nullopt or an empty array.
 */
#include "SoundFontPresets.h"

#include <QtEndian>

#include <array>
#include <vector>

namespace Media {

TunePrograms &TunePrograms::operator|=(const TunePrograms &other)
{
    melodic |= other.melodic;
    drums |= other.drums;
    return *this;
}

// Whether presets kept for this set also serve `other`. Program 0 counts as present on both sides
// because keeps() never drops it: an empty set covers a tune that uses only program 0, but not one
// that uses 0 and 24.
bool TunePrograms::covers(const TunePrograms &other) const
{
    std::bitset<128> melodicKept = melodic;
    std::bitset<128> drumsKept = drums;
    melodicKept.set(0);
    drumsKept.set(0);
    return (other.melodic & ~melodicKept).none() && (other.drums & ~drumsKept).none();
}

// Bank 128 holds the drum kits. Every other bank is judged by program number alone, so with
// melodic program 24 set, its variation in bank 8 stays too. Program 0 stays in all banks: a
// channel that gets no program change plays it.
bool TunePrograms::keeps(int bank, int program) const
{
    if (program < 0 || program > 127)
        return false;
    if (bank == 128)
        return program == 0 || drums.test(size_t(program));
    return program == 0 || melodic.test(size_t(program));
}

namespace {

constexpr int DrumChannel = 9;

// `bytes` may be 4 at most, or the first ones are shifted out; the caller makes sure they exist.
// The bytes 00 00 01 02 give 258.
quint32 bigEndian(const uchar *at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

// A variable-length quantity at `i`, at most four bytes, inside [i, end).
bool readVarLength(const uchar *d, qsizetype &i, qsizetype end, quint32 &value)
{
    value = 0;
    for (int n = 0; n < 4; ++n) {
        if (i >= end)
            return false;
        const uchar b = d[i++];
        // Seven bits per byte, highest first, with the top bit set on all but the last: 81 48
        // gives 1 * 128 + 72 = 200.
        value = (value << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

} // namespace

// Walks every event of every track, since the position of a program change is known only by
// stepping over what precedes it. Anything it cannot follow rejects the whole tune, so a caller
// never gets a partial set.
std::optional<TunePrograms> programsOf(const QByteArray &tune)
{
    const auto *d = reinterpret_cast<const uchar *>(tune.constData());
    const qsizetype n = tune.size();
    if (n < 14 || !tune.startsWith("MThd"))
        return std::nullopt;
    const quint32 headerLength = bigEndian(d + 4, 4);
    // n is at least 14 here, so n - 8 cannot go negative before it becomes unsigned.
    if (headerLength < 6 || headerLength > quint64(n - 8))
        return std::nullopt;

    TunePrograms programs;
    bool anyTrack = false;
    qsizetype at = 8 + qsizetype(headerLength);
    while (at + 8 <= n) {
        const quint32 length = bigEndian(d + at + 4, 4);
        if (length > quint64(n - at - 8))
            return std::nullopt;
        const qsizetype end = at + 8 + qsizetype(length);
        // A chunk of another type is stepped over by its length.
        if (tune.mid(at, 4) == "MTrk") {
            anyTrack = true;
            qsizetype i = at + 8;
            uchar status = 0;
            while (i < end) {
                quint32 skip = 0;
                if (!readVarLength(d, i, end, skip) || i >= end)
                    return std::nullopt; // the delta time, and an event after it
                const uchar first = d[i];
                if (first == 0xff) { // meta event: type, length, data
                    // This may land one past `end`, when the type byte is missing; hence the test
                    // for i > end before reading on.
                    i += 2;
                    if (i > end || !readVarLength(d, i, end, skip) || skip > quint64(end - i))
                        return std::nullopt;
                    i += qsizetype(skip);
                    // A meta event ends running status, so the next event must bring a status byte
                    // of its own.
                    status = 0;
                    continue;
                }
                if (first == 0xf0 || first == 0xf7)
                    return std::nullopt;
                // A byte below 0x80 is already data and reuses the last status. After a delta
                // time, C0 18 sets program 24; the following 00 20 is a delta of 0 and, by running
                // status, program 32.
                if (first & 0x80) {
                    status = first;
                    ++i;
                } else if (!status) {
                    return std::nullopt;
                }
                const int kind = status >> 4;
                if (kind == 0xf)
                    return std::nullopt;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                const int dataBytes = (kind == 0xc || kind == 0xd) ? 1 : 2;
                if (i + dataBytes > end)
                    return std::nullopt;
                if (kind == 0xc) {
                    const size_t program = d[i] & 0x7f;
                    if ((status & 0x0f) == DrumChannel)
                        programs.drums.set(program);
                    else
                        programs.melodic.set(program);
                }
                i += dataBytes;
            }
        }
        at = end;
    }
    if (!anyTrack)
        return std::nullopt;
    return programs;
}

// Reads only the 12-byte chunk headers and hops from one to the next, so the samples are never
// loaded. The offset and size returned include the list's own 8-byte header, as keepPresets()
// expects its input.
std::optional<PresetList> findPresetList(const std::function<QByteArray(qint64, qint64)> &read,
                                         qint64 fileSize)
{
    const QByteArray riff = read(0, 12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "sfbk")
        return std::nullopt;
    qint64 at = 12;
    while (at + 12 <= fileSize) {
        const QByteArray header = read(at, 12);
        if (header.size() != 12)
            return std::nullopt;
        const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
        // RIFF chunks start at even offsets and the pad byte is not in the length: a chunk of 5
        // bytes at 12 is followed by one at 26.
        const qint64 next = at + 8 + length + (length & 1);
        if (header.startsWith("LIST") && header.mid(8, 4) == "pdta") {
            // The preset list has to be the last chunk and end exactly with the file, so a list of
            // another size can take its place without moving a later chunk.
            if (at + 8 + length != fileSize)
                return std::nullopt;
            return PresetList {at, 8 + length};
        }
        at = next;
    }
    return std::nullopt;
}

namespace {

// The nine sub-chunks of the preset data, in the order a SoundFont keeps them.
enum Part { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr, Parts };
constexpr std::array<const char *, Parts> partNames {"phdr", "pbag", "pmod", "pgen", "inst",
                                                     "ibag", "imod", "igen", "shdr"};
// In the order of Part, as are the names above; keepPresets() indexes both with the same number.
constexpr std::array<int, Parts> recordSizes {38, 4, 10, 4, 22, 4, 10, 4, 46};

// Generators that name an instrument (in a preset zone) and a sample (in an instrument zone).
constexpr quint16 InstrumentGenerator = 41;

// A view into the list given to keepPresets(), valid only as long as that array. Nothing checks
// `i`; callers keep it below `count`.
struct Table
{
    const char *data = nullptr;
    int count = 0; // records, the closing one included

    const char *record(int i, int size) const { return data + qsizetype(i) * size; }
    quint16 word(int i, int size, int offset) const
    {
        return qFromLittleEndian<quint16>(record(i, size) + offset);
    }
};

void putWord(QByteArray &out, qsizetype at, quint16 value)
{
    qToLittleEndian<quint16>(value, out.data() + at);
}

// The zones of one level (presets with their bags, modulators and generators, or instruments
// with theirs), copied for the kept headers with their indices counted anew.
struct Level
{
    QByteArray headers, bags, modulators, generators;
};

// Copies headers `kept` of a level, whose header records are `headerSize` long with the bag
// index at `bagOffset`. `mapGenerator` may rewrite a generator's amount; false rejects the data.
bool copyLevel(const Table &header, int headerSize, int bagOffset, const Table &bag,
               const Table &mod, const Table &gen, const std::vector<int> &kept,
               const std::function<bool(quint16, quint16 &)> &mapGenerator, Level &out)
{
    const int bagSize = 4, modSize = 10, genSize = 4;
    // A header stores only where its bags begin; they end where the next header's begin. `k` must
    // therefore never be the closing record, so that k + 1 exists.
    for (int k : kept) {
        const int firstBag = header.word(k, headerSize, bagOffset);
        const int endBag = header.word(k + 1, headerSize, bagOffset);
        if (firstBag > endBag || endBag > bag.count - 1)
            return false;
        QByteArray record(header.record(k, headerSize), headerSize);
        // The new index is the number of bags already written. If the first kept preset has bags
        // 10 and 11, it gets index 0 and the next kept one index 2.
        putWord(record, bagOffset, quint16(out.bags.size() / bagSize));
        out.headers += record;
        for (int b = firstBag; b < endBag; ++b) {
            const int firstGen = bag.word(b, bagSize, 0), endGen = bag.word(b + 1, bagSize, 0);
            const int firstMod = bag.word(b, bagSize, 2), endMod = bag.word(b + 1, bagSize, 2);
            if (firstGen > endGen || endGen > gen.count - 1 || firstMod > endMod
                || endMod > mod.count - 1)
                return false;
            QByteArray bagRecord(bagSize, '\0');
            putWord(bagRecord, 0, quint16(out.generators.size() / genSize));
            putWord(bagRecord, 2, quint16(out.modulators.size() / modSize));
            out.bags += bagRecord;
            // Modulators hold no instrument number and are copied as a block; generators go one by
            // one, so that mapGenerator sees each of them.
            out.modulators += QByteArray(mod.record(firstMod, modSize),
                                         qsizetype(endMod - firstMod) * modSize);
            for (int g = firstGen; g < endGen; ++g) {
                QByteArray generator(gen.record(g, genSize), genSize);
                quint16 amount = gen.word(g, genSize, 2);
                if (!mapGenerator(gen.word(g, genSize, 0), amount))
                    return false;
                putWord(generator, 2, amount);
                out.generators += generator;
            }
        }
    }
    // The closing records: the header's bag index, and the bag's generator and modulator ones,
    // count one past the last kept.
    const int last = header.count - 1;
    QByteArray closing(header.record(last, headerSize), headerSize);
    putWord(closing, bagOffset, quint16(out.bags.size() / bagSize));
    out.headers += closing;
    QByteArray closingBag(bagSize, '\0');
    putWord(closingBag, 0, quint16(out.generators.size() / genSize));
    putWord(closingBag, 2, quint16(out.modulators.size() / modSize));
    out.bags += closingBag;
    // The closing modulator and generator hold no index to renumber and are taken over from the
    // source.
    out.modulators += QByteArray(mod.record(mod.count - 1, modSize), modSize);
    out.generators += QByteArray(gen.record(gen.count - 1, genSize), genSize);
    return true;
}

// `name` must have four characters. No pad byte is written: all record sizes are even, so every
// chunk made here has an even length.
void putChunk(QByteArray &out, const char *name, const QByteArray &data)
{
    out += QByteArray(name, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(data.size()), size);
    out += QByteArray(size, 4);
    out += data;
}

} // namespace

// Splits the list into nine tables, picks presets with `keep` (bank, program), copies them, then
// copies the instruments they name. The result is a complete LIST chunk, header included, or empty
// when the data is inconsistent.
QByteArray keepPresets(const QByteArray &list, const std::function<bool(int, int)> &keep)
{
    if (list.size() < 12 || !list.startsWith("LIST") || list.mid(8, 4) != "pdta")
        return {};
    std::array<Table, Parts> tables;
    qsizetype at = 12;
    for (int part = 0; part < Parts; ++part) {
        if (at + 8 > list.size() || list.mid(at, 4) != partNames[size_t(part)])
            return {};
        const qint64 length = qFromLittleEndian<quint32>(list.constData() + at + 4);
        const int size = recordSizes[size_t(part)];
        // Each table needs at least its closing record, and at most 65536 records, the number a
        // 16-bit index can tell apart.
        if (length > list.size() - at - 8 || length % size != 0 || length / size < 1
            || length / size > 65536)
            return {};
        tables[size_t(part)] = {list.constData() + at + 8, int(length / size)};
        at += 8 + length;
    }
    const Table &phdr = tables[Phdr], &inst = tables[Inst];

    std::vector<int> presets;
    // The last header only closes the table and is not offered to `keep`.
    for (int k = 0; k < phdr.count - 1; ++k) {
        if (keep(phdr.word(k, 38, 22), phdr.word(k, 38, 20)))
            presets.push_back(k);
    }
    // Instruments get new numbers in the order the kept presets name them.
    std::vector<int> instruments, newNumber(size_t(inst.count), -1);
    // If the kept presets name instruments 7, 3 and 7 in turn, `instruments` becomes 7, 3 and the
    // amounts become 0, 1, 0. A number at or beyond the closing record rejects the data.
    const auto renumber = [&](quint16 oper, quint16 &amount) {
        if (oper != InstrumentGenerator)
            return true;
        if (amount >= inst.count - 1)
            return false;
        if (newNumber[amount] < 0) {
            newNumber[amount] = int(instruments.size());
            instruments.push_back(amount);
        }
        amount = quint16(newNumber[amount]);
        return true;
    };
    Level presetLevel, instrumentLevel;
    // The presets must go first: this call fills `instruments` through renumber, and the copy of
    // the instrument level below works from that list.
    if (!copyLevel(phdr, 38, 24, tables[Pbag], tables[Pmod], tables[Pgen], presets, renumber,
                   presetLevel))
        return {};
    const auto unchanged = [](quint16, quint16 &) {
        return true;
    };
    if (!copyLevel(inst, 22, 20, tables[Ibag], tables[Imod], tables[Igen], instruments, unchanged,
                   instrumentLevel))
        return {};

    QByteArray body("pdta");
    putChunk(body, "phdr", presetLevel.headers);
    putChunk(body, "pbag", presetLevel.bags);
    putChunk(body, "pmod", presetLevel.modulators);
    putChunk(body, "pgen", presetLevel.generators);
    putChunk(body, "inst", instrumentLevel.headers);
    putChunk(body, "ibag", instrumentLevel.bags);
    putChunk(body, "imod", instrumentLevel.modulators);
    putChunk(body, "igen", instrumentLevel.generators);
    // The sample headers are copied whole, dropped instruments' samples included, so the sample
    // numbers in the instrument generators still hold without renumbering.
    putChunk(body, "shdr",
             QByteArray(tables[Shdr].data, qsizetype(tables[Shdr].count) * recordSizes[Shdr]));
    QByteArray out;
    putChunk(out, "LIST", body);
    return out;
}

} // namespace Media
