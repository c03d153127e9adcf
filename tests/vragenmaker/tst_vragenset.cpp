// The editor's files without a window: what it reads, writes and proposes.
#include "exercises/logic/Vragenbestand.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "vragenmaker/logic/Bestand.h"
#include "vragenmaker/logic/Controle.h"
#include "vragenmaker/logic/Opslag.h"
#include "vragenmaker/logic/Set.h"

#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Vragenmaker;

namespace {

using TestSupport::lees;
using TestSupport::schrijf;

// n question lines of exercise 1 ending in `einde`; `naam` is the right answer on every line.
QByteArray regels(int n, const QByteArray &naam, const QByteArray &einde,
                  const QByteArray &staart = {})
{
    // The name fills both the second field and the fourth, so the right answer stands word for
    // word among the four answers. `staart` goes before the line end: "|" leaves an empty extra
    // field, "|iets anders" adds a seventh one.
    QByteArray uit;
    // The pictures cycle through p1, p2, p3, p0, the four files initTestCase() puts in the
    // application folder. The last field counts along (appel1, appel2, ...), so no two lines are
    // the same.
    for (int r = 1; r <= n; ++r)
        uit += "\\Beeld\\Fruit\\p" + QByteArray::number(r % 4) + ".png|" + naam + "|peer|" + naam
               + "|kiwi|appel" + QByteArray::number(r) + staart + einde;
    return uit;
}

// Three questions saved by Windows Notepad as "Unicode": UTF-16LE with a byte-order mark.
QByteArray kladblok()
{
    return lees(QStringLiteral(TUMBELO_SOURCE_DIR "/tests/exercises/kladblok-utf16.txt"));
}

// The file as it ships with the program, for exercise 1 or 2. It is read from the assets at test
// time, so a change to the shipped questions is tested without editing this file.
QByteArray meegeleverd(int oefening)
{
    return lees(QStringLiteral(TUMBELO_ASSETS_DIR "/Data/tumbelo%1.txt").arg(oefening));
}

} // namespace

// The application folder is filled once and shared by all tests, while init() gives each test
// function and each data row a new, empty set folder. A test therefore writes the files it needs
// below setPad() and opens the set afterwards; it must not change the application folder, because
// later tests read it too.
class TestVragenset : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_programma; // the application folder, with its pictures
    // Held by pointer so that init() can replace it; a QTemporaryDir cannot be assigned a new
    // folder.
    std::unique_ptr<QTemporaryDir> m_set;

    // Without an argument this is the root of the set, as Set::open() takes it; otherwise a path
    // below that root. Nothing is created here.
    QString setPad(const QString &relatief = {}) const
    {
        return relatief.isEmpty() ? m_set->path() : m_set->filePath(relatief);
    }

