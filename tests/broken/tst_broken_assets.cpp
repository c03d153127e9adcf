// The whole program on broken asset folders, and started from other folders. Each row copies the
// real assets to a folder of its own, breaks one thing there or lays question sets elsewhere, and
// plays the program through as a child would: the start sequence with a typed name, exercise 1
// and exercise 2 each with the help window and a series of ten, then the goodbye screen. Dialogs
// are answered and timer ticks fired by the test; the fault must come as its clear message, or
// the program must play on silently, and always reach the end.
#include "app/Opdrachtregel.h"
#include "exercises/screens/ExerciseScreen.h"
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/Synth.h"
#include "media/Voorlezen.h"
#include "shell/frmEinde.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Files.h"
#include "support/Play.h"
#include "support/StandardError.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"
#include "toolkit/core/Random.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

using TestSupport::schrijf;

QByteArray herhaald(const QByteArray &stuk, qsizetype grootte)
{
    QByteArray inhoud;
    inhoud.reserve(grootte + stuk.size());
    while (inhoud.size() < grootte)
        inhoud += stuk;
    return inhoud;
}

QByteArray elkeRegel(const QByteArray &regel)
{
    return herhaald(regel + "\r\n", 23 * (regel.size() + 2));
}

// The program's Beeld, Geluid and Data copied to `naar`.
void kopieerAssets(const QString &naar)
{
    for (const char *map : {"Beeld", "Geluid", "Data"}) {
        const QString van = QStringLiteral(TUMBELO_ASSETS_DIR "/") + QLatin1String(map);
        QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString bron = it.next();
            const QString doel
                    = naar + QLatin1Char('/') + QLatin1String(map) + bron.mid(van.size());
            QDir().mkpath(QFileInfo(doel).path());
            // Written plainly: QFile::copy syncs every file to the disk, which takes longer than
            // the whole row.
            QFile in(bron), uit(doel);
            QVERIFY(in.open(QIODevice::ReadOnly) && uit.open(QIODevice::WriteOnly));
            QCOMPARE(uit.write(in.readAll()), in.size());
        }
    }
}

// A question set at `map` whose questions are named "<naam>1" to "<naam>23" and whose pictures,
// Beeld/Eigen/e0.png to e3.png, are its own. `bestanden` says which files it holds: "1", "2",
// "12". With `linkUit`, e2.png is a link to `buiten`, a picture outside the set.
void maakVragenset(const QString &map, const QString &bestanden, const QByteArray &naam,
                   const QString &buiten = {})
{
    QImage beeld(8, 8, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        const QString pad = map + QStringLiteral("/Beeld/Eigen/e%1.png").arg(i);
        QVERIFY(QDir().mkpath(QFileInfo(pad).path()));
        if (i == 2 && !buiten.isEmpty()) {
            QVERIFY(QFile::link(buiten, pad));
            continue;
        }
        beeld.fill(QColor::fromHsv(90 * i, 255, 255));
        QVERIFY(beeld.save(pad, "PNG"));
    }
    QByteArray een, twee;
    for (int r = 1; r <= 23; ++r) {
        const QByteArray vraag = naam + QByteArray::number(r);
        een += "\\Beeld\\Eigen\\e" + QByteArray::number(r % 4) + ".png|" + vraag + "|peer|" + vraag
               + "|kiwi|banaan\r\n";
        twee += vraag
                + "|\\Beeld\\Eigen\\e0.png|\\Beeld\\Eigen\\e1.png|\\Beeld\\Eigen\\e2.png|"
                  "\\Beeld\\Eigen\\e3.png|"
                + QByteArray::number(r % 4 + 1) + "\r\n";
    }
    if (bestanden.contains(QLatin1Char('1')))
        schrijf(map + QStringLiteral("/Data/tumbelo1.txt"), een);
    if (bestanden.contains(QLatin1Char('2')))
        schrijf(map + QStringLiteral("/Data/tumbelo2.txt"), twee);
}

} // namespace

// How a row breaks its file (or files: the name may hold a wildcard).
enum class Breuk {
    Weg, // removed
    Inhoud, // replaced by the row's bytes
    Afgekapt, // cut to half its length
    Vervormd, // its first 20 bytes kept, the rest overwritten
    GeenSoundFont, // no file touched: the SoundFont lookup finds none
    GeenStem, // no file touched: espeak-ng is not found
};
Q_DECLARE_METATYPE(Breuk)

class TstBrokenAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void kapotteMap_data();
    void kapotteMap();
    void andereMappen_data();
    void andereMappen();

private:
    // The start, both exercises and the end; returns what went to standard error meanwhile.
    QString speelDoor(const QString &map);
    void breek(const QString &naam, Breuk breuk, const QByteArray &inhoud);
    void startVolgorde();
    void oefening(int nummer);
    void einde();

    std::unique_ptr<QTemporaryDir> m_map;
    QStringList m_meldingen;
    int m_einden = 0;
    int m_eindVragen = 0;
    int m_beantwoord[3] = {};
    int m_geluiden = 0;
    int m_stilleGeluiden = 0;
    QStringList m_vragen[3]; // per exercise, the right answer of every question asked
    QTemporaryDir m_thuis; // the user's data folder, without a question set of its own
    bool m_zonderStem = false;
};

void TstBrokenAssets::initTestCase()
{
    // The offscreen platform says at every screen that it cannot raise windows; nothing else is
    // kept from the log.
    static QtMessageHandler log = nullptr;
    log = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message != QLatin1String("This plugin does not support raise()"))
                    log(type, context, message);
            });
}

void TstBrokenAssets::init()
{
    Toolkit::resetForTests();
    Toolkit::DialogAnswers antwoorden;
    antwoorden.input = [](const QString &, const QString &) {
        return std::optional<QString>(QStringLiteral("Anna"));
    };
    antwoorden.message = [this](const QString &tekst, const QString &) {
        m_meldingen << tekst;
    };
    // "Wil je nog eens oefenen ?": no, back to the menu.
    antwoorden.yesNo = [this](const QString &, const QString &) {
        ++m_eindVragen;
        return false;
    };
    Toolkit::setDialogAnswersForTests(antwoorden);
    Toolkit::setEndHandlerForTests([this] { ++m_einden; });
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_thuis.path()));
}

void TstBrokenAssets::cleanup()
{
    Mappen::setVragenMap({});
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_thuis.path()));
    Media::AudioStream::shutdown();
    QDir::setCurrent(QStringLiteral(TUMBELO_SOURCE_DIR));
    m_map.reset();
}

