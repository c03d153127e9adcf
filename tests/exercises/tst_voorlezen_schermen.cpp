// Reading aloud on the screens: what each screen asks to be spoken and when, the switch that
// holds for the whole run, pointing at an answer with the mouse, and what reaches the audio
// stream. The synthesiser is a stand-in script where the order of what is spoken is checked, and
// the real espeak-ng where real speech must come out; SDL's disk driver records the stream where
// the sound itself is checked, faster than real time, so the tests look at what sounds, not when.
#include "Fixtures.h"
#include "support/Oefenmap.h"

#include "exercises/screens/SpeakerButton.h"
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/SettingsPanel.h"
#include "furniture/ToolStrip.h"
#include "media/AudioStream.h"
#include "media/Geluid.h"
#include "media/Voorlezen.h"
#include "shell/frmEinde.h"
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
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using Algemeen::AntwoordToegelaten;
using Fixtures::framesOf;
using Fixtures::level;
using Fixtures::realSynthesiser;
using Fixtures::startRecording;
using Fixtures::text500;
using Fixtures::useProgram;
using Fixtures::waitForFrames;
using Fixtures::waitForVoice;
using Media::AudioStream;
using Media::Voorlezen;

class TstVoorlezenSchermen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void schakelaar_data();
    void schakelaar();
    void schakelaarGeldtVoorDeHeleRun();
    void nietBeschikbaar();

    void oefening2();
    void reeks_data();
    void reeks();
    void einde_data();
    void einde();
    void eindeWachtOpDeSpraak_data();
    void eindeWachtOpDeSpraak();

    void wijzen_data();
    void wijzen();
    void nietWijzen_data();
    void nietWijzen();

    void opnameOefening2_data();
    void opnameOefening2();
    void opnameOefening1();
    void opnameEindeVanDeReeks();
    void vreemdeNamen_data();
    void vreemdeNamen();

    void eigenStemOefening2();
    void eigenStemOefening1();

private:
    ExerciseScreen *open(int oefening);
    template<class T>
    T *kind(const QString &naam) const
    {
        return TestSupport::control<T>(m_scherm, naam);
    }
    frmTumbelo1 *een() const { return qobject_cast<frmTumbelo1 *>(m_scherm.data()); }
    frmTumbelo2 *twee() const { return qobject_cast<frmTumbelo2 *>(m_scherm.data()); }
    int juist() const { return TestSupport::rightAnswer(m_scherm); }
    QString naam(int i) const { return een()->lblAntwoord[i]->text(); }
    // The settings panel opened, the box of `naam` clicked, the panel closed again.
    void zetSchakelaar(const QString &naam);
    void tijdOm();
    // The pointer moved, as the mouse moves it, to `punt` of `w`.
    void wijs(QWidget *w, QPoint punt);
    void wijs(QWidget *w) { wijs(w, w->rect().center()); }
    // On answer button i, beside its name.
    void wijsKnop(int i)
    {
        wijs(m_scherm->imgAntwoord[i], {3, m_scherm->imgAntwoord[i]->height() / 2});
    }

    Fixtures::SpeechFolder m_folder;
    std::unique_ptr<Oefenmap> m_map;
    QPointer<ExerciseScreen> m_scherm;
    // What a child hears, in order: each text asked to be spoken, "geluid" for each right/wrong
    // sound, and the title of each yes/no box as it goes up.
    QStringList m_gehoord;
    bool m_ja = true;
};

void TstVoorlezenSchermen::initTestCase()
{
    QVERIFY(m_folder.setUp());
    connect(&Voorlezen::instance(), &Voorlezen::gevraagd, this,
            [this](const QString &tekst) { m_gehoord << tekst; });
}

void TstVoorlezenSchermen::init()
{
    Toolkit::resetForTests();
    m_map = std::make_unique<Oefenmap>();
    QImage fruit(8, 8, QImage::Format_RGB32);
    fruit.fill(Qt::yellow);
    QVERIFY(fruit.save(m_map->pad(QStringLiteral("Beeld/fruit2.gif")), "PNG")); // the end screen's
    Toolkit::seedForTests(7);
    m_gehoord.clear();
    m_ja = true;
    Geluid::setPlayerForTests(
            [this](const QByteArray &) { m_gehoord << QStringLiteral("geluid"); });
    Toolkit::setEndHandlerForTests([] {});
    Toolkit::DialogAnswers antwoorden;
    antwoorden.yesNo = [this](const QString &, const QString &titel) {
        m_gehoord << titel;
        return m_ja;
    };
    antwoorden.message = [](const QString &tekst, const QString &) {
        QFAIL(qPrintable(tekst));
    };
    Toolkit::setDialogAnswersForTests(antwoorden);
    // A quick stand-in unless a test asks for the real voice.
    QVERIFY(useProgram(m_folder.standIn("exec cat spraak.wav")));
}

