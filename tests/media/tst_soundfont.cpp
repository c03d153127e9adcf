// The SoundFont cut down to the instruments of the tunes: which programs a tune selects, the cut
// preset data, and that the cut SoundFont plays every tune exactly as the whole one does.
#include "Fixtures.h"
#include "support/StandardError.h"

#include "media/SoundFontPresets.h"
#include "media/Synth.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/stat.h>

using Media::TunePrograms;

namespace {

constexpr int Rate = 44100;

// Walks the set upwards, so the list is in ascending order and can be compared directly with an
// expected QList.
QList<int> members(const std::bitset<128> &set)
{
    QList<int> out;
    for (int i = 0; i < 128; ++i) {
        if (set.test(size_t(i)))
            out << i;
    }
    return out;
}

// A format 0 file around one track's events (delta times included, end of track added).
QByteArray track(const QByteArray &events)
{
    // The end-of-track event counts towards the length that putBig writes, so the body is
    // completed before its size is taken. The header says format 0, one track and 480 ticks to the
    // quarter note.
    QByteArray body = events + QByteArray::fromHex("00ff2f00");
    QByteArray file = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk";
    Fixtures::putBig(file, quint32(body.size()), 4);
    return file + body;
}

// Preset data made on the spot: presets naming instruments, instruments naming samples.
struct PresetData
{
    // The instruments are indexes into the outer list of instruments. Nothing checks them here, so
    // a row can name one that does not exist.
    struct Preset
    {
        int bank, program;
        QList<int> instruments;
    };
    QList<Preset> presets;
    QList<QList<int>> instruments; // each a list of sample numbers

    static void word(QByteArray &out, int value)
    {
        char bytes[2];
        qToLittleEndian<quint16>(quint16(value), bytes);
        out.append(bytes, 2);
    }
    // Writes a RIFF chunk: four letters, a little-endian size that leaves out these eight bytes,
    // then the data. No padding byte is added, which RIFF asks for after an odd size; the records
    // used here all have even sizes, and read() counts on it.
    static void chunk(QByteArray &out, const char *name, const QByteArray &data)
    {
        char size[4];
        qToLittleEndian<quint32>(quint32(data.size()), size);
        out.append(name, 4).append(size, 4).append(data);
    }
    // The name fields are exactly 20 bytes. Shorter text is filled with zeros and longer text is
    // cut, so the fields after it keep their offsets.
    static QByteArray name(const QByteArray &text) { return text.leftJustified(20, '\0', true); }

    // Builds the LIST chunk from index tables. A preset stores the number of its first bag and its
    // bags run up to the first bag of the next preset; a bag points to its generators in the same
    // way. For presets with 1, 2, 1 and 1 instruments the first bags are 0, 1, 3 and 4, and the
    // closing record holds 5.
    QByteArray list() const
    {
        QByteArray phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
        int bags = 0, gens = 0;
        for (const Preset &p : presets) {
            phdr += name("preset");
            word(phdr, p.program);
            word(phdr, p.bank);
            word(phdr, bags);
            phdr += QByteArray(12, '\0');
            for (int i : p.instruments) {
                // Every bag gets one generator, so the bag and generator counts rise together. The
                // word after the generator index is the modulator index, 0 throughout.
                word(pbag, gens++);
                word(pbag, 0);
                // Generator 41 names the instrument that the bag plays; its amount is the index in
                // the instrument list.
                word(pgen, 41);
                word(pgen, i);
                ++bags;
            }
        }
        // The closing record: 20 bytes of name, 4 for program and bank, 2 for the bag index and 12
        // unused make the same 38 bytes as a real preset. Without it the last preset would have no
        // end to its range of bags.
        phdr += name("EOP") + QByteArray(4, '\0');
        word(phdr, bags);
        phdr += QByteArray(12, '\0');
        word(pbag, gens);
        word(pbag, 0);
        pmod = QByteArray(10, '\0');
        pgen += QByteArray(4, '\0');
        // Instruments have bag and generator tables of their own, so the numbering starts again at
        // 0.
        bags = gens = 0;
        for (const QList<int> &samples : instruments) {
            inst += name("instrument");
            word(inst, bags);
            for (int s : samples) {
                word(ibag, gens++);
                word(ibag, 0);
                // Generator 53 names the sample that an instrument's bag plays.
                word(igen, 53);
                word(igen, s);
                ++bags;
            }
        }
        inst += name("EOI");
        word(inst, bags);
        word(ibag, gens);
        word(ibag, 0);
        imod = QByteArray(10, '\0');
        igen += QByteArray(4, '\0');
        shdr = QByteArray(46 * 4, '\0');

        // The list type comes before the parts and belongs to the size of the LIST chunk. The
        // first part, phdr, therefore starts at byte 12, its size is at byte 16 and its records
        // begin at byte 20; the damaged rows below rely on these offsets.
        QByteArray body("pdta");
        chunk(body, "phdr", phdr);
        chunk(body, "pbag", pbag);
        chunk(body, "pmod", pmod);
        chunk(body, "pgen", pgen);
        chunk(body, "inst", inst);
        chunk(body, "ibag", ibag);
        chunk(body, "imod", imod);
        chunk(body, "igen", igen);
        chunk(body, "shdr", shdr);
        QByteArray out;
        chunk(out, "LIST", body);
        return out;
    }

