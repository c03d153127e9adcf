// The run's settings from their four places: the defaults, the school's file for every account,
// the user's file and the command line; what the school locks; what --instellingen says of each;
// and what the child then finds on the screens: the settings panel's switches, the countdown, the
// music at the start and the tool strip's music icons.
#include "support/Oefenmap.h"
#include "support/Play.h"

#include "Fixtures.h"
#include "app/Opdrachtregel.h"
#include "exercises/screens/frmTumbelo1.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Where a row's files stand: a temporary folder for each of the two configuration folders.
struct Plaatsen
{
    // QTemporaryDir deletes the folder with all its contents when it is destroyed, so the files
    // last as long as the Plaatsen object that holds them.
    QTemporaryDir map;
    // The parts below "etc" and "home" must match legNeer, which points the two environment
    // variables at exactly those folders; the program adds "tumbelo/tumbelo.conf" itself.
    QString systeem() const { return map.filePath(QStringLiteral("etc/tumbelo/tumbelo.conf")); }
    QString gebruiker() const { return map.filePath(QStringLiteral("home/tumbelo/tumbelo.conf")); }

    // A file's text, or "MAP" for a folder where the file should be.
    static bool leg(const QString &pad, const QByteArray &inhoud)
    {
        // Null and empty differ here: a null array leaves the file out and counts as success,
        // while an empty but non-null one would make an empty file.
        if (inhoud.isNull())
            return true;
        // A folder under the file's own name exists but cannot be read as a file, which gives the
        // "unreadable file" row its error without touching permissions.
        if (inhoud == "MAP")
            return QDir().mkpath(pad);
        // QFile does not make missing folders, so the path above the file has to exist before the
        // open.
        if (!QDir().mkpath(QFileInfo(pad).path()))
            return false;
        QFile f(pad);
        // A short or failed write gives a count other than the size and so returns false; the file
        // is closed when f goes out of scope.
        return f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size();
    }
};

// Each setting --instellingen names: its value and where that came from.
QHash<QString, QPair<QString, QString>> gelezen(const QString &overzicht)
{
    QHash<QString, QPair<QString, QString>> alles;
    const QStringList regels = overzicht.split(QLatin1Char('\n'));
    // Starts at the second line, because each setting is read together with the line above it.
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QString &regel = regels[i];
        // Comment lines and section headings are no settings themselves; a "; van: " line is
        // picked up through regels[i - 1] when the next line is read.
        if (regel.isEmpty() || regel.startsWith(QLatin1Char(';')) || regel.startsWith('['))
            continue;
        // The origin must stand directly above its setting. "; van: standaard" followed by
        // "voorlezen=aan" gives voorlezen the pair (aan, standaard); mid(7) cuts off the seven
        // characters of "; van: ". A setting without such a line is left out, which the count in
        // lagen then shows.
        const QString van = regels[i - 1];
        if (van.startsWith(QLatin1String("; van: ")))
            alles.insert(regel.section(QLatin1Char('='), 0, 0),
                         {regel.section(QLatin1Char('='), 1), van.mid(7)});
    }
    return alles;
}

// A music player that keeps what it was last given.
class Speler : public Media::MediaPlayer
{
public:
    // The file name without its folder, so that rows can compare with a plain "highreel.mid"
    // wherever the music is installed.
    QString bestand;
    int stand = Stopped;
    void setFileName(const QString &pad) override
    {
        bestand = QFileInfo(pad).fileName();
        // Loading a tune does not play it: the state becomes Playing through play() alone, so a
        // test can tell a loaded tune from a sounding one.
        stand = Stopped;
    }
    void setPlayCount(int) override { }
    int playState() const override { return stand; }
    void play() override { stand = Playing; }
    void stop() override { stand = Stopped; }
};

} // namespace

// Qt Test runs initTestCase once, and init and cleanup around each row of the _data tables. A test
// body lays down its files with legNeer, reads them with start, and only then makes the music form
// or a screen, since these take their state from the settings already read.
class TstInstellingen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void lagen_data();
    void lagen();
    void muziekBijDeStart_data();
    void muziekBijDeStart();
    void muziekVast_data();
    void muziekVast();
    void zonderBeeldscherm();

