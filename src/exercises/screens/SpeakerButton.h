#pragma once

#include "toolkit/Controls.h"

namespace Toolkit {
class Label;
}

// A small speaker beside a name: a tap or a click on it says the name (its recording, when it has
// one), and never answers. A finger cannot rest on a name to hear it, as the mouse pointer can. It
// shows while reading aloud is on and its name shows, whatever the state of the question.
class SpeakerButton : public Toolkit::Picture
{
    Q_OBJECT
public:
    // The screen places it; then it is told which name it says.
    explicit SpeakerButton(QWidget *parent = nullptr);

    void speak(Toolkit::Label *name);

    static const QString picture;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    Toolkit::Label *m_name = nullptr;
};
