/*
 * Shows a fruit's name with four pictures and hands the question, the choice and the solution to
 * the course run by the base class. Answers are compared as numbers in text form, "1" to "4": each
 * picture carries its own in a tag, LeesVraag stores the right one in txtAntwoord, and
 * antwoordGegeven copies the chosen one to txtOplossing before ControleerAntwoord is called. Array
 * positions run from 0 to 3, so a stored number is lowered by one wherever it picks a picture. The
 * name may be spoken at any time, since it is the question and not the answer.
 */
#include "frmTumbelo2.h"

#include "SpeakerButton.h"
#include "exercises/logic/Vragenbestand.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/core/Algemeen.h"

#include <QFileInfo>
#include <QPushButton>

using Algemeen::AntwoordToegelaten;
using Toolkit::arial;
using Toolkit::Label;
using Toolkit::Picture;
using Toolkit::Style;

frmTumbelo2::frmTumbelo2()
    : ExerciseScreen(
            {QStringLiteral("frmTumbelo2"), QStringLiteral("  TUMBELO  2"), QSize(12000, 8400)}, 2)
{
    img01 = place<Picture>(QStringLiteral("img01"), {0, 0, 12012, 8388}, Style().bordered());
    img02 = place<Picture>(QStringLiteral("img02"), {5880, 0, 6252, 6468}, Style().hidden());

    const Style vraag = Style().setFont(arial(18, true)).colour(0, 0, 128).sizedToText();
    const Style punten = Style().setFont(arial(27.75, true)).colour(0, 0, 255).hidden();

    lblVraag1 = place<Label>(QStringLiteral("lblVraag1"), {240, 120, 4530, 435},
                             Style(vraag).setText(QStringLiteral("Welke afbeelding hoort bij")));
    lblAntwoord = place<Label>(QStringLiteral("lblAntwoord"), {1200, 600, 2235, 435},
                               Style().setText(QStringLiteral("watermeloen"))
                                       .setFont(arial(18, true))
                                       .colour(192, 0, 0)
                                       .centred()
                                       .hidden());
    // Beside the name, for a finger: the name itself says it too, when clicked.
    imgSpreek = place<SpeakerButton>(QStringLiteral("imgSpreek"), {3480, 630, 315, 315},
                                     Style().withPicture(SpeakerButton::picture).hand());
    imgSpreek->setAccessibleName(QStringLiteral("zeg de naam"));
    imgSpreek->speak(lblAntwoord);
    lblVraag2 = place<Label>(QStringLiteral("lblVraag2"), {240, 1080, 4815, 435},
                             Style(vraag).setText(QStringLiteral("Klik op de juiste afbeelding.")));

    // Left, top, width and height. The first picture ends at 240 + 2655 = 2895 and its neighbour
    // starts at 3000; downwards the first ends at 4125 and the next starts at 4200.
    const QRect afbeeldingen[4] = {{240, 1560, 2655, 2565},
                                   {3000, 1560, 2655, 2565},
                                   {240, 4200, 2655, 2565},
                                   {3000, 4200, 2655, 2565}};
    for (int i = 0; i < 4; ++i) {
        // The tag is the answer's number, one higher than its index: imgAntwoord[0] carries "1".
        // antwoordGegeven reads it back, so it has to match the numbering of txtAntwoord.
        imgAntwoord[i] = place<Picture>(QStringLiteral("imgAntwoord_%1").arg(i), afbeeldingen[i],
                                        Style().bordered().hand().withTag(QString::number(i + 1)));
        // Neutral names: the picture's file would give the answer away.
        imgAntwoord[i]->setAccessibleName(QStringLiteral("afbeelding %1").arg(i + 1));
    }

    cmdStarten = place<QPushButton>(QStringLiteral("cmdStarten"), {3960, 840, 1815, 735},
                                    buttonStyle(QStringLiteral("Starten")));
    // Stands over the inner corners of the four pictures.
    cmdVolgende = place<QPushButton>(QStringLiteral("cmdVolgende"), {2040, 3840, 1815, 735},
                                     buttonStyle(QStringLiteral("Volgende")));

    lblOplossing2 = place<Label>(QStringLiteral("lblOplossing2"), {8520, 6600, 3495, 495},
                                 Style().setText(QStringLiteral("Het juiste antwoord is :"))
                                         .setFont(arial(15.75, true))
                                         .colour(0, 0, 128));
    imgOplossing = place<Picture>(QStringLiteral("imgOplossing"), {9720, 7080, 1095, 1125},
                                  Style().bordered());
    imgOplossing->setAccessibleName(QStringLiteral("afbeelding"));
    lbl1 = place<Label>(QStringLiteral("lbl1"), {6480, 7200, 2295, 375},
                        Style().setText(QStringLiteral("JE SCORE IS"))
                                .setFont(arial(15.75, true))
                                .colour(0, 0, 255)
                                .centred()
                                .hidden());
    lblScore = place<Label>(QStringLiteral("lblScore"), {6600, 7560, 615, 615},
                            Style(punten).setText(QStringLiteral("0")).right());
    lbl2 = place<Label>(QStringLiteral("lbl2"), {7200, 7560, 975, 615},
                        Style().setText(QStringLiteral("op"))
                                .setFont(arial(24, true))
                                .colour(255, 0, 0)
                                .centred()
                                .hidden());
    lblMaxScore = place<Label>(QStringLiteral("lblMaxScore"), {8160, 7560, 735, 615},
                               Style(punten).setText(QStringLiteral("0")));
    imgControle = place<Picture>(QStringLiteral("imgControle"), {5640, 7560, 615, 615},
                                 Style().hidden());

    // The eyes are shown whole, at exercise 1's size.
    placeShared({5880, 120, 1455, 735});

    for (int i = 0; i < 4; ++i)
        connect(imgAntwoord[i], &Picture::clicked, this, [this, i] { imgAntwoord_Click(i); });
    // The name has its own handler, apart from the answers: a click on it speaks and does not
    // reach antwoordGegeven.
    connect(lblAntwoord, &Label::clicked, this, &frmTumbelo2::lblAntwoord_Click);
}