private:
    // The row's files laid down and both configuration folders pointed at them.
    bool legNeer(const QByteArray &systeem, const QByteArray &gebruiker);
    // The command line read as the program reads it at its start; what it said on standard error.
    QString start(const QStringList &argumenten);

    Fixtures::SpeechFolder m_spraak;
    std::unique_ptr<Oefenmap> m_oefenmap;
    std::unique_ptr<Plaatsen> m_plaatsen;
    // A QPointer turns null when the screen is deleted, so cleanup can tell whether there is still
    // a screen to unload.
    QPointer<ExerciseScreen> m_scherm;
    // One object serves all rows. Muziek is handed its address, so it has to stay in place; init
    // clears its contents rather than making another.
    Speler m_speler;
    // The two configuration variables as they were before the first row; legNeer overwrites them
    // and cleanup puts them back.
    QByteArray m_systeemWas, m_gebruikerWas;
};

void TstInstellingen::initTestCase()
{
    QVERIFY(m_spraak.setUp());
    m_systeemWas = qgetenv("XDG_CONFIG_DIRS");
    m_gebruikerWas = qgetenv("XDG_CONFIG_HOME");
}

void TstInstellingen::init()
{
    Toolkit::resetForTests();
    m_oefenmap = std::make_unique<Oefenmap>();
    m_plaatsen = std::make_unique<Plaatsen>();
    // Sounds go to a function that does nothing, so the rows need no audio device.
    Geluid::setPlayerForTests([](const QByteArray &) {});
    Muziek::setPlayerForTests(&m_speler);
    // Assigning an empty Speler wipes the last row's tune and state, while the address just given
    // to Muziek remains valid.
    m_speler = {};
    Toolkit::setEndHandlerForTests([] {});
    Toolkit::DialogAnswers antwoorden;
    // No message box is expected in these tests. One that appears fails the row with its text
    // instead of waiting for a click; QFAIL returns from this lambda only, so the test body runs
    // on.
    antwoorden.message = [](const QString &tekst, const QString &) {
        QFAIL(qPrintable(tekst));
    };
    Toolkit::setDialogAnswersForTests(antwoorden);
}

void TstInstellingen::cleanup()
{
    // Forms go first, while the configuration and the folders they may still use exist; the
    // folders go last.
    if (m_scherm)
        m_scherm->Unload();
    // sharedIfMade gives null when the row made no music form, so cleanup does not create one just
    // to unload it.
    if (frmMuziek *muziek = Toolkit::sharedIfMade<frmMuziek>())
        muziek->Unload();
    // No event loop runs between rows, so objects waiting on deleteLater are deleted here by hand;
    // otherwise they could live on into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The configuration and the question folder are global to the process; without this reset a
    // row with "--oefening 2" or a vragen setting would colour the rows after it.
    Algemeen::Configuratie = {};
    Mappen::setVragenMap({});
    qputenv("XDG_CONFIG_DIRS", m_systeemWas);
    qputenv("XDG_CONFIG_HOME", m_gebruikerWas);
    m_plaatsen.reset();
    m_oefenmap.reset();
}

bool TstInstellingen::legNeer(const QByteArray &systeem, const QByteArray &gebruiker)
{
    // Both variables are set for every row, even one without files, so that the settings on the
    // machine running the tests cannot reach the result.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_plaatsen->map.filePath(QStringLiteral("etc"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_plaatsen->map.filePath(QStringLiteral("home"))));
    QByteArray sys = systeem, eigen = gebruiker;
    // The temporary path is not known when the tables are written, so they say {set} and the real
    // folder is filled in here; invullen does the same for the expected texts.
    const QByteArray set = QFile::encodeName(m_plaatsen->map.filePath(QStringLiteral("set")));
    sys.replace("{set}", set);
    eigen.replace("{set}", set);
    // The question folder is made for each row, used or not. The chain stops at the first step
    // that fails, and the caller's QVERIFY then ends the test.
    return QDir().mkpath(m_plaatsen->map.filePath(QStringLiteral("set")))
           && Plaatsen::leg(m_plaatsen->systeem(), sys)
           && Plaatsen::leg(m_plaatsen->gebruiker(), eigen);
}