void TstBrokenAssets::kapotteMap_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<Breuk>("breuk");
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<bool>("echtGeluid"); // SpeelGeluid plays on the dummy device
    QTest::addColumn<int>("afgebroken"); // the exercise that the fault ends early, 0 for none
    // Every dialog matches this (empty: no dialog at all) and names the broken file.
    QTest::addColumn<QString>("melding");
    QTest::addColumn<QString>("uitvoer"); // standard error holds this

    const QString data1 = QStringLiteral("Data/tumbelo1.txt");
    const QString data2 = QStringLiteral("Data/tumbelo2.txt");
    const QByteArray appel = "\\Beeld\\Fruit\\appel.png";
    const QByteArray regel2 = "appel|" + appel + "|" + appel + "|" + appel + "|" + appel + "|";
    const QString geen;

    QTest::addRow("alles_in_orde")
            << geen << Breuk::Weg << QByteArray() << false << 0 << geen << geen;
    QTest::addRow("1_vragenbestand_ontbreekt")
            << data1 << Breuk::Weg << QByteArray() << false << 1
            << "tumbelo1\\.txt.*dit vragenbestand ontbreekt\\." << geen;
    // A right answer that is none of the four would judge every answer wrong.
    QTest::addRow("1_juiste_antwoord_is_geen_van_de_vier")
            << data1 << Breuk::Inhoud << elkeRegel(appel + "|Appel|appel|peer|kiwi|banaan") << false
            << 1 << "tumbelo1\\.txt.*het juiste antwoord \"Appel\" staat niet precies zo" << geen;
    QTest::addRow("2_veld_5_geen_nummer")
            << data2 << Breuk::Inhoud << elkeRegel(regel2 + "5") << false << 2
            << "tumbelo2\\.txt.*1, 2, 3 of 4\\. Er staat \"5\"\\." << geen;
    QTest::addRow("1_vragenbestand_10_MB_op_een_regel")
            << data1 << Breuk::Inhoud << herhaald("appel|", 10 * 1024 * 1024) << false << 1
            << "tumbelo1\\.txt.*(deze regel ontbreekt|de afbeelding \"appel\" ontbreekt)" << geen;
    QTest::addRow("help_ontbreekt") << QStringLiteral("Data/Help.txt") << Breuk::Weg << QByteArray()
                                    << false << 0 << "Help\\.txt.*dit bestand ontbreekt\\." << geen;
    QTest::addRow("goed_wav_ontbreekt") << QStringLiteral("Geluid/goed.wav") << Breuk::Weg
                                        << QByteArray() << true << 0 << geen << geen;
    QTest::addRow("goed_wav_kapot") << QStringLiteral("Geluid/goed.wav") << Breuk::Vervormd
                                    << QByteArray() << true << 0 << geen << geen;
    // Half a sound still plays: its first half.
    QTest::addRow("goed_wav_afgekapt") << QStringLiteral("Geluid/goed.wav") << Breuk::Afgekapt
                                       << QByteArray() << false << 0 << geen << geen;
    QTest::addRow("deuntje_ontbreekt")
            << QStringLiteral("Geluid/cooleys.mid") << Breuk::Weg << QByteArray() << false << 0
            << geen << "Geluid/cooleys.mid: het deuntje kan niet gelezen worden";
    QTest::addRow("soundfont_ontbreekt") << geen << Breuk::GeenSoundFont << QByteArray() << false
                                         << 0 << geen << "geen SoundFont";
    QTest::addRow("voorlezen_ontbreekt") << geen << Breuk::GeenStem << QByteArray() << false << 0
                                         << geen << "espeak-ng is niet gevonden";
    QTest::addRow("landschap_jpeg_kapot")
            << QStringLiteral("Beeld/landschap*.jpg") << Breuk::Vervormd << QByteArray() << false
            << 0 << "Beeld/landschap\\d+\\.jpg.*deze afbeelding kan niet gelezen worden" << geen;
    QTest::addRow("fruit_gif_afgekapt") << QStringLiteral("Beeld/fruit.gif") << Breuk::Afgekapt
                                        << QByteArray() << false << 0 << geen << geen;
}

void TstBrokenAssets::kapotteMap()
{
    QFETCH(QString, bestand);
    QFETCH(Breuk, breuk);
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, echtGeluid);
    QFETCH(int, afgebroken);
    QFETCH(QString, melding);
    QFETCH(QString, uitvoer);

    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
    kopieerAssets(m_map->path());
    if (QTest::currentTestFailed())
        return;
    if (!bestand.isEmpty())
        breek(bestand, breuk, inhoud);
    if (breuk == Breuk::GeenSoundFont)
        Media::Synth::setSoundFontsForTests(QStringList {m_map->filePath(QStringLiteral("x.sf2"))});
    m_zonderStem = breuk == Breuk::GeenStem;
    // The application folder and the folder it was started from, as when started from there.
    Toolkit::setApplicationFolder(m_map->path());
    QDir::setCurrent(m_map->path());
    Toolkit::seedForTests(2718);

    if (echtGeluid) {
        Geluid::setPlayerForTests({});
    } else {
        // The sound is read and parsed as for playing; only the wait while it sounds is left out.
        Geluid::setPlayerForTests([this](const QByteArray &beeld) {
            ++m_geluiden;
            if (Media::AudioStream::decodeWav(beeld).empty())
                ++m_stilleGeluiden;
        });
    }

    const QString fouten = speelDoor(m_map->path());
    if (QTest::currentTestFailed())
        return;

    // The program reached its end, exactly once, after both exercises.
    QCOMPARE(m_einden, 1);
    for (int nummer : {1, 2}) {
        if (nummer == afgebroken) {
            QVERIFY2(m_beantwoord[nummer] < 10, qPrintable(QString::number(m_beantwoord[nummer])));
        } else {
            QCOMPARE(m_beantwoord[nummer], 10);
        }
    }
    QCOMPARE(m_eindVragen, afgebroken ? 1 : 2);

    if (melding.isEmpty()) {
        QVERIFY2(m_meldingen.isEmpty(), qPrintable(m_meldingen.join(QLatin1String("\n---\n"))));
    } else {
        QVERIFY(!m_meldingen.isEmpty());
        const QRegularExpression verwacht(melding, QRegularExpression::DotMatchesEverythingOption);
        for (const QString &tekst : std::as_const(m_meldingen)) {
            QVERIFY2(verwacht.match(tekst).hasMatch(), qPrintable(tekst));
            QVERIFY2(tekst.contains(m_map->path()), qPrintable(tekst));
            // A huge file is quoted, never poured into the dialog.
            QVERIFY2(tekst.size() < 1000, qPrintable(QString::number(tekst.size())));
        }
    }
    if (!uitvoer.isEmpty())
        QVERIFY2(fouten.contains(uitvoer), qPrintable(fouten));
    if (breuk == Breuk::GeenSoundFont)
        QVERIFY(!Media::AudioStream::instance().synth().hasSoundFont());
    if (echtGeluid) {
        // Every answer was right, and the right answer's sound is broken: nothing sounded.
        QCOMPARE(Media::AudioStream::instance().lastEffectFrame(), -1);
    } else {
        QVERIFY(m_geluiden > 0);
        QCOMPARE(m_stilleGeluiden, 0);
    }
}

