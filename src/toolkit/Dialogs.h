#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace Toolkit {

// Modal message box with the information icon and the buttons "Ja" and "Nee"; true for Ja.
// Only the buttons answer it: Escape and closing the window do nothing.
bool askYesNo(QWidget *parent, const QString &text, const QString &title);

// Modal input box with OK and "Annuleren"; Cancel gives empty text.
QString inputBox(QWidget *parent, const QString &prompt, const QString &title);

// Modal message box with an OK button, for errors.
void showMessage(QWidget *parent, const QString &text, const QString &title);

// Lets a test answer the dialogs without a person. An answer function left empty falls
// through to the real dialog; nullopt from inputBox means Cancel.
struct DialogAnswers
{
    std::function<bool(const QString &text, const QString &title)> yesNo;
    std::function<std::optional<QString>(const QString &prompt, const QString &title)> input;
    std::function<void(const QString &text, const QString &title)> message;
};
void setDialogAnswersForTests(DialogAnswers answers);

} // namespace Toolkit