QString TstInstellingen::start(const QStringList &argumenten)
{
    // An empty result means a start without complaints. Failures of the start itself come back as
    // text too, so that callers need to check one string only.
    QString uit, fouten;
    QTextStream u(&uit), f(&fouten);
    const std::optional<int> einde
            = Opdrachtregel::verwerk(QStringList {QStringLiteral("tumbelo")} + argumenten, u, f);
    // A value means the program would end here instead of starting. The text has no newline, so it
    // passes neither as silence nor as the one expected line in lagen.
    if (einde)
        return QStringLiteral("ended with %1").arg(*einde);
    // The reader is made after the settings are read, as at the intro's tick; a stand-in speaks.
    if (!Fixtures::useProgram(m_spraak.standIn("exec cat spraak.wav")))
        return QStringLiteral("no stand-in");
    return fouten;
}

void TstInstellingen::lagen_data()
{
    QTest::addColumn<QByteArray>("systeem"); // null: no file; "MAP": a folder in its place
    QTest::addColumn<QByteArray>("gebruiker");
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QString>("sleutel");
    QTest::addColumn<QString>("waarde"); // as --instellingen writes it
    QTest::addColumn<QString>("van"); // standaard, systeem, gebruiker or opdrachtregel; ", vast"
    QTest::addColumn<QString>("gezegd"); // what the one line on standard error holds; or none
    QTest::addColumn<QString>("schakelaar"); // the panel's switch that shows the setting, if any
    QTest::addColumn<bool>("aangevinkt"); // and whether it stands ticked

    // A null array, which Plaatsen::leg takes as "make no file". Likewise the empty stil stands
    // for no message, and in the switch column for no switch to check.
    const QByteArray geen;
    const QStringList niets;
    const QString stil;
    QTest::addRow("nothing set") << geen << geen << niets << "voorlezen"
                                 << "aan"
                                 << "standaard" << stil << "chkVoorlezen" << true;
    QTest::addRow("the school's file only")
            << QByteArray("[algemeen]\nvoorlezen=uit\n") << geen << niets << "voorlezen"
            << "uit"
            << "systeem" << stil << "chkVoorlezen" << false;
    QTest::addRow("the user's file only")
            << geen << QByteArray("[algemeen]\naftellen=uit\n") << niets << "aftellen"
            << "uit"
            << "gebruiker" << stil << "chkTijd" << false;
    // The user's AAN in capitals is accepted as well, and is reported in small letters as "aan".
    QTest::addRow("both: the user's wins")
            << QByteArray("[algemeen]\naftellen=uit\n") << QByteArray("[algemeen]\naftellen=AAN\n")
            << niets << "aftellen"
            << "aan"
            << "gebruiker" << stil << "chkTijd" << true;
    // The countdown starts on without switch play.
    QTest::addRow("the command line on top")
            << QByteArray("[algemeen]\nschakelaar=1\n") << QByteArray("[algemeen]\nschakelaar=2\n")
            << QStringList {"--schakelaar", "0"} << "schakelaar"
            << "0"
            << "opdrachtregel" << stil << "chkTijd" << true;
    // This one setting holds a path, so {set} appears both in the file and in the expected value,
    // and each is filled in before the comparison.
    QTest::addRow("the question set from a file")
            << geen << QByteArray("[algemeen]\nvragen={set}\n") << niets << "vragen"
            << "{set}"
            << "gebruiker" << stil << stil << false;
    // --klas takes no value and counts as "aan". The --oefening beside it is checked separately in
    // lagen, against Configuratie.oefening.
    QTest::addRow("--klas") << geen << geen << QStringList {"--klas", "--oefening", "2"} << "klas"
                            << "aan"
                            << "opdrachtregel" << stil << stil << false;

    // A locked value wins over the user's layer, which would otherwise be the stronger: the user
    // asks for aan, the school's uit stays, and the attempt costs one line on standard error.
    QTest::addRow("locked, the user's file tries")
            << QByteArray("[vast]\nvoorlezen=uit\n") << QByteArray("[algemeen]\nvoorlezen=aan\n")
            << niets << "voorlezen"
            << "uit"
            << "systeem, vast"
            << "{gebruiker}: [algemeen] voorlezen is vastgezet door de school; de waarde uit "
               "{systeem} geldt"
            << "chkVoorlezen" << false;
    // The school's file names klas twice. The [vast] value, uit, beats both its own [algemeen]
    // value, aan, and the command line.
    QTest::addRow("locked, the command line tries")
            << QByteArray("[algemeen]\nklas=aan\n[vast]\nklas=uit\n") << geen
            << QStringList {"--klas"} << "klas"
            << "uit"
            << "systeem, vast"
            << "--klas wordt niet gebruikt: klas is vastgezet door de school in {systeem}" << stil
            << false;
    // Switch play starts the countdown off, unless the school fixed it on.
    QTest::addRow("locked on in switch play")
            << QByteArray("[vast]\naftellen=aan\n") << QByteArray("[algemeen]\nschakelaar=1\n")
            << niets << "aftellen"
            << "aan"
            << "systeem, vast" << stil << "chkTijd" << true;
    // The lock outlives its bad value: "nee" is refused, the default aan takes its place, and the
    // switch still stands greyed, hence "standaard, vast".
    QTest::addRow("locked with a bad value")
            << QByteArray("[vast]\naftellen=nee\n") << geen << niets << "aftellen"
            << "aan"
            << "standaard, vast"
            << "{systeem}: [vast] aftellen moet aan of uit zijn, "
               "niet \"nee\"; de standaardwaarde geldt"
            << "chkTijd" << true;

    // A refused value falls back one layer, not all the way: with "ja" turned down the school's
    // uit holds, though the default is aan.
    QTest::addRow("a bad value: the layer below holds")
            << QByteArray("[algemeen]\nvoorlezen=uit\n") << QByteArray("[algemeen]\nvoorlezen=ja\n")
            << niets << "voorlezen"
            << "uit"
            << "systeem"
            << "{gebruiker}: [algemeen] voorlezen moet aan of uit zijn, niet \"ja\"; de waarde uit "
               "{systeem} geldt"
            << "chkVoorlezen" << false;
    QTest::addRow("a tune that is not there")
            << QByteArray("[algemeen]\ndeuntje=9\n") << geen << niets << "deuntje"
            << "8"
            << "standaard"
            << "{systeem}: [algemeen] deuntje moet een getal van 1 tot 8 zijn, niet \"9\"" << stil
            << false;
    QTest::addRow("an unknown key")
            << geen << QByteArray("[algemeen]\nvoorlezn=uit\n") << niets << "voorlezen"
            << "aan"
            << "standaard"
            << "{gebruiker}: [algemeen] voorlezn is geen instelling van tumbelo"
            << "chkVoorlezen" << true;
    // A [vast] section in the user's file neither locks nor sets: voorlezen keeps its default aan
    // and its switch stays free.
    QTest::addRow("only the school locks")
            << geen << QByteArray("[vast]\nvoorlezen=uit\n") << niets << "voorlezen"
            << "aan"
            << "standaard"
            << "{gebruiker}: [vast] voorlezen: alleen de school kan instellingen vastzetten"
            << "chkVoorlezen" << true;
    QTest::addRow("an unreadable file")
            << QByteArray("[algemeen]\naftellen=uit\n") << QByteArray("MAP") << niets << "aftellen"
            << "uit"
            << "systeem"
            << "{gebruiker}: kan niet gelezen worden; het wordt overgeslagen"
            << "chkTijd" << false;
}

