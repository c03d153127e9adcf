#include "Dialogs.h"

#include "Chooser.h"
#include "FocusRing.h"
#include "Klas.h"
#include "Scanner.h"
#include "Screen.h"
#include "Timer.h"
#include "core/Algemeen.h"
#include "core/ForTests.h"
#include "core/Spreeknamen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace Toolkit {

namespace {

DialogAnswers &answers()
{
    static DialogAnswers a = [] {
        undoOnResetForTests([] { answers() = {}; });
        return DialogAnswers {};
    }();
    return a;
}

// Dialogs read as large as the screen they stand over, so that a child can read them too.
double dialogScale(QWidget *parent)
{
    // Over a dialog (the teacher's question over the name prompt), the screen beneath both.
    for (const QWidget *w = parent; w; w = w->window()->parentWidget()) {
        if (const auto *screen = qobject_cast<const Screen *>(w->window()))
            return screen->scale();
    }
    return 1.0;
}

// The dialog's text at the screen's size, and the screens' ring on the control with the focus.
void fitToScreen(QDialog &dialog, QWidget *parent)
{
    dialog.setFont(arial(12, true).at(dialogScale(parent)));
    FocusRing::followFocus(&dialog, dialogScale(parent));
}

// In the classroom a dialog has no frame either: no close button, nothing to drag away. A line
// around it keeps it apart from the screen behind. Called once its own flags are set.
void frameForClassroom(QDialog &dialog)
{
    if (!Klas::aan())
        return;
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.setObjectName(QStringLiteral("klasDialoog"));
    dialog.setStyleSheet(QStringLiteral("QDialog#klasDialoog { border: 3px solid #000080; }"));
}

// A question that only its buttons answer: Escape and the window's close button leave it up.
class ButtonsOnlyBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Hands the keys of a dialog's window to its switch scanner. On the window itself, so that the
// feedback guard, which looks at every key of the program first, still drops those that belong
// to the answer before; the window is there once the dialog shows.
class SwitchKeys : public QObject
{
public:
    SwitchKeys(Scanner *scanner, QDialog *dialog) : QObject(dialog), m_scanner(scanner)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && watched == parent()) {
            if (QWindow *window = static_cast<QWidget *>(parent())->windowHandle())
                window->installEventFilter(this);
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        return m_scanner->takeKey(*static_cast<const QKeyEvent *>(event));
    }

private:
    Scanner *m_scanner;
};

// In switch play the switch steps through the buttons `row` finds (Ja and Nee, or the name
// prompt's OK), says each and presses the lit one, as on the screens.
void scanWithSwitches(QDialog &dialog, std::function<std::vector<QAbstractButton *>()> row)
{
    const Instellingen::Schakelspel &spel = Algemeen::Schakelspel;
    if (spel.schakelaar == Instellingen::Schakelaar::Geen)
        return;
    Scanner::Row rij;
    rij.controls = [row] {
        std::vector<QWidget *> now;
        for (QAbstractButton *button : row()) {
            if (button->isVisible() && button->isEnabled())
                now.push_back(button);
        }
        return now;
    };
    rij.marked = []() -> QWidget * {
        return QApplication::focusWidget();
    };
    rij.light = [](QWidget *control, bool say) {
        // Said here, not as a key's move is: the switch's step is no key of Qt's own.
        control->setFocus(Qt::OtherFocusReason);
        if (auto *button = qobject_cast<QAbstractButton *>(control); button && say)
            speakName(Spreeknamen::van(button->text().remove(QLatin1Char('&'))));
    };
    rij.choose = [](QWidget *control) {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->click();
    };
    auto *stap = new Timer(&dialog, spel.scantijdMs, false);
    stap->setObjectName(QStringLiteral("tmrScan"));
    auto *scanner = new Scanner(std::move(rij), stap, &dialog);
    scanner->setWay(spel.schakelaar == Instellingen::Schakelaar::Een ? Scanning::OneSwitch
                                                                     : Scanning::TwoSwitches,
                    spel.scantijdMs);
    scanner->setQuirks(spel.stuiterMs, spel.dubbelMs);
    new SwitchKeys(scanner, &dialog);
}

} // namespace

void setDialogAnswersForTests(DialogAnswers a)
{
    answers() = std::move(a);
}

bool askYesNo(QWidget *parent, const QString &text, const QString &title)
{
    if (answers().yesNo)
        return answers().yesNo(text, title);
    ButtonsOnlyBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    fitToScreen(box, parent);
    // No close button in its title bar either.
    box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                       & ~Qt::WindowCloseButtonHint);
    frameForClassroom(box);
    QPushButton *yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    scanWithSwitches(box, [yes, no] { return std::vector<QAbstractButton *> {yes, no}; });
    box.exec();
    return box.clickedButton() == yes;
}

QString inputBox(QWidget *parent, const QString &prompt, const QString &title)
{
    if (answers().input)
        return answers().input(prompt, title).value_or(QString());
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    dialog.setTextValue(QString());
    fitToScreen(dialog, parent);
    frameForClassroom(dialog);
    // A switch can only say OK: the name stays empty, as when OK is pressed on an empty box.
    scanWithSwitches(dialog, [&dialog] {
        std::vector<QAbstractButton *> ok;
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("OK"))
                ok.push_back(button);
        }
        return ok;
    });
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void showMessage(QWidget *parent, const QString &text, const QString &title)
{
    if (answers().message) {
        answers().message(text, title);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    fitToScreen(box, parent);
    frameForClassroom(box);
    box.exec();
}

} // namespace Toolkit
