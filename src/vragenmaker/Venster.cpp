/*
 * Keeps one set of questions open and guards its changes while it is opened, saved, copied to
 * another folder and tried out. Each exercise has a tab that pairs a model with a page; both
 * models point to the one m_set and both pages share one undo stack. Opening and closing first
 * pass wijzigingenAfgehandeld, which may save. Saving passes magSchrijven, then a check for files
 * changed on disk, and then writes file by file. Reading lines anew empties the stack.
 * werkTitelBij brings the title, the save actions and the tabs in line with the set.
 */
#include "Venster.h"

#include "Dialogen.h"
#include "OefeningPaneel.h"
#include "Resultatenvenster.h"
#include "VragenModel.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace Vragenmaker {

namespace {

// Gives the name without its folder, for use in messages: exercise 1 gives "tumbelo1.txt".
QString bestandsnaam(int oefening)
{
    return QStringLiteral("tumbelo%1.txt").arg(oefening);
}

} // namespace

Venster::Venster(QWidget *ouder) : QMainWindow(ouder), m_stapel(new QUndoStack(this))
{
    setObjectName(QStringLiteral("Vragenmaker"));
    resize(1100, 720);

    auto *midden = new QWidget(this);
    auto *kolom = new QVBoxLayout(midden);
    lblMap = new QLabel(midden);
    lblMap->setObjectName(QStringLiteral("lblMap"));
    lblMap->setTextFormat(Qt::PlainText);
    lblMap->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(lblMap);
    m_tabs = new QTabWidget(midden);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    kolom->addWidget(m_tabs, 1);
    setCentralWidget(midden);

    const QString titels[2] = {QStringLiteral("Oefening 1: welk fruit is dit?"),
                               QStringLiteral("Oefening 2: welke afbeelding hoort bij het woord?")};
    // Exercises are numbered from 1 and the arrays from 0: index 0 holds exercise 1, which is why
    // the methods below look up `oefening - 1`.
    for (int i = 0; i < 2; ++i) {
        m_modellen[i] = new VragenModel(i + 1, &m_miniaturen, this);
        m_panelen[i] = new OefeningPaneel(m_modellen[i], m_stapel, m_tabs);
        m_tabs->addTab(m_panelen[i], titels[i]);
        connect(m_panelen[i], &OefeningPaneel::uitproberenGevraagd, this, &Venster::uitproberen);
        // An undo or redo shows the page it changes.
        connect(m_modellen[i], &VragenModel::aangeraakt, this,
                [this, i] { m_tabs->setCurrentWidget(m_panelen[i]); });
    }

    auto *menu = menuBar()->addMenu(QStringLiteral("&Bestand"));
    auto *balk = addToolBar(QStringLiteral("Werkbalk"));
    balk->setObjectName(QStringLiteral("werkbalk"));
    balk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Holds `menu` by reference, so an action lands in whichever menu it points to at the time of
    // the call. `menu` is pointed at the next menu further down; calls meant for "Bestand" have to
    // come before that.
    const auto actie = [&](const QString &tekst, const char *naam, const QString &icoon,
                           QKeySequence toets, bool opBalk) {
        auto *a = new QAction(QIcon::fromTheme(icoon), tekst, this);
        a->setObjectName(QLatin1String(naam));
        a->setShortcut(toets);
        menu->addAction(a);
        if (opBalk)
            balk->addAction(a);
        return a;
    };
    auto *actNieuw = actie(QStringLiteral("&Nieuwe set…"), "actNieuw",
                           QStringLiteral("document-new"), QKeySequence::New, true);
    auto *actOpenen = actie(QStringLiteral("Set &openen…"), "actOpenen",
                            QStringLiteral("document-open"), QKeySequence::Open, true);
    auto *actEigen = actie(QStringLiteral("Mijn &eigen vragen"), "actEigen",
                           QStringLiteral("user-home"), {}, false);
    // This action and the next are kept as members because werkTitelBij enables them only while a
    // set is open.
    actOpslaan = actie(QStringLiteral("Op&slaan"), "actOpslaan", QStringLiteral("document-save"),
                       QKeySequence::Save, true);
    actOpslaanAls = actie(QStringLiteral("Opslaan &als…"), "actOpslaanAls",
                          QStringLiteral("document-save-as"), QKeySequence::SaveAs, false);
    menu->addSeparator();
    auto *actSluiten = actie(QStringLiteral("&Afsluiten"), "actAfsluiten",
                             QStringLiteral("application-exit"), QKeySequence::Quit, false);

    menu = menuBar()->addMenu(QStringLiteral("Be&werken"));
    balk->addSeparator();
    // Named with what they would undo or redo, as "Ongedaan maken: naam veranderen".
    auto *ongedaan = new QAction(QIcon::fromTheme(QStringLiteral("edit-undo")),
                                 QStringLiteral("Ongedaan maken"), this);
    ongedaan->setObjectName(QStringLiteral("actOngedaan"));
    ongedaan->setShortcut(QKeySequence::Undo);
    // The new stack is empty, and canUndoChanged reports changes, not the state at the start;
    // without this line the action would look usable until the first step.
    ongedaan->setEnabled(false);
    auto *opnieuw = new QAction(QIcon::fromTheme(QStringLiteral("edit-redo")),
                                QStringLiteral("Opnieuw"), this);
    opnieuw->setObjectName(QStringLiteral("actOpnieuw"));
    opnieuw->setShortcut(QKeySequence::Redo);
    opnieuw->setEnabled(false);
    // With nothing left to undo or redo `wat` is empty, and the action falls back to its bare name
    // without a colon.
    const auto benoem = [](QAction *actie, const QString &werk, const QString &wat) {
        actie->setText(wat.isEmpty() ? werk : QStringLiteral("%1: %2").arg(werk, wat));
    };
    connect(ongedaan, &QAction::triggered, m_stapel, &QUndoStack::undo);
    connect(opnieuw, &QAction::triggered, m_stapel, &QUndoStack::redo);
    connect(m_stapel, &QUndoStack::canUndoChanged, ongedaan, &QAction::setEnabled);
    connect(m_stapel, &QUndoStack::canRedoChanged, opnieuw, &QAction::setEnabled);
    connect(m_stapel, &QUndoStack::undoTextChanged, ongedaan,
            [=](const QString &wat) { benoem(ongedaan, QStringLiteral("Ongedaan maken"), wat); });
    connect(m_stapel, &QUndoStack::redoTextChanged, opnieuw,
            [=](const QString &wat) { benoem(opnieuw, QStringLiteral("Opnieuw"), wat); });
    for (QAction *a : {ongedaan, opnieuw}) {
        menu->addAction(a);
        balk->addAction(a);
    }

    // What the children answered, where results are kept.
    menu = menuBar()->addMenu(QStringLiteral("&Resultaten"));
    auto *actResultaten = new QAction(QStringLiteral("&Resultaten van de kinderen…"), this);
    actResultaten->setObjectName(QStringLiteral("actResultaten"));
    menu->addAction(actResultaten);
    connect(actResultaten, &QAction::triggered, this, &Venster::toonResultaten);

    connect(actNieuw, &QAction::triggered, this,
            [this] { kiesEnOpen(QStringLiteral("Map voor de nieuwe set kiezen")); });
    connect(actOpenen, &QAction::triggered, this,
            [this] { kiesEnOpen(QStringLiteral("Set openen")); });
    connect(actEigen, &QAction::triggered, this, [this] {
        // The folder is made first, because open() refuses a path that is not a folder. If it
        // exists already, mkpath leaves it as it is.
        QDir().mkpath(eigenSet());
        open(eigenSet());
    });
    connect(actOpslaan, &QAction::triggered, this, &Venster::slaOp);
    connect(actOpslaanAls, &QAction::triggered, this, &Venster::slaOpAls);
    connect(actSluiten, &QAction::triggered, this, &QWidget::close);
    connect(m_stapel, &QUndoStack::cleanChanged, this, &Venster::werkTitelBij);
    // cleanChanged alone is not enough: the title follows what the set says must be written, and
    // that can change at a step that leaves the stack as unclean as it was.
    connect(m_stapel, &QUndoStack::indexChanged, this, &Venster::werkTitelBij);

    statusBar()->showMessage(QStringLiteral("Open een set of maak een nieuwe."));
    // Comes after the actions and tabs exist, since it enables or disables them. No set is open
    // yet, so saving and both pages start disabled.
    werkTitelBij();
}

