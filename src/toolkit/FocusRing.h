#pragma once

#include <QPointer>
#include <QWidget>

namespace Toolkit {

// The mark of the control that has the keyboard's attention: a thick ring drawn over everything
// else, black with a yellow core so that it shows on every ground, and scaled with the design.
// It lets clicks through to what lies under it, and follows its control when that moves.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    // How far the ring reaches out from the control it surrounds, and its whole width, in twips.
    static constexpr int Outside = 75;
    static constexpr int Width = 120;

    explicit FocusRing(QWidget *parent = nullptr);

    // Shows the ring around `control`, which lies within the ring's parent, in front of every
    // other control, drawn for a design shown at `scale`.
    void surround(const QWidget *control, double scale);

    // A ring that follows the keyboard focus within `window` (a message box, an input dialog)
    // and says the name of each control the focus comes to by key.
    static void followFocus(QWidget *window, double scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    int ringWidth() const;

    QPointer<const QWidget> m_control;
    double m_scale = 1.0;
};

} // namespace Toolkit