    // Reads a list back: the presets as "bank:program" followed by their instruments' samples.
    static QStringList read(const QByteArray &list)
    {
        QMap<QByteArray, QByteArray> parts;
        // Starts past "LIST", the size and "pdta", 12 bytes in all, and steps from part to part by
        // the size each one gives.
        for (qsizetype at = 12; at + 8 <= list.size();) {
            const qsizetype size = qFromLittleEndian<quint32>(list.constData() + at + 4);
            parts[list.mid(at, 4)] = list.mid(at + 8, size);
            at += 8 + size;
        }
        // Reads the 16-bit field at `offset` in the given record of a part, whose records are
        // `size` bytes long. There is no bounds check, so read() is meant for lists that are
        // whole.
        const auto w = [&parts](const char *part, int record, int size, int offset) {
            return int(
                    qFromLittleEndian<quint16>(parts[part].constData() + record * size + offset));
        };
        QStringList out;
        // The closing record is not a preset, but it stays reachable as record p + 1 when the last
        // preset's range is read.
        const int presets = int(parts["phdr"].size() / 38) - 1;
        for (int p = 0; p < presets; ++p) {
            QString text
                    = QStringLiteral("%1:%2").arg(w("phdr", p, 38, 22)).arg(w("phdr", p, 38, 20));
            for (int b = w("phdr", p, 38, 24); b < w("phdr", p + 1, 38, 24); ++b) {
                // Follows the bag to its first generator and takes the amount, 2 bytes in, as the
                // instrument number. This holds because a bag made by list() has a single
                // generator.
                const int instrument = w("pgen", w("pbag", b, 4, 0), 4, 2);
                text += QStringLiteral(" [");
                // The sample numbers are joined without a separator, so "[12]" means samples 1 and
                // 2, and test data has to keep to numbers of one digit. Writing samples instead of
                // instrument numbers makes the text independent of how the instruments are
                // renumbered.
                for (int ib = w("inst", instrument, 22, 20); ib < w("inst", instrument + 1, 22, 20);
                     ++ib)
                    text += QString::number(w("igen", w("ibag", ib, 4, 0), 4, 2));
                text += QLatin1Char(']');
            }
            out << text;
        }
        return out;
    }
};

// Renders `ms` of a tune from its start into a buffer.
std::vector<float> play(Media::Synth &synth, const QString &tune, int ms)
{
    synth.setFileName(tune);
    synth.play();
    // Rounds down to whole blocks of 1024 stereo frames, so that the loop below fills the buffer
    // exactly. For 4000 ms that is 176400 frames, cut to 172 blocks or 176128 frames, which makes
    // 352256 floats.
    std::vector<float> out(size_t(ms) * Rate / 1000 / 1024 * 1024 * 2);
    for (size_t at = 0; at < out.size(); at += 2 * 1024)
        synth.render(out.data() + at, 1024);
    synth.stop();
    return out;
}

} // namespace