void Venster::toonResultaten()
{
    if (!m_resultaten) {
        m_resultaten = new Resultatenvenster(Resultaten::map(), this);
        // Closing destroys the results window, so the next call has to build a new one. That rests
        // on m_resultaten turning null by itself when the window goes.
        m_resultaten->setAttribute(Qt::WA_DeleteOnClose);
    }
    // All three calls are needed for a window that is already open but lies behind another one.
    m_resultaten->show();
    m_resultaten->raise();
    m_resultaten->activateWindow();
}

Venster::~Venster()
{
    // What refers to the set goes before it: the pages, and the stack's signals, which it sends
    // while it empties itself.
    disconnect(m_stapel, nullptr, this, nullptr);
    delete m_tabs;
}

// Takes 1 or 2; another number reads outside the array, as there is no check.
OefeningPaneel *Venster::paneel(int oefening) const
{
    return m_panelen[oefening - 1];
}

// Asks the set about each exercise, not the undo stack whether it is clean, so emptying the stack
// does not hide unsaved lines.
bool Venster::heeftWijzigingen() const
{
    return m_set.isOpen() && (m_set.moetSchrijven(1) || m_set.moetSchrijven(2));
}

// True means the caller may go on and replace the set or close. Nothing is thrown away here: after
// "Niet opslaan" the changes are still in m_set until the caller replaces it.
bool Venster::wijzigingenAfgehandeld()
{
    if (!heeftWijzigingen())
        return true;
    switch (vraag(this, QMessageBox::Question, QStringLiteral("Niet opgeslagen"),
                  QStringLiteral("Er zijn wijzigingen die nog niet zijn opgeslagen."),
                  {QStringLiteral("Opslaan"), QStringLiteral("Niet opslaan"),
                   QStringLiteral("Annuleren")})) {
    case 0:
        // A save that fails or is cancelled gives false, which also stops the opening or closing
        // that asked for it.
        return slaOp();
    case 1:
        return true;
    // "Annuleren", and any answer other than the first two, keeps the set as it is.
    default:
        return false;
    }
}