void TstVoorlezenSchermen::cleanup()
{
    if (m_scherm)
        m_scherm->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Voorlezen::instance().zwijg();
    AudioStream::shutdown();
    qputenv("SDL_AUDIODRIVER", "dummy");
    for (const char *naam : {"gelezen", "traag", "verder"})
        QFile::remove(m_folder.path(QLatin1String(naam)));
    m_map.reset();
}

ExerciseScreen *TstVoorlezenSchermen::open(int oefening)
{
    if (oefening == 1)
        m_scherm = new frmTumbelo1;
    else
        m_scherm = new frmTumbelo2;
    m_scherm->Show();
    // The pointer is in the window, on the backdrop in its corner, before it goes anywhere.
    QTest::mouseMove(m_scherm->windowHandle(), QPoint(1, 1));
    return m_scherm;
}

void TstVoorlezenSchermen::zetSchakelaar(const QString &naam)
{
    QTest::mouseClick(m_scherm->strip->imgInstellen, Qt::LeftButton);
    QTest::mouseClick(kind<QCheckBox>(naam), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(m_scherm->instellingen->cmdInstellen, Qt::LeftButton);
}

void TstVoorlezenSchermen::tijdOm()
{
    for (int tik = 0; tik < 10; ++tik)
        m_scherm->tmrTijd->fire();
}

void TstVoorlezenSchermen::wijs(QWidget *w, QPoint punt)
{
    QTest::mouseMove(m_scherm->windowHandle(), w->mapTo(m_scherm.data(), punt));
    // Whatever the move set off within the event loop's turn.
    QCoreApplication::processEvents();
}

void TstVoorlezenSchermen::schakelaar_data()
{
    QTest::addColumn<bool>("geluid");
    QTest::addColumn<bool>("voorlezen");
    QTest::addRow("geluiden en voorlezen") << true << true;
    QTest::addRow("alleen geluiden") << true << false;
    QTest::addRow("alleen voorlezen") << false << true;
    QTest::addRow("geen van beide") << false << false;
}

// "geluiden" and "voorlezen" are two switches: either sounds without the other.
void TstVoorlezenSchermen::schakelaar()
{
    QFETCH(bool, geluid);
    QFETCH(bool, voorlezen);
    ExerciseScreen *s = open(2);
    auto *chkVoorlezen = kind<QCheckBox>(QStringLiteral("chkVoorlezen"));
    QVERIFY(chkVoorlezen->isChecked() && chkVoorlezen->isEnabled()); // a run starts with it on
    QVERIFY(chkVoorlezen->toolTip().isEmpty());
    if (!geluid)
        zetSchakelaar(QStringLiteral("chkGeluid"));
    if (!voorlezen)
        zetSchakelaar(QStringLiteral("chkVoorlezen"));
    QCOMPARE(chkVoorlezen->isChecked(), voorlezen);
    QCOMPARE(s->instellingen->chkGeluid->isChecked(), geluid);
    QCOMPARE(Voorlezen::instance().aan(), voorlezen);

    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    const QString naam = twee()->lblAntwoord->text();
    QTest::mouseClick(s->imgAntwoord[juist()], Qt::LeftButton);
    QStringList verwacht;
    if (voorlezen)
        verwacht << naam;
    if (geluid)
        verwacht << QStringLiteral("geluid");
    if (voorlezen)
        verwacht << naam;
    QCOMPARE(m_gehoord, verwacht);
}

// Switched on one screen, the switch stands so on the other, and on the end screen.
void TstVoorlezenSchermen::schakelaarGeldtVoorDeHeleRun()
{
    open(1);
    zetSchakelaar(QStringLiteral("chkVoorlezen"));
    QVERIFY(!Voorlezen::instance().aan());
    QTest::mouseClick(m_scherm->strip->imgSluiten, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ExerciseScreen *s = open(2);
    auto *chkVoorlezen = kind<QCheckBox>(QStringLiteral("chkVoorlezen"));
    QVERIFY(!chkVoorlezen->isChecked());
    QVERIFY(chkVoorlezen->isEnabled());
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    QVERIFY(m_gehoord.isEmpty());

    auto *einde = new frmEinde;
    einde->Show();
    QVERIFY(m_gehoord.isEmpty());
    einde->Unload();

    // On again, here, and the box of a screen already open follows a change made elsewhere.
    zetSchakelaar(QStringLiteral("chkVoorlezen"));
    QVERIFY(chkVoorlezen->isChecked());
    Voorlezen::instance().zetAan(false);
    QVERIFY(!chkVoorlezen->isChecked());
}

// Pixels of the switch's designed bright red, as it shows on the screen.
static int roodOp(QWidget *w)
{
    const QImage beeld = w->grab().toImage();
    int rood = 0;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            rood += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    return rood;
}

// Without espeak-ng the box says why it cannot be ticked, on the screen in grey and in its tool
// tip, and the exercise plays as before.
void TstVoorlezenSchermen::nietBeschikbaar()
{
    QVERIFY(useProgram(m_folder.path(QStringLiteral("nergens/espeak-ng"))));
    ExerciseScreen *s = open(2);
    auto *chkVoorlezen = kind<QCheckBox>(QStringLiteral("chkVoorlezen"));
    QVERIFY(!chkVoorlezen->isChecked());
    QVERIFY(!chkVoorlezen->isEnabled());
    QCOMPARE(chkVoorlezen->toolTip(), QStringLiteral("voorlezen is niet beschikbaar"));
    QTest::mouseClick(s->strip->imgInstellen, Qt::LeftButton);
    QVERIFY(s->instellingen->fraVoorlezen->isVisible());
    QCOMPARE(chkVoorlezen->text(), QStringLiteral("(niet beschikbaar)"));
    QVERIFY2(chkVoorlezen->sizeHint().width() <= chkVoorlezen->width(),
             qPrintable(QStringLiteral("%1 px of text and mark in %2 px")
                                .arg(chkVoorlezen->sizeHint().width())
                                .arg(chkVoorlezen->width())));
    QCOMPARE(roodOp(chkVoorlezen), 0);
    QVERIFY(roodOp(s->instellingen->chkGeluid) > 0); // the working switch beside it
    QTest::mouseClick(chkVoorlezen, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!chkVoorlezen->isChecked());
    QTest::mouseClick(s->instellingen->cmdInstellen, Qt::LeftButton);

    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    QTest::mouseClick(twee()->lblAntwoord, Qt::LeftButton);
    QTest::mouseClick(s->imgAntwoord[juist()], Qt::LeftButton);
    QCOMPARE(m_gehoord, QStringList {QStringLiteral("geluid")});
    QCOMPARE(s->lblScore->text(), QStringLiteral("1"));
    QVERIFY(Voorlezen::instance().findChildren<QProcess *>().isEmpty());
}

// The name as the question is put up, again at a click on it, which is no answer, and once more
// after the right/wrong sound.
void TstVoorlezenSchermen::oefening2()
{
    ExerciseScreen *s = open(2);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    const QString naam = twee()->lblAntwoord->text();
    QCOMPARE(m_gehoord, QStringList {naam});

    QTest::mouseClick(twee()->lblAntwoord, Qt::LeftButton);
    QCOMPARE(m_gehoord, QStringList({naam, naam}));
    QVERIFY(AntwoordToegelaten);
    QCOMPARE(s->lblMaxScore->text(), QStringLiteral("0"));

    QTest::mouseClick(s->imgAntwoord[(juist() + 1) % 4], Qt::LeftButton);
    QCOMPARE(m_gehoord, QStringList({naam, naam, QStringLiteral("geluid"), naam}));
}

void TstVoorlezenSchermen::reeks_data()
{
    QTest::addColumn<int>("oefening");
    QTest::addColumn<QString>("verloop"); // G right, F wrong, T time runs out
    QTest::addColumn<QString>("punten");

    QTest::addRow("oefening_1") << 1 << "GFTGGGGGGG"
                                << "Je hebt 8 punten behaald.";
    QTest::addRow("oefening_2") << 2 << "FFFFFFFFTG"
                                << "Je hebt 1 punt behaald.";
}

// A whole series, as a child hears it: the right name after every question, and while the end
// message is up its last two sentences.
void TstVoorlezenSchermen::reeks()
{
    QFETCH(int, oefening);
    QFETCH(QString, verloop);
    QFETCH(QString, punten);

    ExerciseScreen *s = open(oefening);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    QStringList verwacht;
    for (int vraag = 0; vraag < 10; ++vraag) {
        const QString oplossing = een() ? een()->lblOplossing->text() : twee()->lblAntwoord->text();
        if (twee())
            verwacht << oplossing;
        const QChar stap = verloop.at(vraag);
        if (stap == QLatin1Char('T')) {
            tijdOm();
        } else {
            const int i = stap == QLatin1Char('G') ? juist() : (juist() + 1) % 4;
            QTest::mouseClick(s->imgAntwoord[i], Qt::LeftButton);
        }
        verwacht << QStringLiteral("geluid") << oplossing;
        if (vraag < 9) {
            QCOMPARE(m_gehoord, verwacht);
            QTest::mouseClick(s->cmdVolgende, Qt::LeftButton);
        }
    }
    verwacht << punten << QStringLiteral("Wil je nog eens oefenen ?") << QStringLiteral("EINDE !");
    QCOMPARE(m_gehoord, verwacht);
}

void TstVoorlezenSchermen::einde_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("gezegd");
    QTest::addRow("een naam") << "Anna"
                              << "Bedankt, Anna!";
    QTest::addRow("geen naam") << ""
                               << "Bedankt, vriendje!";
    QTest::addRow("zoals getypt") << "  <b>anna</b> [[x]] "
                                  << "Bedankt,   <b>anna</b> [[x]] !";
}

void TstVoorlezenSchermen::einde()
{
    QFETCH(QString, getypt);
    QFETCH(QString, gezegd);
    Algemeen::SpelerNaam = getypt;
    auto *scherm = new frmEinde;
    scherm->Show();
    QCOMPARE(m_gehoord, QStringList {gezegd});
    scherm->Unload();
}

void TstVoorlezenSchermen::eindeWachtOpDeSpraak_data()
{
    QTest::addColumn<QString>("spraak");
    QTest::addColumn<int>("einde"); // ms after the goodbye showed, by the timers fired
    QTest::addRow("gezegd voor 3500 ms") << "vlot" << 3500;
    QTest::addRow("gezegd na 3500 ms") << "traag" << 5000;
    QTest::addRow("synthese hangt") << "hangt" << 8500;
    QTest::addRow("geluidskaart hangt") << "stroom hangt" << 8500;
    QTest::addRow("voorlezen uit") << "uit" << 3500;
    QTest::addRow("niet beschikbaar") << "geen" << 3500;
}

// The program ends when the goodbye has shown its 3.5 s and "Bedankt, NAAM!" has been heard,
// but waits at most 5 s more for speech that does not come. The clock is the test's: each timer
// it fires moves it on by that timer's interval; the slow speech ends when the test lets it.
void TstVoorlezenSchermen::eindeWachtOpDeSpraak()
{
    QFETCH(QString, spraak);
    QFETCH(int, einde);
    // The goodbye comes when the test lets it go on; other texts at once.
    QVERIFY(useProgram(spraak == QLatin1String("geen")
                               ? m_folder.path(QStringLiteral("nergens/espeak-ng"))
                               : m_folder.standIn("case \"$text\" in Bedankt*)\n"
                                                  "  while [ ! -e verder ]; do sleep 0.01; done;;\n"
                                                  "esac\n"
                                                  "exec cat spraak.wav")));
    if (spraak == QLatin1String("uit"))
        Voorlezen::instance().zetAan(false);
    if (spraak == QLatin1String("vlot") || spraak == QLatin1String("stroom hangt")) {
        QFile verder(m_folder.path(QStringLiteral("verder")));
        QVERIFY(verder.open(QIODevice::WriteOnly));
    }
    QVERIFY(startRecording());
    if (spraak == QLatin1String("stroom hangt"))
        AudioStream::instance().pauseForTests(true);

    int nu = 0;
    QList<int> einden;
    Toolkit::setEndHandlerForTests([&] { einden << nu; });
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    Algemeen::SpelerNaam = QStringLiteral("Anna");
    auto *scherm = new frmEinde;
    const auto weg = qScopeGuard([scherm] { scherm->Unload(); });
    scherm->Show();
    // Only the test moves the clock on.
    scherm->Timer1->setHeld(true);
    scherm->tmrUiterlijk->setHeld(true);
    const auto vuur = [&nu](Toolkit::Timer *timer) {
        QVERIFY(timer->isEnabled());
        nu += timer->interval();
        timer->fire();
    };
    // Heard to its end, by the stream's clock.
    const auto uitgesproken = [&] {
        QTRY_COMPARE_WITH_TIMEOUT(klinkt.size(), 1, 10000);
        QVERIFY(waitForVoice());
        QVERIFY(waitForFrames(AudioStream::instance().lastVoiceFrame() + framesOf(300 + 100)));
        reader.heardTimerForTests().fire();
    };

    if (spraak == QLatin1String("vlot")) {
        uitgesproken();
        QVERIFY(einden.isEmpty());
    }
    if (spraak == QLatin1String("stroom hangt"))
        QTRY_COMPARE_WITH_TIMEOUT(klinkt.size(), 1, 10000);
    vuur(scherm->Timer1);
    if (spraak == QLatin1String("traag")) {
        QVERIFY(einden.isEmpty());
        nu = 5000;
        QFile verder(m_folder.path(QStringLiteral("verder")));
        QVERIFY(verder.open(QIODevice::WriteOnly));
        uitgesproken();
    } else if (spraak.contains(QLatin1String("hangt"))) {
        QVERIFY(einden.isEmpty());
        vuur(scherm->tmrUiterlijk);
    }
    QCOMPARE(einden, QList<int> {einde});
    // Ended once: no timer is left to end it again.
    QVERIFY(!scherm->Timer1->isEnabled() && !scherm->tmrUiterlijk->isEnabled());
}

void TstVoorlezenSchermen::wijzen_data()
{
    // Where the pointer goes, one stop after another: "knop i" on answer button i beside its
    // name, "naam i" on the name, "weg" on the fruit picture. The names asked for when the
    // pointer has rested at its last stop.
    QTest::addColumn<QStringList>("route");
    QTest::addColumn<int>("gezegd"); // the answer whose name is said, -1 for none

    QTest::addRow("rust op een knop") << QStringList {"knop 2"} << 2;
    QTest::addRow("rust op een naam") << QStringList {"naam 3"} << 3;
    QTest::addRow("van een knop op zijn naam") << QStringList {"knop 1", "naam 1"} << 1;
    QTest::addRow("van een naam op zijn knop") << QStringList {"naam 0", "knop 0"} << 0;
    QTest::addRow("langs een knop naar een andere") << QStringList {"knop 0", "naam 1"} << 1;
    QTest::addRow("langs een knop en weer weg") << QStringList {"knop 0", "weg"} << -1;
    QTest::addRow("langs een naam en weer weg") << QStringList {"naam 2", "weg"} << -1;
}

// Exercise 1: a rest of the pointer on an answer asks for that name, exactly once; leaving
// earlier asks for nothing. The test alone decides when a rest is over.
void TstVoorlezenSchermen::wijzen()
{
    QFETCH(QStringList, route);
    QFETCH(int, gezegd);
    frmTumbelo1 *s = qobject_cast<frmTumbelo1 *>(open(1));
    s->tmrWijzen->setInterval(24 * 3600 * 1000);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    QVERIFY(m_gehoord.isEmpty());

    for (const QString &stop : route) {
        const int i = stop.back().digitValue();
        if (stop.startsWith(QLatin1String("knop")))
            wijsKnop(i);
        else if (stop.startsWith(QLatin1String("naam")))
            wijs(s->lblAntwoord[i]);
        else
            wijs(s->imgAfbeelding);
    }
    QCOMPARE(s->tmrWijzen->isEnabled(), gezegd >= 0);
    s->tmrWijzen->fire();
    QCOMPARE(m_gehoord, gezegd >= 0 ? QStringList {naam(gezegd)} : QStringList());
    // Said once: resting on, it is not said again.
    QVERIFY(!s->tmrWijzen->isEnabled());
    QVERIFY(AntwoordToegelaten);
}

void TstVoorlezenSchermen::nietWijzen_data()
{
    QTest::addColumn<QString>("wanneer");
    QTest::addRow("na een antwoord") << "antwoord";
    QTest::addRow("na de tijd") << "tijd";
    QTest::addRow("met de instellingen open") << "instellingen";
    QTest::addRow("een klik voor het einde van de rust") << "klik";
}

// Once no answer counts, pointing says nothing, so that nothing talks over the right name; a
// click during a rest answers at once.
void TstVoorlezenSchermen::nietWijzen()
{
    QFETCH(QString, wanneer);
    frmTumbelo1 *s = qobject_cast<frmTumbelo1 *>(open(1));
    s->tmrWijzen->setInterval(24 * 3600 * 1000);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    const int fout = (juist() + 1) % 4;
    const QString oplossing = s->lblOplossing->text();

    QStringList verwacht;
    if (wanneer == QLatin1String("antwoord")) {
        QTest::mouseClick(s->imgAntwoord[fout], Qt::LeftButton);
        verwacht << QStringLiteral("geluid") << oplossing;
    } else if (wanneer == QLatin1String("tijd")) {
        tijdOm();
        verwacht << QStringLiteral("geluid") << oplossing;
    } else if (wanneer == QLatin1String("instellingen")) {
        QTest::mouseClick(s->strip->imgInstellen, Qt::LeftButton);
    } else {
        wijsKnop(fout);
        QVERIFY(s->tmrWijzen->isEnabled());
        QTest::mouseClick(s->imgAntwoord[fout], Qt::LeftButton, {}, {3, 10});
        QCOMPARE(s->lblMaxScore->text(), QStringLiteral("1"));
        verwacht << QStringLiteral("geluid") << oplossing;
    }
    wijsKnop((fout + 1) % 4);
    wijs(s->lblAntwoord[(fout + 2) % 4]);
    s->tmrWijzen->fire();
    QCOMPARE(m_gehoord, verwacht);
}

void TstVoorlezenSchermen::opnameOefening2_data()
{
    QTest::addColumn<bool>("voorlezen");
    QTest::addRow("voorlezen aan") << true;
    QTest::addRow("voorlezen uit") << false;
}

// Exercise 2's question leaves the spoken name in the stream; with the box off, nothing.
void TstVoorlezenSchermen::opnameOefening2()
{
    QFETCH(bool, voorlezen);
    if (!realSynthesiser())
        QSKIP("espeak-ng with its Dutch voice is not installed");
    QVERIFY(startRecording(300));
    ExerciseScreen *s = open(2);
    if (!voorlezen)
        zetSchakelaar(QStringLiteral("chkVoorlezen"));
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    QSignalSpy stil(&reader, &Voorlezen::stilGebleven);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);

    if (!voorlezen) {
        QVERIFY(reader.findChildren<QProcess *>().isEmpty());
        QVERIFY(waitForFrames(AudioStream::instance().framesOut() + framesOf(800)));
        QCoreApplication::processEvents();
        QVERIFY(klinkt.isEmpty());
        QCOMPARE(AudioStream::instance().lastVoiceFrame(), -1);
        const QByteArray opname = m_folder.recording();
        const qint64 frames = opname.size() / qint64(2 * sizeof(float));
        QVERIFY(frames > framesOf(1000));
        QVERIFY(level(opname, 0, frames) < 0.0001);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!klinkt.isEmpty() || !stil.isEmpty(), 10000);
    QVERIFY(stil.isEmpty());
    QCOMPARE(klinkt.at(0).at(0).toString(), twee()->lblAntwoord->text());
    QVERIFY(waitForVoice());
    const qint64 start = AudioStream::instance().lastVoiceFrame();
    QVERIFY(waitForFrames(start + framesOf(500)));
    const QByteArray opname = m_folder.recording();
    const double voor = level(opname, start - framesOf(200), framesOf(200));
    const double spraak = level(opname, start, framesOf(500));
    const QString cijfers = QStringLiteral("voor %1, spraak %2").arg(voor).arg(spraak);
    QVERIFY2(voor >= 0 && voor < 0.001, qPrintable(cijfers));
    QVERIFY2(spraak > 0.02, qPrintable(cijfers));
}