// The tests share one folder for their tunes and one for the settings. The list given to
// Synth::setTunes is static and is read when a Synth is constructed, so a test sets it, makes the
// cut synthesiser, clears it and then makes the whole one.
class TstSoundFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void programsOf_data();
    void programsOf();
    void keepsWhatTheTunesPlay();
    void cutsPresetData_data();
    void cutsPresetData();
    void cutSoundFontSoundsTheSame_data();
    void cutSoundFontSoundsTheSame();
    void aTuneBeyondTheCutGetsTheWholeSoundFont_data();
    void aTuneBeyondTheCutGetsTheWholeSoundFont();
    void everyTuneFitsThePolyphony_data();
    void everyTuneFitsThePolyphony();
    void theProgramsSoundFont_data();
    void theProgramsSoundFont();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_config; // the user's configuration folder
    // Rises with each settings file written, to give each one a modification time of its own.
    int m_configWrites = 0;
};

void TstSoundFont::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    // Points the settings lookup at an empty folder, so that the tumbelo.conf of whoever runs the
    // tests has no influence on the result.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TstSoundFont::cleanup()
{
    // Runs after every row, also when a check has returned early between setting the tunes and
    // clearing them. Otherwise the next test's whole synthesiser would be cut as well.
    Media::Synth::setTunes({});
}

void TstSoundFont::programsOf_data()
{
    QTest::addColumn<QByteArray>("tune");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QList<int>>("melodic");
    QTest::addColumn<QList<int>>("drums");

    // Both channels select program 40, which appears once because the result is a set.
    QTest::addRow("a program on two channels")
            << Fixtures::midi({{0, 100, 60, 100, 0}, {0, 100, 64, 100, 1}}, 40) << true
            << QList<int> {40} << QList<int> {};
    // Channel 9, counted from 0, is the drum channel of General MIDI: its program 5 is a kit and
    // must not turn up among the melodic programs.
    QTest::addRow("the drum channel")
            << Fixtures::midi({{0, 100, 36, 100, 9}}, 5) << true << QList<int> {} << QList<int> {5};
    // After c1 28 (program 40 on channel 1) comes a delta time and a bare 29: the status byte
    // still holds, so this is program 41. A reader that needs a new status byte would miss it.
    QTest::addRow("running status") << track(QByteArray::fromHex("00c12800290090403c")) << true
                                    << QList<int> {40, 41} << QList<int> {};
    // Readable with two empty sets, which is a different answer from unreadable: the channel
    // simply stays on the program it starts with.
    QTest::addRow("no program change")
            << track(QByteArray::fromHex("0090403c")) << true << QList<int> {} << QList<int> {};
    QTest::addRow("system exclusive: any channel may turn drums")
            << track(QByteArray::fromHex("00f0057e7f0901f700c028")) << false << QList<int> {}
            << QList<int> {};
    // The track body is 7 bytes long; with 6 gone, a lone delta time is left while the track
    // header still promises 7.
    QTest::addRow("cut short") << track(QByteArray::fromHex("00c028")).chopped(6) << false
                               << QList<int> {} << QList<int> {};
    QTest::addRow("data before any status")
            << track(QByteArray::fromHex("00283c")) << false << QList<int> {} << QList<int> {};
    // The meta event claims 0x50, or 80, bytes of text where 4 remain.
    QTest::addRow("meta length past the track")
            << track(QByteArray::fromHex("00ff0150")) << false << QList<int> {} << QList<int> {};
    // The first 14 bytes are the complete MThd chunk, so the file ends where its track should
    // begin.
    QTest::addRow("no track") << Fixtures::midi({{0, 100, 60}}, 1).left(14) << false
                              << QList<int> {} << QList<int> {};
    QTest::addRow("text") << QByteArray("geen deuntje") << false << QList<int> {} << QList<int> {};
}

void TstSoundFont::programsOf()
{
    QFETCH(QByteArray, tune);
    QFETCH(bool, readable);
    QFETCH(QList<int>, melodic);
    QFETCH(QList<int>, drums);

    const std::optional<TunePrograms> programs = Media::programsOf(tune);
    QCOMPARE(programs.has_value(), readable);
    if (!programs)
        return;
    QCOMPARE(members(programs->melodic), melodic);
    QCOMPARE(members(programs->drums), drums);
}

