#include "MarkStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyleFactory>

#include <algorithm>

// The application's own style underneath, whatever it is, so that only the marks' size differs.
MarkStyle::MarkStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { }

void MarkStyle::apply(QAbstractButton *button, QObject *owner)
{
    auto *style = owner->findChild<MarkStyle *>(QString(), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new MarkStyle;
        style->setParent(owner);
    }
    button->setStyle(style);
}

int MarkStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    if (!widget)
        return own;
    // As tall as the letters rise, as far as the button's designed height allows.
    const int mark = std::min(widget->fontMetrics().ascent(), widget->height());
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return std::max(own, mark);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return std::max(own, mark / 3);
    default:
        return own;
    }
}