QString TstBrokenAssets::speelDoor(const QString &map)
{
    m_meldingen.clear();
    m_einden = m_eindVragen = m_geluiden = m_stilleGeluiden = 0;
    std::fill(std::begin(m_beantwoord), std::end(m_beantwoord), 0);
    for (QStringList &vragen : m_vragen)
        vragen.clear();

    TestSupport::StandardError uit(map + QStringLiteral("/stderr.txt"));
    const std::function<void()> stappen[]
            = {[this] { startVolgorde(); }, [this] { oefening(1); }, [this] { oefening(2); },
               [this] {
                   einde();
               }};
    for (const auto &stap : stappen) {
        stap();
        if (QTest::currentTestFailed())
            break;
    }
    return uit.release();
}

// Started from another folder than the program's, with question sets in other places: the
// question set given with --vragen, the current directory, the user's own set, in that order, and
// the program's own last, each file on its own. A set's pictures are its own; one that leads out
// of the set is refused.
void TstBrokenAssets::andereMappen_data()
{
    // Which question files each place holds ("1", "2", "12", "" for none); "-" for no --vragen.
    QTest::addColumn<QString>("gedeeld"); // the set given with --vragen
    QTest::addColumn<QString>("elders"); // the current directory
    QTest::addColumn<QString>("thuis"); // the user's own set
    QTest::addColumn<bool>("linkUit"); // the --vragen set's e2.png links out of it
    // Whose questions each exercise asked: a place above, or "prog" for the program's own.
    QTest::addColumn<QString>("bron1");
    QTest::addColumn<QString>("bron2");
    QTest::addColumn<int>("afgebroken");
    QTest::addColumn<QString>("melding");

    const QString geen;
    QTest::addRow("uit_een_lege_map") << "-"
                                      << ""
                                      << "" << false << "prog"
                                      << "prog" << 0 << geen;
    QTest::addRow("uit_een_map_met_eigen_tumbelo1") << "-"
                                                    << "1"
                                                    << "" << false << "elders"
                                                    << "prog" << 0 << geen;
    QTest::addRow("vragenset_op_een_andere_map") << "12"
                                                 << ""
                                                 << "" << false << "gedeeld"
                                                 << "gedeeld" << 0 << geen;
    QTest::addRow("vragenset_met_alleen_tumbelo2") << "2"
                                                   << "1"
                                                   << "" << false << "elders"
                                                   << "gedeeld" << 0 << geen;
    QTest::addRow("eigen_set_van_de_gebruiker") << "-"
                                                << ""
                                                << "12" << false << "thuis"
                                                << "thuis" << 0 << geen;
    QTest::addRow("startmap_voor_eigen_set") << "-"
                                             << "1"
                                             << "12" << false << "elders"
                                             << "thuis" << 0 << geen;
    QTest::addRow("vragenset_voor_alles") << "12"
                                          << "12"
                                          << "12" << false << "gedeeld"
                                          << "gedeeld" << 0 << geen;
    QTest::addRow("vragenset_met_afbeelding_via_link_naar_buiten")
            << "2"
            << ""
            << "" << true << "prog"
            << "gedeeld" << 2
            << "gedeeld/Data/tumbelo2\\.txt.*ligt buiten de vragenset en de map van het programma";
}