void TstSoundFont::keepsWhatTheTunesPlay()
{
    TunePrograms kept;
    kept.melodic.set(40);
    kept.drums.set(25);
    // Every bank's program 40 (a bank select falls back to bank 0), program 0 everywhere (each
    // channel starts on it), and of the drum kits the standard one and the one selected.
    QVERIFY(kept.keeps(0, 40) && kept.keeps(8, 40) && kept.keeps(0, 0) && kept.keeps(128, 0));
    QVERIFY(kept.keeps(128, 25));
    // The two sets stay apart: melodic program 40 does not keep drum kit 40, and kit 25 does not
    // keep melodic program 25.
    QVERIFY(!kept.keeps(0, 41) && !kept.keeps(128, 40) && !kept.keeps(0, 25));

    // Program 0 was not set in `kept`, yet a tune that uses it is covered, because program 0 is
    // kept in any case.
    TunePrograms other;
    other.melodic.set(0);
    other.drums.set(0);
    QVERIFY(kept.covers(other));
    other.melodic.set(41);
    QVERIFY(!kept.covers(other));
}

void TstSoundFont::cutsPresetData_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("kept"); // what the cut list reads back as; empty: refused

    PresetData data;
    // The filter in cutsPresetData() keeps the first two presets. Program 40 plays instrument 2
    // (sample 3) and then instrument 1 (samples 1 and 2), hence "0:40 [3] [12]"; instrument 3 is
    // used by the dropped program 73 alone.
    data.presets = {{0, 0, {0}}, {0, 40, {2, 1}}, {128, 0, {1}}, {0, 73, {3}}};
    data.instruments = {{0}, {1, 2}, {3}, {0, 3}};
    const QByteArray good = data.list();
    QTest::addRow("kept presets, their instruments renumbered, samples as they were")
            << good << QStringList {QStringLiteral("0:0 [0]"), QStringLiteral("0:40 [3] [12]")};

    QByteArray bagPastEnd = good;
    // The second preset's bag index, far past the bags.
    qToLittleEndian<quint16>(quint16(900), bagPastEnd.data() + 20 + 38 + 24);
    QTest::addRow("a bag index past the end") << bagPastEnd << QStringList();
    PresetData unknown = data;
    // There are four instruments, 0 to 3, so 7 points outside the list.
    unknown.presets[1].instruments = {7};
    QTest::addRow("an instrument that is not there") << unknown.list() << QStringList();
    QTest::addRow("a part missing") << good.left(good.indexOf("shdr")) << QStringList();
    QByteArray oddSize = good;
    qToLittleEndian<quint32>(quint32(37), oddSize.data() + 16); // phdr records are 38 bytes
    QTest::addRow("records of the wrong size") << oddSize << QStringList();
    QTest::addRow("not preset data") << QByteArray("LIST\4\0\0\0sdta") << QStringList();
}

void TstSoundFont::cutsPresetData()
{
    QFETCH(QByteArray, list);
    QFETCH(QStringList, kept);

    const QByteArray cut = Media::keepPresets(list, [](int bank, int program) {
        return bank == 0 && (program == 0 || program == 40);
    });
    // An empty result is how keepPresets refuses a list. Comparing this first keeps read() away
    // from data that has no parts.
    QCOMPARE(cut.isEmpty(), kept.isEmpty());
    if (!cut.isEmpty())
        QCOMPARE(PresetData::read(cut), kept);
}

// A parent may choose either of Debian's SoundFonts, and each is cut down in the same way.
void TstSoundFont::cutSoundFontSoundsTheSame_data()
{
    QTest::addColumn<QString>("tune");
    QTest::addColumn<Fixtures::SoundFont>("soundFont");
    const QDir tunes(QStringLiteral(TUMBELO_ASSETS_DIR "/Geluid"));
    for (const Fixtures::SoundFont &soundFont : Fixtures::Debian) {
        for (const QString &name : tunes.entryList({QStringLiteral("*.mid")}))
            QTest::addRow("%s %s", qPrintable(name), soundFont.name)
                    << tunes.filePath(name) << soundFont;
        // "fixture" is a marker and not a path; the test writes the tune itself when it sees it.
        QTest::addRow("drums and two instruments %s", soundFont.name)
                << QStringLiteral("fixture") << soundFont;
    }
}