// Serves both "Nieuwe set" and "Set openen", which differ in the title alone; open() finds out
// itself whether the folder already has questions.
void Venster::kiesEnOpen(const QString &titel)
{
    // Starts one level above the open set, so its neighbours are in view: for "/sets/dieren" the
    // choice begins in "/sets".
    const QString begin = m_set.isOpen() ? QFileInfo(m_set.map()).absolutePath() : QDir::homePath();
    const QString map = kiesMap(this, titel, begin);
    if (!map.isEmpty())
        open(map);
}

// The questions and refusals come before m_set is replaced, so each return of false leaves the
// present set open. True means the new set is open, even when part of it could not be read.
bool Venster::open(const QString &map)
{
    if (!wijzigingenAfgehandeld())
        return false;
    const QString ter = QDir::toNativeSeparators(map);
    if (inToepassingsmap(map)) {
        meld(this, QMessageBox::Information, QStringLiteral("Map van Tumbelo"),
             QStringLiteral("%1 is de map van Tumbelo zelf. Daarin verandert de vragenmaker "
                            "niets.\n\nKies een andere map: met \"Nieuwe set…\" begint een nieuwe "
                            "set met een kopie van deze vragen.")
                     .arg(ter));
        return false;
    }
    if (!QFileInfo(map).isDir()) {
        meld(this, QMessageBox::Warning, QStringLiteral("Geen map"),
             QStringLiteral("%1 is geen map.").arg(ter));
        return false;
    }
    if (!heeftVragen(map)) {
        const int keuze = vraag(this, QMessageBox::Question, QStringLiteral("Nieuwe set"),
                                QStringLiteral("In %1 staan nog geen vragen.\n\nWil je beginnen "
                                               "met een kopie van de vragen die bij Tumbelo "
                                               "horen?")
                                        .arg(ter),
                                {QStringLiteral("Kopie maken"), QStringLiteral("Leeg beginnen"),
                                 QStringLiteral("Annuleren")});
        if (keuze == 2)
            return false;
        QString fout;
        // "Leeg beginnen" skips the copy and goes on with the folder as it is. A failed copy stops
        // here, with the previous set still in place.
        if (keuze == 0 && !kopieerMeegeleverd(map, &fout)) {
            meld(this, QMessageBox::Warning, QStringLiteral("Geen kopie gemaakt"),
                 QStringLiteral("De vragen konden niet gekopieerd worden: %1").arg(fout));
            return false;
        }
    }

    m_set = Set::open(map);
    // The steps belong to the previous set; undoing one now would apply it to lines of another
    // set.
    m_stapel->clear();
    m_miniaturen.vergeet();
    // m_set is a member that is assigned in place, so its address stays the same. The models are
    // still told, because what it holds is new.
    for (VragenModel *model : m_modellen)
        model->zetSet(&m_set);
    lblMap->setText(QStringLiteral("Set: %1").arg(QDir::toNativeSeparators(m_set.map())));
    statusBar()->showMessage(QStringLiteral("Geopend: %1").arg(ter));
    werkTitelBij();

    // Damage is gathered for both exercises and told in one message, after the set is open. It
    // does not block the opening; magSchrijven asks again before such a file is overwritten.
    QStringList schade;
    for (int oefening = 1; oefening <= 2; ++oefening)
        if (!m_set.schade(oefening).isEmpty())
            schade << QStringLiteral("%1: %2").arg(bestandsnaam(oefening), m_set.schade(oefening));
    if (!schade.isEmpty()) {
        meld(this, QMessageBox::Warning, QStringLiteral("Niet alles kon gelezen worden"),
             QStringLiteral("%1\n\nDe vragenmaker schrijft zo'n bestand niet over zonder het "
                            "eerst te vragen.")
                     .arg(schade.join(QStringLiteral("\n\n"))));
    }
    return true;
}

