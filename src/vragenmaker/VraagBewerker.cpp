/*
 * Runs the form on which one question is edited: its name, its four answers and which of them is
 * right. The form never writes to the model itself. An edit goes through wijzig(), which works out
 * the new fields from the model's line and emits gewijzigd; when dataChanged then covers the shown
 * row, toon() fills the widgets again from the model. Three members tie this together: m_rij is
 * the shown row or -1, m_plaats the marked answer, and m_bezig blocks edits while the form fills
 * its own widgets.
 */
#include "VraagBewerker.h"

#include "Miniaturen.h"
#include "Plaatje.h"
#include "VragenModel.h"
#include "vragenmaker/logic/Set.h"
#include "vragenmaker/logic/Vraag.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

#include <utility>

namespace Vragenmaker {

namespace {

// Each size is used both for the Plaatje and for the miniature asked for it, so change them here
// and not at the calls.
constexpr int GrootPlaatje = 128;
constexpr int KleinPlaatje = 48;
// Undo steps of typing: the name, and each answer apart.
constexpr int SoortNaam = 1;
// Answer k uses SoortAntwoord + k, so 10 to 13; other kinds must stay out of that range. Choices
// made with a click pass -1 instead.
constexpr int SoortAntwoord = 10;

// The pattern has to fit the whole text, so one "|" or line break is enough to refuse the input,
// while an empty text passes. The object given as parent owns the validator.
QValidator *zonderStreep(QObject *ouder)
{
    // "|" separates the fields of a line.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|\\r\\n]*")),
                                           ouder);
}

} // namespace

