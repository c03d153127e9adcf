// From launch to goodbye: the start sequence, the menu's ways out, the end and info screens.
#include "exercises/screens/frmTumbelo1.h"
#include "exercises/screens/frmTumbelo2.h"
#include "furniture/TitleMarquee.h"
#include "media/AudioStream.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "shell/Algemeen.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace Toolkit;

class TstShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void introPreparesTheStart();
    void startSequence_data();
    void startSequence();
    void menuOpensFreshExercises();
    void infoScreen();
    void endScreenEndsTheProgram();

private:
    frmMenu &menu() { return Toolkit::shared<frmMenu>(); }
    template<class S>
    static S *front()
    {
        for (Screen *s : Screen::loadedScreens()) {
            if (auto *screen = qobject_cast<S *>(s); screen && screen->isVisible())
                return screen;
        }
        return nullptr;
    }
};

void TstShell::initTestCase()
{
    setApplicationFolder(QStringLiteral(TUMBELO_ASSETS_DIR));
    QDir::setCurrent(QStringLiteral(TUMBELO_ASSETS_DIR));
    setDialogAnswers({[](const QString &, const QString &) { return false; },
                      {},
                      [](const QString &text, const QString &) {
                          QFAIL(qPrintable(text));
                      }});
    // Leaving the menu must never end the test program.
    setEndHandler([] { qFatal("the program ended"); });
}

void TstShell::introPreparesTheStart()
{
    if (Toolkit::sharedIfMade<frmMenu>())
        QSKIP("the menu was made by an earlier test");
    Media::AudioStream::shutdown();

    bool menuShownWhileAsked = false;
    setDialogAnswers({{},
                      [&](const QString &, const QString &) {
                          menuShownWhileAsked = menu().isVisible();
                          return std::optional<QString>(QStringLiteral("Anna"));
                      },
                      {}});
    QPointer<frmIntro> intro = new frmIntro;
    intro->Show();
    QVERIFY(QTest::qWaitForWindowExposed(intro));

    // While the intro stands, the sound and the menu are made ready; nothing of them shows yet.
    QTRY_VERIFY(Media::AudioStream::isOpen());
    QTRY_VERIFY(Toolkit::sharedIfMade<frmMenu>());
    frmMenu *made = Toolkit::sharedIfMade<frmMenu>();
    QVERIFY(!made->isVisible());
    QVERIFY(!made->isLoaded());
    QVERIFY(!made->titel->tmrTitel->isRunning());
    QVERIFY(intro->isVisible());
    QCOMPARE(Muziek::speler().playState(), int(Media::MediaPlayer::Stopped));

    // The tick then runs the sequence as ever: the music, the menu, the prompt.
    intro->Timer1->fire();
    QCOMPARE(&menu(), made);
    QCOMPARE(Muziek::speler().playState(), int(Media::MediaPlayer::Playing));
    QVERIFY(menuShownWhileAsked);
    QCOMPARE(Algemeen::SpelerNaam, QStringLiteral("Anna"));
    QCOMPARE(made->caption(), QStringLiteral("  TUMBELO")); // the marquee has not turned yet
    QVERIFY(made->titel->tmrTitel->isRunning());
    for (Picture *picture : {made->img01, made->img02}) {
        QVERIFY(!picture->picture().isNull());
        QCOMPARE(picture->picture().size(), picture->size() * picture->devicePixelRatioF());
    }
    QVERIFY(made->img01->pictureFile().endsWith(QStringLiteral("fruit3.gif")));
    QVERIFY(made->img02->pictureFile().endsWith(QStringLiteral("fruit2.gif")));
    QTRY_VERIFY(intro.isNull());
}

void TstShell::startSequence_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("name");
    QTest::addRow("a name") << std::optional<QString>(QStringLiteral("Anna"))
                            << QStringLiteral("Anna");
    QTest::addRow("OK on an empty box")
            << std::optional<QString>(QString()) << QStringLiteral("vriendje");
    QTest::addRow("Cancel") << std::optional<QString>() << QStringLiteral("vriendje");
    QTest::addRow("only spaces, kept")
            << std::optional<QString>(QStringLiteral("   ")) << QStringLiteral("   ");
    QTest::addRow("40 characters, whole") << std::optional<QString>(QString(40, QLatin1Char('x')))
                                          << QString(40, QLatin1Char('x'));
    QTest::addRow("markup, literal")
            << std::optional<QString>(QStringLiteral("<b>x</b>")) << QStringLiteral("<b>x</b>");
}

