#include "ExerciseScreen.h"

#include "exercises/logic/Vragenbestand.h"
#include "furniture/Backdrop.h"
#include "furniture/Eyes.h"
#include "furniture/SettingsPanel.h"
#include "furniture/TitleMarquee.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Chooser.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FeedbackGuard.h"
#include "toolkit/PointerRest.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

using Algemeen::AntwoordToegelaten;
using Media::Voorlezen;
using Toolkit::arial;
using Toolkit::Style;

ExerciseScreen::ExerciseScreen(Toolkit::ScreenDesign design, int oefening)
    : Toolkit::Screen(std::move(design)), reeks(oefening), m_oefening(oefening)
{
    imgGoed = QPixmap(QStringLiteral(":/beeld/goed.png"));
    imgFout = QPixmap(QStringLiteral(":/beeld/fout.png"));
}

ExerciseScreen::~ExerciseScreen()
{
    // Deleting the controls moves the focus on and sends events; nothing of this screen is left
    // to answer them.
    delete chooser;
    chooser = nullptr;
}

Style ExerciseScreen::buttonStyle(const QString &text)
{
    return Style().setText(text).setFont(arial(18)).face(0, 255, 0);
}

void ExerciseScreen::placeShared(const Toolkit::TwipsRect &ogen)
{
    img01->setAccessibleName(QStringLiteral("landschap"));
    img02->setAccessibleName(QStringLiteral("fruit"));
    imgControle->setAccessibleName(QStringLiteral("controle"));

    const Style navy = Style().setFont(arial(15.75, true)).colour(0, 0, 128);
    lblTijd3 = place<Toolkit::Label>(QStringLiteral("lblTijd3"), {240, 6960, 1935, 495},
                                     Style(navy).setText(QStringLiteral("Je hebt nog")));
    lblTijd = place<Toolkit::Label>(QStringLiteral("lblTijd"), {2160, 6840, 495, 495},
                                    Style().setText(QStringLiteral("10"))
                                            .setFont(arial(21.75, true))
                                            .colour(255, 0, 0)
                                            .centred());
    lblTijd2 = place<Toolkit::Label>(QStringLiteral("lblTijd2"), {2760, 6960, 2415, 495},
                                     Style(navy).setText(QStringLiteral("seconden over")));
    tmrTijd = addTimer(QStringLiteral("tmrTijd"), 1000, false);
    tmrWijzen = addTimer(QStringLiteral("tmrWijzen"), 400, false);
    pointerRest = new Toolkit::PointerRest(tmrWijzen, this);

    fraOgen = place<QWidget>(QStringLiteral("fraOgen"), ogen, Style().face(224, 224, 224));
    this->ogen = new Eyes(*this, fraOgen);
    titel = new TitleMarquee(*this, design().caption);
    strip = new ToolStrip(*this, ToolStrip::Kind::Exercise);

    instellingen = new SettingsPanel(*this);
    // Ten seconds can be shorter than one round of a switch's ring: in switch play the countdown
    // starts off, and an adult can still switch it on; unless the school fixed it.
    if (Algemeen::Schakelspel.schakelaar != Instellingen::Schakelaar::Geen
        && !Algemeen::Configuratie.isVast(QStringLiteral("aftellen")))
        instellingen->chkTijd->setChecked(false);

    // The work area's frame: white along the bottom, the menu colour along the right.
    Line1 = place<Toolkit::Line>(QStringLiteral("Line1"), {0, 8370, 12000, 30},
                                 Style().colour(255, 255, 255));
    Line2 = place<Toolkit::Line>(QStringLiteral("Line2"), {11970, 0, 30, 8400},
                                 Style().colour(240, 240, 240));

    // A press on "Volgende" that belongs to the answer (the second half of its double click, or
    // made while the sound played) would bring the next question before the solution was seen.
    // The guard judges input first, as choosing hands it on.
    feedbackGuard = new Toolkit::FeedbackGuard(this, Toolkit::FeedbackGuard::Input::Handed);
    feedbackGuard->protect(cmdVolgende);

    // What keys reach, in reading order: Starten, the answers two by two (0 1 above, 2 3
    // below), Volgende, the tool strip. The answers count only while an answer does; Enter
    // starts a series or goes on before it chooses one.
    chooser = new Toolkit::Chooser(*this, feedbackGuard);
    // A switch reaches Starten, the answers and Volgende.
    std::vector<Toolkit::Chooser::Choice> keuzes {Toolkit::Chooser::control(cmdStarten)};
    for (int i = 0; i < 4; ++i)
        keuzes.push_back(Toolkit::Chooser::answer(i, antwoordFocus(i), imgAntwoord[size_t(i)]));
    keuzes.push_back(Toolkit::Chooser::control(cmdVolgende));
    keuzes.front().scanned = keuzes.back().scanned = true;
    strip->declareTo(*chooser, std::move(keuzes));
    chooser->addLayer(instellingen->cmdInstellen, instellingen->choices(),
                      [this] { instellingen->cmdInstellen->click(); });
    chooser->useGrid(2);
    chooser->setOpen([] { return AntwoordToegelaten; });
    chooser->pressFirst({cmdStarten, cmdVolgende});
    chooser->onHelp([this] { frmHelp::toggleBeside(this); });
    connect(chooser, &Toolkit::Chooser::chosen, this, [this](int i) {
        m_manier = chooser->choosingBySwitch() ? Resultaten::Manier::Schakelaar
                                               : Resultaten::Manier::Toetsen;
        antwoordGegeven(i);
    });
    // A click on an answer says whether a finger or the mouse gave it, before the answer counts.
    for (int i = 0; i < 4; ++i) {
        imgAntwoord[size_t(i)]->installEventFilter(this);
        antwoordFocus(i)->installEventFilter(this);
    }
    connect(chooser, &Toolkit::Chooser::pointedAt, this, [this](int i) { wijsAntwoordAan(i); });

    connect(cmdStarten, &QPushButton::clicked, this, &ExerciseScreen::cmdStarten_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &ExerciseScreen::cmdVolgende_Click);
    connect(tmrTijd, &Toolkit::Timer::tick, this, &ExerciseScreen::tmrTijd_Timer);
    connect(pointerRest, &Toolkit::PointerRest::rested, this, &ExerciseScreen::wijsAntwoordAan);
    connect(instellingen, &SettingsPanel::timeLimitClicked, this, &ExerciseScreen::TijdTonen);
    connect(instellingen, &SettingsPanel::closeClicked, this, &ExerciseScreen::cmdInstellen_Click);
    connect(strip, &ToolStrip::settingsClicked, this, &ExerciseScreen::imgInstellen_Click);
    connect(strip, &ToolStrip::helpClicked, this, &ExerciseScreen::imgHelp_Click);
    connect(strip, &ToolStrip::closeClicked, this, &ExerciseScreen::leave);
}

