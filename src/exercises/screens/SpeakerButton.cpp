/*
 * Speaks the text of one label when clicked, and watches both that label and the reading-aloud
 * setting, so that the speaker shows only while both allow it.
 */
#include "SpeakerButton.h"

#include "media/Voorlezen.h"

#include <QEvent>

using Media::Voorlezen;

const QString SpeakerButton::picture = QStringLiteral(":/beeld/spreek.png");

SpeakerButton::SpeakerButton(QWidget *parent) : Toolkit::Picture(parent)
{
    connect(this, &Picture::clicked, this, [this] {
        if (m_name)
            Voorlezen::instance().zegNaam(m_name->text());
    });
    connect(&Voorlezen::instance(), &Voorlezen::gewijzigd, this, &SpeakerButton::follow);
}

void SpeakerButton::speak(Toolkit::Label *name)
{
    if (m_name)
        m_name->removeEventFilter(this);
    m_name = name;
    m_name->installEventFilter(this);
    follow();
}

bool SpeakerButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        follow();
    return Toolkit::Picture::eventFilter(watched, event);
}

void SpeakerButton::follow()
{
    // isHidden() looks at the name's own state, so a name shown before its screen is up counts
    // already.
    setVisible(m_name && !m_name->isHidden() && Voorlezen::instance().aan());
}
