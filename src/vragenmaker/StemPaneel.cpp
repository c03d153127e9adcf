/*
 * Records, imports, plays and deletes the voice file of one name. The name and the set's folder,
 * both handed in through zetNaam, give the path; whether a file lies there decides which buttons
 * work. Sound from the microphone and from a chosen file goes the same way: Stem::bewerk, then WAV
 * bytes, then a ZetStem step on the undo stack. The callback given to each step refreshes the
 * panel and tells the lists. During a recording a timer moves the level bar and ends it at the
 * longest length.
 */
#include "StemPaneel.h"

#include "Commandos.h"
#include "Dialogen.h"

#include "media/AudioStream.h"
#include "media/Microfoon.h"
#include "media/Voorlezen.h"
#include "media/logic/Stembewerking.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUndoStack>

namespace Vragenmaker {

namespace {

// Shared by the constructor and werkBij, which puts it back after the button has read "Stoppen".
const QString inspreekTekst = QStringLiteral("Inspreken");

} // namespace

StemPaneel::StemPaneel(QUndoStack *stapel, QWidget *ouder)
    : QWidget(ouder), m_stapel(stapel), m_microfoon(std::make_unique<Media::Microfoon>())
{
    setObjectName(QStringLiteral("stem"));
    lblStem = new QLabel(this);
    lblStem->setObjectName(QStringLiteral("lblStem"));
    lblStem->setTextFormat(Qt::PlainText);
    const auto knop = [this](const QString &tekst, const char *naam) {
        auto *k = new QPushButton(tekst, this);
        k->setObjectName(QLatin1String(naam));
        return k;
    };
    cmdInspreken = knop(inspreekTekst, "cmdInspreken");
    cmdAfspelen = knop(QStringLiteral("Afspelen"), "cmdAfspelen");
    cmdWissen = knop(QStringLiteral("Wissen"), "cmdWissen");
    cmdGeluid = knop(QStringLiteral("Geluid kiezen…"), "cmdGeluid");
    prgNiveau = new QProgressBar(this);
    prgNiveau->setObjectName(QStringLiteral("prgNiveau"));
    prgNiveau->setRange(0, 100);
    prgNiveau->setTextVisible(false);
    prgNiveau->setAccessibleName(QStringLiteral("geluidsniveau"));
    prgNiveau->hide();
    // Switched on by inspreken once the microphone runs, and off again by stopOpname, by zetNaam,
    // or by a tick that finds no recording going on.
    tmrOpname = new Toolkit::Timer(this, 50, false);
    tmrOpname->setObjectName(QStringLiteral("tmrOpname"));

    // Looked up once, while the panel is built. werkBij reads the property back to keep the button
    // disabled, so a microphone plugged in later is not noticed until the panel is made again.
    if (!Media::Microfoon::beschikbaar()) {
        cmdInspreken->setProperty("geenMicrofoon", true);
        cmdInspreken->setToolTip(QStringLiteral(
                "Er is geen microfoon gevonden. Sluit er een aan en start de vragenmaker "
                "opnieuw, of kies een geluidsbestand."));
    } else {
        cmdInspreken->setToolTip(QStringLiteral("Spreek de naam in. Druk nog eens om te stoppen; "
                                                "na %1 seconden stopt het vanzelf.")
                                         .arg(Media::Microfoon::LangsteMs / 1000));
    }
    cmdGeluid->setToolTip(QStringLiteral("Een WAV-, FLAC-, Ogg- of MP3-bestand van hoogstens %1 "
                                         "seconden.")
                                  .arg(Stem::LangsteSeconden));

    auto *knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *k : {cmdInspreken, cmdAfspelen, cmdWissen, cmdGeluid})
        knoppen->addWidget(k);
    knoppen->addStretch(1);
    auto *kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->addWidget(lblStem);
    kolom->addLayout(knoppen);
    kolom->addWidget(prgNiveau);

    connect(cmdInspreken, &QPushButton::clicked, this, &StemPaneel::inspreken);
    connect(cmdAfspelen, &QPushButton::clicked, this, &StemPaneel::afspelen);
    connect(cmdWissen, &QPushButton::clicked, this, &StemPaneel::wissen);
    connect(cmdGeluid, &QPushButton::clicked, this, &StemPaneel::kiesGeluid);
    connect(tmrOpname, &Toolkit::Timer::tick, this, &StemPaneel::kijkNaarOpname);
    // Comes last because it touches the buttons, the label and the microphone. No name is set yet,
    // so the buttons start disabled.
    werkBij();
}

