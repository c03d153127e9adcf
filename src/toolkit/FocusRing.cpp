#include "FocusRing.h"

#include "Screen.h"
#include "core/Twips.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Toolkit {

FocusRing::FocusRing(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FocusRing::surround(Screen &screen, const QWidget *control)
{
    screen.moveControl(this,
                       screen.twipsOf(control).adjusted(-Outside, -Outside, Outside, Outside));
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    const auto *screen = qobject_cast<const Screen *>(window());
    // Never thinner than a child can see at a glance, however small the window.
    const int width = std::max(3, Twips::toPixels(Width, screen ? screen->scale() : 1.0));
    QPainter painter(this);
    const auto band = [&](int inset, int thickness, const QColor &colour) {
        const QRect outer = rect().adjusted(inset, inset, -inset, -inset);
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(outer);
        path.addRect(outer.adjusted(thickness, thickness, -thickness, -thickness));
        painter.fillPath(path, colour);
    };
    band(0, width, Qt::black);
    band(width / 4, width / 2, QColor(255, 255, 0));
}

} // namespace Toolkit
