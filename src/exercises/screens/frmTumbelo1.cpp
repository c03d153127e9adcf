/*
 * Shows a fruit's picture with four named buttons and hands the question, the choice and the
 * solution to the course run by the base class. LeesVraag fills the labels, and from then on those
 * labels are the question's data: judging, speaking and the stored result read their texts back,
 * so they need LeesVraag to have run first. A click on a button or on its name, or a key, ends in
 * antwoordGegeven, which stores the choice in txtOplossing and txtKnop and then calls
 * ControleerAntwoord. The shared flag AntwoordToegelaten decides whether a choice counts and
 * whether pointing at a name speaks it.
 */
#include "frmTumbelo1.h"

#include "SpeakerButton.h"
#include "exercises/logic/Vragenbestand.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/PointerRest.h"
#include "toolkit/core/Algemeen.h"

#include <QPushButton>

using Algemeen::AntwoordToegelaten;
using Toolkit::arial;
using Toolkit::Label;
using Toolkit::Picture;
using Toolkit::Style;

frmTumbelo1::frmTumbelo1()
    : ExerciseScreen(
            {QStringLiteral("frmTumbelo1"), QStringLiteral("  TUMBELO  1"), QSize(12000, 8400)}, 1)
{
    // Held for the life of the screen, so that changing a button's face during play only swaps
    // pixmaps and loads nothing.
    imgStart = QPixmap(QStringLiteral(":/beeld/knop_cyaan.png"));
    imgJuist = QPixmap(QStringLiteral(":/beeld/knop_groen.png"));
    imgFout2 = QPixmap(QStringLiteral(":/beeld/knop_rood.png"));

    img01 = place<Picture>(QStringLiteral("img01"), {0, 0, 12015, 8385}, Style().bordered());
    img02 = place<Picture>(QStringLiteral("img02"), {5880, 0, 6255, 6465}, Style().hidden());

    // Shared base styles. A label that adds its own text does so on a copy, as in Style(vraag),
    // and the base stays unchanged for the next one.
    const Style vraag = Style().setFont(arial(18, true)).colour(0, 0, 128).sizedToText();
    const Style antwoord
            = Style().setFont(arial(18, true)).colour(0, 0, 128).centred().hidden().disabled();
    const Style punten = Style().setFont(arial(27.75, true)).colour(0, 0, 255).hidden();

    lblVraag1 = place<Label>(QStringLiteral("lblVraag1"), {240, 120, 2940, 435},
                             Style(vraag).setText(QStringLiteral("Welk fruit is dit ?")));
    imgAfbeelding = place<Picture>(QStringLiteral("imgAfbeelding"), {240, 600, 3735, 3585});
    imgAfbeelding->setAccessibleName(QStringLiteral("fruit"));
    lblVraag2 = place<Label>(QStringLiteral("lblVraag2"), {240, 4440, 3870, 435},
                             Style(vraag).setText(QStringLiteral("Klik op de juiste knop.")));

    // Left, top, width and height. The first button runs from 240 to 3255 across; its name ends at
    // 2835 and its speaker covers 2880 to 3195, so the speaker lies on the button but clear of the
    // name. Moving a button means moving all three.
    const QRect knoppen[4] = {{240, 5040, 3015, 765},
                              {3480, 5040, 3015, 765},
                              {240, 6000, 3015, 765},
                              {3480, 6000, 3015, 765}};
    // The names lie on their buttons.
    const QRect namen[4] = {{600, 5160, 2235, 435},
                            {3840, 5160, 2235, 435},
                            {600, 6120, 2235, 435},
                            {3840, 6120, 2235, 435}};
    // Starting texts only; LeesVraag replaces them with the names of the question.
    const QString teksten[4] = {QStringLiteral("watermeloen"), QStringLiteral("sinaasappel"),
                                QStringLiteral("watermeloen"), QStringLiteral("watermeloen")};
    for (int i = 0; i < 4; ++i) {
        imgAntwoord[i] = place<Picture>(
                QStringLiteral("imgAntwoord_%1").arg(i), knoppen[i],
                Style().withPicture(QStringLiteral(":/beeld/knop_cyaan.png")).hand());
        imgAntwoord[i]->setAccessibleName(QStringLiteral("afbeelding %1").arg(i + 1));
    }
    // A second loop, after the buttons: in Qt a later sibling lies above an earlier one, and the
    // names have to stay readable on top of the button pictures.
    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i] = place<Label>(QStringLiteral("lblAntwoord_%1").arg(i), namen[i],
                                      Style(antwoord).setText(teksten[i]).hand());
    }
    // At the end of each button, clear of its name: a finger taps it to hear the name.
    const QRect sprekers[4] = {{2880, 5220, 315, 315},
                               {6120, 5220, 315, 315},
                               {2880, 6180, 315, 315},
                               {6120, 6180, 315, 315}};
    for (int i = 0; i < 4; ++i) {
        imgSpreek[i] = place<SpeakerButton>(QStringLiteral("imgSpreek_%1").arg(i), sprekers[i],
                                            Style().withPicture(SpeakerButton::picture).hand());
        imgSpreek[i]->setAccessibleName(QStringLiteral("zeg de naam %1").arg(i + 1));
        // Told once is enough: the speaker reads the label's text at the moment of the click, so
        // it follows each new question.
        imgSpreek[i]->speak(lblAntwoord[i]);
    }

    cmdStarten = place<QPushButton>(QStringLiteral("cmdStarten"), {3960, 840, 1815, 735},
                                    buttonStyle(QStringLiteral("Starten")));
    cmdVolgende = place<QPushButton>(QStringLiteral("cmdVolgende"), {3960, 2880, 1815, 735},
                                     buttonStyle(QStringLiteral("Volgende")));

    lblOplossing2 = place<Label>(QStringLiteral("lblOplossing2"), {7680, 6240, 3495, 495},
                                 Style().setText(QStringLiteral("Het juiste antwoord is :"))
                                         .setFont(arial(15.75, true))
                                         .colour(0, 0, 128));
    lblOplossing = place<Label>(QStringLiteral("lblOplossing"), {8400, 6720, 1920, 360},
                                Style().setText(QStringLiteral("watermeloen"))
                                        .setFont(arial(15.75, true))
                                        .colour(192, 0, 0)
                                        .centred()
                                        .sizedToText()
                                        .hidden());
    lbl1 = place<Label>(QStringLiteral("lbl1"), {8160, 7200, 2295, 375},
                        Style().setText(QStringLiteral("JE SCORE IS"))
                                .setFont(arial(15.75, true))
                                .colour(0, 0, 255)
                                .centred()
                                .hidden());
    lblScore = place<Label>(QStringLiteral("lblScore"), {8280, 7560, 615, 615},
                            Style(punten).setText(QStringLiteral("0")).right());
    lbl2 = place<Label>(QStringLiteral("lbl2"), {8880, 7560, 975, 615},
                        Style().setText(QStringLiteral("op"))
                                .setFont(arial(24, true))
                                .colour(255, 0, 0)
                                .centred()
                                .hidden());
    lblMaxScore = place<Label>(QStringLiteral("lblMaxScore"), {9840, 7560, 735, 615},
                               Style(punten).setText(QStringLiteral("0")));
    imgControle = place<Picture>(QStringLiteral("imgControle"), {7320, 7560, 615, 615},
                                 Style().hidden());

    // Comes after the question's own controls, because what it places belongs in front of them.
    // The rectangle is that of the eyes.
    placeShared({4200, 3960, 1455, 735});

    for (int i = 0; i < 4; ++i) {
        connect(imgAntwoord[i], &Picture::clicked, this, [this, i] { imgAntwoord_Click(i); });
        connect(lblAntwoord[i], &Label::clicked, this, [this, i] { lblAntwoord_Click(i); });
        // The child points at a name to hear it, and clicks to answer.
        pointerRest->watch(imgAntwoord[i], i);
        pointerRest->watch(lblAntwoord[i], i);
        // The speaker covers part of its button, so it is watched under the same index; otherwise
        // a pointer resting there would not count as pointing at the answer.
        pointerRest->watch(imgSpreek[i], i);
    }
}