private Q_SLOTS:
    // Runs once, before the first init(). The folder it registers has to outlast the reset in
    // init(), since zoekAfbeelding() expects to find pictures there.
    void initTestCase()
    {
        QVERIFY(m_programma.isValid());
        // The content is just the letters "png", not an image. These tests look at paths and bytes
        // and do not decode a picture.
        for (int i = 0; i < 4; ++i)
            schrijf(m_programma.filePath(QStringLiteral("Beeld/Fruit/p%1.png").arg(i)), "png");
        schrijf(m_programma.filePath(QStringLiteral("Data/tumbelo1.txt")), meegeleverd(1));
        schrijf(m_programma.filePath(QStringLiteral("Data/tumbelo2.txt")), meegeleverd(2));
        Toolkit::setApplicationFolder(m_programma.path());
    }

    // Qt Test calls this before each test function, and again for each row of a data-driven one,
    // so rows cannot see each other's files.
    void init()
    {
        // Assigning the new folder destroys the previous QTemporaryDir, which removes its
        // directory from disk.
        m_set = std::make_unique<QTemporaryDir>();
        QVERIFY(m_set->isValid());
        // Also undoes a write limit that a test left behind: a failing QVERIFY returns at once, so
        // a test cannot count on reaching its own clean-up line.
        Toolkit::resetForTests();
    }

    // Opened and saved unchanged, a file comes out byte for byte as it was.
    void rondgang_data()
    {
        QTest::addColumn<QByteArray>("inhoud");

        QTest::addRow("meegeleverd_1") << meegeleverd(1);
        QTest::addRow("meegeleverd_2") << meegeleverd(2);
        // The last e of "brûlée" is written as \x65 because a hex escape takes in all hex digits
        // that follow: \xE9e would be read as one escape that is too large. The final \x80 is the
        // euro sign in Windows-1252.
        QTest::addRow("windows1252_accenten")
                << regels(23, "cr\xE8me br\xFBl\xE9\x65 \x80", "\r\n");
        QTest::addRow("utf8_zonder_bom") << regels(23, "cr\xC3\xA8me", "\r\n");
        QTest::addRow("utf8_met_bom") << "\xEF\xBB\xBF" + regels(23, "cr\xC3\xA8me", "\r\n");
        QTest::addRow("alleen_lf") << regels(23, "appel", "\n");
        QTest::addRow("afsluitende_streep") << regels(23, "appel", "\r\n", "|");
        // Seven lines more than the 23 an exercise needs; the extra ones must come back as well.
        QTest::addRow("dertig_regels") << regels(30, "appel", "\r\n");
        QTest::addRow("zevende_veld") << regels(23, "appel", "\r\n", "|iets anders");
        // Ten lines end in CR LF and thirteen in LF, so one line end remembered for the whole file
        // would not be enough to give the same bytes back.
        QTest::addRow("gemengde_regeleinden")
                << regels(10, "appel", "\r\n") + regels(13, "peer", "\n");
        // Chopping two bytes takes off the last CR LF, and saving must not add it again.
        QTest::addRow("zonder_laatste_regeleinde") << regels(23, "appel", "\r\n").chopped(2);
        QTest::addRow("lege_regels_aan_het_eind") << regels(23, "appel", "\r\n") + "\r\n\r\n";
        QTest::addRow("lege_regels_en_spaties_na_de_vragen")
                << regels(23, "appel", "\n") + "\r\n \n\t\r\n  ";
        QTest::addRow("alleen_lege_regels") << QByteArray("\r\n\r\n");
        // Byte 81 has no character in Windows-1252 and cannot stand alone in UTF-8 either, yet it
        // must survive being read and written.
        QTest::addRow("ongedefinieerde_1252_code") << regels(23, "a\x81z", "\r\n");
        QTest::addRow("utf8_pas_na_regel_23")
                << regels(23, "appel", "\r\n") + regels(2, "cr\xC3\xA8me", "\r\n");
        QTest::addRow("cr_voor_cr_lf") << regels(23, "appel", "\r\r\n");
        // The file exists here but holds zero bytes. That differs from a missing file, as in
        // legeNieuweSet(): it can be saved, and its backup is empty too.
        QTest::addRow("leeg") << QByteArray();
    }

    void rondgang()
    {
        QFETCH(QByteArray, inhoud);
        // Both exercises get the same content, although the lines have the form of exercise 1.
        // Keeping the bytes must not depend on whether the lines make sense as questions.
        for (int oefening = 1; oefening <= 2; ++oefening)
            schrijf(setPad(QStringLiteral("Data/tumbelo%1.txt").arg(oefening)), inhoud);

        Set set = Set::open(setPad());
        for (int oefening = 1; oefening <= 2; ++oefening) {
            QCOMPARE(set.bestand(oefening).bytes(), inhoud);
            // Nothing needs writing, but slaOp() is called all the same: it must do its work when
            // asked, and a save without changes must do no harm.
            QVERIFY(!set.moetSchrijven(oefening));
            QString fout;
            QVERIFY2(set.slaOp(oefening, &fout), qPrintable(fout));
            const QString pad = set.pad(oefening);
            QCOMPARE(lees(pad), inhoud);
            // The backup holds what stood in the file before the save, which here equals what was
            // written.
            QCOMPARE(lees(pad + QStringLiteral(".bak")), inhoud);
            // Saved again after being read back from what was written.
            QVERIFY(set.slaOp(oefening, &fout));
            QCOMPARE(lees(pad), inhoud);
        }
    }

    // An edited file keeps its encoding, byte-order mark and line ends; it turns to UTF-8 only
    // for a name Windows-1252 cannot hold. What is written reads back as typed in the child's
    // program.
    void bewerken_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        // Counted from 0, so 1 is the second line of the file.
        QTest::addColumn<int>("rij"); // the line changed; -1 adds one at the end
        QTest::addColumn<QString>("nieuw");
        QTest::addColumn<QByteArray>("verwacht");
        // True when the new line has a character outside Windows-1252. It does not tell the final
        // encoding: the row that starts as UTF-8 has false here, because ê and € both fit in
        // Windows-1252.
        QTest::addColumn<bool>("utf8Door");

        const QString peer = QStringLiteral("\\Beeld\\Fruit\\p1.png|p\u00EAre|kiwi|p\u00EAre|"
                                            "appel|\u20AC");
        // The same line as `peer` in Windows-1252: ê becomes the single byte EA and the euro sign
        // byte 80.
        const QByteArray peer1252 = "\\Beeld\\Fruit\\p1.png|p\xEAre|kiwi|p\xEAre|appel|\x80";
        const QByteArray peerUtf8 = peer.toUtf8();
        // U+0151, an o with a double acute accent, is not in Windows-1252, so this line cannot be
        // written in that encoding.
        const QString ohm = QStringLiteral("\\Beeld\\Fruit\\p1.png|\u0151|kiwi|\u0151|appel|z");

        const QByteArray w = regels(23, "cr\xE8me", "\r\n");
        QTest::addRow("windows1252_blijft_bij_een_accent")
                << w << -1 << peer << w + peer1252 + "\r\n"
                << false;
        // The whole file changes over, not just the new line: è in the 23 old lines goes from the
        // byte E8 to C3 A8. No byte-order mark is added.
        QTest::addRow("windows1252_wordt_utf8_voor_een_teken_dat_er_niet_in_past")
                << w << -1 << ohm << regels(23, "cr\xC3\xA8me", "\r\n") + ohm.toUtf8() + "\r\n"
                << true;
        const QByteArray u = "\xEF\xBB\xBF" + regels(23, "cr\xC3\xA8me", "\r\n");
        QTest::addRow("utf8_houdt_zijn_bom") << u << -1 << peer << u + peerUtf8 + "\r\n" << false;
        const QByteArray lf = regels(23, "appel", "\n");
        QTest::addRow("alleen_lf_blijft_lf") << lf << -1 << peer << lf + peer1252 + "\n" << false;
        const QByteArray open = regels(23, "appel", "\r\n").chopped(2);
        // The old last line gets the CR LF it lacked, as the new line would otherwise be glued to
        // it; the new last line then goes without one.
        QTest::addRow("zonder_laatste_regeleinde")
                << open << -1 << peer << open + "\r\n" + peer1252 << false;
        // With empty content bewerken() writes no file at all, so this row shows what a new file
        // gets by default: Windows-1252 and CR LF, without a byte-order mark.
        QTest::addRow("nieuw_bestand_windows1252_cr_lf")
                << QByteArray() << -1 << peer << peer1252 + "\r\n"
                << false;
        QByteArray midden = regels(23, "appel", "\r\n");
        // `begin` is the first byte after the first CR LF and `eind` is where the next one starts.
        // Together they enclose exactly the text of the second line, row 1, and leave its line end
        // in place.
        const qsizetype begin = midden.indexOf("\r\n") + 2;
        const qsizetype eind = midden.indexOf("\r\n", begin);
        const QByteArray staart = regels(23, "appel", "\r\n") + "\r\n\r\n";
        // The blank lines are not counted as rows, so adding at the end means after question 23
        // and before the two blank lines. The expected bytes end in three CR LFs: one of the new
        // line and the two that were there.
        QTest::addRow("lege_regels_aan_het_eind_blijven_achteraan")
                << staart << -1 << peer << regels(23, "appel", "\r\n") + peer1252 + "\r\n\r\n\r\n"
                << false;
        // replace() changes the array it is called on, hence the copy: `midden` itself is still
        // needed as the input.
        QTest::addRow("regel_in_het_midden")
                << midden << 1 << peer << QByteArray(midden).replace(begin, eind - begin, peer1252)
                << false;
    }

    void bewerken()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(int, rij);
        QFETCH(QString, nieuw);
        QFETCH(QByteArray, verwacht);
        QFETCH(bool, utf8Door);

        const QString pad = setPad(QStringLiteral("Data/tumbelo1.txt"));
        if (!inhoud.isEmpty())
            schrijf(pad, inhoud);
        Set set = Set::open(setPad());
        Bestand &bestand = set.bestand(1);
        const QStringList velden = nieuw.split(QLatin1Char('|'));
        // The row is fixed before voegIn(), because aantal() grows by one afterwards. It is used
        // again below to find the new line in the saved file.
        if (rij < 0) {
            rij = int(bestand.aantal());
            bestand.voegIn(rij, velden);
        } else {
            bestand.zetVelden(rij, velden);
        }
        // Asked after the edit and before the save: an empty result means that all the text still
        // fits in Windows-1252.
        QCOMPARE(bestand.buiten1252().isEmpty(), !utf8Door);
        QVERIFY(set.moetSchrijven(1));
        QString fout;
        QVERIFY2(set.slaOp(1, &fout), qPrintable(fout));
        QCOMPARE(lees(pad), verwacht);

        // The child's program reads the changed line as it was typed.
        QCOMPARE(Oefeningen::splitsVelden(Oefeningen::leesBestand(pad).lines.at(rij)), velden);
        // Rows count from 0 and questions from 1, so a line added after 23 others is row 23 and
        // question 24. Fields 1 and 2 of the line are the right answer and the first of the four.
        const Oefeningen::Vraag1 vraag = Oefeningen::leesVraag1(pad, rij + 1);
        QCOMPARE(vraag.oplossing, velden.at(1));
        QCOMPARE(vraag.antwoorden[0], velden.at(2));
    }

    // The editor shows each line with the fields the child's program reads from it, also where
    // the bytes leave room for doubt.
    void zelfdeVeldenAlsHetSpel_data()
    {
        QTest::addColumn<QByteArray>("inhoud");

        // Not valid UTF-8, so no byte-order mark either: the program reads the three letters.
        QTest::addRow("bom_voor_windows1252") << "\xEF\xBB\xBF" + regels(23, "cr\xE8me", "\r\n");
        QTest::addRow("utf8_met_bom") << "\xEF\xBB\xBF" + regels(23, "cr\xC3\xA8me", "\r\n");
        // The literal is cut in two because b is a hex digit and would otherwise be taken into the
        // escape \xBF.
        QTest::addRow("bom_halverwege") << regels(2,
                                                  "a\xEF\xBB\xBF"
                                                  "b",
                                                  "\r\n");
        QTest::addRow("cr_voor_cr_lf") << regels(3, "appel", "\r\r\n");
        // The last line ends in a lone CR without LF, so it is open to doubt whether that CR
        // belongs to the last field.
        QTest::addRow("losse_cr_aan_het_eind") << regels(3, "appel", "\n") + "a|b|c|d|e|f\r";
        // Byte A0 alone is not valid UTF-8; in Windows-1252 it is a non-breaking space.
        QTest::addRow("harde_spatie_na_de_vragen") << regels(3, "appel", "\r\n") + "\xA0\r\n";
    }

    void zelfdeVeldenAlsHetSpel()
    {
        QFETCH(QByteArray, inhoud);
        const QString pad = setPad(QStringLiteral("Data/tumbelo1.txt"));
        schrijf(pad, inhoud);
        const Set set = Set::open(setPad());
        const Bestand &bestand = set.bestand(1);
        const QStringList spel = Oefeningen::leesBestand(pad).lines;
        // Without a row the loop below would compare nothing and the test would pass unnoticed.
        QVERIFY(bestand.aantal() > 0);
        // The editor may count fewer lines than the child's program reads, as it leaves out blank
        // lines after the questions. That is why the loop runs over the editor's rows; the other
        // way round, spel.at() would run past the end.
        QCOMPARE_LE(bestand.aantal(), spel.size());
        for (qsizetype r = 0; r < bestand.aantal(); ++r)
            QCOMPARE(bestand.velden(r), Oefeningen::splitsVelden(spel.at(r)));
        QCOMPARE(bestand.bytes(), inhoud);
    }

    // The steps are undone in reverse order, because row numbers shift along: after voegIn(3) the
    // line changed as row 5 is row 6, and it is row 5 again only after verwijder(3).
    void bewerkenEnTerugdraaien()
    {
        const QByteArray inhoud = regels(23, "appel", "\n").chopped(1);
        schrijf(setPad(QStringLiteral("Data/tumbelo1.txt")), inhoud);
        Set set = Set::open(setPad());
        Bestand &b = set.bestand(1);
        const QStringList eerste = b.velden(0);
        b.verplaats(22, 0); // the last line, without a line end, to the top
        // replaceInStrings() changes the list it is called on, so it works on a copy, which
        // zetVelden() then puts back. The character U+0151 also takes the file outside
        // Windows-1252 for a while.
        b.zetVelden(5, QStringList(b.velden(5))
                               .replaceInStrings(QStringLiteral("peer"), QStringLiteral("\u0151")));
        b.voegIn(3, QStringLiteral("a|b|c|d|e|f").split(QLatin1Char('|')));
        QVERIFY(set.moetSchrijven(1));
        b.verwijder(3);
        b.zetVelden(5, QStringList(b.velden(5))
                               .replaceInStrings(QStringLiteral("\u0151"), QStringLiteral("peer")));
        b.verplaats(0, 22);
        QCOMPARE(b.velden(0), eerste);
        QCOMPARE(b.bytes(), inhoud);
        // Whether a save is needed follows from the content and not from the fact that there were
        // edits: back at the old bytes, there is nothing to write.
        QVERIFY(!set.moetSchrijven(1));
    }

    // Damaged input opens with a message and without throwing; what could not be read as lines
    // is not written over unless questions were put in its place.
    void beschadigd_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("gelezen");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QString>("melding");

        // The length is given because the data holds NUL bytes: without it QByteArray would stop
        // at the first one, after 8 of the 16 bytes.
        QTest::addRow("binair") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << false << 0
                                << QStringLiteral("geen tekst");
        // One byte over the limit, so the smallest file that must be refused. The next row does
        // the same with one line too many.
        QTest::addRow("te_groot") << QByteArray(GrootsteBestand + 1, 'a') << false << 0
                                  << QStringLiteral("groter dan 1 MB");
        QTest::addRow("te_veel_regels") << QByteArray(MeesteRegels + 1, '\n') << false << 0
                                        << QStringLiteral("meer dan 1000 regels");
        // Two good lines, one of two fields, one empty line and twenty good lines make 24. An
        // empty line between questions does count as a row, and as one field, since splitting an
        // empty text gives one empty piece.
        QTest::addRow("korte_regels")
                << regels(2, "appel", "\r\n") + "peer|kiwi\r\n\r\n" + regels(20, "appel", "\r\n")
                << true << 24 << QStringLiteral("regel 3 heeft 2 velden, regel 4 heeft 1 veld");
        QTest::addRow("in_orde") << regels(23, "appel", "\r\n") << true << 23 << QString();
        // What many editors leave after the last line, and the child's program never asks.
        QTest::addRow("lege_regels_na_de_vragen") << regels(23, "appel", "\r\n") + "\r\n\r\n"
                                                  << true << 23 << QString();
        QTest::addRow("utf_16_van_kladblok")
                << kladblok() << false << 0
                << QStringLiteral("Dit bestand is opgeslagen als UTF-16 (in Kladblok heet dat "
                                  "\"Unicode\" of \"UTF-16 LE\") en kan zo niet gelezen worden.");
    }

    void beschadigd()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, gelezen);
        QFETCH(int, aantal);
        QFETCH(QString, melding);

        const QString pad = setPad(QStringLiteral("Data/tumbelo2.txt"));
        schrijf(pad, inhoud);
        Set set = Set::open(setPad());
        QCOMPARE(set.bestand(2).isGelezen(), gelezen);
        QCOMPARE(set.bestand(2).aantal(), aantal);
        QVERIFY2(set.schade(2).contains(melding), qPrintable(set.schade(2)));
        // contains() is true for an empty text whatever the message says, so the check above
        // proves nothing for the rows without damage. This one makes sure that they give no
        // message.
        QCOMPARE(set.schade(2).isEmpty(), melding.isEmpty());
        QVERIFY(!set.moetSchrijven(2));
        // Content that could not be read gives no rows, and by itself that is no reason to write.
        // Only after a question has been put in may the file be replaced.
        if (!gelezen) {
            set.bestand(2).voegIn(0, QStringLiteral("a|b|c|d|e|1").split(QLatin1Char('|')));
            QVERIFY(set.moetSchrijven(2));
        }
        // Opening and editing happen in memory; without slaOp() the file on disk stays as it was.
        QCOMPARE(lees(pad), inhoud);
    }

    void onleesbaarBestand()
    {
        // A folder where the file should be: reported, and not a file to write over.
        QDir().mkpath(setPad(QStringLiteral("Data/tumbelo1.txt")));
        const Set set = Set::open(setPad());
        QVERIFY(!set.schade(1).isEmpty());
        QVERIFY(!set.moetSchrijven(1));
    }

    // A save that cannot be written, or stops half-way, leaves the old file whole and says why.
    void opslaanMislukt_data()
    {
        QTest::addColumn<bool>("mapIsBestand");
        // The number of bytes that can be written before a write fails; -1 means no limit. At 40
        // the save breaks off inside the first lines, at 0 it fails on the first byte.
        QTest::addColumn<qint64>("grens");
        QTest::addColumn<QString>("waarom");

        QTest::addRow("de_map_data_is_een_bestand")
                << true << qint64(-1) << QStringLiteral("kan niet gemaakt worden");
        QTest::addRow("schijf_vol_halverwege")
                << false << qint64(40) << QStringLiteral("halverwege mislukt");
        QTest::addRow("schijf_vol_aan_het_begin")
                << false << qint64(0) << QStringLiteral("halverwege mislukt");
    }

    void opslaanMislukt()
    {
        QFETCH(bool, mapIsBestand);
        QFETCH(qint64, grens);
        QFETCH(QString, waarom);

        const QByteArray oud = regels(23, "appel", "\r\n");
        const QByteArray ouder = "de versie daarvoor";
        const QString pad = setPad(QStringLiteral("Data/tumbelo1.txt"));
        if (mapIsBestand) {
            // A file named Data stands where the folder should come, so the folder cannot be made
            // and Data/tumbelo1.txt has no place to go.
            schrijf(setPad(QStringLiteral("Data")), oud);
        } else {
            schrijf(pad, oud);
            schrijf(pad + QStringLiteral(".bak"), ouder);
        }
        Set set = Set::open(setPad());
        set.bestand(1).voegIn(0, QStringLiteral("a|b|c|d|b|f").split(QLatin1Char('|')));
        // Set after the starting files are on disk and the set is open, so that only the save
        // meets the limit.
        setWriteLimitForTests(grens);
        QString fout;
        QVERIFY(!set.slaOp(1, &fout));
        QVERIFY2(fout.contains(waarom), qPrintable(fout));
        if (mapIsBestand) {
            QCOMPARE(lees(setPad(QStringLiteral("Data"))), oud);
        } else {
            QCOMPARE(lees(pad), oud);
            // The older backup must survive too: if it were replaced before the new file was
            // complete, a failed save would cost the version before.
            QCOMPARE(lees(pad + QStringLiteral(".bak")), ouder);
            // Exactly the file and its backup: a half-written temporary file must not stay behind.
            QCOMPARE(QDir(setPad(QStringLiteral("Data"))).entryList(QDir::Files).size(), 2);
        }
        // Still to be saved: the next try, with room on the disk, writes it.
        QVERIFY(set.moetSchrijven(1));
        // Where Data is a file the obstacle is still there, so a second try makes sense only for
        // the full disk.
        if (!mapIsBestand) {
            setWriteLimitForTests(-1);
            QVERIFY(set.slaOp(1, &fout));
            // Now that the save succeeds, the backup moves up one version: `oud` takes the place
            // of `ouder`.
            QCOMPARE(lees(pad + QStringLiteral(".bak")), oud);
            QVERIFY(lees(pad).startsWith("a|b|c|d|b|f\r\n"));
        }
    }

    // A full disk is one test's: the reset every test starts with takes it away again.
    void volleSchijfTotDeReset()
    {
        schrijf(setPad(QStringLiteral("Data/tumbelo1.txt")), regels(23, "appel", "\r\n"));
        Set set = Set::open(setPad());
        set.bestand(1).voegIn(0, QStringLiteral("a|b|c|d|b|f").split(QLatin1Char('|')));
        setWriteLimitForTests(0);
        QString fout;
        QVERIFY(!set.slaOp(1, &fout));
        // The same call as in init(), made while the set is still open. The question put in before
        // the reset must still be there to be saved.
        Toolkit::resetForTests();
        QVERIFY2(set.slaOp(1, &fout), qPrintable(fout));
        QVERIFY(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))).startsWith("a|b|c|d|b|f\r\n"));
    }

    // A file that does not exist yet is made only when it holds a question, so that an empty
    // one never hides the shipped file from the child's program.
    void legeNieuweSet()
    {
        Set set = Set::open(setPad());
        QVERIFY(!set.bestaat(1) && !set.bestaat(2));
        QVERIFY(!set.moetSchrijven(1));
        set.bestand(2).voegIn(0, QStringLiteral("a|b|c|d|e|1").split(QLatin1Char('|')));
        // The two exercises are judged apart: a question in exercise 2 does not cause an empty
        // file for exercise 1.
        QVERIFY(!set.moetSchrijven(1));
        QVERIFY(set.moetSchrijven(2));
    }

    void kopieVanDeMeegeleverdeSet()
    {
        QString fout;
        // Copying into the application folder or a folder below it is refused, as the set would
        // then lie among the program's own files.
        QVERIFY(!kopieerMeegeleverd(m_programma.path(), &fout));
        QVERIFY(!kopieerMeegeleverd(m_programma.filePath(QStringLiteral("Beeld")), &fout));
        // The path goes through Data and back up with "..", so it has to be resolved before it is
        // compared with the application folder.
        QVERIFY(inToepassingsmap(m_programma.filePath(QStringLiteral("Data/../Beeld"))));
        QVERIFY(!inToepassingsmap(setPad()));

        // A file the set has already is kept.
        schrijf(setPad(QStringLiteral("Data/tumbelo2.txt")), "eigen");
        QVERIFY2(kopieerMeegeleverd(setPad(), &fout), qPrintable(fout));
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), meegeleverd(1));
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo2.txt"))), QByteArray("eigen"));
        // The copy is meant to be edited, so it must be writable whatever the rights of the
        // shipped file are.
        QVERIFY(QFileInfo(setPad(QStringLiteral("Data/tumbelo1.txt"))).isWritable());
    }

    // Saved elsewhere, the set takes the voices of its names along; a voice of a name no
    // question asks stays behind, and one there that differs is named before it is written over.
    void stemmenGaanMee()
    {
        schrijf(setPad(QStringLiteral("Data/tumbelo1.txt")),
                "\\Beeld\\Fruit\\p0.png|Peer|Peer|a|b|c\r\n");
        schrijf(setPad(QStringLiteral("Data/tumbelo2.txt")),
                "Éénhoorn|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|1\r\n");
        schrijf(setPad(QStringLiteral("Stem/peer.wav")), "peer");
        schrijf(setPad(QStringLiteral("Stem/eenhoorn.wav")), "eenhoorn");
        schrijf(setPad(QStringLiteral("Stem/kers.wav")), "kers");
        Set set = Set::open(setPad());
        // The file name of a voice comes from the question's name in lower case and without
        // accents: Peer gives peer.wav, Éénhoorn gives eenhoorn.wav. The names of exercise 1 come
        // first.
        QCOMPARE(set.eigenStemmen(), QStringList({QStringLiteral("Stem/peer.wav"),
                                                  QStringLiteral("Stem/eenhoorn.wav")}));

        QTemporaryDir doel;
        schrijf(doel.filePath(QStringLiteral("Stem/peer.wav")), "een andere peer");
        // Asked before the save, because afterwards both voices are equal and there is nothing
        // left to name. eenhoorn.wav is not listed, as the target does not have it yet.
        QCOMPARE(set.bezetIn(doel.path()), QStringList {QStringLiteral("Stem/peer.wav")});
        QString fout;
        QVERIFY2(set.slaOpAls(doel.path(), &fout), qPrintable(fout));
        QCOMPARE(lees(doel.filePath(QStringLiteral("Stem/peer.wav"))), QByteArray("peer"));
        QCOMPARE(lees(doel.filePath(QStringLiteral("Stem/eenhoorn.wav"))), QByteArray("eenhoorn"));
        QVERIFY(!QFile::exists(doel.filePath(QStringLiteral("Stem/kers.wav"))));
    }

    void veiligeNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bestand");

        QTest::addRow("gewoon") << QStringLiteral("appel") << QStringLiteral("appel");
        // Spaces at the ends fall away, accents and capitals go, and the space in the middle
        // becomes one hyphen.
        QTest::addRow("accenten_en_spaties") << QStringLiteral("  Cr\u00E8me Br\u00FBl\u00E9e ")
                                             << QStringLiteral("creme-brulee");
        QTest::addRow("ij_ligatuur") << QStringLiteral("\u0133sbes") << QStringLiteral("ijsbes");
        // Dots and slashes cannot come through, so the result is a single file name and not a
        // path; the run of them at the start leaves no hyphen.
        QTest::addRow("mappen_en_punten")
                << QStringLiteral("../../etc/passwd") << QStringLiteral("etc-passwd");
        QTest::addRow("backslash_en_schijf")
                << QStringLiteral("C:\\Beeld\\kiwi") << QStringLiteral("c-beeld-kiwi");
        QTest::addRow("niets_bruikbaars")
                << QStringLiteral("\u6F22\u5B57") << QStringLiteral("afbeelding");
        QTest::addRow("leeg") << QString() << QStringLiteral("afbeelding");
        // Windows keeps CON for a device, in capitals or not and also with an extension after it,
        // so the name gets an addition.
        QTest::addRow("gereserveerd_op_windows")
                << QStringLiteral("Con") << QStringLiteral("con-fruit");
        QTest::addRow("lang") << QString(60, QLatin1Char('a')) << QString(40, QLatin1Char('a'));
        // Position 40 is the hyphen made from the space: 39 letters, the hyphen, then b. Cutting
        // at 40 would leave a hyphen at the end, which is taken off as well, so 39 letters remain.
        QTest::addRow("lang_met_streep_op_de_grens")
                << QString(39, QLatin1Char('a')) + QStringLiteral(" b")
                << QString(39, QLatin1Char('a'));
    }

    void veiligeNaam()
    {
        QFETCH(QString, naam);
        QFETCH(QString, bestand);
        QCOMPARE(Vragenmaker::veiligeNaam(naam), bestand);
    }

    // Pictures are looked up below the set first, then below the application folder; a path that
    // leaves both is never followed.
    void zoekAfbeelding_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("gevonden"); // relative to the set, or "programma/..."

        QTest::addRow("eigen_afbeelding") << QStringLiteral("\\Beeld\\Eigen\\kiwi.png")
                                          << QStringLiteral("Beeld/Eigen/kiwi.png");
        // zoekAfbeelding() writes its own p1.png below the set, while the application folder has
        // one too; the one in the set must win.
        QTest::addRow("de_set_gaat_voor")
                << QStringLiteral("\\Beeld\\Fruit\\p1.png") << QStringLiteral("Beeld/Fruit/p1.png");
        QTest::addRow("anders_uit_het_programma") << QStringLiteral("\\Beeld\\Fruit\\p2.png")
                                                  << QStringLiteral("programma/Beeld/Fruit/p2.png");
        // Capitals do not matter when searching, but the path that comes back has the spelling
        // used on disk.
        QTest::addRow("andere_hoofdletters") << QStringLiteral("\\beeld\\EIGEN\\Kiwi.PNG")
                                             << QStringLiteral("Beeld/Eigen/kiwi.png");
        QTest::addRow("ontbreekt") << QStringLiteral("\\Beeld\\Eigen\\peer.png") << QString();
        QTest::addRow("omhoog") << QStringLiteral("\\Beeld\\..\\..\\geheim.png") << QString();
        QTest::addRow("schijfnaam") << QStringLiteral("C:\\geheim.png") << QString();
        QTest::addRow("netwerk") << QStringLiteral("\\\\server\\geheim.png") << QString();
        QTest::addRow("link_naar_buiten") << QStringLiteral("\\Beeld\\Eigen\\weg.png") << QString();
        QTest::addRow("leeg") << QString() << QString();
    }

    void zoekAfbeelding()
    {
        QFETCH(QString, veld);
        QFETCH(QString, gevonden);

        schrijf(setPad(QStringLiteral("Beeld/Eigen/kiwi.png")), "kiwi");
        schrijf(setPad(QStringLiteral("Beeld/Fruit/p1.png")), "eigen p1");
        // The link points to a file that really exists, so an empty result comes from where the
        // target lies and not from a broken link.
        QTemporaryDir buiten;
        schrijf(buiten.filePath(QStringLiteral("geheim.png")), "geheim");
        QVERIFY(QFile::link(buiten.filePath(QStringLiteral("geheim.png")),
                            setPad(QStringLiteral("Beeld/Eigen/weg.png"))));

        const Set set = Set::open(setPad());
        const QString pad = set.zoekAfbeelding(veld);
        if (gevonden.isEmpty())
            QCOMPARE(pad, QString());
        else if (gevonden.startsWith(QStringLiteral("programma/")))
            QCOMPARE(pad, m_programma.filePath(gevonden.mid(10)));
        else
            QCOMPARE(pad, setPad(gevonden));
        // veldVoor() goes the other way, from the found path to the text for a field, with a
        // leading backslash and the spelling on disk. \beeld\EIGEN\Kiwi.PNG thus comes back as
        // \Beeld\Eigen\kiwi.png, and a picture of the program gets the same form as one of the
        // set.
        if (!pad.isEmpty())
            QCOMPARE(set.veldVoor(pad), QStringLiteral("\\")
                                                + QString(gevonden)
                                                          .remove(QStringLiteral("programma/"))
                                                          .replace('/', '\\'));
    }

    void veldVoorEenAfbeeldingBuitenBeeld()
    {
        schrijf(setPad(QStringLiteral("Foto/kiwi.jpg")), "kiwi");
        const Set set = Set::open(setPad());
        // The picture does lie in the set, but not below Beeld, and for such a path there is no
        // field text.
        QCOMPARE(set.veldVoor(setPad(QStringLiteral("Foto/kiwi.jpg"))), QString());
    }

    // Wrong answers come from the rest of the set, each once, never the right one.
    void voorstel_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("juist");
        QTest::addColumn<QStringList>("verwacht");

        // Traced through the lines in voorstel(): the first gives peer and kiwi, the second adds
        // mango, and the names of exercise 2 add banaan. "Peer" is a repeat of peer, " appel " and
        // "appel" equal the right answer apart from spaces and capitals, and the empty answer is
        // dropped.
        QTest::addRow("namen_uit_beide_oefeningen")
                << 1 << QStringLiteral("Appel")
                << QStringList {QStringLiteral("peer"), QStringLiteral("kiwi"),
                                QStringLiteral("mango"), QStringLiteral("banaan")};
        // m.png is not there.
        QTest::addRow("afbeeldingen_uit_beide_oefeningen_die_er_zijn")
                << 2 << QStringLiteral("\\beeld\\a.png")
                << QStringList {QStringLiteral("\\Beeld\\p.png"), QStringLiteral("\\Beeld\\k.png"),
                                QStringLiteral("\\Beeld\\e.png")};
    }

    void voorstel()
    {
        QFETCH(int, oefening);
        QFETCH(QString, juist);
        QFETCH(QStringList, verwacht);

        // Only these four exist; m.png is left out on purpose, so that a picture that is named but
        // missing can be told apart.
        for (const char *naam : {"a", "p", "k", "e"})
            schrijf(setPad(QStringLiteral("Beeld/%1.png").arg(QLatin1String(naam))), "png");
        Set set = Set::open(setPad());
        const auto regel = [](const char *tekst) {
            return QString::fromUtf8(tekst).split(QLatin1Char('|'));
        };
        set.bestand(1).voegIn(0, regel("\\Beeld\\e.png|peer|kiwi|peer| appel |appel"));
        set.bestand(1).voegIn(1, regel("\\Beeld\\a.png|kiwi|kiwi|Peer|mango|"));
        set.bestand(2).voegIn(0, regel("banaan|\\Beeld\\A.png|\\Beeld\\p.png|\\Beeld\\k.png|"
                                       "\\Beeld\\m.png|1"));
        set.bestand(2).voegIn(1, regel("appel|\\Beeld\\p.png|\\Beeld\\p.png|||2"));
        const QStringList gevonden = kandidaten(set, oefening, juist);
        QCOMPARE(gevonden, verwacht);

        QSet<QString> gezien;
        // Fixed seeds keep the test repeatable, while two hundred of them give each candidate
        // ample chance to be drawn.
        for (quint32 zaad = 1; zaad <= 200; ++zaad) {
            QRandomGenerator toeval(zaad);
            const Voorstel v = stelVoor(gevonden, juist, toeval);
            // `plaats` counts from 1, as the number at the end of an exercise 2 line does, and the
            // array from 0.
            QCOMPARE(v.antwoorden[v.plaats - 1], juist);
            QSet<QString> anders;
            for (int k = 0; k < 4; ++k)
                if (k != v.plaats - 1) {
                    QVERIFY(gevonden.contains(v.antwoorden[k]));
                    anders.insert(v.antwoorden[k]);
                    gezien.insert(v.antwoorden[k]);
                }
            QCOMPARE(anders.size(), 3);
        }
        // Over all seeds each candidate has been used at least once, so the choice is not stuck on
        // the first three of the list.
        QCOMPARE(gezien.size(), gevonden.size());

        // Fewer candidates than places: what is missing stays empty.
        QRandomGenerator toeval(7);
        const Voorstel kort = stelVoor({QStringLiteral("peer")}, juist, toeval);
        // Four places, with one for the right answer and one for "peer", leave two empty.
        QCOMPARE(std::count(kort.antwoorden.begin(), kort.antwoorden.end(), QString()), 2);
    }

    // Which problems stop a save: those that mean the right answer can never be picked. Missing
    // pictures and repeated lines are told too, but do not stop it.
    void onkiesbaar_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<bool>("geblokkeerd");
        QTest::addColumn<QString>("tekst");

        QTest::addRow("oefening_1_in_orde")
                << 1 << QStringLiteral("a|kiwi|peer|kiwi|b|c") << false << QString();
        // Kiwi with a capital does not count as kiwi: here the comparison is exact, unlike in
        // kandidaten().
        QTest::addRow("oefening_1_niet_tussen_de_vier")
                << 1 << QStringLiteral("a|kiwi|peer|Kiwi|b|c") << true
                << QStringLiteral("staat niet precies zo bij de vier");
        QTest::addRow("oefening_1_spatie")
                << 1 << QStringLiteral("a|kiwi|peer|kiwi |b|c") << true << QStringLiteral("spatie");
        QTest::addRow("te_weinig_velden")
                << 1 << QStringLiteral("a|kiwi|kiwi") << true << QStringLiteral("3 velden");
        QTest::addRow("oefening_2_in_orde")
                << 2 << QStringLiteral("kiwi|a|b|c|d|4") << false << QString();
        // The last field of exercise 2 is the number of the right picture, and there are only
        // four.
        QTest::addRow("oefening_2_nummer_5")
                << 2 << QStringLiteral("kiwi|a|b|c|d|5") << true << QStringLiteral("1, 2, 3 of 4");
        QTest::addRow("oefening_2_spatie_na_nummer")
                << 2 << QStringLiteral("kiwi|a|b|c|d|2 ") << true << QStringLiteral("\"2 \"");
        // A blank the child would see: told per field, and not saved.
        QTest::addRow("oefening_1_antwoord_leeg")
                << 1 << QStringLiteral("a|kiwi|peer|kiwi||c") << true
                << QStringLiteral("Antwoord 3 is leeg: het kind ziet een lege knop.");
        QTest::addRow("oefening_2_naam_leeg")
                << 2 << QStringLiteral("|a|b|c|d|4") << true << QStringLiteral("De naam is leeg");
        QTest::addRow("oefening_2_afbeelding_leeg")
                << 2 << QStringLiteral("kiwi|a||c|d|4") << true
                << QStringLiteral("Afbeelding 2 ontbreekt op deze regel: het veld is leeg.");
    }

    void onkiesbaar()
    {
        QFETCH(int, oefening);
        QFETCH(QString, regel);
        QFETCH(bool, geblokkeerd);
        QFETCH(QString, tekst);

        // As many lines as an exercise needs, so that no complaint about missing questions comes
        // in between. They are all equal and name no existing pictures, which brings in just the
        // problems that must not block.
        QStringList regels(NodigeVragen, regel);
        const QList<Probleem> problemen
                = controleerRijen(oefening, QStringLiteral("x"), regels, {});
        QList<Probleem> blokkerend;
        for (const Probleem &p : problemen)
            if (Vragenmaker::onkiesbaar(oefening, p))
                blokkerend << p;
        // Exactly one blocking problem per line: a line with too few fields, for instance, must
        // not be reported a second time for what follows from that.
        QCOMPARE(blokkerend.size(), geblokkeerd ? NodigeVragen : 0);
        for (const Probleem &p : blokkerend)
            QVERIFY2(p.tekst.contains(tekst), qPrintable(p.tekst));
    }

    void teWeinigVragen()
    {
        // Too few lines concern the file, not a row, and never stop a save.
        const QStringList regels(21, QStringLiteral("kiwi|a|b|c|d|4"));
        const QList<Probleem> problemen = controleerRijen(2, QStringLiteral("x"), regels, {});
        // Row 0 marks a problem of the file as a whole; problems of a line carry a line number
        // counted from 1.
        const auto heel = std::find_if(problemen.begin(), problemen.end(),
                                       [](const Probleem &p) { return p.regel == 0; });
        QVERIFY(heel != problemen.end());
        QVERIFY2(heel->tekst.contains(QStringLiteral("22 tot en met 23 ontbreken")),
                 qPrintable(heel->tekst));
        for (const Probleem &p : problemen)
            QVERIFY2(!Vragenmaker::onkiesbaar(2, p), qPrintable(p.tekst));
    }
};

// Runs the tests with a QCoreApplication, so no screen is needed. The .moc file has to be included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVragenset)
#include "tst_vragenset.moc"