void frmTumbelo2::antwoordenInstellen()
{
    for (Picture *antwoord : imgAntwoord)
        antwoord->setCursor(Toolkit::handCursor());
}

void frmTumbelo2::verbergVraagVerder()
{
    lblAntwoord->hide();
    imgOplossing->hide();
    // Cleared too, so that the idle screen keeps no solution from the last question.
    imgOplossing->clearPicture();
}

void frmTumbelo2::toonVraagVerder()
{
    // The pictures need no enabling here: a click on one is held back by the AntwoordToegelaten
    // test in antwoordGegeven.
    lblAntwoord->show();
}

void frmTumbelo2::wisVorigAntwoord()
{
    // It has to be out of sight while a question stands, because LeesVraag already puts the right
    // picture in it.
    imgOplossing->hide();
    // An empty choice equals none of "1" to "4", so without an answer antwoordGoed gives false and
    // vulResultaat finds no chosen picture.
    txtOplossing.clear();
}

void frmTumbelo2::LeesVraag()
{
    // Everything is read and checked before the screen changes.
    const Oefeningen::Vraag2 vraag = Oefeningen::leesVraag2(reeks.dataPad(), reeks.regelNr());
    // Collected here first: if the third picture cannot be read, the error leaves before the first
    // two have replaced anything on the screen.
    std::array<QPixmap, 4> afbeeldingen;
    for (int i = 0; i < 4; ++i) {
        afbeeldingen[i]
                = vraagAfbeelding(vraag.afbeeldingen[i], vraag.veldAfbeeldingen[i], imgAntwoord[i]);
    }

    lblAntwoord->setText(vraag.naam);
    txtAntwoord = vraag.antwoord;
    // The paths stay behind for vulResultaat, which records files and takes a wrong choice's name
    // from them.
    m_afbeeldingen = vraag.afbeeldingen;
    for (int i = 0; i < 4; ++i)
        imgAntwoord[i]->setPicture(afbeeldingen[i]);
    // The right picture once more, small; already read, so it is not read twice.
    imgOplossing->setPicture(afbeeldingen[txtAntwoord.toInt() - 1]);
}

void frmTumbelo2::imgAntwoord_Click(int index)
{
    antwoordGegeven(index);
}

// A click on a picture and the picture's key count alike.
void frmTumbelo2::antwoordGegeven(int index)
{
    if (!AntwoordToegelaten)
        return;
    // Must be stored before ControleerAntwoord, since antwoordGoed compares it with txtAntwoord.
    txtOplossing = imgAntwoord[index]->property("Tag").toString();
    ControleerAntwoord();
}

bool frmTumbelo2::antwoordGoed() const
{
    return txtOplossing == txtAntwoord;
}

void frmTumbelo2::toonOplossing()
{
    imgOplossing->show();
}

void frmTumbelo2::lblAntwoord_Click()
{
    Media::Voorlezen::instance().zegNaam(lblAntwoord->text());
}

QStringList frmTumbelo2::teLezen() const
{
    return {lblAntwoord->text()};
}

void frmTumbelo2::vraagGesteld()
{
    // Spoken as soon as the question is up, which exercise 1 does not do: there the name is the
    // answer.
    Media::Voorlezen::instance().zegNaam(lblAntwoord->text());
}

QString frmTumbelo2::juisteNaam() const
{
    return lblAntwoord->text();
}

void frmTumbelo2::wijsAntwoordAan(int i)
{
    static const char *const nummers[] = {"een", "twee", "drie", "vier"};
    // Speaks only when a switch is set. The words follow the position on the screen, so index 2
    // says "drie", whichever fruit is shown there.
    if (Algemeen::Schakelspel.schakelaar != Instellingen::Schakelaar::Geen && i >= 0 && i < 4)
        Media::Voorlezen::instance().zeg(QString::fromLatin1(nummers[i]));
}

void frmTumbelo2::vulResultaat(Resultaten::Antwoord &antwoord, bool tijdOm) const
{
    antwoord.gevraagd = lblAntwoord->text();
    // With txtAntwoord "2" and txtOplossing "4", juist is 1 and gekozen is 3: the second file is
    // recorded as asked, the fourth as chosen. An empty txtOplossing converts to 0 and gives -1,
    // which the range test below turns away like a time-out.
    const int juist = txtAntwoord.toInt() - 1;
    if (juist >= 0 && juist < 4)
        antwoord.plaatjeGevraagd = m_afbeeldingen[size_t(juist)];
    const int gekozen = txtOplossing.toInt() - 1;
    if (tijdOm || gekozen < 0 || gekozen >= 4)
        return;
    antwoord.plaatjeGekozen = m_afbeeldingen[size_t(gekozen)];
    // A picture has no name of its own: the right one is the name asked, another is known by its
    // file's name (a set names its fruit pictures after the fruit).
    antwoord.gekozen = gekozen == juist ? antwoord.gevraagd
                                        : QFileInfo(antwoord.plaatjeGekozen).completeBaseName();
}
