#include "SettingsPanel.h"

#include "toolkit/Screen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

using namespace Toolkit;

SettingsPanel::SettingsPanel(Screen &screen) : QObject(&screen), m_screen(screen)
{
    fraInstellen3 = addFrame(QStringLiteral("fraInstellen3"), {240, 5040, 3615, 855},
                             QStringLiteral("geluiden ?"));
    chkGeluid = addSwitch(fraInstellen3, QStringLiteral("chkGeluid"), {240, 480, 2535, 255},
                          QStringLiteral("aan / uit"));
    fraInstellen = addFrame(QStringLiteral("fraInstellen"), {240, 5880, 3615, 1455},
                            QStringLiteral("oplossen binnen de tijd ? "));
    chkTijd = addSwitch(fraInstellen, QStringLiteral("chkTijd"), {120, 360, 2415, 420},
                        QStringLiteral("10 seconden"));
    cmdInstellen = screen.place<QPushButton>(
            QStringLiteral("cmdInstellen"), {1200, 840, 1095, 495},
            Style().setText(QStringLiteral("Sluiten")).setFont(arial(15.75)).face(0, 255, 0),
            fraInstellen);

    connect(chkTijd, &QCheckBox::clicked, this, &SettingsPanel::timeLimitClicked);
    connect(cmdInstellen, &QPushButton::clicked, this, &SettingsPanel::closeClicked);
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
    return box;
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
