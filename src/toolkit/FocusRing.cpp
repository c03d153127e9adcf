#include "FocusRing.h"

#include "Chooser.h"
#include "core/Spreeknamen.h"
#include "core/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Toolkit {

namespace {

// Says the control a key brought the focus to, in a window whose keys Qt itself handles.
class FocusSpeaker : public QObject
{
public:
    explicit FocusSpeaker(QWidget *window) : QObject(window), m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_byKey = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
            m_byKey = false;
            break;
        case QEvent::FocusIn: {
            auto *widget = qobject_cast<QWidget *>(watched);
            // Focus the program itself moves (a switch's step) is said by whoever moved it.
            const bool byQt = static_cast<QFocusEvent *>(event)->reason() != Qt::OtherFocusReason;
            if (m_byKey && byQt && widget && widget->window() == m_window)
                speakName(nameOf(widget));
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static QString nameOf(const QWidget *widget)
    {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            return Spreeknamen::van(button->text().remove(QLatin1Char('&')));
        if (qobject_cast<const QLineEdit *>(widget))
            return Spreeknamen::van(u"naam");
        return {};
    }

    QWidget *m_window;
    bool m_byKey = false;
};

} // namespace

FocusRing::FocusRing(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FocusRing::surround(const QWidget *control, double scale)
{
    if (m_control != control) {
        if (m_control)
            const_cast<QWidget *>(m_control.data())->removeEventFilter(this);
        m_control = control;
        const_cast<QWidget *>(control)->installEventFilter(this);
    }
    m_scale = scale;
    place();
    raise();
    show();
}

void FocusRing::place()
{
    if (!m_control || !parentWidget())
        return;
    // Over a large control's edge; wholly outside a small one (a switch, a tune), whose caption
    // it would cover.
    const int width = ringWidth();
    const int outside
            = m_control->height() < 4 * width ? width + 1 : Twips::toPixels(Outside, m_scale);
    const QRect box(m_control->mapTo(parentWidget(), QPoint(0, 0)), m_control->size());
    setGeometry(box.adjusted(-outside, -outside, outside, outside));
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    // The screen lays its controls out anew at every rescale: the ring goes along.
    if (watched == m_control && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return QWidget::eventFilter(watched, event);
}

void FocusRing::followFocus(QWidget *window, double scale)
{
    auto *ring = new FocusRing(window);
    ring->setObjectName(QStringLiteral("focusRing"));
    ring->hide();
    new FocusSpeaker(window);
    const auto follow = [ring, window, scale](QWidget *, QWidget *now) {
        if (now && now->window() == window)
            ring->surround(now, scale);
        else
            ring->hide();
    };
    QObject::connect(qApp, &QApplication::focusChanged, ring, follow);
    if (QWidget *now = window->focusWidget())
        ring->surround(now, scale);
}

int FocusRing::ringWidth() const
{
    // Never thinner than a child can see at a glance, however small the window.
    return std::max(3, Twips::toPixels(Width, m_scale));
}

void FocusRing::paintEvent(QPaintEvent *)
{
    const int width = ringWidth();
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
