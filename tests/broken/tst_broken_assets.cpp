// The whole program on broken asset folders. Each row copies the real assets to a folder of its
// own, breaks one thing there, and plays the program through as a child would: the start
// sequence with a typed name, exercise 1 and exercise 2 each with the help window and a series of
// ten, then the goodbye screen. Dialogs are answered and timer ticks fired by the test; the fault
// must come as its clear message, or the program must play on silently, and always reach the end.
#include "exercises/screens/ExerciseScreen.h"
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
#include "support/Play.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Sanitizer builds provide this; their reports must reach the real standard error even while
// the test holds it.
extern "C" void __sanitizer_set_report_fd(void *fd) __attribute__((weak));

namespace {

// Standard error written to a file while a row runs, then handed on to the real one.
class StandardError
{
public:
    explicit StandardError(const QString &file) : m_file(file)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int fd
                = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (m_saved < 0 || fd < 0)
            qFatal("cannot hold standard error");
        dup2(fd, STDERR_FILENO);
        ::close(fd);
        if (__sanitizer_set_report_fd)
            __sanitizer_set_report_fd(reinterpret_cast<void *>(intptr_t(m_saved)));
    }
    ~StandardError() { release(); }

    // What was written, now also shown on the real standard error.
    QString release()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            if (__sanitizer_set_report_fd)
                __sanitizer_set_report_fd(reinterpret_cast<void *>(intptr_t(STDERR_FILENO)));
            QFile file(m_file);
            if (file.open(QIODevice::ReadOnly))
                m_text = file.readAll();
            std::fwrite(m_text.constData(), 1, size_t(m_text.size()), stderr);
        }
        return QString::fromUtf8(m_text);
    }

private:
    QString m_file;
    int m_saved = -1;
    QByteArray m_text;
};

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

private:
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
}

void TstBrokenAssets::cleanup()
{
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
    QTest::addRow("2_vragenbestand_ontbreekt")
            << data2 << Breuk::Weg << QByteArray() << false << 2
            << "tumbelo2\\.txt.*dit vragenbestand ontbreekt\\." << geen;
    QTest::addRow("1_regel_ontbreekt")
            << data1 << Breuk::Inhoud << QByteArray(appel + "|appel|a|b|c|appel\r\n") << false << 1
            << "tumbelo1\\.txt.*deze regel ontbreekt: het bestand telt maar 1 regel\\." << geen;
    QTest::addRow("1_te_weinig_velden")
            << data1 << Breuk::Inhoud << elkeRegel(appel + "|appel|a|b|appel") << false << 1
            << "tumbelo1\\.txt.*deze regel heeft 5 velden" << geen;
    QTest::addRow("2_te_weinig_velden") << data2 << Breuk::Inhoud << elkeRegel("appel") << false
                                        << 2 << "tumbelo2\\.txt.*deze regel heeft 1 veld," << geen;
    QTest::addRow("1_afbeelding_ontbreekt")
            << data1 << Breuk::Inhoud << elkeRegel("\\Beeld\\Fruit\\weg.png|a|a|b|c|d") << false
            << 1 << "tumbelo1\\.txt.*de afbeelding \"\\\\Beeld\\\\Fruit\\\\weg\\.png\" ontbreekt"
            << geen;
    QTest::addRow("1_afbeelding_buiten_de_map")
            << data1 << Breuk::Inhoud << elkeRegel("\\..\\Beeld\\Fruit\\appel.png|a|a|b|c|d")
            << false << 1 << "tumbelo1\\.txt.*ligt buiten de map van het programma" << geen;
    // Beeld/Fruit/buiten.png is a link to a picture outside the folder.
    QTest::addRow("2_afbeelding_via_link_buiten_de_map")
            << data2 << Breuk::Inhoud
            << elkeRegel("appel|" + appel + "|" + appel + "|\\Beeld\\Fruit\\buiten.png|" + appel
                         + "|1")
            << false << 2 << "tumbelo2\\.txt.*ligt buiten de map van het programma" << geen;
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
    for (const char *map : {"Beeld", "Geluid", "Data"}) {
        const QString van = QStringLiteral(TUMBELO_ASSETS_DIR "/") + QLatin1String(map);
        QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString bron = it.next();
            const QString doel = m_map->filePath(QLatin1String(map) + bron.mid(van.size()));
            QDir().mkpath(QFileInfo(doel).path());
            // Written plainly: QFile::copy syncs every file to the disk, which takes longer than
            // the whole row.
            QFile in(bron), uit(doel);
            QVERIFY(in.open(QIODevice::ReadOnly) && uit.open(QIODevice::WriteOnly));
            QCOMPARE(uit.write(in.readAll()), in.size());
        }
    }
    QVERIFY(QFile::link(QStringLiteral(TUMBELO_ASSETS_DIR "/Beeld/Fruit/appel.png"),
                        m_map->filePath(QStringLiteral("Beeld/Fruit/buiten.png"))));
    if (!bestand.isEmpty())
        breek(bestand, breuk, inhoud);
    if (breuk == Breuk::GeenSoundFont)
        Media::Synth::setSoundFontsForTests(QStringList {m_map->filePath(QStringLiteral("x.sf2"))});
    m_zonderStem = breuk == Breuk::GeenStem;
    // The application folder and the folder it was started from, as when started from there.
    Toolkit::setApplicationFolder(m_map->path());
    QDir::setCurrent(m_map->path());
    Toolkit::seedForTests(2718);

    m_meldingen.clear();
    m_einden = m_eindVragen = m_geluiden = m_stilleGeluiden = 0;
    std::fill(std::begin(m_beantwoord), std::end(m_beantwoord), 0);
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

    QString fouten;
    {
        StandardError uit(m_map->filePath(QStringLiteral("stderr.txt")));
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
        fouten = uit.release();
    }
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