// Exercise 1: a rest on an answer leaves its name in the stream; after the answer the right name
// comes once the wrong-answer sound has ended.
void TstVoorlezenSchermen::opnameOefening1()
{
    if (!realSynthesiser())
        QSKIP("espeak-ng with its Dutch voice is not installed");
    const int geluidMs = 400;
    m_map->schrijf(QStringLiteral("Geluid/goed.wav"), Fixtures::tone(geluidMs, 880, 0.5));
    m_map->schrijf(QStringLiteral("Geluid/fout.wav"), Fixtures::tone(geluidMs, 220, 0.5));
    Geluid::setPlayerForTests({});
    QVERIFY(startRecording(300));
    frmTumbelo1 *s = qobject_cast<frmTumbelo1 *>(open(1));
    s->tmrWijzen->setInterval(24 * 3600 * 1000);
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    // The four names are synthesised while the child looks, as a rest would give them time to.
    QTRY_VERIFY_WITH_TIMEOUT(reader.findChildren<QProcess *>().isEmpty(), 10000);
    QVERIFY(klinkt.isEmpty());

    const int fout = (juist() + 1) % 4;
    wijsKnop(fout);
    s->tmrWijzen->fire();
    QCOMPARE(klinkt.size(), 1); // at once: it was synthesised ahead
    QCOMPARE(klinkt.at(0).at(0).toString(), naam(fout));
    QVERIFY(waitForVoice());
    const qint64 gewezen = AudioStream::instance().lastVoiceFrame();
    QVERIFY(waitForFrames(gewezen + framesOf(300)));

    QTest::mouseClick(s->imgAntwoord[fout], Qt::LeftButton, {}, {3, 10});
    QCOMPARE(klinkt.size(), 2);
    QCOMPARE(klinkt.at(1).at(0).toString(), s->lblOplossing->text());
    QVERIFY(waitForVoice(gewezen));
    const qint64 geluid = AudioStream::instance().lastEffectFrame();
    const qint64 oplossing = AudioStream::instance().lastVoiceFrame();
    QVERIFY2(geluid > gewezen && oplossing >= geluid + framesOf(geluidMs),
             qPrintable(QStringLiteral("name at %1, sound at %2, right name at %3")
                                .arg(gewezen)
                                .arg(geluid)
                                .arg(oplossing)));
    QVERIFY(waitForFrames(oplossing + framesOf(500)));
    const QByteArray opname = m_folder.recording();
    const double naam = level(opname, gewezen, framesOf(250));
    const double klank = level(opname, geluid, framesOf(geluidMs));
    const double juisteNaam = level(opname, oplossing, framesOf(500));
    const QString cijfers = QStringLiteral("name %1, sound %2, right name %3")
                                    .arg(naam)
                                    .arg(klank)
                                    .arg(juisteNaam);
    QVERIFY2(naam > 0.02, qPrintable(cijfers));
    QVERIFY2(klank > 0.2, qPrintable(cijfers));
    QVERIFY2(juisteNaam > 0.02, qPrintable(cijfers));
}

