/*
 * Joins the list of one exercise's questions to the editor for the selected question, its voice
 * panel and the buttons. Edits do not go straight to the model: they are pushed on the undo stack
 * as commands, and the model's signals then bring the selection, buttons and texts up to date.
 * Adding a picture goes through the picture check, the name dialog and the import before a command
 * is pushed. The panel owns neither the model nor the stack, so both must outlive it.
 */
#include "OefeningPaneel.h"

#include "Commandos.h"
#include "Dialogen.h"
#include "Import.h"
#include "NieuweVraagDialoog.h"
#include "Plaatje.h"
#include "StemPaneel.h"
#include "VraagBewerker.h"
#include "VragenModel.h"
#include "vragenmaker/logic/Set.h"
#include "vragenmaker/logic/Vraag.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QUndoStack>
#include <QVBoxLayout>

namespace Vragenmaker {

namespace {

// Plain text, because these labels show file contents and problem texts that must not be taken for
// markup.
QLabel *tekstLabel(const QString &naam, QWidget *ouder)
{
    auto *label = new QLabel(ouder);
    label->setObjectName(naam);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Whether `bron` is a picture the child's program shows; if not, the teacher is told so, in the
// same words for a new question as for an answer's picture, before anything is asked or copied.
bool welAfbeelding(QWidget *ouder, const QString &bron)
{
    if (isAfbeelding(bron))
        return true;
    meld(ouder, QMessageBox::Warning, QStringLiteral("Geen afbeelding"),
         QStringLiteral("%1 is geen afbeelding die de vragenmaker kan lezen.")
                 .arg(QDir::toNativeSeparators(bron)));
    return false;
}

} // namespace

// Builds the widgets first and connects them afterwards. The order matters for the list: its model
// must be set before its selection model is connected, and the buttons must exist before the
// shortcuts that press them.
OefeningPaneel::OefeningPaneel(VragenModel *model, QUndoStack *stapel, QWidget *ouder)
    : QWidget(ouder), m_model(model), m_stapel(stapel), m_toeval(QRandomGenerator::securelySeeded())
{
    // The exercise number keeps the name apart from that of a panel for another exercise, whose
    // child widgets carry the same names.
    setObjectName(QStringLiteral("oefening%1").arg(model->oefening()));

    lijst = new Lijst(this);
    lijst->setObjectName(QStringLiteral("lijst"));
    lijst->setModel(m_model);
    lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Three times as wide as high, which leaves room for a strip of pictures in one cell.
    lijst->setIconSize(QSize(VragenModel::Miniatuur * 3, VragenModel::Miniatuur));
    lijst->verticalHeader()->setDefaultSectionSize(VragenModel::Miniatuur + 6);
    lijst->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed widths: sizing a column to its contents would read every picture before showing.
    lijst->horizontalHeader()->setStretchLastSection(true);
    lijst->setColumnWidth(VragenModel::KolomAfbeelding, 90);
    lijst->setColumnWidth(VragenModel::KolomJuist, 50);
    lijst->setColumnWidth(VragenModel::KolomNaam, 140);
    lijst->setColumnWidth(VragenModel::KolomAnderen, model->oefening() == 1 ? 220 : 150);
    lijst->setWordWrap(true);

    const auto knop = [this](const QString &tekst, const char *naam) {
        auto *k = new QPushButton(tekst, this);
        k->setObjectName(QLatin1String(naam));
        return k;
    };
    cmdToevoegen = knop(QStringLiteral("Vraag toevoegen…"), "cmdToevoegen");
    cmdOmhoog = knop(QStringLiteral("Omhoog"), "cmdOmhoog");
    cmdOmlaag = knop(QStringLiteral("Omlaag"), "cmdOmlaag");
    cmdVerwijderen = knop(QStringLiteral("Verwijderen"), "cmdVerwijderen");
    cmdUitproberen = knop(QStringLiteral("Uitproberen"), "cmdUitproberen");
    cmdToevoegen->setToolTip(QStringLiteral("Of sleep afbeeldingen naar de lijst."));
    cmdUitproberen->setToolTip(QStringLiteral(
            "Slaat eerst op wat veranderd is, en start dan Tumbelo met deze vragen."));
    lblAantal = tekstLabel(QStringLiteral("lblAantal"), this);
    lblBestand = tekstLabel(QStringLiteral("lblBestand"), this);

    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdToevoegen);
    knoppen->addWidget(cmdOmhoog);
    knoppen->addWidget(cmdOmlaag);
    knoppen->addWidget(cmdVerwijderen);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdUitproberen);