void TstBrokenAssets::andereMappen()
{
    QFETCH(QString, gedeeld);
    QFETCH(QString, elders);
    QFETCH(QString, thuis);
    QFETCH(bool, linkUit);
    QFETCH(QString, bron1);
    QFETCH(QString, bron2);
    QFETCH(int, afgebroken);
    QFETCH(QString, melding);

    m_map = std::make_unique<QTemporaryDir>();
    QVERIFY(m_map->isValid());
    const auto plaats = [this](const QString &naam) {
        return m_map->filePath(naam);
    };
    kopieerAssets(plaats(QStringLiteral("prog")));
    // A picture outside every set and outside the program's folder.
    QVERIFY(QFile::copy(QStringLiteral(TUMBELO_ASSETS_DIR "/Beeld/Fruit/appel.png"),
                        plaats(QStringLiteral("geheim.png"))));
    if (gedeeld != QLatin1String("-"))
        maakVragenset(plaats(QStringLiteral("gedeeld")), gedeeld, "gedeeld",
                      linkUit ? plaats(QStringLiteral("geheim.png")) : QString());
    QVERIFY(QDir().mkpath(plaats(QStringLiteral("elders"))));
    maakVragenset(plaats(QStringLiteral("elders")), elders, "elders");
    maakVragenset(plaats(QStringLiteral("thuis/tumbelo")), thuis, "thuis");
    if (QTest::currentTestFailed())
        return;

    Toolkit::setApplicationFolder(plaats(QStringLiteral("prog")));
    QDir::setCurrent(plaats(QStringLiteral("elders")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(plaats(QStringLiteral("thuis"))));
    QStringList argumenten {QStringLiteral("tumbelo")};
    if (gedeeld != QLatin1String("-"))
        argumenten << QStringLiteral("--vragen") << QStringLiteral("../gedeeld");
    QString gezegd;
    QTextStream uit(&gezegd);
    QVERIFY(!Opdrachtregel::verwerk(argumenten, uit, uit));
    QCOMPARE(gezegd, QString());
    Toolkit::seedForTests(2718);
    Geluid::setPlayerForTests([this](const QByteArray &) { ++m_geluiden; });

    const QString fouten = speelDoor(m_map->path());
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(m_einden, 1);
    QCOMPARE(m_eindVragen, afgebroken ? 1 : 2);
    for (int nummer : {1, 2}) {
        if (nummer == afgebroken) {
            QVERIFY(m_beantwoord[nummer] < 10);
            continue;
        }
        QCOMPARE(m_beantwoord[nummer], 10);
        // The shipped questions name fruit; a set's carry its place's name.
        const QString bron = nummer == 1 ? bron1 : bron2;
        for (const QString &vraag : std::as_const(m_vragen[nummer])) {
            const QString van
                    = vraag.startsWith(QLatin1String("gedeeld"))  ? QStringLiteral("gedeeld")
                      : vraag.startsWith(QLatin1String("elders")) ? QStringLiteral("elders")
                      : vraag.startsWith(QLatin1String("thuis"))  ? QStringLiteral("thuis")
                                                                  : QStringLiteral("prog");
            QVERIFY2(van == bron, qPrintable(QStringLiteral("%1: \"%2\"").arg(nummer).arg(vraag)));
        }
    }
    if (melding.isEmpty()) {
        QVERIFY2(m_meldingen.isEmpty(), qPrintable(m_meldingen.join(QLatin1String("\n---\n"))));
    } else {
        QCOMPARE(m_meldingen.size(), 1);
        const QRegularExpression verwacht(melding, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(verwacht.match(m_meldingen.first()).hasMatch(), qPrintable(m_meldingen.first()));
    }

    // The music: the start tune from the program's folder, as nothing else holds one.
    QCOMPARE(Media::AudioStream::instance().synth().fileName(),
             plaats(QStringLiteral("prog/Geluid/cooleys.mid")));
    QVERIFY2(!fouten.contains(QStringLiteral("deuntje")), qPrintable(fouten));
}

void TstBrokenAssets::breek(const QString &naam, Breuk breuk, const QByteArray &inhoud)
{
    const QFileInfo patroon(m_map->filePath(naam));
    const QStringList namen = QDir(patroon.path()).entryList({patroon.fileName()}, QDir::Files);
    if (namen.isEmpty())
        qFatal("no file %s to break", qPrintable(naam));
    for (const QString &gevonden : namen) {
        QFile file(QDir(patroon.path()).filePath(gevonden));
        if (breuk == Breuk::Weg) {
            QVERIFY(file.remove());
            continue;
        }
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        switch (breuk) {
        case Breuk::Inhoud:
            bytes = inhoud;
            break;
        case Breuk::Afgekapt:
            bytes.truncate(bytes.size() / 2);
            break;
        case Breuk::Vervormd:
            for (qsizetype i = 20; i < bytes.size(); ++i)
                bytes[i] = char(0x5A ^ (i & 0xFF));
            break;
        default:
            break;
        }
        QVERIFY(file.resize(0));
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
    }
}

void TstBrokenAssets::startVolgorde()
{
    // Looked for as the program starts, which says on standard error that it is missing.
    if (m_zonderStem)
        Media::Voorlezen::setProgramForTests(m_map->filePath(QStringLiteral("geen/espeak-ng")));
    QPointer<frmIntro> intro = new frmIntro;
    intro->Show();
    intro->Timer1->fire(); // music, menu, name
    TestSupport::settle();
    QVERIFY(intro.isNull());
    QVERIFY(TestSupport::inFront<frmMenu>());
}

void TstBrokenAssets::oefening(int nummer)
{
    frmMenu &menu = Toolkit::shared<frmMenu>();
    QVERIFY(menu.isVisible());
    QTest::mouseClick(nummer == 1 ? menu.cmdOefening1 : menu.cmdOefening2, Qt::LeftButton);
    QPointer<ExerciseScreen> scherm = TestSupport::inFront<ExerciseScreen>();
    QVERIFY(scherm);
    if (m_zonderStem) {
        // Nothing to switch on, and the box says so.
        const QCheckBox *voorlezen = scherm->instellingen->chkVoorlezen;
        QVERIFY(!voorlezen->isEnabled() && !voorlezen->isChecked());
        QVERIFY(!voorlezen->toolTip().isEmpty());
    }

    // The help window before the series: it scrolls a while and is closed; or its fault is told
    // and the exercise stays.
    QTest::mouseClick(scherm->strip->imgHelp, Qt::LeftButton);
    for (frmHelp *help : frmHelp::openWindows()) {
        for (int tik = 0; tik < 60; ++tik)
            help->tmrVeld()->fire();
    }
    frmHelp::closeAll();
    TestSupport::settle();
    QVERIFY(frmHelp::openWindows().isEmpty());
    QVERIFY(scherm);

    QTest::mouseClick(scherm->cmdStarten, Qt::LeftButton);
    for (int vraag = 1; vraag <= 10 && scherm && Algemeen::AntwoordToegelaten; ++vraag) {
        const int juist = TestSupport::rightAnswer(scherm);
        QVERIFY(juist >= 0 && juist < 4);
        if (auto *een = qobject_cast<frmTumbelo1 *>(scherm.data()))
            m_vragen[nummer] << een->lblOplossing->text();
        else
            m_vragen[nummer] << qobject_cast<frmTumbelo2 *>(scherm.data())->lblAntwoord->text();
        TestSupport::clickAnswer(scherm, juist);
        ++m_beantwoord[nummer];
        if (vraag < 10 && scherm && scherm->cmdVolgende->isVisible())
            QTest::mouseClick(scherm->cmdVolgende, Qt::LeftButton);
    }
    // After the end message's No, or after a fault, the screen is gone and the menu is back.
    TestSupport::settle();
    QVERIFY(scherm.isNull());
    QVERIFY(menu.isVisible());
}

void TstBrokenAssets::einde()
{
    QTest::mouseClick(Toolkit::shared<frmMenu>().strip->imgSluiten, Qt::LeftButton);
    frmEinde *einde = TestSupport::inFront<frmEinde>();
    QVERIFY(einde);
    QCOMPARE(einde->lblNaam->text(), QStringLiteral("Anna"));
    einde->Timer1->fire();
    // The goodbye ends once "Bedankt, Anna!" has been heard, if that takes longer.
    QTRY_COMPARE_WITH_TIMEOUT(m_einden, 1, 10000);
    einde->Unload();
    TestSupport::settle();
}

int main(int argc, char **argv)
{
    Toolkit::Application app(argc, argv);
    TstBrokenAssets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_broken_assets.moc"