// bewaar does the work; this adds the status line. An empty list after success means that no file
// needed writing.
bool Venster::slaOp()
{
    QStringList gemeld;
    if (!bewaar(&gemeld))
        return false;
    statusBar()->showMessage(
            gemeld.isEmpty()
                    ? QStringLiteral("Er was niets te bewaren.")
                    : QStringLiteral("Opgeslagen: %1.").arg(gemeld.join(QStringLiteral(", "))));
    return true;
}

// Decides on all exercises before the caller writes any, so a problem in exercise 2 also holds
// back exercise 1. The first round looks for a question that cannot be saved, the second for files
// that were damaged when read. `opZijnPlaats` is false when saving to another folder: the damaged
// file here is then not overwritten, and the second round has nothing to go through.
bool Venster::magSchrijven(const QList<int> &teSchrijven, bool opZijnPlaats)
{
    for (int oefening : teSchrijven) {
        if (const auto probleem = m_modellen[oefening - 1]->blokkade()) {
            m_tabs->setCurrentWidget(m_panelen[oefening - 1]);
            m_panelen[oefening - 1]->kies(probleem->regel - 1);
            // The reason and the question's text are filled in last and by one arg() call, so a
            // "%1" typed in a question stays as it was typed.
            meld(this, QMessageBox::Warning, QStringLiteral("Niet opgeslagen"),
                 QStringLiteral("Oefening %1 is niet opgeslagen: op regel %2 %3.\n\n%4\n\n"
                                "Verbeter of verwijder die vraag eerst.")
                         .arg(oefening)
                         .arg(probleem->regel)
                         .arg(waaromNietOpgeslagen(*probleem), probleem->tekst));
            return false;
        }
    }
    for (int oefening : opZijnPlaats ? teSchrijven : QList<int>()) {
        if (m_set.bestaat(oefening) && !m_set.schade(oefening).isEmpty()) {
            const int keuze = vraag(
                    this, QMessageBox::Warning, QStringLiteral("Beschadigd bestand overschrijven?"),
                    QStringLiteral(
                            "%1 kon bij het openen niet helemaal gelezen worden:\n%2\n\nToch "
                            "overschrijven? De huidige versie blijft bewaard als %1.bak.")
                            .arg(bestandsnaam(oefening), m_set.schade(oefening)),
                    {QStringLiteral("Overschrijven"), QStringLiteral("Annuleren")});
            if (keuze != 0)
                return false;
        }
    }
    return true;
}