// The end text waits for the last right name, though that name is slow to come: the three are
// heard one after the other, none cut off.
void TstVoorlezenSchermen::opnameEindeVanDeReeks()
{
    // Names take until the test lets them go on, once "traag" is there; other texts come at once.
    QVERIFY(useProgram(
            m_folder.standIn("case \"$text\" in fruit*)\n"
                             "  [ -e traag ] && while [ ! -e verder ]; do sleep 0.01; done;;\n"
                             "esac\n"
                             "exec cat spraak.wav")));
    QVERIFY(startRecording(300));
    ExerciseScreen *s = open(2);
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    for (int vraag = 1; vraag < 10; ++vraag) {
        tijdOm();
        QTest::mouseClick(s->cmdVolgende, Qt::LeftButton);
    }
    QTRY_VERIFY(reader.findChildren<QProcess *>().isEmpty());
    const QString laatste = twee()->lblAntwoord->text();
    // The last name is no longer known, so that it must be synthesised after the answer.
    QVERIFY(useProgram(reader.program()));
    QFile traag(m_folder.path(QStringLiteral("traag")));
    QVERIFY(traag.open(QIODevice::WriteOnly));
    klinkt.clear();
    tijdOm();
    QCOMPARE(m_gehoord.mid(m_gehoord.size() - 4),
             QStringList({laatste, QStringLiteral("Je hebt 0 punten behaald."),
                          QStringLiteral("Wil je nog eens oefenen ?"), QStringLiteral("EINDE !")}));
    QTRY_COMPARE(reader.findChildren<QProcess *>().size(), 1);
    QVERIFY(klinkt.isEmpty());
    QFile verder(m_folder.path(QStringLiteral("verder")));
    QVERIFY(verder.open(QIODevice::WriteOnly));
    QTRY_COMPARE(klinkt.size(), 3);
    QCOMPARE(klinkt.at(0).at(0).toString(), laatste);

    // Heard one after the other: the last of the three starts two utterances after the first.
    const qint64 stroomVoor = AudioStream::instance().framesOut();
    QVERIFY(waitForFrames(stroomVoor + framesOf(3 * 300 + 300)));
    const qint64 laatsteZin = AudioStream::instance().lastVoiceFrame();
    const QByteArray opname = m_folder.recording();
    const double ervoor
            = level(opname, laatsteZin - framesOf(2 * 300 - 20), framesOf(2 * 300 - 40));
    const double zin = level(opname, laatsteZin, framesOf(280));
    const QString cijfers = QStringLiteral("before %1, last %2").arg(ervoor).arg(zin);
    QVERIFY2(ervoor > 0.2, qPrintable(cijfers));
    QVERIFY2(zin > 0.2, qPrintable(cijfers));
}

