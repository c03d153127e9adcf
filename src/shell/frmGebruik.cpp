/*
 * Shows the maker's picture, mail and web links and the agreement text, and waits for the button
 * that closes it. The constructor builds everything, hides the links in the classroom, and hands
 * the choices to a Chooser for use without a mouse. A click on either link builds a QUrl and
 * passes it through openLink, which prefers an opener set by a test over the desktop. The button
 * and Escape leave by the same handler.
 */
#include "frmGebruik.h"

#include "toolkit/Chooser.h"
#include "toolkit/Controls.h"
#include "toolkit/Klas.h"
#include "toolkit/core/ForTests.h"

#include <QDesktopServices>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Toolkit;

namespace {

// The initialiser runs once, on the first call, so the reset is registered a single time however
// often an opener is set.
std::function<void(const QUrl &)> &testOpener()
{
    static std::function<void(const QUrl &)> opener = [] {
        undoOnResetForTests([] { testOpener() = nullptr; });
        return std::function<void(const QUrl &)>();
    }();
    return opener;
}

// Hands a link to the desktop: the mail program, the browser.
void openLink(const QUrl &url)
{
    // An empty function tests false, so without a test's opener the link goes to the desktop.
    if (testOpener())
        testOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace

void frmGebruik::setLinkOpenerForTests(std::function<void(const QUrl &)> opener)
{
    testOpener() = std::move(opener);
}

QString frmGebruik::makerMail()
{
    // The macro must expand to a string literal, because QStringLiteral builds its data at compile
    // time.
    return QStringLiteral(TUMBELO_MAKER_MAIL);
}

QString frmGebruik::makerWeb()
{
    return QStringLiteral(TUMBELO_MAKER_WEB);
}

QUrl frmGebruik::mailLink()
{
    // Percent-encoded, so that every mail program reads the subject whole.
    const QByteArray subject = QUrl::toPercentEncoding(
            QStringLiteral("Een bedenking, een vraagje, ... voor ORVELT."));
    // StrictMode takes the text as already encoded and yields an invalid QUrl for a stray
    // character rather than repairing it. In the subject ", " has become "%2C%20"; the encoded
    // bytes are plain ASCII, so fromLatin1 loses nothing.
    return QUrl(QStringLiteral("mailto:") + makerMail() + QStringLiteral("?subject=")
                        + QString::fromLatin1(subject),
                QUrl::StrictMode);
}

QUrl frmGebruik::webLink()
{
    // The label shows the address without this closing slash; the slash is added for the link
    // alone.
    return QUrl(makerWeb() + QLatin1Char('/'), QUrl::StrictMode);
}

frmGebruik::frmGebruik()
    : Screen({QStringLiteral("frmGebruik"),
              QStringLiteral("   ORVELT - Uw partner in educatieve software"), QSize(16020, 10110)})
{
    // Each of the four labels starts from its own copy, Style(link), so setting a text on one
    // leaves the shared style as it is.
    const Style link = Style().setFont(arial(12, true)).colour(0, 0, 255);
    imgOrvelt = place<Picture>(QStringLiteral("imgOrvelt"), {360, 240, 3240, 2220},
                               Style().withPicture(QStringLiteral(":/beeld/orvelt.png")));
    imgOrvelt->setAccessibleName(QStringLiteral("ORVELT"));
    lblEmail = place<Label>(QStringLiteral("lblEmail"), {3840, 240, 1095, 375},
                            Style(link).setText(QStringLiteral("E-mail : ")));
    lblMail = place<Label>(QStringLiteral("lblMail"), {5760, 240, 3255, 375},
                           Style(link).setText(makerMail()).hand().sizedToText());
    lblWebsite = place<Label>(QStringLiteral("lblWebsite"), {3840, 1680, 1455, 375},
                              Style(link).setText(QStringLiteral("Website : ")));
    lblURL = place<Label>(QStringLiteral("lblURL"), {5760, 1680, 2655, 375},
                          Style(link).setText(makerWeb()).hand().sizedToText());
    Font underlined = arial(14.25, true);
    underlined.underline = true;
    lblGebruik = place<Label>(QStringLiteral("lblGebruik"), {360, 2760, 4455, 495},
                              Style().setText(QStringLiteral("GEBRUIKSOVEREENKOMST"))
                                      .setFont(underlined)
                                      .colour(255, 0, 0));

    QFile agreement(QStringLiteral(":/tekst/gebruik.txt"));
    agreement.open(QIODevice::ReadOnly);
    Text2 = place<QPlainTextEdit>(QStringLiteral("Text2"), {360, 3360, 11535, 3735},
                                  Style().setText(QString::fromUtf8(agreement.readAll()))
                                          .setFont(arial(9.75))
                                          .face(255, 255, 192));
    Text2->setReadOnly(true); // read, scrolled and selected, never changed
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setAccessibleName(QStringLiteral("GEBRUIKSOVEREENKOMST"));
    cmdSluit = place<QPushButton>(
            QStringLiteral("cmdSluit"), {4680, 7440, 3375, 615},
            Style()
                    // On two lines, as the design's button wraps its caption.
                    .setText(QStringLiteral("Ik heb de overeenkomst gelezen\nen ga &akkoord"))
                    .setFont(arial(9.75, true)));

    // In the classroom a child should not land in a mail program or a browser.
    if (Klas::aan()) {
        // The captions go along with the links, or "E-mail : " would stand there with nothing
        // after it.
        for (QWidget *link : {lblEmail, lblMail, lblWebsite, lblURL})
            link->hide();
    }
    connect(lblMail, &Label::clicked, this, &frmGebruik::lblMail_Click);
    connect(lblURL, &Label::clicked, this, &frmGebruik::lblURL_Click);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    // The links, the agreement to scroll through by the arrows, the way back; Escape goes back.
    auto *chooser = new Chooser(*this);
    // The two captions are left out, as nothing is connected to a click on them.
    chooser->setChoices(
            {Chooser::control(lblMail), Chooser::control(lblURL), Chooser::control(cmdSluit)});
    // Goes through the button's handler, so that leaving is emitted on this way out too.
    chooser->onEscape([this] { cmdSluit_Click(); });
    chooser->focusFirst();
}

void frmGebruik::lblMail_Click()
{
    openLink(mailLink());
}

void frmGebruik::lblURL_Click()
{
    openLink(webLink());
}

void frmGebruik::cmdSluit_Click()
{
    // Emitted before Unload, so that a directly connected slot runs while the screen is still
    // loaded.
    Q_EMIT leaving();
    Unload();
}