void frmTumbelo1::antwoordenInstellen()
{
    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i]->setCursor(Toolkit::handCursor());
        imgAntwoord[i]->setCursor(Toolkit::handCursor());
        imgAntwoord[i]->setPicture(imgStart);
    }
}

void frmTumbelo1::verbergVraagVerder()
{
    imgAfbeelding->hide();
    lblOplossing->hide();
    // Emptied as well as hidden, because teLezen, juisteNaam and antwoordGoed read this text
    // whether or not the label shows.
    lblOplossing->setText(QString());
    for (Label *antwoord : lblAntwoord) {
        antwoord->hide();
        antwoord->setEnabled(false);
    }
}

void frmTumbelo1::toonVraagVerder()
{
    imgAfbeelding->show();
    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i]->show();
        lblAntwoord[i]->setEnabled(true);
        // Takes away the green or red that markeerAntwoord gave the button chosen last.
        imgAntwoord[i]->setPicture(imgStart);
    }
}

void frmTumbelo1::wisVorigAntwoord()
{
    lblOplossing->hide();
    // txtOplossing is left alone here and can still hold the name chosen at an earlier question.
    // An answer overwrites it before it is judged, and vulResultaat passes over it when the time
    // ran out.
    txtKnop.clear();
}

void frmTumbelo1::LeesVraag()
{
    // Everything is read and checked before the screen changes.
    const Oefeningen::Vraag1 vraag = Oefeningen::leesVraag1(reeks.dataPad(), reeks.regelNr());
    // Read at the size of imgAfbeelding. A picture that cannot be read throws here, while the
    // labels still hold the previous question in full.
    QPixmap afbeelding = vraagAfbeelding(vraag.afbeelding, vraag.veldAfbeelding, imgAfbeelding);

    lblOplossing->setText(vraag.oplossing);
    // Hidden until the question is over; nothing may read the answer out before then.
    lblOplossing->setAccessibleName(QString());
    for (int i = 0; i < 4; ++i)
        lblAntwoord[i]->setText(vraag.antwoorden[i]);
    imgAfbeelding->setPicture(afbeelding);
    // The path is kept beside the pixmap because vulResultaat stores the file, not the image.
    m_afbeelding = vraag.afbeelding;
}