void TstVoorlezenSchermen::vreemdeNamen_data()
{
    QTest::addColumn<int>("oefening");
    QTest::addColumn<QString>("naam");
    for (int oefening : {1, 2}) {
        QTest::addRow("%d_markup", oefening) << oefening << QStringLiteral("<b>x</b> &amp;");
        QTest::addRow("%d_fonemen", oefening) << oefening << QStringLiteral("[[h@'loU]]");
        QTest::addRow("%d_500_tekens", oefening) << oefening << text500();
    }
}

// A name with markup, or far too long, is shown and spoken as it stands, and the series plays on.
void TstVoorlezenSchermen::vreemdeNamen()
{
    QFETCH(int, oefening);
    QFETCH(QString, naam);
    if (!realSynthesiser())
        QSKIP("espeak-ng with its Dutch voice is not installed");
    const QByteArray veld = naam.toUtf8();
    QByteArray bestand;
    for (int r = 1; r <= 23; ++r) {
        if (oefening == 1)
            bestand += "\\Beeld\\Fruit\\p0.png|" + veld + "|" + veld + "|b|c|d\r\n";
        else
            bestand += veld
                       + "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|"
                         "\\Beeld\\Fruit\\p2.png|\\Beeld\\Fruit\\p3.png|1\r\n";
    }
    m_map->schrijf(QStringLiteral("Data/tumbelo%1.txt").arg(oefening), bestand);

    ExerciseScreen *s = open(oefening);
    if (een())
        s->tmrWijzen->setInterval(24 * 3600 * 1000);
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    QSignalSpy stil(&reader, &Voorlezen::stilGebleven);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    Toolkit::Label *getoond = een() ? een()->lblAntwoord[0] : twee()->lblAntwoord;
    QCOMPARE(getoond->text(), naam);
    QCOMPARE(getoond->textFormat(), Qt::PlainText);
    if (een()) {
        wijsKnop(0);
        s->tmrWijzen->fire();
    }
    QCOMPARE(m_gehoord, QStringList {naam});
    QTRY_VERIFY_WITH_TIMEOUT(!klinkt.isEmpty() || !stil.isEmpty(), 10000);
    QVERIFY(stil.isEmpty());
    QCOMPARE(klinkt.at(0).at(0).toString(), Voorlezen::veiligeTekst(naam));

    QTest::mouseClick(s->imgAntwoord[0], Qt::LeftButton, {}, {3, 10});
    QCOMPARE(s->lblScore->text(), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(klinkt.size(), 2, 10000);
    QVERIFY(stil.isEmpty());
    QTest::mouseClick(s->cmdVolgende, Qt::LeftButton);
    QVERIFY(AntwoordToegelaten);
}

// Every fruit<n> spoken in, under Stem/ below the set, as the question maker stores it.
static void spreekFruitIn(const Oefenmap &map)
{
    for (int r = 1; r <= 23; ++r)
        map.schrijf(Mappen::stemBestand(QStringLiteral("fruit%1").arg(r)),
                    Fixtures::tone(300, 500, 0.3, 22050));
}

// A name spoken in is heard from its recording the moment it is asked for, read ahead with the
// question, wherever it is spoken (the question, a click on the name or its speaker, the
// solution); the synthesiser never gets it. A file that cannot be read
// falls back to the synthesiser.
void TstVoorlezenSchermen::eigenStemOefening2()
{
    spreekFruitIn(*m_map);
    ExerciseScreen *s = open(2);
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    const QString naam = twee()->lblAntwoord->text();
    QVERIFY(naam.startsWith(QStringLiteral("fruit")));
    QCOMPARE(klinkt.count(), 1); // at once: nothing waited for
    QCOMPARE(klinkt.at(0).at(0).toString(), naam);
    QTest::mouseClick(twee()->lblAntwoord, Qt::LeftButton);
    QTest::mouseClick(twee()->imgSpreek, Qt::LeftButton);
    QTest::mouseClick(s->imgAntwoord[juist()], Qt::LeftButton);
    QCOMPARE(m_gehoord, QStringList({naam, naam, naam, QStringLiteral("geluid"), naam}));
    QCOMPARE(klinkt.count(), 4);

    // Broken meanwhile: the synthesiser reads it.
    m_map->schrijf(Mappen::stemBestand(naam), "RIFF kapot");
    QTest::mouseClick(twee()->lblAntwoord, Qt::LeftButton);
    QTRY_COMPARE(klinkt.count(), 5);
    QCOMPARE(m_folder.read(), QStringList {naam});

    // Switched off, a recording is as silent as the synthesiser.
    m_map->wis(Mappen::stemBestand(naam));
    spreekFruitIn(*m_map);
    zetSchakelaar(QStringLiteral("chkVoorlezen"));
    QTest::mouseClick(twee()->lblAntwoord, Qt::LeftButton);
    QCOMPARE(klinkt.count(), 5);
}

// Pointing at an answer: a name with a voice plays it, one without is synthesised.
void TstVoorlezenSchermen::eigenStemOefening1()
{
    spreekFruitIn(*m_map);
    ExerciseScreen *s = open(1);
    s->tmrWijzen->setInterval(24 * 3600 * 1000);
    Voorlezen &reader = Voorlezen::instance();
    QSignalSpy klinkt(&reader, &Voorlezen::klinkt);
    QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
    // The synthesiser has only the names without a voice to prepare.
    QTRY_COMPARE(m_folder.read().size(), 2);
    for (const QString &gelezen : m_folder.read())
        QVERIFY2(!gelezen.startsWith(QStringLiteral("fruit"), Qt::CaseInsensitive),
                 qPrintable(gelezen));
    for (int i = 0; i < 4; ++i) {
        const qsizetype voor = klinkt.count();
        wijsKnop(i);
        s->tmrWijzen->fire();
        // "Fruit<n>" and "fruit<n>" share a voice: one file per safe name.
        if (naam(i).startsWith(QStringLiteral("fruit"), Qt::CaseInsensitive))
            QCOMPARE(klinkt.count(), voor + 1);
        else
            QTRY_COMPARE(klinkt.count(), voor + 1);
        QCOMPARE(klinkt.last().at(0).toString(), naam(i));
    }
    QCOMPARE(m_folder.read().size(), 2);
}

int main(int argc, char **argv)
{
    Toolkit::Application app(argc, argv);
    TstVoorlezenSchermen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_voorlezen_schermen.moc"
