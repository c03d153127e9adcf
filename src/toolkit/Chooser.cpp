#include "Chooser.h"

#include "Controls.h"
#include "FeedbackGuard.h"
#include "FocusRing.h"
#include "Screen.h"
#include "core/Algemeen.h"
#include "core/Spreeknamen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace Toolkit {

namespace {

std::function<void(const QString &)> &nameSpeaker()
{
    static std::function<void(const QString &)> speaker;
    return speaker;
}

std::function<bool()> &speechBusy()
{
    static std::function<bool()> busy;
    return busy;
}

} // namespace

void setSpeechBusy(std::function<bool()> busy)
{
    speechBusy() = std::move(busy);
}

void setNameSpeaker(std::function<void(const QString &)> speaker)
{
    nameSpeaker() = std::move(speaker);
}

void speakName(const QString &name)
{
    if (!name.isEmpty() && nameSpeaker())
        nameSpeaker()(name);
}

Chooser::Choice Chooser::answer(int index, QWidget *control, QWidget *marked)
{
    return {control, {}, index, marked};
}

Chooser::Choice Chooser::control(QWidget *control)
{
    return {control, [control] {
                return Spreeknamen::van(control->objectName());
            }};
}

Chooser::Chooser(Screen &screen, FeedbackGuard *guard)
    : QObject(&screen), m_screen(screen), m_guard(guard)
{
    m_layers.push_back({});
    m_ring = new FocusRing(screen.area());
    m_ring->setObjectName(QStringLiteral("focusRing"));
    m_ring->hide();
    connect(qApp, &QApplication::focusChanged, this, &Chooser::refresh);
    // Keys and the mouse reach choosing before any control takes them.
    QCoreApplication::instance()->installEventFilter(this);
    m_pointerAtKey = QCursor::pos();

    // Switch play holds for every screen of the run.
    const Instellingen::Schakelspel &spel = Algemeen::Schakelspel;
    if (spel.schakelaar != Instellingen::Schakelaar::Geen) {
        setScanning(spel.schakelaar == Instellingen::Schakelaar::Een ? Scanning::OneSwitch
                                                                     : Scanning::TwoSwitches,
                    spel.scantijdMs);
        setSwitchQuirks(spel.stuiterMs, spel.dubbelMs);
        setSpeaking([] { return speechBusy() && speechBusy()(); });
    }
}

Chooser::~Chooser() = default;

void Chooser::setChoices(std::vector<Choice> choices)
{
    m_layers.front().choices = std::move(choices);
}

void Chooser::useGrid(int columns)
{
    m_columns = columns;
}

void Chooser::addLayer(QWidget *over, std::vector<Choice> choices, std::function<void()> close)
{
    m_layers.push_back({over, std::move(choices), std::move(close), {}});
}

bool Chooser::eventFilter(QObject *watched, QEvent *event)
{
    // The guard notes the time of every input event first, so that it knows the answer's own
    // time when the handler that judges it runs; and what it refuses goes no further.
    if (m_guard && m_guard->inspect(watched, event))
        return true;

    // Every event of the program passes here; all but keys and the mouse go straight on.
    const QEvent::Type type = event->type();
    const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if ((!isKey && type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        || m_screen.isUnloaded())
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);

    if (isKey) {
        const auto &key = *static_cast<const QKeyEvent *>(event);
        if (!widget || !isOwnWindow(widget))
            return false;
        // A held key, or one pressed while the answer's sound played, would skip its feedback:
        // on this screen, and on the "EINDE !" box it puts up after the last answer.
        if (type == QEvent::KeyPress && m_guard && m_guard->drops(&key))
            return true;
        if (widget->window() != &m_screen)
            return false;
        // A switch counts when it comes up again: only then is its press known to be no bounce.
        if (m_scanner && m_scanner->takeKey(key))
            return true;
        return type == QEvent::KeyPress && handleKey(key);
    }

    // Every mouse event of the screen passes its QWindow before it reaches a control.
    if (watched != m_screen.windowHandle() && !(widget && widget->window() == &m_screen))
        return false;
    // A move where the pointer already stood is no move of the child's.
    const QPointF position = static_cast<const QMouseEvent *>(event)->globalPosition();
    if (type == QEvent::MouseMove && position.toPoint() == m_pointerAtKey)
        return false;
    m_mouseInUse = true;
    refresh();
    return false;
}

bool Chooser::isOwnWindow(const QWidget *widget) const
{
    // The screen's own controls, and the windows it opened (message boxes, help).
    for (const QWidget *window = widget->window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == &m_screen)
            return true;
    }
    return false;
}

Chooser::Layer &Chooser::activeLayer()
{
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        if (!layer->over || layer->over->isVisible())
            return *layer;
    }
    return m_layers.front();
}

bool Chooser::reachable(const Choice &choice) const
{
    return choice.control->isVisible() && choice.control->isEnabled()
           && (choice.answer < 0 || m_open());
}