void TstInstellingen::lagen()
{
    QFETCH(QByteArray, systeem);
    QFETCH(QByteArray, gebruiker);
    QFETCH(QStringList, argumenten);
    QFETCH(QString, sleutel);
    QFETCH(QString, waarde);
    QFETCH(QString, van);
    QFETCH(QString, gezegd);
    QFETCH(QString, schakelaar);
    QFETCH(bool, aangevinkt);

    QVERIFY(legNeer(systeem, gebruiker));
    // Takes its text by value, since replace changes the string in place and the row's own text
    // should stay as it is until assigned.
    const auto invullen = [this](QString tekst) {
        return tekst.replace(QStringLiteral("{systeem}"), m_plaatsen->systeem())
                .replace(QStringLiteral("{gebruiker}"), m_plaatsen->gebruiker())
                .replace(QStringLiteral("{set}"), m_plaatsen->map.filePath(QStringLiteral("set")));
    };
    waarde = invullen(waarde);
    gezegd = invullen(gezegd);
    // This column names its files by bare words, without braces, so it needs its own replacement:
    // "systeem, vast" becomes the path of the school's file followed by ", vast".
    van.replace(QStringLiteral("systeem"), m_plaatsen->systeem())
            .replace(QStringLiteral("gebruiker"), m_plaatsen->gebruiker());

    // What --instellingen says.
    QString uit, fouten;
    QTextStream u(&uit), f(&fouten);
    // --instellingen is added after the row's own arguments, so its answer includes what they set;
    // 0 means it answered and ended well.
    QCOMPARE(Opdrachtregel::verwerk(QStringList {QStringLiteral("tumbelo")} + argumenten
                                            + QStringList {QStringLiteral("--instellingen")},
                                    u, f),
             0);
    const auto alles = gelezen(uit);
    // Compares the number of settings read back with the program's own list of keys, so a setting
    // left out of the answer, or written without its origin, fails every row.
    QCOMPARE(alles.size(), qsizetype(Instellingen::sleutels().size()));
    QCOMPARE(alles.value(sleutel), qMakePair(waarde, van));
    // Silence when the row expects none; otherwise exactly one newline, so that a second complaint
    // beside the expected one also fails.
    const auto eenRegel = [&gezegd](const QString &tekst) {
        return gezegd.isEmpty() ? tekst.isEmpty()
                                : tekst.count(QLatin1Char('\n')) == 1 && tekst.contains(gezegd);
    };
    QVERIFY2(eenRegel(fouten), qPrintable(fouten));

    // The same at the start of the game.
    const QString gestart = start(argumenten);
    // start reads the same files again, now without --instellingen, and has to complain in the
    // same way.
    QVERIFY2(eenRegel(gestart), qPrintable(gestart));
    QCOMPARE(Algemeen::Configuratie.oefening,
             argumenten.contains(QStringLiteral("--oefening")) ? 2 : 0);
    if (sleutel == QLatin1String("vragen"))
        QCOMPARE(Mappen::vragenMap(), waarde);
    if (schakelaar.isEmpty())
        return;

    // What the panel shows, and what a click on it does.
    m_scherm = new frmTumbelo1;
    m_scherm->Show();
    QTest::mouseClick(m_scherm->strip->imgInstellen, Qt::LeftButton);
    QVERIFY(m_scherm->instellingen->fraInstellen->isVisible());
    // Found by its object name, so the table's switch names must match those given to the check
    // boxes; a wrong name gives null and fails on the next line.
    auto *box = m_scherm->findChild<QCheckBox *>(schakelaar);
    QVERIFY(box);
    const bool aan = aangevinkt;
    const bool vast = van.endsWith(QLatin1String(", vast"));
    QCOMPARE(box->isChecked(), aan);
    QCOMPARE(box->isEnabled(), !vast);
    QCOMPARE(box->toolTip(), vast ? QStringLiteral("ingesteld door de school") : QString());
    // A click lands in the middle of a widget by default, where a check box wider than its label
    // may not react; (5, 5) lies near its top left corner.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    // A free switch flips and a locked one stays. The checks below therefore compare with the box
    // as it stands after this click, not with the table's value.
    QCOMPARE(box->isChecked(), vast ? aan : !aan);
    QTest::mouseClick(m_scherm->instellingen->cmdInstellen, Qt::LeftButton);

    // And what it holds for the series: reading aloud for the run, the countdown for the screen.
    if (schakelaar == QLatin1String("chkVoorlezen")) {
        QCOMPARE(Media::Voorlezen::instance().aan(), box->isChecked());
    } else {
        // The countdown's timer belongs to a running series, so one has to be started before its
        // state says anything about the switch.
        QTest::mouseClick(m_scherm->cmdStarten, Qt::LeftButton);
        QCOMPARE(m_scherm->tmrTijd->isEnabled(), box->isChecked());
    }
}

