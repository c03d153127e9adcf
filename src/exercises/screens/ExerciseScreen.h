#pragma once

#include "exercises/logic/Reeks.h"
#include "results/Resultaten.h"
#include "toolkit/Screen.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPixmap>

#include <array>

class Eyes;
class QPushButton;
class SettingsPanel;
class TitleMarquee;
class ToolStrip;

namespace Toolkit {
class Chooser;
class Error;
class FeedbackGuard;
class Label;
class Line;
class Picture;
class PointerRest;
class Timer;
} // namespace Toolkit

// What both exercise screens share: the course of a series of ten questions (set-up, question,
// judging, score, countdown, end message); the answers it declares for choosing by keys, and the
// guard that keeps input from skipping an answer's feedback; what is read aloud
// and when; the picture and file faults that end a series; the furniture around the questions;
// and the way back to the menu. Each exercise adds its question area and the steps in which it
// differs.
class ExerciseScreen : public Toolkit::Screen
{
    Q_OBJECT
public:
    ~ExerciseScreen() override;

    // The controls of the course.
    QPushButton *cmdStarten = nullptr;
    QPushButton *cmdVolgende = nullptr;
    Toolkit::Label *lblVraag1 = nullptr;
    Toolkit::Label *lblVraag2 = nullptr;
    std::array<Toolkit::Picture *, 4> imgAntwoord {};
    Toolkit::Label *lblOplossing2 = nullptr;
    Toolkit::Label *lbl1 = nullptr;
    Toolkit::Label *lblScore = nullptr;
    Toolkit::Label *lbl2 = nullptr;
    Toolkit::Label *lblMaxScore = nullptr;
    Toolkit::Picture *imgControle = nullptr;
    Toolkit::Label *lblTijd3 = nullptr;
    Toolkit::Label *lblTijd = nullptr;
    Toolkit::Label *lblTijd2 = nullptr;
    Toolkit::Timer *tmrTijd = nullptr;
    // How long the pointer rests on an answer before it points at it.
    Toolkit::Timer *tmrWijzen = nullptr;

    // Backdrop, fruit picture and the eyes' frame.
    Toolkit::Picture *img01 = nullptr;
    Toolkit::Picture *img02 = nullptr;
    QWidget *fraOgen = nullptr;

    // The settings panel with the two flags of a series, chkTijd and chkGeluid.
    SettingsPanel *instellingen = nullptr;

    Toolkit::Line *Line1 = nullptr;
    Toolkit::Line *Line2 = nullptr;

    // Refuses input that would skip an answer's feedback: presses on "Volgende", and keys.
    Toolkit::FeedbackGuard *feedbackGuard = nullptr;

    // The four answers chosen by keys: 1 to 4, the arrows, Enter; and F1 for help.
    Toolkit::Chooser *chooser = nullptr;

    // The furniture around the questions.
    ToolStrip *strip = nullptr;
    Eyes *ogen = nullptr;
    TitleMarquee *titel = nullptr;

    // Hidden holders.
    QString txtAantalOef = QStringLiteral("10");
    QString txtOplossing;
    QPixmap imgGoed;
    QPixmap imgFout;

Q_SIGNALS:
    // The child leaves this exercise: the close icon, No at the end of a series, a fault in a
    // file. Whoever opened it comes back in front before the screen is unloaded.
    void leaving();

protected:
    ExerciseScreen(Toolkit::ScreenDesign design, int oefening);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The set-up: the eyes, the title, the backdrop, then the series. A fault in a file is
    // reported and the screen left.
    void Load() override;
    void closeRequested() override { leave(); }

    // The course of a series.
    void VerbergVraag();
    void NieuweVraag();
    void ControleerAntwoord();
    void VolgendeOfEinde();
    void TijdTonen();
    void TijdInstellen();

    void cmdStarten_Click();
    void cmdVolgende_Click();
    void tmrTijd_Timer();

    // Back to the menu, every help window closed and this screen unloaded (No at the end of a
    // series, a bad file, the close icon).
    void leave();

    // The settings panel and the help icon.
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgHelp_Click();

    // The series on this screen, its countdown and its two sounds.
    Oefeningen::Reeks reeks;
    Oefeningen::Aftelling aftelling;
    QByteArray GoedGeluid;
    QByteArray FoutGeluid;

    // The series' part of the set-up.
    void reeksInstellen();

    // Where the exercises differ.
    virtual void antwoordenInstellen() = 0; // hand pointer (and button faces) at set-up
    virtual void verbergVraagVerder() = 0; // the exercise's own part of the idle look
    virtual void toonVraagVerder() = 0; // the question's controls shown, answers enabled
    virtual void wisVorigAntwoord() = 0; // the last solution hidden, the stored answer emptied
    virtual void LeesVraag() = 0; // reads the series' current line and puts it on the screen
    virtual void antwoordGegeven(int index) = 0; // by a click or a key; ignored unless allowed
    virtual bool antwoordGoed() const = 0;
    virtual void markeerAntwoord(bool goed) { Q_UNUSED(goed); }
    virtual void toonOplossing() = 0;
    // What holds the keyboard focus for answer `index`, in reading order; a screen reader reads
    // its name when the focus comes there.
    virtual QWidget *antwoordFocus(int index) const;

    // Reading aloud.
    // What this question may speak, synthesised as it is put up so that it sounds at once.
    virtual QStringList teLezen() const = 0;
    // The question is up.
    virtual void vraagGesteld() { }
    // Spoken once the solution shows.
    virtual QString juisteNaam() const = 0;

    // What the question asked and what was chosen, for the child's results: the fruit asked, the
    // answer chosen (none when the time ran out) and their pictures where the exercise has them.
    virtual void vulResultaat(Resultaten::Antwoord &antwoord, bool tijdOm) const = 0;

    // The child points at answer `i` (0 to 3): the pointer rested on it, or an arrow key moved
    // the focus there; focus the program puts on the first answer itself never does. Exercise 1
    // says the answer's name; exercise 2 stays silent, since naming its pictures would give the
    // answer away.
    virtual void wijsAntwoordAan(int i) { Q_UNUSED(i); }
    // Tells when the pointer rests on an answer: each exercise says which controls stand for one.
    Toolkit::PointerRest *pointerRest = nullptr;

    // Places what both designs share in front of the question area: the countdown labels, the
    // eyes, the tool strip, the settings panel and the frame lines; and connects the handlers.
    void placeShared(const Toolkit::TwipsRect &ogen);

    // A picture named by the current question line, read at the size it is shown at. One that
    // cannot be read throws an error naming the question file and line.
    QPixmap vraagAfbeelding(const QString &pad, const QString &veld, const QWidget *doos) const;

    static Toolkit::Style buttonStyle(const QString &text);

private:
    enum class Afloop { Goed, Fout, TijdOm };
    void vraagAfgelopen(Afloop afloop);
    void playSound(const QByteArray &sound);
    void bestandsFout(const Toolkit::Error &fout);
    template<class F>
    void guarded(F &&step);

    // The child's results: how the answer came, since when the question stands, and the series.
    void bewaarResultaat(Afloop afloop);
    Resultaten::Manier m_manier = Resultaten::Manier::Muis;
    QElapsedTimer m_vraagKlok;
    QString m_reeksId;
    int m_oefening;

    bool m_hasLeft = false;
};
