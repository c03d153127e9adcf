#include "ExerciseScreen.h"

#include "exercises/logic/Vragenbestand.h"
#include "furniture/Backdrop.h"
#include "furniture/Eyes.h"
#include "furniture/TitleMarquee.h"
#include "furniture/ToolStrip.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Random.h"

#include <QCache>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPushButton>

using Oefeningen::AntwoordToegelaten;
using Toolkit::arial;
using Toolkit::Style;

namespace {

// Question pictures as read at a box's size, in KiB: the same few dozen fruit pictures come back
// question after question. The screens show the very pixmaps kept here, not copies of them.
QCache<QString, QPixmap> &bewaardeAfbeeldingen()
{
    static QCache<QString, QPixmap> bewaard(24 * 1024);
    return bewaard;
}

// Off unless asked for (QT_LOGGING_RULES="tumbelo.pictures.debug=true"): what the question
// picture cache holds, for the memory benchmarks.
Q_LOGGING_CATEGORY(lcPictures, "tumbelo.pictures", QtInfoMsg)

} // namespace

std::function<void()> ExerciseScreen::showMenu = [] {
    Toolkit::endProgram();
};

ExerciseScreen::ExerciseScreen(Toolkit::ScreenDesign design, int oefening)
    : Toolkit::Screen(std::move(design)), reeks(oefening)
{
    imgGoed = QPixmap(QStringLiteral(":/beeld/goed.png"));
    imgFout = QPixmap(QStringLiteral(":/beeld/fout.png"));
}

Style ExerciseScreen::knop(const QString &tekst)
{
    return Style().setText(tekst).setFont(arial(18)).face(0, 255, 0);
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

    fraOgen = place<QWidget>(QStringLiteral("fraOgen"), ogen, Style().face(224, 224, 224));
    this->ogen = new Eyes(*this, fraOgen);
    titel = new TitleMarquee(*this, design().caption);
    strip = new ToolStrip(*this, ToolStrip::Kind::Exercise);

    // The settings panel lies in front of everything else on the screen.
    const Style paneel = Style().setFont(arial(14.25)).colour(0, 0, 192).face(255, 255, 192);
    const Style vinkje = Style().setFont(arial(15.75, true)).colour(255, 0, 0).face(255, 255, 192);
    fraInstellen3 = place<QGroupBox>(QStringLiteral("fraInstellen3"), {240, 5040, 3615, 855},
                                     Style(paneel).setText(QStringLiteral("geluiden ?")).hidden());
    chkGeluid = place<QCheckBox>(QStringLiteral("chkGeluid"), {240, 480, 2535, 255},
                                 Style(vinkje).setText(QStringLiteral("aan / uit")), fraInstellen3);
    fraInstellen = place<QGroupBox>(
            QStringLiteral("fraInstellen"), {240, 5880, 3615, 1455},
            Style(paneel).setText(QStringLiteral("oplossen binnen de tijd ? ")).hidden());
    chkTijd = place<QCheckBox>(QStringLiteral("chkTijd"), {120, 360, 2415, 420},
                               Style(vinkje).setText(QStringLiteral("10 seconden")), fraInstellen);
    cmdInstellen = place<QPushButton>(
            QStringLiteral("cmdInstellen"), {1200, 840, 1095, 495},
            Style().setText(QStringLiteral("Sluiten")).setFont(arial(15.75)).face(0, 255, 0),
            fraInstellen);
    chkGeluid->setChecked(true);
    chkTijd->setChecked(true);

    // The work area's frame: white along the bottom, the menu colour along the right.
    Line1 = place<Toolkit::Line>(QStringLiteral("Line1"), {0, 8370, 12000, 30},
                                 Style().colour(255, 255, 255));
    Line2 = place<Toolkit::Line>(QStringLiteral("Line2"), {11970, 0, 30, 8400},
                                 Style().colour(240, 240, 240));

    connect(cmdStarten, &QPushButton::clicked, this, &ExerciseScreen::cmdStarten_Click);
    connect(cmdVolgende, &QPushButton::clicked, this, &ExerciseScreen::cmdVolgende_Click);
    connect(tmrTijd, &Toolkit::Timer::tick, this, &ExerciseScreen::tmrTijd_Timer);
    connect(chkTijd, &QCheckBox::clicked, this, &ExerciseScreen::TijdTonen);
    connect(cmdInstellen, &QPushButton::clicked, this, &ExerciseScreen::cmdInstellen_Click);
    connect(strip, &ToolStrip::settingsClicked, this, &ExerciseScreen::imgInstellen_Click);
    connect(strip, &ToolStrip::helpClicked, this, &ExerciseScreen::imgHelp_Click);
    connect(strip, &ToolStrip::closeClicked, this, &ExerciseScreen::leave);
}

