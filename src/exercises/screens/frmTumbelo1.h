#pragma once

#include "ExerciseScreen.h"

class SpeakerButton;

// Exercise 1, "Welk fruit is dit ?": a fruit's picture and four names on four buttons.
class frmTumbelo1 : public ExerciseScreen
{
    Q_OBJECT
public:
    frmTumbelo1();

    Toolkit::Picture *imgAfbeelding = nullptr;
    std::array<Toolkit::Label *, 4> lblAntwoord {};
    // Each says its name, shown while reading aloud is on.
    std::array<SpeakerButton *, 4> imgSpreek {};
    Toolkit::Label *lblOplossing = nullptr;

    // Hidden holders: the button faces in cyan, green and red, and the clicked button's index.
    QPixmap imgStart;
    QPixmap imgJuist;
    QPixmap imgFout2;
    QString txtKnop;

protected:
    void imgAntwoord_Click(int index);
    void lblAntwoord_Click(int index);

    void antwoordenInstellen() override;
    void verbergVraagVerder() override;
    void toonVraagVerder() override;
    void wisVorigAntwoord() override;
    void LeesVraag() override;
    bool antwoordGoed() const override;
    void markeerAntwoord(bool goed) override;
    void toonOplossing() override;
    void antwoordGegeven(int index) override;
    QWidget *antwoordFocus(int index) const override;
    QStringList teLezen() const override;
    QString juisteNaam() const override;
    void wijsAntwoordAan(int i) override;
    void vulResultaat(Resultaten::Antwoord &antwoord, bool tijdOm) const override;

private:
    QString m_afbeelding; // the question's picture file
};