// The exercise is read once, here, and decides which widgets are made. Code that touches the
// picture widgets must therefore check the exercise or the pointer first.
VraagBewerker::VraagBewerker(VragenModel *model, QWidget *ouder)
    : QWidget(ouder), m_model(model), m_oefening(model->oefening())
{
    auto *rooster = new QGridLayout(this);
    int regel = 0;
    if (m_oefening == 1) {
        afbVraag = new Plaatje(GrootPlaatje, this);
        afbVraag->setObjectName(QStringLiteral("afbVraag"));
        cmdAfbeelding = new QPushButton(QStringLiteral("Andere afbeelding…"), this);
        cmdAfbeelding->setObjectName(QStringLiteral("cmdAfbeelding"));
        rooster->addWidget(new QLabel(QStringLiteral("Afbeelding:"), this), regel, 0, Qt::AlignTop);
        rooster->addWidget(afbVraag, regel, 1, 1, 2);
        rooster->addWidget(cmdAfbeelding, regel, 3, Qt::AlignBottom);
        ++regel;
        // The second argument tells which picture is meant: -1 for the question's own, 0 to 3 for
        // an answer. The button has no source to offer and sends an empty string.
        connect(afbVraag, &Plaatje::gevallen, this,
                [this](const QString &bron) { Q_EMIT afbeeldingGevraagd(m_rij, -1, bron); });
        connect(cmdAfbeelding, &QPushButton::clicked, this,
                [this] { Q_EMIT afbeeldingGevraagd(m_rij, -1, QString()); });
    }

    txtNaam = new QLineEdit(this);
    txtNaam->setObjectName(QStringLiteral("txtNaam"));
    txtNaam->setValidator(zonderStreep(txtNaam));
    rooster->addWidget(new QLabel(m_oefening == 1 ? QStringLiteral("Naam (het juiste antwoord):")
                                                  : QStringLiteral("Naam:"),
                                  this),
                       regel, 0);
    rooster->addWidget(txtNaam, regel, 1, 1, 3);
    ++regel;
    // Typing changes the line letter by letter, but a rename is reported once, when the field is
    // left or Enter is pressed. Going from "kat" to "kater" gives naamHernoemd("kat", "kater").
    // The exchange makes the new name the starting point, so Enter followed by loss of focus does
    // not report it twice.
    connect(txtNaam, &QLineEdit::editingFinished, this, [this] {
        const QString nu = Vraag::schoon(txtNaam->text());
        if (m_rij >= 0 && nu != m_naamVoorTypen) {
            const QString oud = std::exchange(m_naamVoorTypen, nu);
            Q_EMIT naamHernoemd(oud, nu);
        }
    });
    connect(txtNaam, &QLineEdit::textEdited, this, [this](const QString &tekst) {
        // While this is set, a toon() that runs inside wijzig() leaves m_naamVoorTypen alone;
        // otherwise the name from before the typing would be lost after the first letter.
        const QScopedValueRollback typt(m_typtNaam, true);
        wijzig(
                [&](const QStringList &v) {
                    const QString naam = Vraag::schoon(tekst);
                    QStringList nieuw = Vraag::metNaam(m_oefening, v, naam);
                    const int eerste = Vraag::plaats(m_oefening, v);
                    // With the name "kat", answers kat, hond, kat, vis and the third marked,
                    // eerste is 0 and m_plaats is 2. Typing "kate" leaves answer 0 as "kat" and
                    // writes "kate" at 2.
                    if (m_oefening == 1 && m_plaats >= 0 && eerste >= 0 && eerste != m_plaats) {
                        // The marked answer follows the name, not the first that reads as it.
                        nieuw = Vraag::metAntwoord(1, nieuw, eerste, Vraag::antwoord(1, v, eerste));
                        nieuw = Vraag::metAntwoord(1, nieuw, m_plaats, naam);
                    }
                    return nieuw;
                },
                QStringLiteral("naam veranderen"), SoortNaam);
    });

    rooster->addWidget(new QLabel(m_oefening == 1 ? QStringLiteral("Antwoorden; kies het juiste:")
                                                  : QStringLiteral("Afbeeldingen; kies de juiste:"),
                                  this),
                       regel++, 0, 1, 4);
    m_juist = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k);
        optJuist[k] = new QRadioButton(QString::number(k + 1), this);
        optJuist[k]->setObjectName(QStringLiteral("optJuist_") + n);
        // The id is the answer's index, which is what idClicked passes on below.
        m_juist->addButton(optJuist[k], k);
        rooster->addWidget(optJuist[k], regel, 0);
        cboAntwoord[k] = new QComboBox(this);
        cboAntwoord[k]->setObjectName(QStringLiteral("cboAntwoord_") + n);
        if (m_oefening == 1) {
            cboAntwoord[k]->setEditable(true);
            // Without this, Enter would add the typed text to the list, which is meant to hold
            // only what vulKeuzes() puts there.
            cboAntwoord[k]->setInsertPolicy(QComboBox::NoInsert);
            cboAntwoord[k]->lineEdit()->setValidator(zonderStreep(cboAntwoord[k]));
            rooster->addWidget(cboAntwoord[k], regel, 1, 1, 3);
            const auto neem = [this, k](const QString &tekst) {
                wijzig(
                        [&](const QStringList &v) {
                            return Vraag::metAntwoord(1, v, k, Vraag::schoon(tekst));
                        },
                        QStringLiteral("antwoord veranderen"), SoortAntwoord + k);
            };
            // Typed, or chosen from the list: never the completer's offer by itself, which
            // sets the text without it being typed.
            connect(cboAntwoord[k]->lineEdit(), &QLineEdit::textEdited, this, neem);
            connect(cboAntwoord[k], &QComboBox::textActivated, this, neem);
            // eventFilter() takes either object as answer k, so keys and loss of focus are seen
            // whichever of the two receives them.
            cboAntwoord[k]->installEventFilter(this);
            cboAntwoord[k]->lineEdit()->installEventFilter(this);
        } else {
            afbAntwoord[k] = new Plaatje(KleinPlaatje, this);
            afbAntwoord[k]->setObjectName(QStringLiteral("afbAntwoord_") + n);
            cmdAntwoord[k] = new QPushButton(QStringLiteral("Andere…"), this);
            cmdAntwoord[k]->setObjectName(QStringLiteral("cmdAntwoord_") + n);
            cboAntwoord[k]->setIconSize(QSize(24, 24));
            cboAntwoord[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            cboAntwoord[k]->setMinimumContentsLength(14);
            rooster->addWidget(afbAntwoord[k], regel, 1);
            rooster->addWidget(cboAntwoord[k], regel, 2);
            rooster->addWidget(cmdAntwoord[k], regel, 3);
            // activated comes only from the user's choice, not from setCurrentIndex() in toon().
            // The item's data holds the whole field; its text is just the file name.
            connect(cboAntwoord[k], &QComboBox::activated, this, [this, k](int i) {
                wijzig(
                        [&](const QStringList &v) {
                            return Vraag::metAntwoord(2, v, k,
                                                      cboAntwoord[k]->itemData(i).toString());
                        },
                        QStringLiteral("afbeelding kiezen"), -1);
            });
            connect(afbAntwoord[k], &Plaatje::gevallen, this,
                    [this, k](const QString &bron) { Q_EMIT afbeeldingGevraagd(m_rij, k, bron); });
            connect(cmdAntwoord[k], &QPushButton::clicked, this,
                    [this, k] { Q_EMIT afbeeldingGevraagd(m_rij, k, QString()); });
        }
        ++regel;
    }
    connect(m_juist, &QButtonGroup::idClicked, this, [this](int k) {
        const int oud = m_plaats;
        // Set before the edit, because toon() may run during wijzig() and needs the new place to
        // pick between answers that read the same.
        m_plaats = k;
        wijzig(
                [&](const QStringList &v) {
                    if (m_oefening != 1 || oud < 0)
                        return Vraag::metPlaats(m_oefening, v, k);
                    // The marked answer swaps with the one at k, even when another answer
                    // happens to read as the name too.
                    const QStringList geruild
                            = Vraag::metAntwoord(1, v, oud, Vraag::antwoord(1, v, k));
                    // Both texts are read from the untouched v, so the swap needs no spare copy.
                    // With answers kat, hond, koe, vis and a click on the third, answer 0 becomes
                    // "koe" and answer 2 becomes "kat".
                    return Vraag::metAntwoord(1, geruild, k, Vraag::naam(1, v));
                },
                QStringLiteral("juiste antwoord verplaatsen"), -1);
        // Swapping two equal answers changes nothing in the line, so no signal would lead to
        // toon(); the mark and the disabled box still have to move.
        toon();
    });

    lblProblemen = new QLabel(this);
    lblProblemen->setObjectName(QStringLiteral("lblProblemen"));
    lblProblemen->setTextFormat(Qt::PlainText);
    lblProblemen->setWordWrap(true);
    rooster->addWidget(lblProblemen, regel++, 0, 1, 4);
    rooster->setRowStretch(regel, 1);
    rooster->setColumnStretch(2, 1);

    connect(m_model, &VragenModel::dataChanged, this,
            [this](const QModelIndex &van, const QModelIndex &tot) {
                if (m_rij >= van.row() && m_rij <= tot.row())
                    toon();
            });
    // Comes last, since toon() fills the widgets made above. The form starts disabled, without a
    // question.
    zetRij(-1);
}