void TstSoundFont::cutSoundFontSoundsTheSame()
{
    QFETCH(QString, tune);
    QFETCH(Fixtures::SoundFont, soundFont);
    SKIP_WITHOUT_SOUNDFONT(soundFont);
    if (tune == QLatin1String("fixture")) {
        tune = m_dir.filePath(QStringLiteral("trommels.mid"));
        QFile file(tune);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The notes overlap, so drums and two melodic channels sound together. The last one is
        // released at 1700 ms, well within the 4000 ms that are compared.
        file.write(Fixtures::midi({{0, 900, 36, 110, 9},
                                   {300, 900, 42, 110, 9},
                                   {0, 1500, 64, 100, 0},
                                   {200, 1500, 48, 100, 3}},
                                  24));
    }

    // The order matters: `cut` is constructed while the list holds the tune, `whole` after it has
    // been emptied.
    Media::Synth::setTunes({tune});
    Media::Synth cut(Rate, soundFont.file());
    Media::Synth::setTunes({});
    Media::Synth whole(Rate, soundFont.file());
    QVERIFY(cut.hasCutSoundFont());
    QVERIFY(!whole.hasCutSoundFont());

    const std::vector<float> expected = play(whole, tune, 4000);
    const std::vector<float> heard = play(cut, tune, 4000);
    // Checked again after playing: had the synthesiser gone over to the whole SoundFont while
    // loading the tune, the comparison below would prove nothing about the cut one.
    QVERIFY(cut.hasCutSoundFont());
    double level = 0;
    for (float s : expected)
        level = std::max(level, double(std::abs(s)));
    // Two silent buffers would be equal too, so the tune must be heard before equality means
    // anything.
    QVERIFY2(level > 0.01, "the tune is heard");
    // Compares sample by sample without tolerance. That works because both synthesisers are new
    // and render the same tune in blocks of the same size.
    QVERIFY(heard == expected);
}

void TstSoundFont::aTuneBeyondTheCutGetsTheWholeSoundFont_data()
{
    QTest::addColumn<QByteArray>("later");
    QTest::addColumn<bool>("cutStays");
    QTest::addColumn<Fixtures::SoundFont>("soundFont");

    for (const Fixtures::SoundFont &soundFont : Fixtures::Debian) {
        QTest::addRow("another instrument %s", soundFont.name)
                << Fixtures::heldNote(1500, 40) << false << soundFont;
        // The tune selects program 0x13, or 19, which the cut does hold. The system exclusive
        // message alone makes its programs uncertain, and that has to be enough to bring in the
        // whole SoundFont. The delta time 8b 20 is 11 * 128 + 32 = 1440 ticks, so the note lasts
        // 1.5 s at the standard tempo.
        QTest::addRow("system exclusive %s", soundFont.name)
                << track(QByteArray::fromHex("00f0057e7f0901f700c01300903c648b20803c00")) << false
                << soundFont;
        QTest::addRow("an instrument of the cut %s", soundFont.name)
                << Fixtures::heldNote(1500, 19, 67) << true << soundFont;
    }
}