int Chooser::focused()
{
    const QWidget *focus = QApplication::focusWidget();
    const std::vector<Choice> &choices = activeLayer().choices;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].control == focus && reachable(choices[i]))
            return int(i);
    }
    return -1;
}

bool Chooser::handleKey(const QKeyEvent &key)
{
    // Shift is allowed: some keyboards give their digits only with it, and Shift+Tab goes back.
    // Control and Alt belong to the window manager and the desktop.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int k = key.key();
    const bool onScreen = &activeLayer() == &m_layers.front();
    if (k >= Qt::Key_1 && k <= Qt::Key_9) {
        // Whether or not the ring shows; whoever takes the choice decides whether it counts.
        // A held key chooses once, not once more with every repeat.
        for (const Choice &choice : m_layers.front().choices) {
            if (choice.answer == k - Qt::Key_1 && onScreen) {
                if (!key.isAutoRepeat())
                    Q_EMIT chosen(choice.answer);
                return true;
            }
        }
        return false;
    }
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_F1:
        break;
    default:
        return false;
    }
    // A held key acts once.
    if (key.isAutoRepeat())
        return true;

    const bool ringWasShown = ringShows();
    const int at = focused();
    const std::vector<Choice> &choices = activeLayer().choices;
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        noteKeyMove();
        if (at >= 0 && !ringWasShown) {
            // The first key after the mouse only brings the ring back, where the focus stands.
            focusOn(choices[size_t(at)], true);
        } else if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
            moveBy(k == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier) ? 1 : -1, true);
        } else if (at >= 0 && choices[size_t(at)].answer >= 0 && m_columns > 0) {
            moveInGrid(k);
        } else {
            moveBy(k == Qt::Key_Left || k == Qt::Key_Up ? -1 : 1, false);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // After the mouse only Starten or Volgende: never a choice the child cannot see marked.
        press(ringWasShown);
        break;
    case Qt::Key_Escape:
        if (!onScreen) {
            Layer *closing = &activeLayer();
            closing->close();
            followLayers(closing, nullptr);
        } else if (m_escape) {
            m_escape();
        }
        break;
    case Qt::Key_F1:
        if (m_help)
            m_help();
        break;
    }
    return true;
}

void Chooser::moveBy(int step, bool wrap)
{
    const std::vector<Choice> &choices = activeLayer().choices;
    const int count = int(choices.size());
    if (count == 0)
        return;
    const int at = focused();
    // Where no choice has the focus, the first key goes to the first that can be chosen.
    int next = at < 0 ? (step > 0 ? -1 : count) : at;
    for (int tries = 0; tries < count; ++tries) {
        next += step;
        if (next < 0 || next >= count) {
            if (!wrap && at >= 0)
                return; // an arrow at the end stays
            next = (next + count) % count;
        }
        if (reachable(choices[size_t(next)])) {
            focusOn(choices[size_t(next)], true);
            return;
        }
    }
}

void Chooser::moveInGrid(int key)
{
    // The answers stand in rows of m_columns, in reading order; an arrow at the edge stays.
    const std::vector<Choice> &choices = activeLayer().choices;
    const int at = choices[size_t(focused())].answer;
    const int column = at % m_columns;
    int next = at;
    switch (key) {
    case Qt::Key_Left:
        next = column > 0 ? at - 1 : at;
        break;
    case Qt::Key_Right:
        next = column < m_columns - 1 ? at + 1 : at;
        break;
    case Qt::Key_Up:
        next = at - m_columns;
        break;
    case Qt::Key_Down:
        next = at + m_columns;
        break;
    }
    for (const Choice &choice : choices) {
        if (choice.answer == next && reachable(choice)) {
            focusOn(choice, true);
            return;
        }
    }
    // Against the edge: the same answer, pointed at once more.
    for (const Choice &choice : choices) {
        if (choice.answer == at)
            focusOn(choice, true);
    }
}

void Chooser::noteKeyMove()
{
    m_mouseInUse = false;
    m_pointerAtKey = QCursor::pos();
}

void Chooser::press(bool ringShown)
{
    Layer *before = &activeLayer();
    const int at = ringShown ? focused() : -1;
    const std::vector<Choice> &choices = before->choices;
    QWidget *pressed = nullptr;
    if (at >= 0 && choices[size_t(at)].answer < 0) {
        pressed = choices[size_t(at)].control;
    } else {
        for (QAbstractButton *button : m_pressFirst) {
            if (button->isVisible() && button->isEnabled()) {
                pressed = button;
                break;
            }
        }
    }
    if (pressed)
        pressControl(pressed);
    else if (at >= 0)
        Q_EMIT chosen(choices[size_t(at)].answer);
}

