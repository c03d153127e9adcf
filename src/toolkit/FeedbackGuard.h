#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

class QInputEvent;
class QWidget;

namespace Toolkit {

// Keeps an answer's feedback on view until the child could have seen it. The answer's sound
// blocks the program, so what the child does meanwhile arrives only afterwards, at controls that
// were not there when it was done (the second half of the answering double click lands on a
// fresh "Volgende"). Each input event's own timestamp tells such input apart; a check of the
// clock made after the sound would not.
class FeedbackGuard : public QObject
{
    Q_OBJECT
public:
    // Where the guard sees input: through an event filter of its own on the whole program, or
    // only as handed to inspect() by whoever filters input for a screen, in the order it chooses.
    enum class Input { OwnFilter, Handed };

    explicit FeedbackGuard(QObject *parent = nullptr, Input input = Input::OwnFilter);

    // The question was answered by the input being handled now. From a timer, the last input
    // before it stands for the answer.
    void answered();
    // The answer's feedback (sound, mark, solution) is on view.
    void shown();

    // True for input that must count for nothing: the second half of a double click, a key that
    // repeats because it is held down, and a press or key made after the answer but before the
    // feedback was on view or within the double-click interval after the answer.
    bool drops(const QInputEvent *event) const;

    // Presses, double clicks and keys that drops() refuses never reach `control`.
    void protect(QWidget *control);

    // Notes the time of an input event; true if it must not reach `watched`, a protected control.
    bool inspect(QObject *watched, QEvent *event);

    // The same at given times of the input events' clock (ms), for tests of the rule itself.
    void answeredAt(quint64 eventTime);
    void shownAt(quint64 eventTime);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    quint64 m_lastInput = 0; // the time of the last input event, on the events' clock
    QElapsedTimer m_feedback; // since the answer, on the wall clock
    bool m_answered = false;
    quint64 m_answerTime = 0;
    quint64 m_span = 0; // how long after the answer input is refused, in ms
    QSet<const QObject *> m_protected;
};

} // namespace Toolkit
