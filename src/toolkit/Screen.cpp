#include "Screen.h"

#include "Application.h"
#include "Chooser.h"
#include "Controls.h"
#include "Klas.h"
#include "Timer.h"
#include "core/ForTests.h"
#include "core/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <malloc.h>

#include <algorithm>

namespace Toolkit {

namespace {

QList<QPointer<Screen>> &registry()
{
    static QList<QPointer<Screen>> screens;
    return screens;
}

// The design area: paints the screen's ground (and its background picture) behind every control.
class Area : public QWidget
{
public:
    Area(QWidget *parent, std::function<void(QPainter &)> paintBackground)
        : QWidget(parent), m_paint(std::move(paintBackground))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.translate(origin);
        m_paint(painter);
    }

public:
    QPoint origin; // the design's top left

protected:
private:
    std::function<void(QPainter &)> m_paint;
};

// After a change of screens the heap holds much that the old screen and the making of the new one
// have freed; glibc gives back only what lies at the heap's top by itself. Once the change has
// settled, the free pages inside the heap go back to the system as well.
void releaseFreedMemorySoon()
{
    static QTimer *const settled = [] {
        auto *timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
        return timer;
    }();
    settled->start();
}

QSize &availableSizeForTests()
{
    static QSize size = [] {
        undoOnResetForTests([] { availableSizeForTests() = QSize(); });
        return QSize();
    }();
    return size;
}

QString buttonSheet(const QColor &face)
{
    // A coloured face that still reads as a button a child can press.
    return QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2;"
                          " border-radius: 4px; color: black; }"
                          "QPushButton:pressed { border-style: inset; background-color: %2; }")
            .arg(face.name(), face.darker(130).name());
}

} // namespace

Screen::Screen(ScreenDesign design, QWidget *parent)
    : QWidget(parent, design.flags), m_design(std::move(design))
{
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, m_design.back);
    setPalette(pal);
    setAutoFillBackground(true);

    m_area = new Area(this, [this](QPainter &p) { paintBackground(p); });
    m_area->setObjectName(QStringLiteral("area"));

    m_scale = m_design.kind == WindowKind::Fixed ? wantedScale() : 1.0;
    if (m_design.kind == WindowKind::Fixed) {
        const QSize size = Twips::toPixels(QRect(QPoint(), m_design.twips), m_scale).size();
        setFixedSize(size);
        m_area->setGeometry(QRect(QPoint(), size));
    } else {
        const QSize area = Twips::toPixels(QRect(QPoint(), Twips::designArea), m_scale).size();
        resize(area);
        m_area->setGeometry(QRect(QPoint(), area));
    }
    registry().append(this);
}

Screen::~Screen()
{
    // Deleting the controls moves the focus on and sends events: nothing of the screen answers,
    // and its choosing, which would look at a screen half gone, goes first.
    m_unloaded = true;
    qDeleteAll(findChildren<Chooser *>(Qt::FindDirectChildrenOnly));
    registry().removeAll(this);
}

double Screen::wantedScale() const
{
    return m_design.kind == WindowKind::Fixed ? maximisedScale() : Twips::fitScale(size());
}

void Screen::ensureLoaded()
{
    if (m_loaded || m_unloaded)
        return;
    m_loaded = true;
    for (const auto &timer : m_timers) {
        if (timer)
            timer->setHeld(false);
    }
    Load();
}

void Screen::prepareShow()
{
    if (isVisible() || m_unloaded)
        return;
    // As Show lays out a maximised screen before its first showing.
    if (m_design.kind == WindowKind::Maximised) {
        if (const QScreen *s = screen())
            setGeometry(s->availableGeometry());
        relayout();
    }
    ensurePolished();
    // Making the window is most of what showing costs; unmapped, nobody sees it yet.
    create();
}