void ExerciseScreen::Load()
{
    bewaakt([this] {
        OgenInstellen();
        TitelInstellen();
        AchtergrondInstellen();
        ReeksInstellen();
    });
}

void ExerciseScreen::OgenInstellen()
{
    ogen->setUp();
}

void ExerciseScreen::TitelInstellen()
{
    titel->setUp();
}

void ExerciseScreen::AchtergrondInstellen()
{
    Backdrop::setUpExercise(img01, img02);
}

void ExerciseScreen::imgInstellen_Click()
{
    // The running question freezes: the countdown stops where it is and no answer counts.
    tmrTijd->setEnabled(false);
    fraInstellen->show();
    fraInstellen3->show();
    fraInstellen->raise();
    fraInstellen3->raise();
    AntwoordToegelaten = false;
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
}

void ExerciseScreen::cmdInstellen_Click()
{
    fraInstellen->hide();
    fraInstellen3->hide();
    // A changed setting always starts with a fresh series.
    Load();
}

void ExerciseScreen::imgHelp_Click()
{
    frmHelp::openNew(this);
}

void ExerciseScreen::ReeksInstellen()
{
    antwoordenInstellen();
    imgControle->hide();
    reeks.beginOpnieuw();
    lblMaxScore->setText(QStringLiteral("0"));
    lblScore->setText(QStringLiteral("0"));
    txtAantalOef = QStringLiteral("10");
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
}

void ExerciseScreen::cmdStarten_Click()
{
    reeks.trekStap();
    bewaakt([this] { NieuweVraag(); });
}

void ExerciseScreen::cmdVolgende_Click()
{
    reeks.NaEersteVraag = true;
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    bewaakt([this] { NieuweVraag(); });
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
}

void ExerciseScreen::ControleerAntwoord()
{
    AntwoordToegelaten = false;
    ++reeks.AantalGemaakt;
    lblMaxScore->setText(QString::number(reeks.AantalGemaakt));

    const bool goed = antwoordGoed();
    speel(goed ? GoedGeluid : FoutGeluid);
    markeerAntwoord(goed);
    if (goed)
        ++reeks.AantalGoed;
    afronden(goed);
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
    AntwoordToegelaten = false;
    ++reeks.AantalGemaakt;
    lblMaxScore->setText(QString::number(reeks.AantalGemaakt));
    speel(FoutGeluid);
    afronden(false);
}

// The end of a question, answered or timed out: score, mark, solution, and what comes next.
void ExerciseScreen::afronden(bool goed)
{
    lblScore->setText(QString::number(reeks.AantalGoed));
    imgControle->setPicture(goed ? imgGoed : imgFout);
    // Its name tells what its picture shows: how the answer was judged.
    imgControle->setAccessibleName(goed ? QStringLiteral("goed") : QStringLiteral("fout"));
    imgControle->show();
    lblOplossing2->show();
    toonOplossing();
    for (Toolkit::Picture *antwoord : imgAntwoord)
        antwoord->setEnabled(false);
    VolgendeOfEinde();
}

void ExerciseScreen::VolgendeOfEinde()
{
    reeks.PuntTekst = Oefeningen::puntTekst(lblScore->text());
    if (txtAantalOef.toInt() > reeks.AantalGemaakt) {
        cmdVolgende->setEnabled(true);
        cmdVolgende->show();
        return;
    }
    const QString tekst = Oefeningen::eindTekst(txtAantalOef, lblScore->text(), reeks.PuntTekst);
    if (Toolkit::askYesNo(this, tekst, QStringLiteral("EINDE !")))
        Load();
    else
        leave();
}