// Gives up the unsaved changes in the exercises listed and takes their lines from disk. Both
// exercises share the undo stack, so the other one keeps its lines but loses its steps to undo as
// well.
void Venster::leesOpnieuw(const QList<int> &oefeningen)
{
    QStringList namen;
    // The steps to undo belong to the lines that are gone now.
    m_stapel->clear();
    m_miniaturen.vergeet();
    for (int oefening : oefeningen) {
        m_set.leesOpnieuw(oefening);
        m_modellen[oefening - 1]->zetSet(&m_set);
        namen << bestandsnaam(oefening);
    }
    werkTitelBij();
    statusBar()->showMessage(
            QStringLiteral("Opnieuw ingelezen: %1.").arg(namen.join(QStringLiteral(", "))));
}

// Writes the exercises that need it and adds their names to `gemeld`. False covers no open set, a
// refusal, a cancel, a failed write and the choice to read the files again; in all of these
// callers must not act as if the set was saved.
bool Venster::bewaar(QStringList *gemeld)
{
    if (!m_set.isOpen())
        return false;
    QList<int> teSchrijven;
    for (int oefening = 1; oefening <= 2; ++oefening)
        if (m_set.moetSchrijven(oefening))
            teSchrijven << oefening;
    if (teSchrijven.isEmpty()) {
        // Nothing differs from the files, so the present point in the stack counts as saved.
        m_stapel->setClean();
        return true;
    }
    if (!magSchrijven(teSchrijven, true))
        return false;

    // Another window or an editor may have written the file since it was read here; writing now
    // would undo that without a word.
    QList<int> veranderd;
    for (int oefening : teSchrijven)
        if (m_set.veranderdOpSchijf(oefening))
            veranderd << oefening;
    if (!veranderd.isEmpty()) {
        QStringList namen;
        for (int oefening : veranderd)
            namen << bestandsnaam(oefening);
        const QString wat = namen.join(QStringLiteral(" en "));
        const int keuze = vraag(
                this, QMessageBox::Warning, QStringLiteral("Bestand veranderd"),
                QStringLiteral("Het bestand is intussen veranderd. Toch bewaren, of opnieuw "
                               "inlezen?\n\n%1 is op de schijf veranderd sinds de vragenmaker "
                               "het las, door een ander venster of programma. Met \"Toch "
                               "bewaren\" blijft die versie bewaard als .bak; met \"Opnieuw "
                               "inlezen\" vervallen de wijzigingen in %1 hier.")
                        .arg(wat),
                {QStringLiteral("Toch bewaren"), QStringLiteral("Opnieuw inlezen"),
                 QStringLiteral("Annuleren")});
        if (keuze == 1)
            leesOpnieuw(veranderd);
        // Reading again also ends here with false: the teacher's changes were dropped, not saved,
        // and another exercise that still needs writing waits for the next save.
        if (keuze != 0)
            return false;
    }

    // One file after the other: if the second fails, the first has been written and stays so. The
    // stack is then not marked clean.
    for (int oefening : teSchrijven) {
        // Noted before the write. When the encoding to write differs from the one the file has,
        // the report adds "(nu als UTF-8)", so the teacher knows the file changed in more than its
        // questions.
        const bool utf8
                = m_set.bestand(oefening).schrijfCodering() != m_set.bestand(oefening).codering();
        QString fout;
        if (!m_set.slaOp(oefening, &fout)) {
            meld(this, QMessageBox::Critical, QStringLiteral("Opslaan mislukt"),
                 QStringLiteral(
                         "%1 is niet opgeslagen: %2\n\nHet bestand op de schijf is nog zoals "
                         "het was.")
                         .arg(QDir::toNativeSeparators(m_set.pad(oefening)), fout));
            return false;
        }
        *gemeld << (utf8 ? QStringLiteral("%1 (nu als UTF-8)").arg(bestandsnaam(oefening))
                         : bestandsnaam(oefening));
    }
    // Reached only when each file was written, so the clean mark stands for both exercises
    // together.
    m_stapel->setClean();
    for (VragenModel *model : m_modellen)
        model->herzie();
    werkTitelBij();
    return true;
}

