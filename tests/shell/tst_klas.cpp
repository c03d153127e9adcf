// The classroom: child after child on the real screens, no way out for a child, and the
// teacher's ways out.
#include "Fixtures.h"

#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Play.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Klas.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/ForTests.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Toolkit;

namespace {

// The music's player: its state follows start and halt.
class Speler : public Media::MediaPlayer
{
public:
    void setFileName(const QString &) override { }
    void setPlayCount(int) override { }
    int playState() const override { return playing ? Playing : Stopped; }
    void play() override { playing = true; }
    void stop() override { playing = false; }
    bool playing = false;
};

void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// The screen in front, by its design's name; "-" for none.
QString voor()
{
    QStringList wat;
    for (Screen *s : Screen::loadedScreens()) {
        if (s->isVisible() && !qobject_cast<frmHelp *>(s))
            wat << s->objectName();
    }
    return wat.isEmpty() ? QStringLiteral("-") : wat.join(QLatin1Char(','));
}

} // namespace

class TstKlas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void kinderNaElkaar_data();
    void kinderNaElkaar();
    void geenUitweg_data();
    void geenUitweg();
    void leraarSluitAf_data();
    void leraarSluitAf();
    void beginMetOefening();
    void infoZonderLinks_data();
    void infoZonderLinks();

private:
    // Once the name prompt is up: notes what the child finds there, types `naam` and presses OK,
    // from the event loop the prompt runs.
    void typNaam(const QString &naam);
    // From the intro to the menu, with `naam` typed.
    void begin(const QString &naam);
    // A whole series of exercise 1 by clicks, the first answer each time; "EINDE !" says Nee.
    static void speelReeks(frmTumbelo1 *oefening);

    Fixtures::SpeechFolder m_spraak;
    Speler m_speler;
    int m_einden = 0;
    QStringList m_gevraagd; // the teacher's and the end's questions, by text
    bool m_ja = false; // the teacher's answer
    QStringList m_bijDeVraag; // what each child found at the name prompt
};

void TstKlas::initTestCase()
{
    setApplicationFolder(QStringLiteral(TUMBELO_ASSETS_DIR));
    QDir::setCurrent(QStringLiteral(TUMBELO_ASSETS_DIR));
    QVERIFY(m_spraak.setUp());
}

void TstKlas::init()
{
    resetForTests();
    Algemeen::Configuratie.klas = true;
    // Speech there, and quickly said: a stand-in for espeak-ng.
    QVERIFY(Fixtures::useProgram(m_spraak.standIn("exec cat spraak.wav")));
    Toolkit::setSpeechBusy({});
    Geluid::setPlayerForTests([](const QByteArray &) {});
    m_speler.playing = false;
    Muziek::setPlayerForTests(&m_speler);
    m_einden = 0;
    m_gevraagd.clear();
    m_bijDeVraag.clear();
    setEndHandlerForTests([this] { ++m_einden; });
    DialogAnswers antwoorden;
    antwoorden.yesNo = [this](const QString &tekst, const QString &) {
        m_gevraagd << tekst;
        // "EINDE !" asks for another series: no. The teacher answers as the row says.
        return tekst == QLatin1String("Tumbelo afsluiten?") && m_ja;
    };
    antwoorden.message = [](const QString &tekst, const QString &) {
        QFAIL(qPrintable(tekst));
    };
    setDialogAnswersForTests(antwoorden);
    // As the program does when the first child's name is asked.
    Klas::watchTeacherChord();
}

void TstKlas::cleanup()
{
    frmHelp::closeAll();
    for (Screen *s : Screen::loadedScreens())
        s->Unload();
    TestSupport::settle();
    Media::Voorlezen::instance().zwijg();
    Muziek::setPlayerForTests(nullptr);
}

void TstKlas::typNaam(const QString &naam)
{
    QMetaObject::invokeMethod(
            this,
            [this, naam] {
                auto *vraag = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
                if (!vraag) {
                    typNaam(naam);
                    return;
                }
                auto *veld = vraag->findChild<QLineEdit *>();
                QStringList gezien;
                gezien << (veld->text().isEmpty() ? QStringLiteral("leeg") : veld->text())
                       << (Algemeen::SpelerNaam.isEmpty() ? QStringLiteral("geen naam")
                                                          : Algemeen::SpelerNaam)
                       << QStringLiteral("help %1").arg(frmHelp::openWindows().size())
                       << (Media::Voorlezen::instance().aan() ? QStringLiteral("voorlezen aan")
                                                              : QStringLiteral("voorlezen uit"))
                       << (m_speler.playing ? QStringLiteral("muziek aan")
                                            : QStringLiteral("muziek uit"))
                       << voor();
                if (vraag->windowFlags() & Qt::FramelessWindowHint)
                    gezien << QStringLiteral("zonder rand");
                m_bijDeVraag << gezien.join(QLatin1Char('|'));
                QTest::keyClicks(veld, naam);
                for (QPushButton *knop : vraag->findChildren<QPushButton *>()) {
                    if (knop->text() == QLatin1String("OK"))
                        click(knop);
                }
            },
            Qt::QueuedConnection);
}