void TstInstellingen::muziekBijDeStart_data()
{
    QTest::addColumn<QByteArray>("gebruiker");
    QTest::addColumn<bool>("speelt");
    QTest::addColumn<QString>("deuntje"); // the tune loaded at the start
    QTest::addColumn<QString>("ok"); // the one the chooser's O.K. plays when none was clicked

    // Without settings the tune at the start is not the one preselected in the chooser, so the two
    // columns differ; a configured deuntje, as in the next row, sets both.
    QTest::addRow("as it always was") << QByteArray() << true << "cooleys.mid"
                                      << "pipeswed.mid";
    // Music that is off still has its tune loaded, so the file name is checked in this row too.
    QTest::addRow("off, with a tune of the chooser's")
            << QByteArray("[algemeen]\nmuziek=uit\ndeuntje=3\n") << false << "highreel.mid"
            << "highreel.mid";
}

// The music at the start: on or off, and which tune, as the intro's tick starts it.
void TstInstellingen::muziekBijDeStart()
{
    QFETCH(QByteArray, gebruiker);
    QFETCH(bool, speelt);
    QFETCH(QString, deuntje);
    QFETCH(QString, ok);

    QVERIFY(legNeer({}, gebruiker));
    // Has to come before the music form is loaded, because that form takes its tune and its on or
    // off from the settings read here.
    QCOMPARE(start({}), QString());
    Toolkit::shared<frmMuziek>().ensureLoaded();
    QCOMPARE(m_speler.bestand, deuntje);
    QCOMPARE(m_speler.stand == Media::MediaPlayer::Playing, speelt);

    m_scherm = new frmTumbelo1;
    m_scherm->Show();
    // Opens the chooser and confirms it without clicking a tune, so what plays is the chooser's
    // preselected one.
    QTest::mouseClick(m_scherm->strip->imgMuziek2, Qt::LeftButton);
    QTest::mouseClick(m_scherm->strip->cmdMuziekKeuze, Qt::LeftButton);
    QCOMPARE(m_speler.bestand, ok);
}

