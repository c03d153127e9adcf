#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace Vragenmaker {

// Asks the name that goes with a new question's picture.
class NieuweVraagDialoog : public QDialog
{
    Q_OBJECT

public:
    NieuweVraagDialoog(const QString &bron, const QString &voorstel, QWidget *ouder = nullptr);
    QString naam() const;

private:
    QLineEdit *txtNaam;
    QPushButton *cmdToevoegen;
};

// A name guessed from a picture's file name: "rode_appel.jpg" gives "rode appel"; a camera's
// numbered name gives nothing.
QString naamUitBestand(const QString &bron);

} // namespace Vragenmaker