void VraagBewerker::voegAfbeeldingToe(QComboBox *cbo, const QString &veld)
{
    // The file's name is what tells pictures apart; the whole field is in the tip.
    QString naam = veld;
    // Both kinds of separator are split alike: "dieren\kat.png" is listed as "kat.png". The data
    // keeps the field unaltered, as toon() looks it up by that exact text.
    naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
    naam = naam.section(QLatin1Char('/'), -1);
    cbo->addItem(m_model->miniaturen()->van(m_model->afbeeldingsPad(veld), 24), naam, veld);
    cbo->setItemData(cbo->count() - 1, veld, Qt::ToolTipRole);
}

// A row outside the model becomes -1, which empties and disables the form. The mark is forgotten,
// so that the previous question's place is not carried over to this one.
void VraagBewerker::zetRij(int rij)
{
    m_rij = rij >= 0 && rij < m_model->rowCount() ? rij : -1;
    m_plaats = -1;
    m_naamVoorTypen = m_rij >= 0 ? Vraag::naam(m_oefening, m_model->velden(m_rij)) : QString();
    if (m_rij >= 0) {
        vulKeuzes();
    } else {
        m_bezig = true;
        for (QComboBox *cbo : cboAntwoord)
            cbo->clear();
        m_bezig = false;
    }
    toon();
}

// Filling the boxes disturbs what they show, so toon() has to follow, as it does in zetRij().
// Clearing also drops the fields toon() added for an earlier question. Without an open set the
// lists stay empty.
void VraagBewerker::vulKeuzes()
{
    m_bezig = true;
    // What the set holds already, to choose from.
    const QStringList keuzes = m_model->set() && m_model->set()->isOpen()
                                       ? kandidaten(*m_model->set(), m_oefening, QString())
                                       : QStringList();
    for (QComboBox *cbo : cboAntwoord) {
        cbo->clear();
        for (const QString &keuze : keuzes) {
            if (m_oefening == 1)
                cbo->addItem(keuze, keuze);
            else
                voegAfbeeldingToe(cbo, keuze);
        }
    }
    m_bezig = false;
}