// Defined here because the header merely declares Media::Microfoon, and the unique_ptr needs the
// full type to delete it.
StemPaneel::~StemPaneel() = default;

void StemPaneel::zetNaam(const QString &naam, const QString &map)
{
    const QString schoon = naam.trimmed();
    // The same name again, also with other spaces around it, changes nothing and lets a running
    // recording go on.
    if (schoon == m_naam && map == m_map)
        return;
    // A recording belongs to the name it was started for.
    if (m_microfoon->neemtOp()) {
        tmrOpname->setEnabled(false);
        // The sound that stop() returns is dropped, so moving to another question halfway stores
        // nothing under either name.
        m_microfoon->stop();
        prgNiveau->hide();
    }
    m_naam = schoon;
    m_map = map;
    werkBij();
}

// Does not look whether the file exists; callers that need to know test that themselves.
QString StemPaneel::pad() const
{
    if (m_naam.isEmpty() || m_map.isEmpty())
        return {};
    return m_map + QLatin1Char('/') + Mappen::stemBestand(m_naam);
}

void StemPaneel::biedHernoemenAan(const QString &oud, const QString &nieuw, bool oudBlijft)
{
    if (m_map.isEmpty() || oud.trimmed().isEmpty() || nieuw.trimmed().isEmpty())
        return;
    const QString van = m_map + QLatin1Char('/') + Mappen::stemBestand(oud.trimmed());
    const QString naar = m_map + QLatin1Char('/') + Mappen::stemBestand(nieuw.trimmed());
    // Nothing is asked when both names lead to the same file, when the old name has no voice, or
    // when the new name already has one, which would otherwise be overwritten.
    if (van == naar || !QFileInfo::exists(van) || QFileInfo::exists(naar))
        return;
    const int keuze = vraag(this, QMessageBox::Question, QStringLiteral("Stem hernoemen"),
                            QStringLiteral("\"%1\" is ingesproken. Hoort die stem nu bij \"%2\"?")
                                    .arg(oud.trimmed(), nieuw.trimmed()),
                            {QStringLiteral("Stem meenemen"), QStringLiteral("Niet meenemen")});
    if (keuze != 0)
        return;
    // Read before a step is made, because ZetStem takes the bytes themselves and not the file they
    // come from.
    QFile bestand(van);
    if (!bestand.open(QIODevice::ReadOnly)) {
        meld(this, QMessageBox::Warning, QStringLiteral("Stem niet hernoemd"),
             QStringLiteral("%1 kan niet gelezen worden.").arg(QDir::toNativeSeparators(van)));
        return;
    }
    // Given to both steps below; an empty `fout` means the step succeeded.
    const auto klaar = [this](const QString &fout) {
        werkBij();
        Q_EMIT stemmenGewijzigd();
        if (!fout.isEmpty())
            meld(this, QMessageBox::Warning, QStringLiteral("Stem niet hernoemd"), fout);
    };
    // Parent of one or two ZetStem steps, so a single undo reverses the whole renaming. Children
    // are redone in order and undone in reverse: the new file is written before the old one goes.
    auto *stap = new QUndoCommand(QStringLiteral("stem hernoemen"));
    new ZetStem(naar, bestand.readAll(), QString(), klaar, stap);
    if (!oudBlijft)
        new ZetStem(van, {}, QString(), klaar, stap);
    // push() takes ownership and runs the step at once, so the files change here.
    m_stapel->push(stap);
}

// One button starts and stops: pressed during a recording, it ends it and stores the result.
void StemPaneel::inspreken()
{
    if (m_microfoon->neemtOp()) {
        stopOpname();
        return;
    }
    QString fout;
    if (!m_microfoon->begin(&fout)) {
        meld(this, QMessageBox::Warning, QStringLiteral("Inspreken"), fout);
        return;
    }
    prgNiveau->setValue(0);
    prgNiveau->show();
    tmrOpname->setEnabled(true);
    // Needs begin() to have succeeded, as it asks neemtOp() to turn the button into "Stoppen" and
    // disable the others.
    werkBij();
}

void StemPaneel::kijkNaarOpname()
{
    if (!m_microfoon->neemtOp()) {
        tmrOpname->setEnabled(false);
        return;
    }
    // A level of 0.42 becomes 42 on the bar, which runs from 0 to 100.
    prgNiveau->setValue(int(std::lround(m_microfoon->niveau() * 100)));
    // Goes by the recorded time and not by counting ticks, so the stop comes at the first tick at
    // or past the limit.
    if (m_microfoon->opgenomenMs() >= Media::Microfoon::LangsteMs)
        stopOpname();
}

