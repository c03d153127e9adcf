#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QWidget;

namespace Toolkit {

class FeedbackGuard;
class FocusRing;
class Screen;

// How a child chooses on a screen without the mouse. The screen declares its choices in reading
// order; a number key chooses one directly, and on a screen with a grid the arrow keys move the
// keyboard focus among them, the ring marks it and Enter or Space chooses it. Every key and
// mouse event of the program passes here before any control sees it, and goes through the
// feedback guard first, if the screen has one.
class Chooser : public QObject
{
    Q_OBJECT
public:
    struct Choice
    {
        QWidget *focus; // takes the keyboard focus: a screen reader reads its name
        QWidget *marked; // what the ring surrounds
        QString name; // said when the focus comes there by key
    };

    // Takes the keys of `screen`'s window; the feedback guard of `guard`, if any, also judges the
    // keys of the windows the screen opened (message boxes, help), and sees every input event
    // before this does.
    explicit Chooser(Screen &screen, FeedbackGuard *guard = nullptr);

    // The choices, in reading order; key 1 chooses the first.
    void setChoices(std::vector<Choice> choices);
    // Arrows, the ring and Enter or Space, for choices that stand `columns` to a row. Without a
    // grid the controls keep their own arrows, Enter and Space.
    void useGrid(int columns);
    // Whether the arrows may move the focus and Enter choose now; number keys always choose,
    // and whoever takes chosen() decides whether that counts.
    void setOpen(std::function<bool()> open) { m_open = std::move(open); }
    // Enter and Space press the first of these that is shown and enabled, before any choice.
    void pressFirst(std::vector<QAbstractButton *> buttons) { m_pressFirst = std::move(buttons); }
    // A key of the screen's own (help), handled as the choosing keys are.
    void onKey(int key, std::function<void()> action) { m_keys[key] = std::move(action); }

    // The focus on the first choice, as the program puts it there: nothing is said.
    void focusFirst();
    // The ring shows or hides as the focus, the mouse and the screen's state now say.
    void refresh();

Q_SIGNALS:
    // The child chose choice `index`: by its number key, or by Enter with the ring on it.
    void chosen(int index);
    // An arrow key moved the focus onto choice `index`: its name may be said.
    void pointedAt(int index, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnWindow(const QWidget *widget) const;
    bool handleKey(const QKeyEvent &key);
    void moveRing(int key);
    bool ringShows() const;

    Screen &m_screen;
    FeedbackGuard *m_guard;
    FocusRing *m_ring = nullptr;
    std::vector<Choice> m_choices;
    int m_columns = 0; // no grid
    std::function<bool()> m_open = [] {
        return true;
    };
    std::vector<QAbstractButton *> m_pressFirst;
    std::map<int, std::function<void()>> m_keys;
    int m_ringChoice = 0; // the choice the keyboard points at
    bool m_mouseInUse = false; // the child uses the mouse: no ring until the next arrow key
    QPoint m_pointerAtArrow; // where the pointer stood at the last arrow key
};

} // namespace Toolkit