void ExerciseScreen::TijdTonen()
{
    const bool zichtbaar = chkTijd->isChecked();
    lblTijd->setVisible(zichtbaar);
    lblTijd2->setVisible(zichtbaar);
    lblTijd3->setVisible(zichtbaar);
}

void ExerciseScreen::TijdInstellen()
{
    aftelling.instellen();
    lblTijd->setText(QString::number(aftelling.TijdOver));
    lblTijd2->setText(Oefeningen::Aftelling::woorden(aftelling.TijdOver));
    tmrTijd->setEnabled(chkTijd->isChecked());
}

void ExerciseScreen::speel(const QByteArray &geluid)
{
    // Plays to its end before the mark and the score show.
    if (chkGeluid->isChecked())
        Geluid::SpeelGeluid(geluid);
}

QPixmap ExerciseScreen::vraagAfbeelding(const QString &pad, const QString &veld,
                                        const QWidget *doos) const
{
    // The same few fruit pictures come back question after question: a picture read once at a
    // box's size is kept, as long as its file stays the same.
    const QSize maat = doos->size() * doos->devicePixelRatioF();
    const QFileInfo bestand(pad);
    const QString sleutel = QStringLiteral("vraag|%1|%2x%3|%4|%5")
                                    .arg(bestand.absoluteFilePath())
                                    .arg(maat.width())
                                    .arg(maat.height())
                                    .arg(bestand.lastModified().toMSecsSinceEpoch())
                                    .arg(bestand.size());
    if (const QPixmap *bewaard = bewaardeAfbeeldingen().object(sleutel)) {
        qCDebug(lcPictures, "kept: %s", qUtf8Printable(bestand.fileName()));
        return *bewaard;
    }

    QImageReader lezer(pad);
    // Read at the box's size, so that a large picture is not scaled again at every paint.
    const QSize eigen = lezer.size();
    const bool verkleinen = eigen.isValid() && !maat.isEmpty()
                            && (eigen.width() > maat.width() || eigen.height() > maat.height());
    // A JPEG decodes straight to a smaller size; other formats are scaled after decoding.
    if (verkleinen && lezer.supportsOption(QImageIOHandler::ScaledSize))
        lezer.setScaledSize(maat);
    QImage beeld = lezer.read();
    if (beeld.isNull()) {
        throw Toolkit::Error(reeks.DataPad,
                             QStringLiteral("de afbeelding \"%1\" kan niet gelezen worden.")
                                     .arg(Oefeningen::citaat(veld)),
                             reeks.RegelNr);
    }
    if (verkleinen && beeld.size() != maat) {
        // Smooth scaling is fastest on premultiplied pixels, which the screen wants anyway.
        beeld.convertTo(QImage::Format_ARGB32_Premultiplied);
        beeld = beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const int kiB = int(beeld.sizeInBytes() / 1024) + 1;
    const QPixmap afbeelding = QPixmap::fromImage(std::move(beeld));
    bewaardeAfbeeldingen().insert(sleutel, new QPixmap(afbeelding), kiB);
    qCDebug(lcPictures, "read: %s, %d KiB; %lld pictures, %lld KiB kept",
            qUtf8Printable(bestand.fileName()), kiB, qlonglong(bewaardeAfbeeldingen().count()),
            qlonglong(bewaardeAfbeeldingen().totalCost()));
    return afbeelding;
}

template<class F>
void ExerciseScreen::bewaakt(F &&stap)
{
    try {
        stap();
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
    if (m_verlaten || isUnloaded())
        return;
    m_verlaten = true;
    AntwoordToegelaten = false;
    if (showMenu)
        showMenu();
    frmHelp::closeAll();
    Unload();
    // The pictures kept for this screen's questions go with it: the menu shows none of them, and
    // a screen opened anew reads its first few again.
    bewaardeAfbeeldingen().clear();
}
