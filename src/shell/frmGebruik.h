#pragma once

#include "toolkit/Screen.h"

#include <QUrl>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace Toolkit {
class Label;
class Picture;
} // namespace Toolkit

// Who made the program, the usage agreement, and links to mail the maker or visit the website.
class frmGebruik : public Toolkit::Screen
{
    Q_OBJECT
public:
    frmGebruik();

    // The mail address and the website, as they are set when the program is built.
    static QString makerMail();
    static QString makerWeb();
    static QUrl mailLink();
    static QUrl webLink();

    // Tests see the links instead of the desktop's mail program and browser.
    static void setLinkOpenerForTests(std::function<void(const QUrl &)> opener);

    Toolkit::Picture *imgOrvelt;
    Toolkit::Label *lblEmail;
    Toolkit::Label *lblMail;
    Toolkit::Label *lblWebsite;
    Toolkit::Label *lblURL;
    Toolkit::Label *lblGebruik;
    QPlainTextEdit *Text2;
    QPushButton *cmdSluit;

Q_SIGNALS:
    // The agreement is accepted and the screen left, by the button or by closing the window.
    // Whoever opened it comes back in front before it is unloaded, as when an exercise is left.
    void leaving();

protected:
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

    void closeRequested() override { cmdSluit_Click(); }
};