    auto *links = new QWidget(this);
    auto *linksKolom = new QVBoxLayout(links);
    linksKolom->setContentsMargins(0, 0, 0, 0);
    linksKolom->addWidget(lijst, 1);
    linksKolom->addLayout(knoppen);
    linksKolom->addWidget(lblAantal);
    linksKolom->addWidget(lblBestand);

    auto *rechts = new QWidget(this);
    // The editor reads the model but reports its edits by signal, while the voice panel gets the
    // stack itself.
    bewerker = new VraagBewerker(m_model, rechts);
    bewerker->setObjectName(QStringLiteral("bewerker"));
    stem = new StemPaneel(stapel, rechts);
    auto *rechtsKolom = new QVBoxLayout(rechts);
    rechtsKolom->setContentsMargins(0, 0, 0, 0);
    rechtsKolom->addWidget(bewerker, 1);
    rechtsKolom->addWidget(stem);
    auto *splitser = new QSplitter(this);
    splitser->addWidget(links);
    splitser->addWidget(rechts);
    splitser->setStretchFactor(0, 3);
    splitser->setStretchFactor(1, 2);
    splitser->setSizes({640, 460});
    auto *kolom = new QVBoxLayout(this);
    kolom->addWidget(splitser);

    // Chosen and dropped pictures take the same path through voegToe; a cancelled chooser gives an
    // empty list, which adds nothing.
    connect(cmdToevoegen, &QPushButton::clicked, this,
            [this] { voegToe(kiesAfbeeldingen(this, true)); });
    connect(lijst, &Lijst::gevallen, this, &OefeningPaneel::voegToe);
    connect(cmdOmhoog, &QPushButton::clicked, this, [this] { verplaats(-1); });
    connect(cmdOmlaag, &QPushButton::clicked, this, [this] { verplaats(1); });
    connect(cmdVerwijderen, &QPushButton::clicked, this, [this] {
        if (huidigeRij() >= 0)
            m_stapel->push(new Verwijder(m_model, huidigeRij()));
    });
    connect(cmdUitproberen, &QPushButton::clicked, this,
            [this] { Q_EMIT uitproberenGevraagd(m_model->oefening()); });
    auto *wis = new QShortcut(QKeySequence::Delete, lijst);
    // Works only while the list itself has the focus, so Delete in a text field of the editor
    // still deletes a character and not the question.
    wis->setContext(Qt::WidgetShortcut);
    // The keys press the button instead of doing the work. click() does nothing on a disabled
    // button, so the rules in werkBij hold for the keys as well.
    connect(wis, &QShortcut::activated, cmdVerwijderen, &QPushButton::click);
    auto *omhoog = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), lijst);
    omhoog->setContext(Qt::WidgetShortcut);
    connect(omhoog, &QShortcut::activated, cmdOmhoog, &QPushButton::click);
    auto *omlaag = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), lijst);
    omlaag->setContext(Qt::WidgetShortcut);
    connect(omlaag, &QShortcut::activated, cmdOmlaag, &QPushButton::click);

    connect(bewerker, &VraagBewerker::gewijzigd, this,
            [this](int rij, const QStringList &velden, const QString &tekst, int soort) {
                // The push runs redo, which puts the fields in the model. `soort` decides whether
                // this edit joins the step before it, so that typing a word is undone in one go.
                m_stapel->push(new Wijzig(m_model, rij, velden, tekst, soort));
            });
    connect(bewerker, &VraagBewerker::afbeeldingGevraagd, this,
            &OefeningPaneel::afbeeldingGevraagd);
    connect(stem, &StemPaneel::stemmenGewijzigd, m_model, &VragenModel::stemmenGewijzigd);
    connect(bewerker, &VraagBewerker::naamHernoemd, this,
            [this](const QString &oud, const QString &nieuw) {
                // One voice per name: another question that still asks the old name keeps it.
                bool oudBlijft = false;
                // Looks through both exercises, since they share the voices. Names are compared as
                // veiligeNaam gives them, so two spellings that come out the same count as one
                // voice.
                if (const Set *set = m_model->set())
                    for (int oefening : {1, 2})
                        for (qsizetype r = 0; r < set->bestand(oefening).aantal(); ++r)
                            oudBlijft = oudBlijft
                                        || veiligeNaam(Vraag::naam(
                                                   oefening, set->bestand(oefening).velden(r)))
                                                   == veiligeNaam(oud);
                stem->biedHernoemenAan(oud, nieuw, oudBlijft);
            });
    connect(m_model, &VragenModel::aangeraakt, this, &OefeningPaneel::kies);
    connect(m_model, &VragenModel::gecontroleerd, this, &OefeningPaneel::werkBij);
    connect(m_model, &VragenModel::modelReset, this, [this] {
        // The editor is emptied first because kies leaves it alone when it already shows the
        // wanted row. Without this, row 0 of a newly loaded set would keep showing the fields of
        // the old row 0.
        bewerker->zetRij(-1);
        kies(0);
    });
    // This selection model came with setModel above; setting another model on the list later would
    // replace it and leave this connection behind.
    connect(lijst->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &huidig) {
                // Skips a row the editor already shows, so that it is not loaded again.
                if (bewerker->rij() != huidig.row())
                    bewerker->zetRij(huidig.row());
                werkBij();
            });
    // No signal has come yet, so the first state of the buttons and labels is set here.
    werkBij();
}