void ExerciseScreen::Load()
{
    guarded([this] {
        ogen->setUp();
        titel->setUp();
        Backdrop::setUpExercise(img01, img02);
        reeksInstellen();
    });
}

void ExerciseScreen::imgInstellen_Click()
{
    // The running question freezes: the countdown stops where it is and no answer counts.
    tmrTijd->setEnabled(false);
    instellingen->open();
    AntwoordToegelaten = false;
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    chooser->refresh();
}

void ExerciseScreen::cmdInstellen_Click()
{
    instellingen->close();
    // A changed setting always starts with a fresh series.
    Load();
}

void ExerciseScreen::imgHelp_Click()
{
    frmHelp::openNew(this);
}

void ExerciseScreen::reeksInstellen()
{
    antwoordenInstellen();
    imgControle->hide();
    // A series broken off is over as well: what was held in memory is tried again.
    if (!m_reeksId.isEmpty())
        Resultaten::reeksKlaar();
    m_reeksId = Resultaten::nieuweReeks();
    txtAantalOef = QStringLiteral("10");
    reeks.beginOpnieuw(txtAantalOef.toInt());
    lblMaxScore->setText(QString::number(reeks.aantalGemaakt()));
    lblScore->setText(QString::number(reeks.aantalGoed()));
    GoedGeluid = Geluid::LeesGeluid(QStringLiteral("goed.wav"));
    FoutGeluid = Geluid::LeesGeluid(QStringLiteral("fout.wav"));
    AntwoordToegelaten = false;
    VerbergVraag();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    cmdStarten->setEnabled(true);
    cmdStarten->show();
}

void ExerciseScreen::VerbergVraag()
{
    for (QWidget *w : std::initializer_list<QWidget *> {
                 imgControle, lblVraag1, lblVraag2, lblOplossing2, lbl1, lbl2, lblScore,
                 lblMaxScore, lblTijd3, lblTijd, lblTijd2, fraOgen})
        w->hide();
    for (Toolkit::Picture *antwoord : imgAntwoord) {
        antwoord->hide();
        antwoord->setEnabled(false);
    }
    verbergVraagVerder();
    chooser->refresh();
}

