#pragma once

#include "ExerciseScreen.h"

class SpeakerButton;

// Exercise 2, "Welke afbeelding hoort bij": a fruit's name and four pictures.
class frmTumbelo2 : public ExerciseScreen
{
    Q_OBJECT
public:
    frmTumbelo2();

    Toolkit::Label *lblAntwoord = nullptr;
    // Says the name, shown while reading aloud is on.
    SpeakerButton *imgSpreek = nullptr;
    Toolkit::Picture *imgOplossing = nullptr;

    // Hidden holder: the number of the right picture, "1" to "4".
    QString txtAntwoord;

protected:
    void imgAntwoord_Click(int index);
    // Speaks the name again; it is no answer.
    void lblAntwoord_Click();

    void antwoordenInstellen() override;
    void verbergVraagVerder() override;
    void toonVraagVerder() override;
    void wisVorigAntwoord() override;
    void LeesVraag() override;
    bool antwoordGoed() const override;
    void toonOplossing() override;
    void antwoordGegeven(int index) override;
    QStringList teLezen() const override;
    void vraagGesteld() override;
    QString juisteNaam() const override;
    // Silent for keys, since naming a picture would give the answer away; a switch's ring says
    // the picture's number, so that a child who cannot see the ring well hears where it is.
    void wijsAntwoordAan(int i) override;
    void vulResultaat(Resultaten::Antwoord &antwoord, bool tijdOm) const override;

private:
    std::array<QString, 4> m_afbeeldingen; // the four picture files
};