// The selected row, or -1 when there is none; the callers test for that before they use it.
int OefeningPaneel::huidigeRij() const
{
    const QModelIndex huidig = lijst->currentIndex();
    return huidig.isValid() ? huidig.row() : -1;
}

// Makes a row current in the list and the editor together. A row outside the model, such as row 0
// of an empty one, empties the editor instead.
void OefeningPaneel::kies(int rij)
{
    if (rij < 0 || rij >= m_model->rowCount()) {
        bewerker->zetRij(-1);
        werkBij();
        return;
    }
    lijst->setCurrentIndex(m_model->index(rij, VragenModel::KolomNaam));
    lijst->scrollTo(lijst->currentIndex());
    // When the current row changed, the handler of currentRowChanged has loaded the editor
    // already. This serves the case where the list stood on the row all along but the editor did
    // not, as after it was emptied.
    if (bewerker->rij() != rij)
        bewerker->zetRij(rij);
}

// Handles the pictures one by one. A file that is refused, cancelled or fails to import is passed
// over, and the rest still get their turn.
void OefeningPaneel::voegToe(const QStringList &bronnen)
{
    Set *set = m_model->set();
    if (!set || !set->isOpen())
        return;
    const int oefening = m_model->oefening();
    for (const QString &bron : bronnen) {
        if (!welAfbeelding(this, bron))
            continue;
        NieuweVraagDialoog dialoog(bron, naamUitBestand(bron), this);
        if (dialoog.exec() != QDialog::Accepted)
            continue;
        const QString naam = Vraag::schoon(dialoog.naam());
        // The copy is made before the command exists and is no part of it: undoing the new
        // question takes out the line, not the picture file.
        const Ingevoerd in = importeer(bron, *set, naam);
        if (!in.fout.isEmpty()) {
            meld(this, QMessageBox::Warning, QStringLiteral("Afbeelding niet overgenomen"),
                 in.fout);
            continue;
        }
        // In exercise 1 the right answer is a name, otherwise it is a picture. The proposal for
        // the other answers is made from candidates of that same sort.
        const QString juist = oefening == 1 ? naam : in.veld;
        const Voorstel voorstel = stelVoor(kandidaten(*set, oefening, juist), juist, m_toeval);
        // The row count is read anew for each picture, so the questions land at the end in the
        // order of the files.
        m_stapel->push(new VoegToe(m_model, m_model->rowCount(),
                                   Vraag::nieuw(oefening, naam, in.veld, voorstel)));
    }
}

// Puts another picture in a question. A negative `slot` means the question's own picture, any
// other the answer at that place; an empty `bron` means that the user must still choose a file.
void OefeningPaneel::afbeeldingGevraagd(int rij, int slot, const QString &bron)
{
    Set *set = m_model->set();
    if (rij < 0 || !set)
        return;
    QString gekozen = bron;
    if (gekozen.isEmpty()) {
        const QStringList bestanden = kiesAfbeeldingen(this, false);
        if (bestanden.isEmpty())
            return;
        gekozen = bestanden.constFirst();
    }
    if (!welAfbeelding(this, gekozen))
        return;
    const int oefening = m_model->oefening();
    const QStringList velden = m_model->velden(rij);
    // The copy is named after the fruit it shows: the question's own, or for another answer
    // the picture's own file name.
    const bool juist = slot < 0 || slot == Vraag::plaats(oefening, velden);
    // For another answer, "rode_appel.jpg" gives "rode appel". "IMG_1234.jpg" gives no name
    // because of its digits, so the bare "IMG_1234" is used and the import always gets something
    // to build a file name from.
    const QString naam = juist                               ? Vraag::naam(oefening, velden)
                         : naamUitBestand(gekozen).isEmpty() ? QFileInfo(gekozen).completeBaseName()
                                                             : naamUitBestand(gekozen);
    const Ingevoerd in = importeer(gekozen, *set, naam);
    if (!in.fout.isEmpty()) {
        meld(this, QMessageBox::Warning, QStringLiteral("Afbeelding niet overgenomen"), in.fout);
        return;
    }
    // No `soort` is given, so it is -1 and each picture chosen stays a separate undo step.
    m_stapel->push(new Wijzig(m_model, rij,
                              slot < 0 ? Vraag::metAfbeelding(velden, in.veld)
                                       : Vraag::metAntwoord(oefening, velden, slot, in.veld),
                              QStringLiteral("afbeelding kiezen")));
}