void TstKlas::begin(const QString &naam)
{
    typNaam(naam);
    auto *intro = new frmIntro;
    intro->Show();
    intro->Timer1->fire();
}

void TstKlas::speelReeks(frmTumbelo1 *oefening)
{
    click(oefening->cmdStarten);
    for (int vraag = 1; vraag <= 10; ++vraag) {
        TestSupport::clickAnswer(oefening, 0);
        if (vraag < 10)
            click(oefening->cmdVolgende);
    }
}

void TstKlas::kinderNaElkaar_data()
{
    QTest::addColumn<bool>("aan"); // voorlezen and the music as the settings have them
    QTest::addRow("zoals_het_begint") << true;
    QTest::addRow("voorlezen_en_muziek_uit") << false;
}

// Three children in a row, each with a name, a series and the door. The first switches the
// music and voorlezen and leaves help open: the next child finds the prompt empty, the settings
// as configured and no help.
void TstKlas::kinderNaElkaar()
{
    QFETCH(bool, aan);
    Algemeen::Configuratie.voorlezen = Algemeen::Configuratie.muziek = aan;
    QVERIFY(Fixtures::useProgram(m_spraak.standIn("exec cat spraak.wav")));
    const QStringList namen {QStringLiteral("Noor"), QStringLiteral("Daan"), QStringLiteral("Sem")};
    begin(namen[0]);
    for (int kind = 0; kind < namen.size(); ++kind) {
        QCOMPARE(Algemeen::SpelerNaam, namen[kind]);
        frmMenu *menu = TestSupport::inFront<frmMenu>();
        QVERIFY(menu);
        QVERIFY(menu->isFullScreen());
        QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
        if (kind == 0)
            click(menu->strip->imgMuziek);
        click(menu->cmdOefening1);
        auto *oefening = TestSupport::inFront<frmTumbelo1>();
        QVERIFY(oefening);
        if (kind == 0) {
            QCOMPARE(m_speler.playing, !aan);
            click(oefening->strip->imgInstellen);
            click(oefening->instellingen->chkVoorlezen);
            QCOMPARE(Media::Voorlezen::instance().aan(), !aan);
            click(oefening->instellingen->cmdInstellen);
            click(oefening->strip->imgHelp);
            QCOMPARE(frmHelp::openWindows().size(), 1);
        }
        speelReeks(oefening);
        QCOMPARE(m_gevraagd.size(), kind + 1); // "EINDE !", answered Nee
        QCOMPARE(voor(), QStringLiteral("frmMenu"));
        click(menu->strip->imgSluiten);
        auto *einde = TestSupport::inFront<frmEinde>();
        QVERIFY(einde);
        QCOMPARE(einde->lblNaam->accessibleName(), namen[kind]);
        typNaam(kind + 1 < namen.size() ? namen[kind + 1] : QString());
        einde->Timer1->fire();
        if (einde && einde->tmrUiterlijk->isEnabled())
            einde->tmrUiterlijk->fire();
        QTRY_COMPARE(m_bijDeVraag.size(), kind + 2);
    }
    QCOMPARE(m_einden, 0);
    const QString zoalsIngesteld
            = QStringLiteral("leeg|geen naam|help 0|voorlezen %1|muziek %1|frmMenu|zonder rand")
                      .arg(aan ? QStringLiteral("aan") : QStringLiteral("uit"));
    QCOMPARE(m_bijDeVraag, QStringList(4, zoalsIngesteld));
}

void TstKlas::geenUitweg_data()
{
    QTest::addColumn<bool>("klas");
    QTest::addColumn<QString>("waar"); // the menu, or exercise 1 in front
    QTest::addColumn<QString>("wat"); // the window manager's close, or Escape
    QTest::addColumn<QString>("daarna");

    QTest::addRow("sluiten_op_het_menu") << true << QStringLiteral("frmMenu")
                                         << QStringLiteral("sluiten") << QStringLiteral("frmMenu");
    QTest::addRow("escape_op_het_menu") << true << QStringLiteral("frmMenu")
                                        << QStringLiteral("escape") << QStringLiteral("frmMenu");
    QTest::addRow("sluiten_in_een_oefening")
            << true << QStringLiteral("frmTumbelo1") << QStringLiteral("sluiten")
            << QStringLiteral("frmTumbelo1");
    // At home the window manager's close on the menu says goodbye, as ever.
    QTest::addRow("thuis_sluiten_op_het_menu")
            << false << QStringLiteral("frmMenu") << QStringLiteral("sluiten")
            << QStringLiteral("frmEinde");
}

void TstKlas::geenUitweg()
{
    QFETCH(bool, klas);
    QFETCH(QString, waar);
    QFETCH(QString, wat);
    QFETCH(QString, daarna);

    Algemeen::Configuratie.klas = klas;
    frmMenu &menu = Toolkit::shared<frmMenu>();
    menu.Show();
    if (waar == QLatin1String("frmTumbelo1"))
        click(menu.cmdOefening1);
    Screen *scherm = TestSupport::inFront<Screen>();
    QCOMPARE(scherm->objectName(), waar);
    scherm->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), scherm->windowHandle());
    if (wat == QLatin1String("sluiten")) {
        // What the window manager sends for Alt+F4 or the title bar's close.
        QCloseEvent sluiten;
        QCoreApplication::sendEvent(scherm->windowHandle(), &sluiten);
    } else {
        TestSupport::pressKey(Qt::Key_Escape);
    }
    TestSupport::settle();
    QCOMPARE(voor(), daarna);
    QCOMPARE(m_einden, 0);
}

