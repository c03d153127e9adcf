#pragma once

#include <QProxyStyle>

class QAbstractButton;

// Check and option marks as tall as the capitals beside them. The platform style draws them at
// one small size, a speck beside the screens' large captions, where a child must see at a glance
// whether a switch is on. The size follows the button's font, and so every rescale of its screen.
class MarkStyle : public QProxyStyle
{
public:
    // Gives `button` marks of its font's size. The style is made once for `owner`, which holds it
    // and must outlive the button.
    static void apply(QAbstractButton *button, QObject *owner);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    MarkStyle();
};