void OefeningPaneel::verplaats(int stap)
{
    const int rij = huidigeRij();
    const int naar = rij + stap;
    // Both ends are tested: with nothing selected, -1 plus 1 would give row 0, which looks valid.
    // In a list of 5, moving row 4 down gives 5 and is refused.
    if (rij < 0 || naar < 0 || naar >= m_model->rowCount())
        return;
    m_stapel->push(new Verplaats(m_model, rij, naar));
}

// Sets the buttons, the voice panel and both labels from the present state alone, so it can be
// called at any time and as often as needed. It changes neither the model nor the selection.
void OefeningPaneel::werkBij()
{
    Set *set = m_model->set();
    const bool open = set && set->isOpen();
    const int aantal = m_model->rowCount();
    const int rij = huidigeRij();
    cmdToevoegen->setEnabled(open);
    lijst->setEnabled(open);
    // The first row cannot go up and the last cannot go down; with no selection `rij` is -1 and
    // all three buttons are off.
    cmdOmhoog->setEnabled(rij > 0);
    cmdOmlaag->setEnabled(rij >= 0 && rij < aantal - 1);
    cmdVerwijderen->setEnabled(rij >= 0);
    cmdUitproberen->setEnabled(open && aantal >= NodigeVragen);
    // With no question selected the name is empty, and with no open set the folder is.
    stem->zetNaam(rij >= 0 ? Vraag::naam(m_model->oefening(), m_model->velden(rij)) : QString(),
                  open ? set->map() : QString());

    if (!open) {
        lblAantal->clear();
        lblBestand->clear();
        return;
    }
    // How many questions are still needed; zero or less means that there are enough to try out.
    const int mist = NodigeVragen - aantal;
    if (mist <= 0)
        lblAantal->setText(aantal == 1 ? QStringLiteral("1 vraag.")
                                       : QStringLiteral("%1 vragen.").arg(aantal));
    else
        lblAantal->setText(
                QStringLiteral("%1 %2. Er %3 nog %4 voor een reeks van %5. Opslaan "
                               "kan; uitproberen kan pas bij %5 vragen.")
                        .arg(aantal)
                        .arg(aantal == 1 ? QStringLiteral("vraag") : QStringLiteral("vragen"))
                        .arg(mist == 1 ? QStringLiteral("ontbreekt") : QStringLiteral("ontbreken"))
                        .arg(mist)
                        .arg(NodigeVragen));

    QStringList regels;
    const int oefening = m_model->oefening();
    // Damage found on opening is told whatever the number of questions. The file's other problems
    // wait until there are enough, since lblAantal already speaks of the shortage.
    if (!set->schade(oefening).isEmpty())
        regels << QStringLiteral("Bij het openen: %1").arg(set->schade(oefening));
    for (const Probleem &p : m_model->bestandsProblemen())
        if (!p.tekst.isEmpty() && mist <= 0)
            regels << p.tekst;
    const QString buiten = set->bestand(oefening).buiten1252();
    if (!buiten.isEmpty()) {
        // The first character that does not fit, whole even when it takes two UTF-16 units.
        QString teken;
        for (qsizetype i = 0; i < buiten.size() && teken.isEmpty(); ++i) {
            // A character such as an emoji takes two units. Testing them one at a time would put
            // half a character in the message.
            const qsizetype lengte = buiten.at(i).isHighSurrogate() ? 2 : 1;
            if (!pastIn1252(buiten.mid(i, lengte)))
                teken = buiten.mid(i, lengte);
            // Steps over the second unit of a pair; the loop itself adds the other 1.
            i += lengte - 1;
        }
        regels << QStringLiteral("Dit bestand wordt als UTF-8 opgeslagen: \"%1\" past niet in "
                                 "Windows-1252.")
                          .arg(teken);
    }
    // With nothing to tell, the list is empty and the label is cleared.
    lblBestand->setText(regels.join(QLatin1Char('\n')));
}

} // namespace Vragenmaker