void ExerciseScreen::cmdStarten_Click()
{
    reeks.trekStap();
    guarded([this] { NieuweVraag(); });
}

void ExerciseScreen::cmdVolgende_Click()
{
    reeks.volgende();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    guarded([this] { NieuweVraag(); });
}

void ExerciseScreen::NieuweVraag()
{
    // The landscape comes back only with the next set-up, which reads it anew: no need to hold it.
    img01->hide();
    img01->clearPicture();
    img02->show();
    fraOgen->show();

    cmdStarten->setEnabled(false);
    cmdStarten->hide();

    lblVraag1->show();
    lblVraag2->show();
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
    for (Toolkit::Picture *antwoord : imgAntwoord) {
        antwoord->show();
        antwoord->setEnabled(true);
    }
    toonVraagVerder();

    imgControle->hide();
    lblOplossing2->hide();
    wisVorigAntwoord();

    TijdTonen();
    TijdInstellen();

    reeks.KiesRegel();
    LeesVraag();

    AntwoordToegelaten = true;
    Voorlezen::instance().bereidNamenVoor(teLezen(), Mappen::vragenMapVan(reeks.dataPad()));
    vraagGesteld();
    // A pointer left resting on an answer points at the new one there.
    pointerRest->restart();
    chooser->focusFirst();
    m_vraagKlok.start();
}

void ExerciseScreen::ControleerAntwoord()
{
    vraagAfgelopen(antwoordGoed() ? Afloop::Goed : Afloop::Fout);
}

void ExerciseScreen::tmrTijd_Timer()
{
    if (!AntwoordToegelaten)
        return;
    const Oefeningen::Aftelling::Stand stand = aftelling.tik();
    lblTijd2->setText(stand.woorden);
    lblTijd->setText(stand.getal);
    if (!stand.om)
        return;

    tmrTijd->setEnabled(false);
    vraagAfgelopen(Afloop::TijdOm);
}

// The end of a question, answered or timed out: no answer counts any more, the question is
// counted, and the sound, the mark, the score, the solution and what comes next follow.
void ExerciseScreen::vraagAfgelopen(Afloop afloop)
{
    AntwoordToegelaten = false;
    pointerRest->stop();
    // No name pointed at sounds over the right/wrong sound.
    Voorlezen::instance().zwijg();
    chooser->refresh();
    feedbackGuard->answered();
    const bool goed = afloop == Afloop::Goed;
    if (afloop == Afloop::TijdOm)
        reeks.tijdOm();
    else
        reeks.vraagAf(goed);
    bewaarResultaat(afloop);
    lblMaxScore->setText(QString::number(reeks.aantalGemaakt()));

    playSound(goed ? GoedGeluid : FoutGeluid);
    // A question whose time ran out has no clicked answer to mark.
    if (afloop != Afloop::TijdOm)
        markeerAntwoord(goed);
    feedbackGuard->shown();
    lblScore->setText(QString::number(reeks.aantalGoed()));
    imgControle->setPicture(goed ? imgGoed : imgFout);
    // Its name tells what its picture shows: how the answer was judged.
    imgControle->setAccessibleName(goed ? QStringLiteral("goed") : QStringLiteral("fout"));
    imgControle->show();
    lblOplossing2->show();
    toonOplossing();
    for (Toolkit::Picture *antwoord : imgAntwoord)
        antwoord->setEnabled(false);
    Voorlezen::instance().zegNaam(juisteNaam());
    VolgendeOfEinde();
}

void ExerciseScreen::VolgendeOfEinde()
{
    const QString PuntTekst = Oefeningen::puntTekst(lblScore->text());
    if (!reeks.klaar()) {
        cmdVolgende->setEnabled(true);
        cmdVolgende->show();
        return;
    }
    Resultaten::reeksKlaar();
    const QString tekst = Oefeningen::eindTekst(txtAantalOef, lblScore->text(), PuntTekst);
    // The box's last two sentences, the points and the question, after the last right name.
    const QStringList zinnen = tekst.split(QStringLiteral("\n\n"));
    for (const QString &zin : zinnen.mid(zinnen.size() - 2))
        Voorlezen::instance().zegNa(zin);
    if (Toolkit::askYesNo(this, tekst, QStringLiteral("EINDE !")))
        Load();
    else
        leave();
}