// Writes the set to another folder and goes on working there. The order matters: the checks and
// questions come first, and m_set.slaOpAls is the first call that writes to the chosen folder.
bool Venster::slaOpAls()
{
    if (!m_set.isOpen())
        return false;
    const QString doel = kiesMap(this, QStringLiteral("Opslaan als: map voor de set kiezen"),
                                 QFileInfo(m_set.map()).absolutePath());
    if (doel.isEmpty())
        return false;
    const QString ter = QDir::toNativeSeparators(doel);
    if (inToepassingsmap(doel)) {
        meld(this, QMessageBox::Information, QStringLiteral("Map van Tumbelo"),
             QStringLiteral("%1 is de map van Tumbelo zelf. Daarin verandert de vragenmaker "
                            "niets.\n\nKies een andere map.")
                     .arg(ter));
        return false;
    }
    // Canonical paths see through links and "..", so the set's own folder reached by another route
    // is recognised. It then gets an ordinary save, with its checks for damage and for changes on
    // disk.
    if (QFileInfo(doel).canonicalFilePath() == QFileInfo(m_set.map()).canonicalFilePath())
        return slaOp();
    QList<int> alle;
    for (int oefening = 1; oefening <= 2; ++oefening)
        if (m_set.moetSchrijven(oefening))
            alle << oefening;
    // False because the files are written elsewhere: questions that cannot be saved still stop it,
    // damage in the present files does not.
    if (!magSchrijven(alle, false))
        return false;

    const QStringList bezet = m_set.bezetIn(doel);
    if (!bezet.isEmpty()) {
        constexpr int meeste = 8;
        QStringList lijst;
        for (const QString &naam : bezet.mid(0, meeste))
            lijst << QStringLiteral("  ") + QDir::toNativeSeparators(naam);
        // With 11 names the list shows 8 and ends in "en nog 3 andere", which keeps the message
        // readable for a set with many pictures.
        if (bezet.size() > meeste)
            lijst << QStringLiteral("  en nog %1 andere").arg(bezet.size() - meeste);
        // Looks at the first and last name alone, which relies on bezetIn giving the names under
        // "Data/" before the others. A single "Data/" name is first and last at once: `vragen` is
        // true and `afbeeldingen` false.
        const bool vragen
                = bezet.constFirst().startsWith(QStringLiteral("Data/"), Qt::CaseInsensitive);
        const bool afbeeldingen
                = !bezet.constLast().startsWith(QStringLiteral("Data/"), Qt::CaseInsensitive);
        // The closing sentence tells what can be recovered, since question files are kept as .bak
        // and pictures are not. The three parts go in with one arg() call, so a "%2" in a folder's
        // or file's name is left alone.
        const int keuze = vraag(
                this, QMessageBox::Warning, QStringLiteral("Set overschrijven?"),
                QStringLiteral("%1 Deze bestanden worden overschreven:\n%2\n\n%3")
                        .arg(vragen ? QStringLiteral("In %1 staat al een set.").arg(ter)
                                    : QStringLiteral("In %1 staan al andere afbeeldingen met "
                                                     "dezelfde naam.")
                                              .arg(ter),
                             lijst.join(QLatin1Char('\n')),
                             vragen && afbeeldingen
                                     ? QStringLiteral("De vragenbestanden blijven daar bewaard "
                                                      "als .bak; de afbeeldingen niet.")
                             : vragen ? QStringLiteral("De vragenbestanden blijven daar bewaard "
                                                       "als .bak.")
                                      : QStringLiteral("Die afbeeldingen worden vervangen.")),
                {QStringLiteral("Overschrijven"), QStringLiteral("Annuleren")});
        if (keuze != 0)
            return false;
    }

    QString fout;
    // On failure m_set still belongs to the old folder, which the message names. On success its
    // map() is the new folder, and the label below is set from it.
    if (!m_set.slaOpAls(doel, &fout)) {
        meld(this, QMessageBox::Critical, QStringLiteral("Opslaan mislukt"),
             QStringLiteral("De set is niet opgeslagen in %1: %2\n\nDe set in %3 is nog zoals "
                            "hij was.")
                     .arg(ter, fout, QDir::toNativeSeparators(m_set.map())));
        return false;
    }
    // Marked clean but not emptied, so earlier steps can still be undone in the new folder.
    m_stapel->setClean();
    m_miniaturen.vergeet();
    for (VragenModel *model : m_modellen)
        model->herzie();
    lblMap->setText(QStringLiteral("Set: %1").arg(QDir::toNativeSeparators(m_set.map())));
    statusBar()->showMessage(QStringLiteral("Opgeslagen in %1; je werkt nu in deze map.").arg(ter));
    werkTitelBij();
    return true;
}

