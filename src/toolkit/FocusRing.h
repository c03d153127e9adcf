#pragma once

#include <QWidget>

namespace Toolkit {

class Screen;

// The mark of the control that has the keyboard's attention: a thick ring drawn over everything
// else, black with a yellow core so that it shows on every ground, and scaled with the design.
// It lets clicks through to what lies under it.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    // How far the ring reaches out from the control it surrounds, and its whole width, in twips.
    static constexpr int Outside = 75;
    static constexpr int Width = 120;

    explicit FocusRing(QWidget *parent = nullptr);

    // Shows the ring around `control`, which `screen` placed, in front of every other control.
    void surround(Screen &screen, const QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Toolkit
