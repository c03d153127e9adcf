#include "SettingsPanel.h"

#include "MarkStyle.h"
#include "media/Voorlezen.h"
#include "toolkit/Screen.h"
#include "toolkit/core/Algemeen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

using namespace Toolkit;

using Media::Voorlezen;

namespace {

// chkVoorlezen as designed, and as wide as its frame allows for "(niet beschikbaar)".
const TwipsRect voorlezenOntworpen {240, 480, 2535, 255};
const TwipsRect voorlezenBreed {240, 480, 3255, 255};

// Said on a switch the school's settings hold.
const QString vastgezet = QStringLiteral("ingesteld door de school");

void zetVast(QCheckBox *box)
{
    box->setEnabled(false);
    box->setToolTip(vastgezet);
}

} // namespace

SettingsPanel::SettingsPanel(Screen &screen) : QObject(&screen), m_screen(screen)
{
    // Above the other two and the same size as "geluiden ?", clear of the tool strip below them.
    fraVoorlezen = addFrame(QStringLiteral("fraVoorlezen"), {240, 4200, 3615, 855},
                            QStringLiteral("voorlezen ?"));
    chkVoorlezen = addSwitch(fraVoorlezen, QStringLiteral("chkVoorlezen"), voorlezenOntworpen,
                             QStringLiteral("aan / uit"));
    fraInstellen3 = addFrame(QStringLiteral("fraInstellen3"), {240, 5040, 3615, 855},
                             QStringLiteral("geluiden ?"));
    chkGeluid = addSwitch(fraInstellen3, QStringLiteral("chkGeluid"), {240, 480, 2535, 255},
                          QStringLiteral("aan / uit"));
    fraInstellen = addFrame(QStringLiteral("fraInstellen"), {240, 5880, 3615, 1455},
                            QStringLiteral("oplossen binnen de tijd ? "));
    chkTijd = addSwitch(fraInstellen, QStringLiteral("chkTijd"), {120, 360, 2415, 420},
                        QStringLiteral("10 seconden"));
    chkTijd->setChecked(Algemeen::Configuratie.aftellen);
    if (Algemeen::Configuratie.isVast(QStringLiteral("aftellen")))
        zetVast(chkTijd);
    cmdInstellen = screen.place<QPushButton>(
            QStringLiteral("cmdInstellen"), {1200, 840, 1095, 495},
            Style().setText(QStringLiteral("Sluiten")).setFont(arial(15.75)).face(0, 255, 0),
            fraInstellen);

    Voorlezen &reader = Voorlezen::instance();
    showReading();
    // Switched on another screen, or found missing after the box was made.
    connect(&reader, &Voorlezen::gewijzigd, this, &SettingsPanel::showReading);
    connect(chkVoorlezen, &QCheckBox::clicked, &reader, &Voorlezen::zetAan);

    connect(chkTijd, &QCheckBox::clicked, this, &SettingsPanel::timeLimitClicked);
    connect(cmdInstellen, &QPushButton::clicked, this, &SettingsPanel::closeClicked);
}

std::vector<Chooser::Choice> SettingsPanel::choices() const
{
    return {Chooser::control(chkVoorlezen), Chooser::control(chkGeluid), Chooser::control(chkTijd),
            Chooser::control(cmdInstellen)};
}

QGroupBox *SettingsPanel::addFrame(const QString &name, const TwipsRect &twips,
                                   const QString &caption)
{
    QGroupBox *frame = m_screen.place<QGroupBox>(name, twips,
                                                 Style().setText(caption)
                                                         .setFont(arial(14.25))
                                                         .colour(0, 0, 192)
                                                         .face(255, 255, 192)
                                                         .hidden());
    m_frames.push_back(frame);
    return frame;
}

QCheckBox *SettingsPanel::addSwitch(QGroupBox *frame, const QString &name, const TwipsRect &twips,
                                    const QString &caption)
{
    QCheckBox *box = m_screen.place<QCheckBox>(name, twips,
                                               Style().setText(caption)
                                                       .setFont(arial(15.75, true))
                                                       .colour(255, 0, 0)
                                                       .face(255, 255, 192),
                                               frame);
    box->setChecked(true);
    MarkStyle::apply(box, this);
    // The designed colours are the same in every state; a switch that cannot be used is grey.
    QPalette pal = box->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    box->setPalette(pal);
    return box;
}

void SettingsPanel::showReading()
{
    const Voorlezen &reader = Voorlezen::instance();
    const bool beschikbaar = reader.beschikbaar();
    chkVoorlezen->setChecked(reader.aan());
    chkVoorlezen->setEnabled(beschikbaar);
    chkVoorlezen->setToolTip(beschikbaar ? QString()
                                         : QStringLiteral("voorlezen is niet beschikbaar"));
    // Missing speech is the stronger reason: the school's setting could not bring it back.
    if (beschikbaar && Algemeen::Configuratie.isVast(QStringLiteral("voorlezen")))
        zetVast(chkVoorlezen);
    // Said on the switch itself, for whoever never sees a tool tip: "aan / uit" would promise
    // what cannot be had.
    const QString tekst
            = beschikbaar ? QStringLiteral("aan / uit") : QStringLiteral("(niet beschikbaar)");
    chkVoorlezen->setText(tekst);
    chkVoorlezen->setAccessibleName(tekst);
    m_screen.moveControl(chkVoorlezen, beschikbaar ? voorlezenOntworpen : voorlezenBreed);
}

void SettingsPanel::open()
{
    // Where two frames touch, the upper one lies over the one below it.
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame)
        (*frame)->show();
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame)
        (*frame)->raise();
}

void SettingsPanel::close()
{
    for (QGroupBox *frame : m_frames)
        frame->hide();
}
