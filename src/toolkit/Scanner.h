#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace Toolkit {

class Timer;

// How a child chooses: with the mouse and keys, or with one or two big switches that send Space
// or Enter.
enum class Scanning {
    Off, // the mouse and the keys, as always
    OneSwitch, // the ring steps by itself; Space or Enter chooses the lit choice
    TwoSwitches, // Space steps the ring, Enter chooses; nothing moves by itself
};

// Switch play over a row of controls that whoever owns it supplies: it lights one after the
// other, and a switch press chooses the lit one. Presses are judged on their own timestamps, so
// that a switch's quirks (contact bounce, a shaking second press, a switch held down) count once
// or not at all.
//
// A new row (a question opened, Volgende came) always begins at its first control, and a press
// chooses only what this lit in the row as it stands: never something the child did not hear.
class Scanner : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultBounceMs = 50;
    static constexpr int DefaultDoublePressMs = 300;

    struct Row
    {
        // The controls taking part now, in reading order.
        std::function<std::vector<QWidget *>()> controls;
        // The control the ring marks now, if any.
        std::function<QWidget *()> marked;
        // Marks `control`; `say` asks for its name to be said.
        std::function<void(QWidget *control, bool say)> light;
        // Chooses `control`, as a click or Enter would.
        std::function<void(QWidget *control)> choose;
    };

    // `step` ticks the automatic steps; this takes it over.
    Scanner(Row row, Timer *step, QObject *parent = nullptr);

    void setWay(Scanning way, int stepMs);
    Scanning way() const { return m_way; }
    // A press shorter than `bounceMs` is contact bounce; a press within `doublePressMs` after the
    // last one that counted is the same press once more.
    void setQuirks(int bounceMs, int doublePressMs);
    // True while the lit choice's name is still being said: the next step waits for it.
    void setSpeaking(std::function<bool()> speaking) { m_speaking = std::move(speaking); }

    // A key of the window the row lies in; true when it was a switch's, taken here. A switch
    // counts when it comes up again: only then is its press known to be no bounce.
    bool takeKey(const QKeyEvent &key);

private:
    void tick();
    // The switch was pressed and let go: `key` says which.
    void pressed(int key);
    // Lights the first of a row seen anew, or of the row as it stands.
    bool begin();
    void stepOn();
    void rest();
    void moveNow();
    // The place of the marked control in the row as last seen, -1 when it has none.
    int markedPlace() const;

    Row m_row;
    QPointer<Timer> m_timer;
    Scanning m_way = Scanning::Off;
    int m_stepMs = 2000;
    int m_bounceMs = DefaultBounceMs;
    int m_doublePressMs = DefaultDoublePressMs;
    std::function<bool()> m_speaking;

    std::vector<QWidget *> m_seen; // the row as it was last lit
    int m_lit = 0; // choices lit since the row began or the last press
    bool m_resting = false;
    bool m_waiting = false; // a step waits for the speech to end

    int m_downKey = 0; // the switch held down, 0 for none
    quint64 m_downAt = 0;
    bool m_counted = false;
    int m_countedKey = 0;
    quint64 m_countedAt = 0; // when the last press that counted went down
};

} // namespace Toolkit