void TstShell::startSequence()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, name);

    QString prompt, title;
    bool menuShownWhileAsked = false;
    bool introLoadedWhileAsked = false;
    auto answers = DialogAnswers {{},
                                  [&](const QString &p, const QString &t) {
                                      prompt = p;
                                      title = t;
                                      menuShownWhileAsked = menu().isVisible();
                                      introLoadedWhileAsked = front<frmIntro>() != nullptr;
                                      return typed;
                                  },
                                  {}};
    setDialogAnswers(answers);

    QPointer<frmIntro> intro = new frmIntro;
    intro->Show();
    QVERIFY(intro->Timer1->isEnabled());
    intro->Timer1->fire();

    QCOMPARE(title, QStringLiteral("JE NAAM IS ..."));
    QCOMPARE(prompt, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                    "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                    "voor iets meer uitleg bij dit programma."));
    QVERIFY(menuShownWhileAsked);
    QVERIFY(introLoadedWhileAsked);
    QCOMPARE(Algemeen::SpelerNaam, name);
    QTRY_VERIFY(intro.isNull());

    // The goodbye screen thanks the child with the name as typed, as plain text.
    int ends = 0;
    setEndHandler([&] { ++ends; });
    menu().imgSluiten_Click();
    frmEinde *einde = front<frmEinde>();
    QVERIFY(einde);
    QCOMPARE(einde->lblNaam->text(), name);
    QCOMPARE(einde->lblNaam->textFormat(), Qt::PlainText);
    QVERIFY(einde->lblNaam->width()
            >= einde->lblNaam->fontMetrics().horizontalAdvance(einde->lblNaam->text()));
    QCOMPARE(ends, 0);
    einde->Unload();
    setEndHandler([] { qFatal("the program ended"); });
}

void TstShell::menuOpensFreshExercises()
{
    menu().Show();
    menu().cmdOefening1_Click();
    QPointer<frmTumbelo1> first = front<frmTumbelo1>();
    QVERIFY(first);
    QVERIFY(!menu().isVisible());
    first->leave();
    QTRY_VERIFY(first.isNull());
    QVERIFY(menu().isVisible());

    menu().cmdOefening2_Click();
    QPointer<frmTumbelo2> second = front<frmTumbelo2>();
    QVERIFY(second);
    QVERIFY(second->cmdStarten->isVisible()); // a fresh screen, idle
    second->leave();
    QTRY_VERIFY(second.isNull());

    menu().cmdOefening1_Click();
    QPointer<frmTumbelo1> again = front<frmTumbelo1>();
    QVERIFY(again && again != first);
    again->leave();
    QTRY_VERIFY(again.isNull());
}

void TstShell::infoScreen()
{
    QList<QUrl> opened;
    frmGebruik::openLink = [&](const QUrl &url) {
        opened << url;
    };
    menu().Show();
    menu().imgInfo_Click();
    QPointer<frmGebruik> info = front<frmGebruik>();
    QVERIFY(info);
    QVERIFY(!menu().isVisible());

    QCOMPARE(info->lblMail->text(), frmGebruik::makerMail());
    info->lblMail_Click();
    info->lblURL_Click();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:") + frmGebruik::makerMail()
                     + QStringLiteral("?subject=Een%20bedenking%2C%20een%20vraagje%2C%20..."
                                      "%20voor%20ORVELT."));
    QCOMPARE(opened[1].toString(), frmGebruik::makerWeb() + QLatin1Char('/'));
    QVERIFY(info->isVisible()); // the links leave the info screen open

    QVERIFY(info->Text2->isReadOnly());
    QVERIFY(info->Text2->toPlainText().size() > 1000);
    QCOMPARE(info->lblMail->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(info->lblGebruik->cursor().shape(), Qt::ArrowCursor);

    // Alt+A presses "Ik heb de overeenkomst gelezen en ga akkoord".
    QApplication::setActiveWindow(info);
    QTest::keyClick(info, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(info.isNull());
    QVERIFY(menu().isVisible());
}

void TstShell::endScreenEndsTheProgram()
{
    int ends = 0;
    setEndHandler([&] { ++ends; });
    Algemeen::SpelerNaam.clear();
    auto *einde = new frmEinde;
    einde->Show();
    QCOMPARE(einde->lblNaam->text(), QStringLiteral("vriendje"));
    QCOMPARE(einde->Timer1->interval(), 3500);
    einde->Timer1->fire();
    QCOMPARE(ends, 1);
    einde->Unload();
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    TstShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_shell.moc"