void frmTumbelo1::imgAntwoord_Click(int index)
{
    antwoordGegeven(index);
}

void frmTumbelo1::lblAntwoord_Click(int index)
{
    antwoordGegeven(index);
}

// The text and the button around it count alike, and so does the answer's key.
void frmTumbelo1::antwoordGegeven(int index)
{
    if (!AntwoordToegelaten)
        return;
    // Both holders must be set before ControleerAntwoord: antwoordGoed compares the name,
    // markeerAntwoord needs the index. A click on the third button stores its text and "2".
    txtOplossing = lblAntwoord[index]->text();
    txtKnop = QString::number(index);
    ControleerAntwoord();
}

// The name takes the focus, so that a screen reader reads the answer itself.
QWidget *frmTumbelo1::antwoordFocus(int index) const
{
    return lblAntwoord[index];
}

bool frmTumbelo1::antwoordGoed() const
{
    // Judged by the name, not by the position: if two buttons carried the right name, either would
    // be right. The texts must match exactly, capitals and spaces included.
    return txtOplossing == lblOplossing->text();
}

void frmTumbelo1::markeerAntwoord(bool goed)
{
    const int knop = txtKnop.toInt();
    // Just the chosen button changes its face, "2" giving imgAntwoord[2]. After a wrong choice the
    // right button stays cyan, and lblOplossing tells the answer.
    if (knop >= 0 && knop < 4)
        imgAntwoord[knop]->setPicture(goed ? imgJuist : imgFout2);
}

void frmTumbelo1::toonOplossing()
{
    // Gives back the name that LeesVraag withheld from screen readers, before the label appears.
    lblOplossing->setAccessibleName(lblOplossing->text());
    lblOplossing->show();
}

QStringList frmTumbelo1::teLezen() const
{
    QStringList namen;
    for (const Label *antwoord : lblAntwoord)
        namen << antwoord->text();
    // The solution is added to the four names, so it stands in the list twice when a button
    // carries it too. All five come from the labels and are thus those of the question LeesVraag
    // read last.
    return namen << lblOplossing->text();
}

QString frmTumbelo1::juisteNaam() const
{
    return lblOplossing->text();
}

void frmTumbelo1::wijsAntwoordAan(int i)
{
    // Once answered, the right name is spoken and nothing may talk over it.
    if (AntwoordToegelaten && i >= 0 && i < 4)
        Media::Voorlezen::instance().zegNaam(lblAntwoord[i]->text());
}

void frmTumbelo1::vulResultaat(Resultaten::Antwoord &antwoord, bool tijdOm) const
{
    antwoord.gevraagd = lblOplossing->text();
    antwoord.plaatjeGevraagd = m_afbeelding;
    // A name chosen has no picture of its own here.
    if (!tijdOm)
        antwoord.gekozen = txtOplossing;
}
