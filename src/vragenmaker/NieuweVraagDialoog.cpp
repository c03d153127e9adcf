/*
 * Asks for the name of a pictured fruit, starting from a proposal that the caller can derive from
 * the file name. The dialog only collects the name: the caller runs it, checks that it was
 * accepted and then reads naam(). The add button follows the same trimmed text that naam()
 * returns, so it is enabled only for a name that is not blank.
 */
#include "NieuweVraagDialoog.h"

#include "Miniaturen.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Vragenmaker {

QString naamUitBestand(const QString &bron)
{
    // Only the last suffix goes: "rode.appel.jpg" gives "rode.appel".
    QString naam = QFileInfo(bron).completeBaseName();
    naam.replace(QLatin1Char('_'), QLatin1Char(' '));
    naam.replace(QLatin1Char('-'), QLatin1Char(' '));
    naam.replace(QLatin1Char('|'), QLatin1Char(' '));
    naam = naam.simplified();
    // One digit anywhere is enough: "IMG_1234.jpg" becomes "IMG 1234" and then nothing.
    if (std::any_of(naam.begin(), naam.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    return naam;
}

NieuweVraagDialoog::NieuweVraagDialoog(const QString &bron, const QString &voorstel, QWidget *ouder)
    : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Nieuwe vraag"));
    auto *kolom = new QVBoxLayout(this);

    auto *afbeelding = new QLabel(this);
    afbeelding->setObjectName(QStringLiteral("afbNieuw"));
    afbeelding->setAlignment(Qt::AlignCenter);
    // The cache may go at the end of the constructor, since the label keeps its own pixmap.
    Miniaturen miniaturen;
    afbeelding->setPixmap(miniaturen.van(bron, 192));
    kolom->addWidget(afbeelding);

    auto *vraag = new QLabel(QStringLiteral("Hoe heet dit fruit?"), this);
    kolom->addWidget(vraag);
    txtNaam = new QLineEdit(voorstel, this);
    txtNaam->setObjectName(QStringLiteral("txtNaam"));
    // Refuses the bar and line breaks while typing or pasting.
    txtNaam->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[^|\\r\\n]*")), txtNaam));
    // Selected, so that typing replaces the proposal at once.
    txtNaam->selectAll();
    vraag->setBuddy(txtNaam);
    kolom->addWidget(txtNaam);

    auto *knoppen = new QDialogButtonBox(this);
    cmdToevoegen = knoppen->addButton(QStringLiteral("Toevoegen"), QDialogButtonBox::AcceptRole);
    cmdToevoegen->setObjectName(QStringLiteral("cmdToevoegen"));
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("cmdAnnuleren"));
    kolom->addWidget(knoppen);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const auto werkBij = [this] {
        cmdToevoegen->setEnabled(!naam().isEmpty());
    };
    connect(txtNaam, &QLineEdit::textChanged, this, werkBij);
    // The proposal was set before the connection existed, so the button's first state must be
    // worked out here.
    werkBij();
}

QString NieuweVraagDialoog::naam() const
{
    return txtNaam->text().trimmed();
}

} // namespace Vragenmaker