// Starts the program with the whole set; the page that asked makes no difference.
void Venster::uitproberen(int oefening)
{
    Q_UNUSED(oefening);
    // The child's program reads the files from disk, so what changed is saved first; the status
    // line says so, for the teacher who did not mean to save yet.
    QStringList gemeld;
    // Without changes nothing is written and `gemeld` stays empty. If saving is refused or
    // cancelled the program is not started, as it would show the old files.
    if (heeftWijzigingen() && !bewaar(&gemeld))
        return;
    // The namespace is needed because this method hides the free function of the same name, which
    // makes the command to start.
    const Opdracht opdracht = Vragenmaker::uitproberen(m_set.map());
    if (!start(opdracht)) {
        meld(this, QMessageBox::Warning, QStringLiteral("Tumbelo start niet"),
             QStringLiteral("Tumbelo kon niet gestart worden (%1).").arg(opdracht.programma));
        return;
    }
    statusBar()->showMessage(
            gemeld.isEmpty()
                    ? QStringLiteral("Tumbelo is gestart met deze set.")
                    : QStringLiteral("Eerst opgeslagen: %1. Tumbelo is gestart met deze set.")
                              .arg(gemeld.join(QStringLiteral(", "))));
}

void Venster::werkTitelBij()
{
    QString titel = QStringLiteral("Tumbelo vragenmaker");
    if (m_set.isOpen())
        titel = QStringLiteral("%1[*] – %2").arg(QFileInfo(m_set.map()).fileName(), titel);
    setWindowTitle(titel);
    // Follows setWindowTitle, since Qt expects the "[*]" to be in the title by the time the window
    // is marked as modified.
    setWindowModified(heeftWijzigingen());
    actOpslaan->setEnabled(m_set.isOpen());
    actOpslaanAls->setEnabled(m_set.isOpen());
    // Disabling the tabs disables both pages with all their buttons, so a page cannot ask for
    // anything while no set is open.
    m_tabs->setEnabled(m_set.isOpen());
}

// "Afsluiten" in the menu calls close() and so arrives here too. Ignoring the event keeps the
// window open, also when the save that was chosen did not succeed.
void Venster::closeEvent(QCloseEvent *e)
{
    if (wijzigingenAfgehandeld())
        e->accept();
    else
        e->ignore();
}

} // namespace Vragenmaker
