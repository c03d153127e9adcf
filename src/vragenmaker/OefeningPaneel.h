#pragma once

#include <QRandomGenerator>
#include <QWidget>

class QLabel;
class QPushButton;
class QUndoStack;

namespace Vragenmaker {

class Lijst;
class StemPaneel;
class VraagBewerker;
class VragenModel;

// One exercise's page: the list of questions with the buttons that change it, the chosen
// question's fields, and what the set still lacks.
class OefeningPaneel : public QWidget
{
    Q_OBJECT

public:
    OefeningPaneel(VragenModel *model, QUndoStack *stapel, QWidget *ouder = nullptr);

    VragenModel *model() const { return m_model; }
    int huidigeRij() const;
    void kies(int rij);
    // Each picture with a name asked for it, as a new question at the end.
    void voegToe(const QStringList &bronnen);

Q_SIGNALS:
    void uitproberenGevraagd(int oefening);

private:
    void afbeeldingGevraagd(int rij, int slot, const QString &bron);
    void verplaats(int stap);
    void werkBij();

    VragenModel *m_model;
    QUndoStack *m_stapel;
    QRandomGenerator m_toeval;

    Lijst *lijst;
    VraagBewerker *bewerker;
    StemPaneel *stem;
    QPushButton *cmdToevoegen;
    QPushButton *cmdOmhoog;
    QPushButton *cmdOmlaag;
    QPushButton *cmdVerwijderen;
    QPushButton *cmdUitproberen;
    QLabel *lblAantal;
    QLabel *lblBestand;
};

} // namespace Vragenmaker
