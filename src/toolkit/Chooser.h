#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "Scanner.h"

#include <functional>
#include <vector>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QWidget;

namespace Toolkit {

class FeedbackGuard;
class FocusRing;
class Screen;

// Says a control's name aloud when the focus comes there by key, for a child who cannot read it.
// The speech layer sets it once; unset, nothing is said.
void setNameSpeaker(std::function<void(const QString &)> speaker);
void speakName(const QString &name);
// Whether what was said is still being heard: switch play waits for it before the ring moves on.
void setSpeechBusy(std::function<bool()> busy);

// How a child chooses on a screen without the mouse. The screen declares everything it can
// press, in reading order, each with the name said for it; Tab and the arrows move the keyboard
// focus among what shows and is enabled, the one ring marks it, and Enter or Space presses it.
// Answers are choices of their own: a number key chooses one directly, and on a screen with a
// grid the arrows move among them two by two. What a screen opens over itself (a panel, the
// music chooser) is a layer: while it shows only its choices count and Escape closes it.
//
// Every input event of the program passes here before any control sees it, and through the
// screen's feedback guard first, if it has one: the guard decides what counts before anything is
// pressed.
class Chooser : public QObject
{
    Q_OBJECT
public:
    struct Choice
    {
        QWidget *control; // takes the keyboard focus: a screen reader reads its name
        std::function<QString()> name = {}; // said when the focus comes here by key
        int answer = -1; // an answer's index; choosing it emits chosen()
        QWidget *marked = nullptr; // what the ring surrounds, when not the control itself
        bool scanned = false; // a control that switch play steps through; answers always are
    };
    // An answer: its number key is `index` + 1; its name is the screen's to say (pointedAt).
    static Choice answer(int index, QWidget *control, QWidget *marked = nullptr);
    // A control that Enter presses as a click would, said by its name in the spoken names.
    static Choice control(QWidget *control);

    // Takes the keys of `screen`'s window; the feedback guard of `guard`, if any, also judges the
    // keys of the windows the screen opened (message boxes, help), and sees every input event
    // before this does.
    explicit Chooser(Screen &screen, FeedbackGuard *guard = nullptr);
    ~Chooser() override;

    // Everything the screen offers, in reading order.
    void setChoices(std::vector<Choice> choices);
    // The arrows move among the answers as they stand, `columns` to a row; elsewhere they step
    // through the choices as Tab does.
    void useGrid(int columns);
    // Whether the answers can be pointed at and chosen by Enter now; number keys always choose,
    // and whoever takes chosen() decides whether that counts.
    void setOpen(std::function<bool()> open) { m_open = std::move(open); }
    // Enter and Space on an answer, or with the focus on nothing, press the first of these that
    // is shown and enabled (Starten, Volgende).
    void pressFirst(std::vector<QAbstractButton *> buttons) { m_pressFirst = std::move(buttons); }
    // Choices shown over the screen while `over` shows; Escape runs `close`.
    void addLayer(QWidget *over, std::vector<Choice> choices, std::function<void()> close);
    // What Escape does where no layer is open: the screen's own way back. Unset, nothing.
    void onEscape(std::function<void()> action) { m_escape = std::move(action); }
    // What F1 does: help.
    void onHelp(std::function<void()> action) { m_help = std::move(action); }

    // Switch play: Space and Enter become the switches, and the ring steps through the answers
    // that can be chosen now and the scanned controls that can be pressed, every `stepMs` on the
    // screen's timer "tmrScan" with one switch; each lit choice is said as a key move says it.
    // Number keys, Tab, the arrows and the mouse go on working, for the adult beside the child.
    void setScanning(Scanning way, int stepMs = 2000);
    // How presses shorter than `bounceMs`, or within `doublePressMs` of the last, are ignored.
    void setSwitchQuirks(int bounceMs, int doublePressMs);
    // True while a name is still being said: an automatic step waits until it has ended.
    void setSpeaking(std::function<bool()> speaking);

    // The focus on the first answer, or on a screen without answers its first control, as the
    // program puts it there: nothing is said.
    void focusFirst();
    // The ring shows or hides as the focus, the mouse and the screen's state now say.
    void refresh();
    // While chosen() is handled: whether a switch chose, rather than a key.
    bool choosingBySwitch() const { return m_bySwitch; }

Q_SIGNALS:
    // The child chose answer `index`: by its number key, or by Enter with the ring on it.
    void chosen(int index);
    // A key moved the focus onto answer `index`: the screen may say it.
    void pointedAt(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Layer
    {
        QPointer<QWidget> over; // null for the screen itself
        std::vector<Choice> choices;
        std::function<void()> close;
        QPointer<QWidget> openedFrom; // the focus before the layer opened, back there after
    };

    bool isOwnWindow(const QWidget *widget) const;
    bool handleKey(const QKeyEvent &key);
    Layer &activeLayer();
    bool reachable(const Choice &choice) const;
    // The choice of the active layer that has the focus, -1 when none has.
    int focused();
    void moveBy(int step, bool wrap);
    void moveInGrid(int key);
    // Enter or Space: the marked control, else Starten or Volgende, else the marked answer.
    void press(bool ringShown);
    // Presses `pressed` as its click would, and follows a layer it opened or closed.
    void pressControl(QWidget *pressed);
    Scanner &scanner();
    // Switch play's row: the scanned choices of the active layer that can be chosen now.
    std::vector<QWidget *> scannedNow();
    const Choice *choiceOf(const QWidget *control);
    // The child moves by keys: the ring shows again.
    void noteKeyMove();
    void focusOn(const Choice &choice, bool byKey);
    // After a press: a layer that opened gets the focus, one that closed gives it back.
    void followLayers(const Layer *before, QWidget *pressed);
    bool ringShows();

    Screen &m_screen;
    FeedbackGuard *m_guard;
    FocusRing *m_ring = nullptr;
    std::vector<Layer> m_layers; // the screen first, then what opens over it
    int m_columns = 0; // no grid
    std::function<bool()> m_open = [] {
        return true;
    };
    std::vector<QAbstractButton *> m_pressFirst;
    std::function<void()> m_escape;
    std::function<void()> m_help;
    bool m_mouseInUse = false; // the child uses the mouse: no ring until the next key
    QPoint m_pointerAtKey; // where the pointer stood at the last key
    Scanner *m_scanner = nullptr; // made when switch play is first set
    bool m_bySwitch = false; // chosen() is being emitted for a switch
};

} // namespace Toolkit
