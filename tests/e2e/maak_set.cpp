// The question maker under a real X server: a new set for exercise 2 made from the pictures in
// TUMBELO_E2E_FOTOS, one question per picture, the first name spoken in at the microphone (SDL's
// disk driver, when it is the one chosen), saved in TUMBELO_E2E_SET. The pictures come through
// the file-dialog seam; everything else is clicked and typed on the window's widgets.
#include "vragenmaker/Dialogen.h"
#include "vragenmaker/OefeningPaneel.h"
#include "vragenmaker/StemPaneel.h"
#include "vragenmaker/Venster.h"
#include "vragenmaker/VragenModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "toolkit/Timer.h"

#include <memory>

using namespace Vragenmaker;

namespace {

// Clicks the button with text `tekst` on the next modal dialog, once it shows. A dialog still
// being laid out ignores a click, so the button is clicked again until the dialog has gone.
void straksKlik(const QString &tekst)
{
    // Owned by the application, so that a timer whose dialog never came goes with it.
    auto *klok = new QTimer(qApp);
    klok->setInterval(20);
    struct Stand
    {
        bool geklikt = false;
        QPointer<QWidget> dialoog;
    };
    auto stand = std::make_shared<Stand>();
    QObject::connect(klok, &QTimer::timeout, klok, [klok, tekst, stand] {
        QWidget *dialoog = QApplication::activeModalWidget();
        if (stand->geklikt && (stand->dialoog.isNull() || dialoog != stand->dialoog.data())) {
            klok->stop();
            klok->deleteLater();
            return;
        }
        if (!dialoog || !dialoog->isVisible())
            return;
        for (QAbstractButton *b : dialoog->findChildren<QAbstractButton *>()) {
            if ((b->text() == tekst || b->objectName() == tekst) && b->isVisible()
                && b->isEnabled()) {
                stand->geklikt = true;
                stand->dialoog = dialoog;
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
    });
    klok->start();
}

} // namespace

class MaakSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maakEnBewaar()
    {
        const QString set = qEnvironmentVariable("TUMBELO_E2E_SET");
        const QString fotos = qEnvironmentVariable("TUMBELO_E2E_FOTOS");
        QVERIFY(!set.isEmpty() && !fotos.isEmpty());
        const QStringList namen = QDir(fotos).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(namen.size(), 23);

        Venster venster;
        venster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&venster));
        auto *balk = venster.findChild<QToolBar *>(QStringLiteral("werkbalk"));
        const auto klikActie = [&](const char *naam) {
            QTest::mouseClick(balk->widgetForAction(venster.findChild<QAction *>(naam)),
                              Qt::LeftButton);
        };

        setFolderChooserForTests([set] { return set; });
        straksKlik(QStringLiteral("Leeg beginnen"));
        klikActie("actNieuw");
        QTRY_VERIFY(venster.set().isOpen());

        auto *tabs = venster.findChild<QTabWidget *>(QStringLiteral("tabs"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        OefeningPaneel *paneel = venster.paneel(2);
        auto *toevoegen = paneel->findChild<QAbstractButton *>(QStringLiteral("cmdToevoegen"));
        for (const QString &naam : namen) {
            const QString pad = QDir(fotos).filePath(naam);
            setPictureChooserForTests([pad] { return QStringList {pad}; });
            // The name is proposed from the file's name; the teacher takes it.
            straksKlik(QStringLiteral("cmdToevoegen"));
            QTest::mouseClick(toevoegen, Qt::LeftButton);
        }
        QCOMPARE(paneel->model()->rowCount(), 23);

        // The first questions had too few others to draw wrong answers from: pick them now.
        auto *lijst = paneel->findChild<QTableView *>(QStringLiteral("lijst"));
        for (int rij = 0; rij < 3; ++rij) {
            const QModelIndex index = lijst->model()->index(rij, VragenModel::KolomNaam);
            lijst->scrollTo(index);
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                              lijst->visualRect(index).center());
            for (int k = 0; k < 4; ++k) {
                const QString n = QString::number(k);
                if (paneel->findChild<QAbstractButton *>(QStringLiteral("optJuist_") + n)
                            ->isChecked())
                    continue; // the question's own picture
                auto *cbo = paneel->findChild<QComboBox *>(QStringLiteral("cboAntwoord_") + n);
                // An empty answer stands last in its list; each slot goes up to a picture of its
                // own.
                cbo->setFocus();
                for (int stap = 0; stap <= k && cbo->currentIndex() > 0; ++stap)
                    QTest::keyClick(cbo, Qt::Key_Up);
                QVERIFY2(!cbo->currentData().toString().isEmpty(),
                         qPrintable(QStringLiteral("row %1, answer %2").arg(rij).arg(k)));
            }
        }

        if (qEnvironmentVariable("SDL_AUDIODRIVER") == QLatin1String("disk")) {
            const QModelIndex eerste = lijst->model()->index(0, VragenModel::KolomNaam);
            lijst->scrollTo(eerste);
            QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                              lijst->visualRect(eerste).center());
            auto *inspreken = paneel->findChild<QAbstractButton *>(QStringLiteral("cmdInspreken"));
            QVERIFY(inspreken->isEnabled());
            QTest::mouseClick(inspreken, Qt::LeftButton);
            // The disk driver reads as fast as it can; the meter's clock sees the five seconds
            // in and ends the recording.
            Toolkit::Timer *klok = paneel->findChild<StemPaneel *>()->opnameKlok();
            QTRY_VERIFY((klok->fire(), inspreken->text() == QStringLiteral("Inspreken")));
            QVERIFY(paneel->model()->heeftStem(0));
        }

        klikActie("actOpslaan");
        QFile bestand(set + QStringLiteral("/Data/tumbelo2.txt"));
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        QCOMPARE(bestand.readAll().count("\r\n"), 23);
        QVERIFY(paneel->findChild<QAbstractButton *>(QStringLiteral("cmdUitproberen"))
                        ->isEnabled());
        QVERIFY(!paneel->model()->blokkade());
    }
};

QTEST_MAIN(MaakSet)
#include "maak_set.moc"