void TstSoundFont::aTuneBeyondTheCutGetsTheWholeSoundFont()
{
    QFETCH(QByteArray, later);
    QFETCH(bool, cutStays);
    QFETCH(Fixtures::SoundFont, soundFont);
    SKIP_WITHOUT_SOUNDFONT(soundFont);
    const QString first = m_dir.filePath(QStringLiteral("eerste.mid"));
    const QString second = m_dir.filePath(QStringLiteral("later.mid"));
    // Each file is closed when its turn of the loop ends, so both are complete on disk before a
    // synthesiser reads them.
    for (const auto &[path, bytes] :
         {std::pair {first, Fixtures::heldNote(500, 19)}, std::pair {second, later}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    Media::Synth::setTunes({first});
    Media::Synth cut(Rate, soundFont.file());
    QVERIFY(cut.hasCutSoundFont());
    Media::Synth::setTunes({});
    Media::Synth whole(Rate, soundFont.file());

    // The tune file was replaced after the start: it still sounds as with the whole SoundFont.
    const std::vector<float> heard = play(cut, second, 2000);
    // Asked after playing, since loading the second tune is what may replace the cut SoundFont.
    QCOMPARE(cut.hasCutSoundFont(), cutStays);
    // Must hold in either case, whether the cut stayed or gave way.
    QVERIFY(heard == play(whole, second, 2000));
}

void TstSoundFont::everyTuneFitsThePolyphony_data()
{
    QTest::addColumn<QString>("tune");
    QTest::addColumn<Fixtures::SoundFont>("soundFont");
    const QDir tunes(QStringLiteral(TUMBELO_ASSETS_DIR "/Geluid"));
    for (const Fixtures::SoundFont &soundFont : Fixtures::Debian) {
        for (const QString &name : tunes.entryList({QStringLiteral("*.mid")}))
            QTest::addRow("%s %s", qPrintable(name), soundFont.name)
                    << tunes.filePath(name) << soundFont;
    }
}

// A tune that needs more voices than the synthesiser has loses notes; each shipped tune, played
// to its end with either SoundFont, must leave some voices free.
void TstSoundFont::everyTuneFitsThePolyphony()
{
    QFETCH(QString, tune);
    QFETCH(Fixtures::SoundFont, soundFont);
    SKIP_WITHOUT_SOUNDFONT(soundFont);
    // No tunes are set at this point, so this is the whole SoundFont.
    Media::Synth synth(Rate, soundFont.file());
    synth.setFileName(tune);
    synth.play();
    std::vector<float> block(2 * 64); // the synthesiser's own block: no peak falls between two
    int most = 0;
    for (int frames = 0; synth.playState() == Media::MediaPlayer::Playing; frames += 64) {
        // Gives up after 300 s of music, 13230000 frames, so that a tune which does not stop fails
        // the test instead of hanging it.
        QVERIFY2(frames < 300 * Rate, "the tune ends");
        synth.render(block.data(), 64);
        most = std::max(most, synth.voicesSounding());
    }
    QVERIFY2(most > 0, "the tune is played");
    // Reaching the limit already counts as a failure: at that point a lost note can no longer be
    // told from a tune that just fits.
    QVERIFY2(most < synth.polyphony(), qPrintable(QStringLiteral("%1 voices at once").arg(most)));
}

void TstSoundFont::theProgramsSoundFont_data()
{
    QTest::addColumn<QByteArray>("settings"); // the user's tumbelo.conf; null: none
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("told"); // the line on standard error; empty: none
    // In the rows, DIR stands for a folder that holds a SoundFont eigen.sf2, a copy of it named
    // mijn,eigen.sf2, a text tekst.sf2, a folder map.sf2 and a pipe pijp.sf2; CONF for the
    // settings file.
    const QString timGM6mb = Fixtures::TimGM6mb.file();
    // %1 becomes the path as the settings give it and %2 the reason. CONF and DIR stay in the text
    // until the test, because the folders are not known to the rows.
    const QString told
            = QStringLiteral("tumbelo: CONF: soundfont: \"%1\" %2; de muziek speelt met ")
              + timGM6mb;

    // Where the system's default is FluidR3, as on many desktops.
    QTest::addRow("no settings") << QByteArray() << timGM6mb << QString();
    QTest::addRow("settings without it")
            << QByteArray("[algemeen]\nandere=1\n") << timGM6mb << QString();
    QTest::addRow("an empty setting")
            << QByteArray("[algemeen]\nsoundfont=\n") << timGM6mb << QString();
    QTest::addRow("named") << QByteArray("[algemeen]\nsoundfont=DIR/eigen.sf2\n")
                           << QStringLiteral("DIR/eigen.sf2") << QString();
    // INI readers such as QSettings split an unquoted value at its commas into a list; the path
    // has to come through in one piece.
    QTest::addRow("named, a comma in its name")
            << QByteArray("[algemeen]\nsoundfont=DIR/mijn,eigen.sf2\n")
            << QStringLiteral("DIR/mijn,eigen.sf2") << QString();
    // The key counts in the group [algemeen] only, and the same key elsewhere is passed over
    // without a message.
    QTest::addRow("another group")
            << QByteArray("[muziek]\nsoundfont=DIR/eigen.sf2\n") << timGM6mb << QString();
    QTest::addRow("missing") << QByteArray("[algemeen]\nsoundfont=DIR/weg.sf2\n") << timGM6mb
                             << told.arg(QStringLiteral("DIR/weg.sf2"),
                                         QStringLiteral("bestaat niet"));
    QTest::addRow("a folder") << QByteArray("[algemeen]\nsoundfont=DIR/map.sf2\n") << timGM6mb
                              << told.arg(QStringLiteral("DIR/map.sf2"),
                                          QStringLiteral("kan niet gelezen worden"));
    // Nobody writes to this pipe, so opening it for reading in the ordinary way would block. It
    // has to be turned down with the same message as a folder.
    QTest::addRow("a pipe") << QByteArray("[algemeen]\nsoundfont=DIR/pijp.sf2\n") << timGM6mb
                            << told.arg(QStringLiteral("DIR/pijp.sf2"),
                                        QStringLiteral("kan niet gelezen worden"));
    QTest::addRow("not a SoundFont")
            << QByteArray("[algemeen]\nsoundfont=DIR/tekst.sf2\n") << timGM6mb
            << told.arg(QStringLiteral("DIR/tekst.sf2"), QStringLiteral("is geen SoundFont"));
    // Even where the program is started from the folder that holds it.
    QTest::addRow("a relative path")
            << QByteArray("[algemeen]\nsoundfont=eigen.sf2\n") << timGM6mb
            << told.arg(QStringLiteral("eigen.sf2"), QStringLiteral("is geen volledig pad"));
}

// The program plays with TimGM6mb, whatever the system's default is, unless the settings name a
// SoundFont; one that cannot be played with is said once and passed over.
void TstSoundFont::theProgramsSoundFont()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, chosen);
    QFETCH(QString, told);
    // TimGM6mb is the answer expected in most rows, so without it they could not pass.
    SKIP_WITHOUT_SOUNDFONT(Fixtures::TimGM6mb);

    const QDir dir(m_dir.filePath(QStringLiteral("eigen")));
    // The folder outlives a row, so the first row makes its contents and the later ones find them;
    // a second mkfifo on the same name would fail.
    if (!dir.exists()) {
        QVERIFY(dir.mkpath(QStringLiteral("map.sf2")));
        // Twelve bytes, "RIFF", a size of 0 and "sfbk", are enough to be taken for a SoundFont
        // here, as findSoundFont() returns a path and plays nothing.
        const QByteArray header = QByteArray("RIFF") + QByteArray(4, '\0') + "sfbk";
        for (const char *name : {"eigen.sf2", "mijn,eigen.sf2", "tekst.sf2"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // qstrcmp gives 0 for equal names, so tekst.sf2 gets the text and the other two get
            // the header.
            file.write(qstrcmp(name, "tekst.sf2") ? header : QByteArray("geen SoundFont\n"));
        }
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pijp.sf2"))), 0600), 0);
    }
    const QString conf = m_config.filePath(QStringLiteral("tumbelo/tumbelo.conf"));
    // Takes away the settings of the previous row, so that a row with null settings really runs
    // without a file.
    QFile::remove(conf);
    if (!settings.isNull()) {
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("tumbelo")));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.replace("DIR", QFile::encodeName(dir.path())));
        // The settings are read again only when the file's size or time changed.
        QVERIFY(file.flush());
        // Comes after the flush, because a later write would set the time again. Two rows may
        // write files of equal size within the same second; adding 1 s, then 2 s and so on still
        // gives them different times.
        file.setFileTime(QDateTime::currentDateTime().addSecs(++m_configWrites),
                         QFileDevice::FileModificationTime);
    }
    const QString before = QDir::currentPath();
    // Makes the relative path "eigen.sf2" point to an existing file, so that row shows it is
    // refused for being relative and not for being missing.
    QDir::setCurrent(dir.path());
    // Also restores the folder when a comparison below fails and returns early.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    // Has to exist before findSoundFont() is called, or the message would escape it. The lines are
    // taken before the comparisons begin.
    TestSupport::StandardError err;
    const QString found = Media::Synth::findSoundFont();
    const QStringList lines = err.releaseLines();
    QCOMPARE(found, chosen.replace(QStringLiteral("DIR"), dir.path()));
    // Compares the whole list, so a message said twice fails just as a missing one does.
    QCOMPARE(lines, told.isEmpty() ? QStringList()
                                   : QStringList {told.replace(QStringLiteral("DIR"), dir.path())
                                                          .replace(QStringLiteral("CONF"), conf)});
}

// The guiless main makes a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TstSoundFont)
#include "tst_soundfont.moc"