void TstKlas::leraarSluitAf_data()
{
    QTest::addColumn<bool>("klas");
    QTest::addColumn<QString>("hoe"); // the chord, or the door held for so many steps
    QTest::addColumn<int>("stappen");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("gevraagd");
    QTest::addColumn<int>("einden");
    QTest::addColumn<QString>("daarna");

    const int vijfSeconden = Klas::HoldMs / Klas::HoldStepMs;
    QTest::addRow("ctrl_alt_q_ja") << true << QStringLiteral("ctrl+alt+q") << 0 << true << true << 1
                                   << QStringLiteral("frmMenu");
    QTest::addRow("ctrl_alt_q_nee") << true << QStringLiteral("ctrl+alt+q") << 0 << false << true
                                    << 0 << QStringLiteral("frmMenu");
    QTest::addRow("deur_vijf_seconden_vast") << true << QStringLiteral("deur") << vijfSeconden
                                             << true << true << 1 << QStringLiteral("frmMenu");
    // Let go sooner, the door is the door: the goodbye, and the next child.
    QTest::addRow("deur_korter_vast") << true << QStringLiteral("deur") << vijfSeconden - 1 << true
                                      << false << 0 << QStringLiteral("frmEinde");
    // Said no to, a held door does not also open when let go.
    QTest::addRow("deur_vast_nee") << true << QStringLiteral("deur") << vijfSeconden << false
                                   << true << 0 << QStringLiteral("frmMenu");
    QTest::addRow("thuis_geen_akkoord") << false << QStringLiteral("ctrl+alt+q") << 0 << true
                                        << false << 0 << QStringLiteral("frmMenu");
}

void TstKlas::leraarSluitAf()
{
    QFETCH(bool, klas);
    QFETCH(QString, hoe);
    QFETCH(int, stappen);
    QFETCH(bool, ja);
    QFETCH(bool, gevraagd);
    QFETCH(int, einden);
    QFETCH(QString, daarna);

    Algemeen::Configuratie.klas = klas;
    m_ja = ja;
    frmMenu &menu = Toolkit::shared<frmMenu>();
    menu.Show();
    menu.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), menu.windowHandle());
    if (hoe == QLatin1String("ctrl+alt+q")) {
        TestSupport::pressKey(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    } else {
        Picture *deur = menu.strip->imgSluiten;
        QTest::mousePress(deur, Qt::LeftButton);
        auto *ring = deur->findChild<QWidget *>(QStringLiteral("deurRing"));
        QVERIFY(ring);
        TestSupport::fire(&menu, QStringLiteral("tmrDeurVast"), stappen);
        // The teacher sees it fill; a child's click never does.
        QCOMPARE(ring->isVisible(), stappen * Klas::HoldStepMs >= 500 && !gevraagd);
        QTest::mouseRelease(deur, Qt::LeftButton);
    }
    TestSupport::settle();
    QCOMPARE(m_gevraagd.contains(QStringLiteral("Tumbelo afsluiten?")), gevraagd);
    QCOMPARE(m_einden, einden);
    QCOMPARE(voor(), daarna);
}

// A teacher who puts one exercise on the whiteboard: it opens after the name, and its door leads
// to the menu as usual.
void TstKlas::beginMetOefening()
{
    Algemeen::Configuratie.oefening = 2;
    begin(QStringLiteral("Noor"));
    auto *oefening = TestSupport::inFront<frmTumbelo2>();
    QVERIFY(oefening);
    QCOMPARE(voor(), QStringLiteral("frmTumbelo2"));
    click(oefening->strip->imgSluiten);
    TestSupport::settle();
    QCOMPARE(voor(), QStringLiteral("frmMenu"));
}

void TstKlas::infoZonderLinks_data()
{
    QTest::addColumn<bool>("klas");
    QTest::addRow("in_de_klas") << true;
    QTest::addRow("thuis") << false;
}

// In the classroom a child should not land in a mail program or a browser.
void TstKlas::infoZonderLinks()
{
    QFETCH(bool, klas);
    Algemeen::Configuratie.klas = klas;
    frmMenu &menu = Toolkit::shared<frmMenu>();
    menu.Show();
    click(menu.strip->imgInfo);
    auto *info = TestSupport::inFront<frmGebruik>();
    QVERIFY(info);
    QCOMPARE(info->lblMail->isVisible(), !klas);
    QCOMPARE(info->lblURL->isVisible(), !klas);
    QVERIFY(info->cmdSluit->isVisible());
    click(info->cmdSluit);
    TestSupport::settle();
    QCOMPARE(voor(), QStringLiteral("frmMenu"));
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstKlas test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_klas.moc"