void Screen::Show()
{
    // In the classroom a screen fills the whole display, without a frame a child could close or
    // move it by.
    const bool wholeDisplay = m_design.kind == WindowKind::Maximised && Klas::aan();
    if (wholeDisplay && !m_shownBefore) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        if (const QScreen *s = screen())
            setGeometry(s->geometry());
        relayout();
    } else if (Klas::aan() && !m_shownBefore) {
        // Help beside a screen: no frame either, so nothing on the display has a title bar.
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    } else if (m_design.kind == WindowKind::Maximised && !m_shownBefore) {
        // Without a window manager nobody answers the maximise request: take the space ourselves.
        // Laid out before Load, so that its pictures are read once, at their final size. Only
        // the first time: shown again, the screen keeps the place the window manager gave it.
        if (const QScreen *s = screen())
            setGeometry(s->availableGeometry());
        relayout();
    }
    ensureLoaded();
    if (m_unloaded)
        return;
    m_shownBefore = true;
    if (wholeDisplay) {
        showFullScreen();
    } else if (m_design.kind == WindowKind::Maximised) {
        showMaximized();
    } else {
        show();
    }
    raise();
    // A window opened beside the one in use (help by its key) leaves the keys where they were.
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
    releaseFreedMemorySoon();
}

void Screen::Hide()
{
    ensureLoaded();
    // The native window stays: made anew, a maximised window would come back undecorated and
    // covering the whole screen, since the window manager is never asked to maximise it again.
    hide();
}

void Screen::HideForGood()
{
    Hide();
    if (testAttribute(Qt::WA_WState_Created))
        destroy();
    releaseFreedMemorySoon();
}

void Screen::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (const auto &timer : m_timers) {
        if (timer)
            timer->setEnabled(false);
    }
    registry().removeAll(this);
    m_unloading = true;
    close();
    Q_EMIT unloaded();
    deleteLater();
    releaseFreedMemorySoon();
}

QList<Screen *> Screen::loadedScreens()
{
    QList<Screen *> screens;
    for (const auto &s : registry()) {
        if (s && !s->m_unloaded)
            screens.append(s);
    }
    return screens;
}

Timer *Screen::addTimer(const QString &name, int interval, bool enabled)
{
    auto *timer = new Timer(this, interval, false);
    timer->setObjectName(name);
    timer->setHeld(!m_loaded);
    timer->setEnabled(enabled);
    m_timers.emplace_back(timer);
    return timer;
}

void Screen::registerControl(QWidget *w, const TwipsRect &twips, const Style &style)
{
    const Font font = style.font.value_or(Font {});
    QPalette pal = w->palette();
    if (style.foreground) {
        pal.setColor(QPalette::WindowText, *style.foreground);
        pal.setColor(QPalette::Text, *style.foreground);
        pal.setColor(QPalette::ButtonText, *style.foreground);
    }
    if (style.background) {
        pal.setColor(QPalette::Window, *style.background);
        pal.setColor(QPalette::Base, *style.background);
        pal.setColor(QPalette::Button, *style.background);
    }
    w->setPalette(pal);

    if (auto *label = qobject_cast<Label *>(w)) {
        label->setAlignment(style.alignment);
        label->setWordWrap(style.wrap);
        label->setText(style.text);
        label->setAutoSize(style.autoSize);
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        button->setText(style.text);
        if (style.background)
            button->setStyleSheet(buttonSheet(*style.background));
        button->setAccessibleName(QString(style.text).remove(QLatin1Char('&')));
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) { // check and option buttons
        button->setText(style.text);
        button->setAutoFillBackground(style.background.has_value());
        button->setAccessibleName(style.text);
    } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        frame->setTitle(style.text);
        frame->setAutoFillBackground(style.background.has_value());
        if (style.foreground || style.background) {
            frame->setStyleSheet(
                    QStringLiteral("QGroupBox { background-color: %1; border: 1px solid gray;"
                                   " margin-top: 0.5em; }"
                                   "QGroupBox::title { color: %2; subcontrol-origin: margin;"
                                   " left: 6px; }")
                            .arg(style.background.value_or(m_design.back).name(),
                                 style.foreground.value_or(Qt::black).name()));
        }
    } else if (auto *picture = qobject_cast<Picture *>(w)) {
        if (!style.picture.isEmpty())
            picture->setDesignPicture(style.picture);
        picture->setBorder(style.border);
    } else if (auto *shape = qobject_cast<Shape *>(w)) {
        if (style.background)
            shape->setFill(*style.background);
        shape->setBorder(style.border);
    } else if (auto *line = qobject_cast<Line *>(w)) {
        line->setColour(style.foreground.value_or(Qt::black));
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        edit->setPlainText(style.text);
    } else if (style.background) { // a plain frame without caption
        w->setAutoFillBackground(true);
    }

    if (!style.toolTip.isEmpty()) {
        w->setToolTip(style.toolTip);
        if (w->accessibleName().isEmpty())
            w->setAccessibleName(style.toolTip);
    }
    if (!style.tag.isEmpty())
        w->setProperty("Tag", style.tag);
    if (style.handPointer)
        w->setCursor(handCursor());
    w->setEnabled(style.enabled);
    w->setVisible(style.visible);

    m_placed.push_back({w, twips, font});
    layoutControl(m_placed.back());
}