void Chooser::pressControl(QWidget *pressed)
{
    Layer *before = &activeLayer();
    if (auto *button = qobject_cast<QAbstractButton *>(pressed))
        button->click();
    else if (auto *picture = qobject_cast<Picture *>(pressed))
        Q_EMIT picture->clicked();
    else if (auto *label = qobject_cast<Label *>(pressed))
        Q_EMIT label->clicked();
    if (!m_screen.isUnloaded())
        followLayers(before, pressed);
}

Scanner &Chooser::scanner()
{
    if (!m_scanner) {
        Scanner::Row row;
        row.controls = [this] {
            return scannedNow();
        };
        row.marked = [this]() -> QWidget * {
            const int at = focused();
            return at < 0 ? nullptr : activeLayer().choices[size_t(at)].control;
        };
        row.light = [this](QWidget *control, bool say) {
            if (const Choice *choice = choiceOf(control)) {
                // The ring shows again after the mouse: the switch child follows it.
                noteKeyMove();
                focusOn(*choice, say);
            }
        };
        row.choose = [this](QWidget *control) {
            const Choice *choice = choiceOf(control);
            if (choice && choice->answer >= 0) {
                m_bySwitch = true;
                Q_EMIT chosen(choice->answer);
                m_bySwitch = false;
            } else if (choice)
                pressControl(control);
        };
        m_scanner = new Scanner(std::move(row),
                                m_screen.addTimer(QStringLiteral("tmrScan"), 2000, false), this);
    }
    return *m_scanner;
}

void Chooser::setScanning(Scanning way, int stepMs)
{
    scanner().setWay(way, stepMs);
}

void Chooser::setSwitchQuirks(int bounceMs, int doublePressMs)
{
    scanner().setQuirks(bounceMs, doublePressMs);
}

void Chooser::setSpeaking(std::function<bool()> speaking)
{
    scanner().setSpeaking(std::move(speaking));
}

std::vector<QWidget *> Chooser::scannedNow()
{
    std::vector<QWidget *> row;
    if (m_screen.isUnloaded())
        return row;
    // A dialog over the screen ("EINDE !", the name prompt) scans its own buttons: the screen
    // waits, so that one voice is heard at a time.
    if (const QWidget *modal = QApplication::activeModalWidget();
        modal && modal->window() != m_screen.window())
        return row;
    for (const Choice &choice : activeLayer().choices) {
        if ((choice.answer >= 0 || choice.scanned) && reachable(choice))
            row.push_back(choice.control);
    }
    return row;
}

const Chooser::Choice *Chooser::choiceOf(const QWidget *control)
{
    for (const Choice &choice : activeLayer().choices) {
        if (choice.control == control)
            return &choice;
    }
    return nullptr;
}

void Chooser::followLayers(const Layer *before, QWidget *pressed)
{
    Layer &now = activeLayer();
    if (&now == before)
        return;
    const auto firstOf = [this](const Layer &layer) -> const Choice * {
        for (const Choice &choice : layer.choices) {
            if (reachable(choice))
                return &choice;
        }
        return nullptr;
    };
    if (&now > before) {
        // Opened over the screen: the focus goes into it, and comes back where it was.
        now.openedFrom = pressed ? pressed : QApplication::focusWidget();
        if (const Choice *first = firstOf(now))
            focusOn(*first, true);
        return;
    }
    // Closed: the focus back on what opened it, if that can still be chosen.
    for (const Layer &layer : m_layers) {
        if (&layer <= &now || !layer.openedFrom)
            continue;
        for (const Choice &choice : now.choices) {
            if (choice.control == layer.openedFrom && reachable(choice)) {
                focusOn(choice, true);
                return;
            }
        }
    }
    if (const Choice *first = firstOf(now))
        focusOn(*first, true);
}

void Chooser::focusOn(const Choice &choice, bool byKey)
{
    choice.control->setFocus(byKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
    refresh();
    if (!byKey)
        return;
    if (choice.answer >= 0)
        Q_EMIT pointedAt(choice.answer);
    if (choice.name)
        speakName(choice.name());
}

void Chooser::focusFirst()
{
    // The first answer; on a screen without answers, the first control it shows.
    const std::vector<Choice> &choices = m_layers.front().choices;
    auto first = std::find_if(choices.begin(), choices.end(),
                              [](const Choice &choice) { return choice.answer == 0; });
    if (first == choices.end()) {
        first = std::find_if(choices.begin(), choices.end(), [](const Choice &choice) {
            return !choice.control->isHidden() && choice.control->isEnabled();
        });
    }
    if (first != choices.end())
        first->control->setFocus(Qt::OtherFocusReason);
    refresh();
}

bool Chooser::ringShows()
{
    return !m_mouseInUse && focused() >= 0;
}

void Chooser::refresh()
{
    if (m_screen.isUnloaded())
        return;
    const int at = focused();
    if (!m_mouseInUse && at >= 0) {
        const Choice &choice = activeLayer().choices[size_t(at)];
        m_ring->surround(choice.marked ? choice.marked : choice.control, m_screen.scale());
    } else {
        m_ring->hide();
    }
}

} // namespace Toolkit
