#pragma once

#include "Design.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace Toolkit {

class Timer;

enum class WindowKind {
    Maximised, // fills the available screen; its 12000 x 8400 twips design area scales with it
    Fixed, // keeps its design size, scaled as the maximised screens are on the primary screen
};

struct ScreenDesign
{
    QString name; // objectName, e.g. "frmMenu"
    QString caption; // the title bar
    QSize twips; // the design size; a maximised screen lays out Twips::designArea of it
    QColor back = QColor(224, 224, 224);
    WindowKind kind = WindowKind::Maximised;
    // No control box by default; a screen adds what its design shows (Qt::FramelessWindowHint...).
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
};

// A screen built from its design: controls are placed by their twips and rescaled with the window.
// Load() is the screen's set-up; it runs once, when the screen is first shown or hidden, and
// screens may call it again themselves.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(ScreenDesign design, QWidget *parent = nullptr);
    ~Screen() override;

    // Not modal; runs Load first when the screen is not loaded yet.
    void Show();
    // Invisible; controls, values and timers stay.
    void Hide();
    // Hidden, and its window and the window's memory given back, for a screen that is not shown
    // again but must stay loaded a while. Shown after all, it gets a new window.
    void HideForGood();
    // Closed for good: timers stop, the screen is deleted later. A second call does nothing.
    void Unload();
    void ensureLoaded();
    bool isLoaded() const { return m_loaded; }
    bool isUnloaded() const { return m_unloaded; }
    // Lays the screen out for the display and polishes its controls as Show would, without
    // loading or showing it, so that a later Show has less to do.
    void prepareShow();

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }

    const ScreenDesign &design() const { return m_design; }
    double scale() const { return m_scale; }
    // The surface every control is placed on; it fills the window.
    QWidget *area() const { return m_area; }
    // Where the design's top left lies on the area: a maximised design stands centred.
    QPoint designOrigin() const;

    // Makes a control of kind W, names it, styles it and places it at `twips` inside `container`
    // (the design area when null). The place is kept in twips and follows every rescale.
    template<class W>
    W *place(const QString &name, const TwipsRect &twips, const Style &style = {},
             QWidget *container = nullptr)
    {
        auto *w = new W(container ? container : m_area);
        w->setObjectName(name);
        registerControl(w, twips, style);
        return w;
    }

    // The size in device pixels of a control placed at `twips` on a maximised screen shown on the
    // primary screen, known before that screen exists: its pictures can be read ahead.
    static QSize maximisedPixels(const TwipsRect &twips);
    // The scale of a maximised screen on the primary screen: its design area fitted into the
    // available space. A fixed window takes the same, so that it keeps its proportion to the
    // screens beside it on a large screen.
    static double maximisedScale();
    // maximisedScale as if the primary screen's available space had `size`; an empty size puts
    // the screen's own back.
    static void setAvailableSizeForTests(QSize size);

    // Moves a placed control; the place stays in twips.
    void moveControl(QWidget *control, const TwipsRect &twips);
    TwipsRect twipsOf(const QWidget *control) const;

    // Ticks from the screen's load on, as long as it is enabled, until the screen is unloaded.
    Timer *addTimer(const QString &name, int interval, bool enabled);

    // Every screen loaded and not yet unloaded, oldest first.
    static QList<Screen *> loadedScreens();

Q_SIGNALS:
    void unloaded();

protected:
    virtual void Load() { }
    // The window manager asked to close the screen (Alt+F4). Ignored unless a screen says
    // otherwise.
    virtual void closeRequested() { }
    // Paints what lies behind every control, in the design's pixels from its top left.
    virtual void paintBackground(QPainter &painter) { Q_UNUSED(painter); }

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Placed
    {
        QPointer<QWidget> widget;
        TwipsRect twips;
        Font font;
    };

    void registerControl(QWidget *w, const TwipsRect &twips, const Style &style);
    void layoutControl(const Placed &placed);
    QRect toWidget(const QWidget *control, const TwipsRect &twips) const;
    void relayout();
    double wantedScale() const;

    ScreenDesign m_design;
    QWidget *m_area;
    std::vector<Placed> m_placed;
    std::vector<QPointer<Timer>> m_timers;
    double m_scale = 1.0;
    bool m_loaded = false;
    bool m_shownBefore = false;
    bool m_unloaded = false;
    bool m_unloading = false;
};

template<class S>
QPointer<S> &sharedSlot()
{
    static QPointer<S> screen;
    return screen;
}

// Shared screens: one per design for the whole run, made on first use.
template<class S>
S &shared()
{
    QPointer<S> &screen = sharedSlot<S>();
    if (!screen)
        screen = new S;
    return *screen;
}

// The shared screen of a design if it has been made, without making it.
template<class S>
S *sharedIfMade()
{
    return sharedSlot<S>();
}

// Unloads a screen that may already be gone; a screen that is not loaded is left alone.
template<class S>
void unload(QPointer<S> &screen)
{
    if (screen)
        screen->Unload();
    screen = nullptr;
}

} // namespace Toolkit