void Screen::layoutControl(const Placed &placed)
{
    QWidget *w = placed.widget;
    if (!w)
        return;
    w->setFont(placed.font.at(m_scale));
    w->setGeometry(toWidget(w, placed.twips));
    if (auto *label = qobject_cast<Label *>(w); label && label->autoSize())
        label->fitToText();
}

QSize Screen::maximisedPixels(const TwipsRect &twips)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return Twips::toPixels(twips, maximisedScale()).size() * s->devicePixelRatio();
}

double Screen::maximisedScale()
{
    // As Show lays out a maximised screen: the available geometry, the design fitted into it.
    if (!availableSizeForTests().isEmpty())
        return Twips::fitScale(availableSizeForTests());
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? Twips::fitScale(s->availableGeometry().size()) : 1.0;
}

void Screen::setAvailableSizeForTests(QSize size)
{
    availableSizeForTests() = size;
}

void Screen::moveControl(QWidget *control, const TwipsRect &twips)
{
    auto it = std::find_if(m_placed.begin(), m_placed.end(),
                           [control](const Placed &p) { return p.widget == control; });
    if (it == m_placed.end())
        return;
    it->twips = twips;
    control->setGeometry(toWidget(control, twips));
}

QRect Screen::toWidget(const QWidget *control, const TwipsRect &twips) const
{
    const QRect pixels = Twips::toPixels(twips, m_scale);
    return control->parentWidget() == m_area
                   ? pixels.translated(static_cast<const Area *>(m_area)->origin)
                   : pixels;
}

QPoint Screen::designOrigin() const
{
    return static_cast<const Area *>(m_area)->origin;
}

TwipsRect Screen::twipsOf(const QWidget *control) const
{
    auto it = std::find_if(m_placed.begin(), m_placed.end(),
                           [control](const Placed &p) { return p.widget == control; });
    return it == m_placed.end() ? TwipsRect() : it->twips;
}

void Screen::relayout()
{
    m_scale = wantedScale();
    const QSize design = Twips::toPixels(QRect(QPoint(), m_design.kind == WindowKind::Fixed
                                                                 ? m_design.twips
                                                                 : Twips::designArea),
                                         m_scale)
                                 .size();
    // Centred, so that a wide or tall screen shows an even margin. The area itself fills the
    // window, so a control reaching past the design's edge is not cut off.
    static_cast<Area *>(m_area)->origin = QPoint(std::max(0, (width() - design.width()) / 2),
                                                 std::max(0, (height() - design.height()) / 2));
    m_area->setGeometry(rect());
    m_placed.erase(std::remove_if(m_placed.begin(), m_placed.end(),
                                  [](const Placed &p) { return p.widget.isNull(); }),
                   m_placed.end());
    for (const auto &placed : m_placed)
        layoutControl(placed);
}

void Screen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void Screen::closeEvent(QCloseEvent *event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    event->ignore();
    // In the classroom the window manager's close (Alt+F4) is a child's way out: nothing.
    if (m_design.kind == WindowKind::Maximised && Klas::aan())
        return;
    closeRequested();
}

QFont Font::at(double scale) const
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(Twips::fontPixels(points, scale));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace Toolkit
