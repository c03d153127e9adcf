#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QUndoStack;

namespace Media {
class Microfoon;
}

namespace Toolkit {
class Timer;
}

namespace Vragenmaker {

// The voice of the chosen question's name: spoken in at the microphone, played back, deleted, or
// taken from a sound file. One voice per name, in Stem/ below the set, shared by both exercises.
// Every change is a step on the undo stack.
class StemPaneel : public QWidget
{
    Q_OBJECT

public:
    StemPaneel(QUndoStack *stapel, QWidget *ouder = nullptr);
    ~StemPaneel() override;

    // The name whose voice the buttons handle, in the set at `map`; an empty name or map disables
    // them.
    void zetNaam(const QString &naam, const QString &map);
    // The file of the name's voice; empty without a name.
    QString pad() const;
    // A name was typed over: when `oud` has a voice and `nieuw` none, offers to take it along.
    // `oudBlijft`: another question still asks `oud`, so its voice is copied, not moved.
    void biedHernoemenAan(const QString &oud, const QString &nieuw, bool oudBlijft);

    // Looks every 50 ms at the level and at how much has come in, and ends a recording at
    // Microfoon::LangsteMs. Tests fire it.
    Toolkit::Timer *opnameKlok() const { return tmrOpname; }

Q_SIGNALS:
    // A voice came, changed or went: the lists mark which names have one.
    void stemmenGewijzigd();

private:
    void inspreken();
    void stopOpname();
    void kijkNaarOpname();
    void afspelen();
    void wissen();
    void kiesGeluid();
    void bewaar(const QByteArray &wav, const QString &tekst);
    void werkBij();

    QUndoStack *m_stapel;
    QString m_naam;
    QString m_map;
    std::unique_ptr<Media::Microfoon> m_microfoon;

    QLabel *lblStem;
    QPushButton *cmdInspreken;
    QPushButton *cmdAfspelen;
    QPushButton *cmdWissen;
    QPushButton *cmdGeluid;
    QProgressBar *prgNiveau;
    Toolkit::Timer *tmrOpname;
};

} // namespace Vragenmaker