void ExerciseScreen::TijdTonen()
{
    const bool zichtbaar = instellingen->chkTijd->isChecked();
    lblTijd->setVisible(zichtbaar);
    lblTijd2->setVisible(zichtbaar);
    lblTijd3->setVisible(zichtbaar);
}

void ExerciseScreen::TijdInstellen()
{
    aftelling.instellen();
    lblTijd->setText(QString::number(aftelling.TijdOver));
    lblTijd2->setText(Oefeningen::Aftelling::woorden(aftelling.TijdOver));
    tmrTijd->setEnabled(instellingen->chkTijd->isChecked());
}

void ExerciseScreen::playSound(const QByteArray &sound)
{
    // Plays to its end before the mark and the score show.
    if (instellingen->chkGeluid->isChecked())
        Geluid::SpeelGeluid(sound);
}

QPixmap ExerciseScreen::vraagAfbeelding(const QString &pad, const QString &veld,
                                        const QWidget *doos) const
{
    // The same few fruit pictures come back question after question: kept once read at a box's
    // size, as long as the file stays the same.
    try {
        return Toolkit::keptPicture(pad, doos->size() * doos->devicePixelRatioF());
    } catch (const Toolkit::Error &) {
        // Whoever mends it looks in the question line that names the picture: say which.
        throw Toolkit::Error(reeks.dataPad(),
                             QStringLiteral("de afbeelding \"%1\" kan niet gelezen worden.")
                                     .arg(Oefeningen::citaat(veld)),
                             reeks.regelNr());
    }
}

template<class F>
void ExerciseScreen::guarded(F &&step)
{
    try {
        step();
    } catch (const Toolkit::Error &fout) {
        bestandsFout(fout);
    }
}

void ExerciseScreen::bestandsFout(const Toolkit::Error &fout)
{
    AntwoordToegelaten = false;
    tmrTijd->setEnabled(false);
    // Nothing of a half-read question stays behind the message.
    VerbergVraag();
    cmdStarten->hide();
    cmdVolgende->hide();
    Toolkit::reportError(fout, this);
    // Left once the handler that found the fault has returned.
    QMetaObject::invokeMethod(this, &ExerciseScreen::leave, Qt::QueuedConnection);
}

void ExerciseScreen::leave()
{
    if (m_hasLeft || isUnloaded())
        return;
    m_hasLeft = true;
    AntwoordToegelaten = false;
    Resultaten::reeksKlaar();
    Voorlezen::instance().zwijg();
    Q_EMIT leaving();
    frmHelp::closeAll();
    Unload();
    // The pictures kept for this screen's questions go with it: the menu shows none of them, and
    // a screen opened anew reads its first few again.
    Toolkit::dropKeptPictures();
}

bool ExerciseScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *muis = static_cast<const QMouseEvent *>(event);
        const bool vinger = muis->source() != Qt::MouseEventNotSynthesized
                            || muis->device()->type() == QInputDevice::DeviceType::TouchScreen;
        m_manier = vinger ? Resultaten::Manier::Aanraken : Resultaten::Manier::Muis;
    }
    return Toolkit::Screen::eventFilter(watched, event);
}

void ExerciseScreen::bewaarResultaat(Afloop afloop)
{
    if (!Resultaten::staatAan())
        return;
    Resultaten::Antwoord antwoord;
    antwoord.naam = Algemeen::SpelerNaam;
    antwoord.tijd = QDateTime::currentDateTime();
    antwoord.oefening = m_oefening;
    antwoord.vragenMap = Mappen::vragenMapVan(reeks.dataPad());
    antwoord.regel = reeks.regelNr();
    antwoord.afloop = afloop == Afloop::Goed   ? Resultaten::Afloop::Goed
                      : afloop == Afloop::Fout ? Resultaten::Afloop::Fout
                                               : Resultaten::Afloop::TijdOm;
    antwoord.ms = m_vraagKlok.isValid() ? int(m_vraagKlok.elapsed()) : 0;
    antwoord.manier = m_manier;
    antwoord.reeks = m_reeksId;
    antwoord.nummer = reeks.aantalGemaakt();
    vulResultaat(antwoord, afloop == Afloop::TijdOm);
    Resultaten::bewaar(std::move(antwoord));
}

QWidget *ExerciseScreen::antwoordFocus(int index) const
{
    return imgAntwoord[size_t(index)];
}