// Ends a recording for the button as well as for the time limit. The panel is refreshed before the
// result is judged, so the buttons are right again even when nothing is stored.
void StemPaneel::stopOpname()
{
    tmrOpname->setEnabled(false);
    prgNiveau->hide();
    const Stem::Klank klank = Stem::bewerk(m_microfoon->stop());
    werkBij();
    if (!klank.fout.isEmpty()) {
        meld(this, QMessageBox::Information, QStringLiteral("Inspreken"),
             QStringLiteral("Er is niets bewaard: %1. Spreek dichter bij de microfoon, of kijk "
                            "of hij aan staat.")
                     .arg(klank.fout));
        return;
    }
    bewaar(Stem::alsWav(klank.mono), QStringLiteral("naam inspreken"));
}

void StemPaneel::afspelen()
{
    QString waarom;
    std::vector<float> frames = Media::Voorlezen::leesStem(pad(), &waarom);
    if (frames.empty()) {
        meld(this, QMessageBox::Warning, QStringLiteral("Afspelen"),
             QStringLiteral("%1 kan niet afgespeeld worden: %2.")
                     .arg(QDir::toNativeSeparators(pad()), waarom));
        return;
    }
    Media::AudioStream &stroom = Media::AudioStream::instance();
    // Cuts off a voice that still sounds, so pressing twice starts over instead of queueing the
    // name behind itself.
    stroom.stopVoice();
    // The samples are moved, not copied, and the shared pointer lets them outlive this method.
    stroom.queueVoice(std::make_shared<const std::vector<float>>(std::move(frames)));
}

void StemPaneel::wissen()
{
    // Empty bytes stand for no voice, so deleting is an undoable step like storing.
    if (QFileInfo::exists(pad()))
        bewaar({}, QStringLiteral("stem wissen"));
}

void StemPaneel::kiesGeluid()
{
    // Written with its namespace because this method's own name hides the free function that asks
    // for the file.
    const QString bron = Vragenmaker::kiesGeluid(this);
    if (bron.isEmpty())
        return;
    const Stem::Klank klank = Stem::bewerk(Stem::leesBestand(bron));
    if (!klank.fout.isEmpty()) {
        meld(this, QMessageBox::Warning, QStringLiteral("Geluid niet overgenomen"),
             QStringLiteral("%1 is niet overgenomen: %2.")
                     .arg(QDir::toNativeSeparators(bron), klank.fout));
        return;
    }
    bewaar(Stem::alsWav(klank.mono), QStringLiteral("geluid kiezen"));
}

void StemPaneel::bewaar(const QByteArray &wav, const QString &tekst)
{
    const QString doel = pad();
    if (doel.isEmpty())
        return;
    // The path is fixed when the step is made, so a later undo changes this name's file even if
    // another question is chosen by then. The callback holds a bare pointer to the panel and must
    // not run after the panel is gone.
    m_stapel->push(new ZetStem(doel, wav, tekst, [this](const QString &fout) {
        werkBij();
        Q_EMIT stemmenGewijzigd();
        if (!fout.isEmpty())
            meld(this, QMessageBox::Warning, QStringLiteral("Stem niet bewaard"), fout);
    }));
}

// Works everything out afresh from the name, the microphone and the disk instead of keeping flags,
// so call it after each change to one of these.
void StemPaneel::werkBij()
{
    const bool naam = !pad().isEmpty();
    const bool neemtOp = m_microfoon->neemtOp();
    const bool heeft = naam && QFileInfo::exists(pad());
    // Stays enabled during a recording, unlike the other three, because it is then the button that
    // stops it.
    cmdInspreken->setEnabled(naam && !cmdInspreken->property("geenMicrofoon").toBool());
    cmdInspreken->setText(neemtOp ? QStringLiteral("Stoppen") : inspreekTekst);
    cmdAfspelen->setEnabled(heeft && !neemtOp);
    cmdWissen->setEnabled(heeft && !neemtOp);
    cmdGeluid->setEnabled(naam && !neemtOp);
    if (!naam)
        lblStem->setText(QStringLiteral("Stem: kies een vraag met een naam."));
    else if (neemtOp)
        lblStem->setText(QStringLiteral("Spreek nu \"%1\" in…").arg(m_naam));
    else if (heeft)
        lblStem->setText(QStringLiteral("Stem: \"%1\" is ingesproken.").arg(m_naam));
    else
        lblStem->setText(
                QStringLiteral("Stem: \"%1\" wordt door de computer voorgelezen.").arg(m_naam));
}

} // namespace Vragenmaker