void VraagBewerker::toon()
{
    m_bezig = true;
    const bool actief = m_rij >= 0;
    setEnabled(actief);
    const QStringList velden = actief ? m_model->velden(m_rij) : QStringList();
    const QString naam = Vraag::naam(m_oefening, velden);
    // Text that is already right is left alone, because setting it would move the cursor while the
    // user types. The answer boxes below do the same.
    if (txtNaam->text() != naam)
        txtNaam->setText(naam);
    if (!m_typtNaam)
        m_naamVoorTypen = naam;
    // The line does not store which of two equal answers was marked. With the name "kat" and
    // answers kat, hond, kat, a mark on 2 is kept as long as answer 2 reads as the name; otherwise
    // the place found by Vraag::plaats() counts.
    int juist = actief ? Vraag::plaats(m_oefening, velden) : -1;
    if (actief && m_oefening == 1 && m_plaats >= 0
        && Vraag::antwoord(1, velden, m_plaats) == Vraag::naam(1, velden))
        juist = m_plaats;
    m_plaats = juist;

    // An exclusive group does not let its checked button be unchecked, so the old mark could not
    // be cleared when no answer is right.
    m_juist->setExclusive(false);
    for (int k = 0; k < 4; ++k)
        optJuist[k]->setChecked(k == juist);
    m_juist->setExclusive(true);

    for (int k = 0; k < 4; ++k) {
        const QString antwoord = Vraag::antwoord(m_oefening, velden, k);
        QComboBox *cbo = cboAntwoord[k];
        if (m_oefening == 1) {
            if (cbo->currentText() != antwoord)
                cbo->setEditText(antwoord);
            // The right answer is the name; it changes with it.
            cbo->setEnabled(k != juist);
        } else {
            int i = cbo->findData(antwoord);
            // A field that is not among the candidates is added at the end, so that the box can
            // show what the line really holds.
            if (i < 0) {
                voegAfbeeldingToe(cbo, antwoord);
                i = cbo->count() - 1;
            }
            cbo->setCurrentIndex(i);
            afbAntwoord[k]->setPixmap(
                    m_model->miniaturen()->van(m_model->afbeeldingsPad(antwoord), KleinPlaatje));
        }
    }
    if (afbVraag)
        afbVraag->setPixmap(m_model->miniaturen()->van(
                m_model->afbeeldingsPad(Vraag::afbeelding(1, velden)), GrootPlaatje));

    QStringList teksten;
    if (actief)
        for (const Probleem &p : m_model->problemen(m_rij))
            teksten << p.tekst;
    lblProblemen->setText(teksten.join(QLatin1Char('\n')));
    m_bezig = false;
}

// Takes the completer's offer for answer k. After typing "ka" the line holds "ka" while the field
// shows "kat" with the "t" selected: the text differs from the line and the selection, from 2 to
// 3, reaches the end. If one of these does not hold there is no offer, and false leaves the key to
// its usual work.
bool VraagBewerker::neemAanbod(int k)
{
    QLineEdit *regel = cboAntwoord[k]->lineEdit();
    const QString getypt = m_rij >= 0 ? Vraag::antwoord(1, m_model->velden(m_rij), k) : QString();
    if (!regel->hasSelectedText() || regel->text() == getypt
        || regel->selectionEnd() != regel->text().size())
        return false;
    const QString tekst = regel->text();
    regel->deselect();
    regel->end(false);
    // Uses the same kind as typing in this answer, so that it counts as part of the same typing
    // for undo.
    wijzig([&](const QStringList &v) { return Vraag::metAntwoord(1, v, k, Vraag::schoon(tekst)); },
           QStringLiteral("antwoord veranderen"), SoortAntwoord + k);
    return true;
}

bool VraagBewerker::eventFilter(QObject *object, QEvent *e)
{
    int k = 0;
    while (k < 4 && object != cboAntwoord[k] && object != cboAntwoord[k]->lineEdit())
        ++k;
    if (k == 4 || m_oefening != 1)
        return QWidget::eventFilter(object, e);
    if (e->type() == QEvent::KeyPress) {
        const auto *toets = static_cast<QKeyEvent *>(e);
        // Enter on the number pad carries KeypadModifier, so that one is ignored; with Shift, Ctrl
        // or Alt the key is not ours.
        const bool neem = (toets->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                          && (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter
                              || toets->key() == Qt::Key_Tab);
        // Taken, the offer is the answer and the cursor stays; without one, Tab moves on.
        if (neem && neemAanbod(k))
            return true;
    } else if (e->type() == QEvent::FocusOut && m_rij >= 0) {
        // An offer not taken is not kept: the field shows what was typed.
        const QString getypt = Vraag::antwoord(1, m_model->velden(m_rij), k);
        // The line is up to date here, since each typed letter went through wijzig() at once; only
        // an offer can differ from it.
        if (cboAntwoord[k]->currentText() != getypt) {
            m_bezig = true;
            cboAntwoord[k]->setEditText(getypt);
            m_bezig = false;
        }
    }
    // The event goes on, so the box still handles its own loss of focus.
    return QWidget::eventFilter(object, e);
}

// The one way by which fields are changed. `verander` gets the line as the model has it now and is
// called before this returns, so callers may capture by reference. A result equal to the old line
// emits nothing, which keeps clicks without effect from becoming a change.
void VraagBewerker::wijzig(const std::function<QStringList(const QStringList &)> &verander,
                           const QString &tekst, int soort)
{
    // Filling in the fields from the line must not change the line.
    if (m_bezig || m_rij < 0)
        return;
    const QStringList oud = m_model->velden(m_rij);
    const QStringList nieuw = verander(oud);
    if (nieuw != oud)
        Q_EMIT gewijzigd(m_rij, nieuw, tekst, soort);
}

} // namespace Vragenmaker
