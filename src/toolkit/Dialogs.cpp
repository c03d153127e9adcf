#include "Dialogs.h"

#include "FocusRing.h"
#include "Screen.h"
#include "core/ForTests.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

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
    const auto *screen = parent ? qobject_cast<const Screen *>(parent->window()) : nullptr;
    return screen ? screen->scale() : 1.0;
}

// The dialog's text at the screen's size, and the screens' ring on the control with the focus.
void fitToScreen(QDialog &dialog, QWidget *parent)
{
    dialog.setFont(arial(12, true).at(dialogScale(parent)));
    FocusRing::followFocus(&dialog, dialogScale(parent));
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
    QPushButton *yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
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
    box.exec();
}

} // namespace Toolkit