void TstInstellingen::muziekVast_data()
{
    QTest::addColumn<QByteArray>("systeem");
    QTest::addColumn<bool>("vast");
    QTest::addColumn<bool>("speelt");

    // The contrast for the locked rows: the same muziek=uit under [algemeen] silences the start
    // but leaves both icons free.
    QTest::addRow("set, not locked") << QByteArray("[algemeen]\nmuziek=uit\n") << false << false;
    QTest::addRow("the music locked on") << QByteArray("[vast]\nmuziek=aan\n") << true << true;
    QTest::addRow("the music locked off") << QByteArray("[vast]\nmuziek=uit\n") << true << false;
    // Locking the tune alone greys both icons, the on and off one included; the music itself keeps
    // its default and plays.
    QTest::addRow("the tune locked") << QByteArray("[vast]\ndeuntje=3\n") << true << true;
}

// What the school locks of the music, the tool strip's two music icons cannot change: greyed,
// with the reason as their tool tip, deaf to clicks and out of the keys' reach.
void TstInstellingen::muziekVast()
{
    QFETCH(QByteArray, systeem);
    QFETCH(bool, vast);
    QFETCH(bool, speelt);

    QVERIFY(legNeer(systeem, {}));
    QCOMPARE(start({}), QString());
    Toolkit::shared<frmMuziek>().ensureLoaded();
    QCOMPARE(m_speler.stand == Media::MediaPlayer::Playing, speelt);
    const QString deuntje = m_speler.bestand;

    m_scherm = new frmTumbelo1;
    m_scherm->Show();
    ToolStrip *strip = m_scherm->strip;
    for (Toolkit::Picture *icoon : {strip->imgMuziek, strip->imgMuziek2}) {
        QCOMPARE(icoon->isEnabled(), !vast);
        QCOMPARE(icoon->toolTip() == QStringLiteral("ingesteld door de school"), vast);
        // Drawn grey: not one coloured pixel.
        const QImage beeld = icoon->grab().toImage();
        // Stays true from the first coloured pixel on. Grey has nearly equal red, green and blue,
        // with up to 8 of difference between neighbours allowed: (120, 120, 125) passes as grey,
        // (200, 40, 40) is coloured.
        bool kleur = false;
        for (int y = 0; y < beeld.height(); ++y) {
            for (int x = 0; x < beeld.width(); ++x) {
                const QRgb p = beeld.pixel(x, y);
                kleur = kleur || std::abs(qRed(p) - qGreen(p)) > 8
                        || std::abs(qGreen(p) - qBlue(p)) > 8;
            }
        }
        // Checked both ways: a free icon must show some colour, so an icon that is grey at all
        // times would fail the unlocked row.
        QCOMPARE(kleur, !vast);
    }

    // Tab round all the screen's choices: the music icons are reached only when free.
    m_scherm->activateWindow();
    // Key presses and focusWidget depend on an active window, so the Tab round cannot begin before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(m_scherm));
    QSet<QWidget *> bereikt;
    for (int tab = 0; tab < 20; ++tab) {
        TestSupport::pressKey(Qt::Key_Tab);
        // Being a set, it takes widgets met again on a second round without harm.
        bereikt.insert(QApplication::focusWidget());
    }
    QCOMPARE(bereikt.contains(strip->imgMuziek), !vast);
    QCOMPARE(bereikt.contains(strip->imgMuziek2), !vast);

    // The music switched, and another tune chosen.
    QTest::mouseClick(strip->imgMuziek, Qt::LeftButton);
    // In the unlocked row the music starts off, so this click must turn it on; in the locked rows
    // it must leave the state from the start alone.
    QCOMPARE(m_speler.stand == Media::MediaPlayer::Playing, vast ? speelt : !speelt);
    QTest::mouseClick(strip->imgMuziek2, Qt::LeftButton);
    QCOMPARE(strip->fraMuziek->isVisible(), !vast);
    // With the icons locked the chooser has not opened, so there is no tune to pick; what remains
    // is to see that the loaded one did not change.
    if (vast) {
        QCOMPARE(m_speler.bestand, deuntje);
        return;
    }
    QTest::mouseClick(strip->optMuziek[0], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(strip->cmdMuziekKeuze, Qt::LeftButton);
    QVERIFY(m_speler.bestand != deuntje);
}

// --instellingen answers without a display, as the other options that open no window.
void TstInstellingen::zonderBeeldscherm()
{
    // Has to precede the reading of the environment below: the child process finds these files
    // through the variables that legNeer sets.
    QVERIFY(legNeer("[vast]\nvoorlezen=uit\n", "[algemeen]\ndeuntje=2\nkleur=rood\n"));
    // Runs the built program as a process of its own, because this test already has a QApplication
    // and so cannot show what happens without a display.
    QProcess programma;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run may set it to a platform that needs no display, and the
    // program would then start for the wrong reason.
    for (const char *weg : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        omgeving.remove(QLatin1String(weg));
    programma.setProcessEnvironment(omgeving);
    programma.start(QStringLiteral(TUMBELO_PROGRAM),
                    {QStringLiteral("--instellingen"), QStringLiteral("--scantijd=1,5")});
    QVERIFY(programma.waitForFinished(60000));
    // Checked apart from the exit code, which means nothing after a crash.
    QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programma.exitCode(), 0);
    const QString uit = QString::fromUtf8(programma.readAllStandardOutput());
    const auto alles = gelezen(uit);
    QCOMPARE(alles.value(QStringLiteral("voorlezen")),
             qMakePair(QStringLiteral("uit"), m_plaatsen->systeem() + QStringLiteral(", vast")));
    QCOMPARE(alles.value(QStringLiteral("deuntje")),
             qMakePair(QStringLiteral("2"), m_plaatsen->gebruiker()));
    // The decimal comma given on the command line is accepted, and the overview writes the value
    // with a point.
    QCOMPARE(alles.value(QStringLiteral("scantijd")),
             qMakePair(QStringLiteral("1.5"), QStringLiteral("opdrachtregel")));
    // Compares all of standard error, so the unknown kleur must give its one line and nothing else
    // may be said, such as a warning about the missing display.
    QCOMPARE(QString::fromUtf8(programma.readAllStandardError()),
             QStringLiteral("tumbelo: %1: [algemeen] kleur is geen instelling van tumbelo; het "
                            "wordt overgeslagen\n")
                     .arg(m_plaatsen->gebruiker()));
}

// Makes a QApplication before the tests run, which the screens and mouse clicks here need.
QTEST_MAIN(TstInstellingen)
#include "tst_instellingen.moc"
