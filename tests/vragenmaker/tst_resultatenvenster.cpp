// The teacher's view on a class's known week (results/Klas.h): per child, the grid of what was
// taken for what, the class list, export, deleting and merging, through the real window.
#include "results/Klas.h"
#include "support/Files.h"

#include "toolkit/core/ForTests.h"
#include "vragenmaker/Dialogen.h"
#include "vragenmaker/Resultatenvenster.h"
#include "vragenmaker/Venster.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

using Vragenmaker::Resultatenvenster;

class TstResultatenvenster : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Resultatenvenster> m_venster;

    static QDate dag(int d) { return Klas::eersteDag().addDays(d); }

    void openVenster()
    {
        m_venster = std::make_unique<Resultatenvenster>(m_map->path());
        m_venster->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_venster.get()));
    }

    // The child picked in the list by typing its name, as a teacher does; "" for the class.
    void kies(const QString &kind)
    {
        QComboBox *lijst = m_venster->cmbKind;
        lijst->setFocus();
        if (kind.isEmpty())
            QTest::keyClick(lijst, Qt::Key_Home);
        else
            QTest::keyClicks(lijst, kind);
        QCOMPARE(lijst->currentText().toCaseFolded(),
                 kind.isEmpty() ? QStringLiteral("de hele klas") : kind.toCaseFolded());
    }

    // A tab clicked by its title.
    void tab(const QString &titel)
    {
        QTabBar *balk = m_venster->tabs->tabBar();
        for (int i = 0; i < balk->count(); ++i) {
            if (balk->tabText(i) == titel)
                QTest::mouseClick(balk, Qt::LeftButton, {}, balk->tabRect(i).center());
        }
        QCOMPARE(open(), titel);
    }

    // The title of the tab on view.
    QString open() const { return m_venster->tabs->tabText(m_venster->tabs->currentIndex()); }

    // How many pixels of `beeld` within `vak` are dark enough to be letters.
    static int inkt(const QImage &beeld, QRect vak)
    {
        int donker = 0;
        for (int y = vak.top(); y <= vak.bottom(); ++y) {
            for (int x = vak.left(); x <= vak.right(); ++x)
                donker += qGray(beeld.pixel(x, y)) < 128;
        }
        return donker;
    }

    void periode(int van, int tot)
    {
        m_venster->datVan->setDate(dag(van));
        m_venster->datTot->setDate(dag(tot));
    }

    // The row of `fruit` in the table of one child.
    int fruitRij(const QString &fruit) const
    {
        for (int r = 0; r < m_venster->tblFruit->rowCount(); ++r) {
            if (m_venster->tblFruit->item(r, 0)->text() == fruit)
                return r;
        }
        return -1;
    }

    // The marks of a trend as they are drawn: G for green, F for red, one per mark.
    static QString marks(const QLabel *label)
    {
        const QImage beeld = label->pixmap().toImage();
        QString gezien;
        for (int i = 0; i < 10; ++i) {
            const QColor c
                    = beeld.pixelColor(i * Vragenmaker::TrendStap + Vragenmaker::TrendStap / 2,
                                       Vragenmaker::TrendStap / 2);
            if (c.alpha() == 0)
                break;
            gezien += c.green() > c.red() ? QLatin1Char('G') : QLatin1Char('F');
        }
        return gezien;
    }

    // Answers the next modal dialog with `stap` once it is up.
    static void bijDialoog(std::function<void(QWidget *)> stap)
    {
        QTimer::singleShot(0, qApp, [stap] {
            QWidget *dialoog = QApplication::activeModalWidget();
            QVERIFY(dialoog);
            stap(dialoog);
        });
    }

    static std::function<void(QWidget *)> knop(const QString &tekst)
    {
        return [tekst](QWidget *dialoog) {
            for (auto *b : dialoog->findChildren<QAbstractButton *>()) {
                if (b->text() == tekst) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            }
            QFAIL(qPrintable(QStringLiteral("geen knop ") + tekst));
        };
    }

    int antwoordenInKlas() const
    {
        int totaal = 0;
        for (int r = 0; r < m_venster->tblKlas->rowCount(); ++r)
            totaal += m_venster->tblKlas->item(r, 2)->text().toInt();
        return totaal;
    }

private Q_SLOTS:
    void init()
    {
        Toolkit::resetForTests();
        // A name typed into the child list is one search, however slowly a loaded machine (the
        // sanitizer build) delivers its letters: past the interval each letter searches anew.
        QApplication::setKeyboardInputInterval(60000);
        m_map = std::make_unique<QTemporaryDir>();
        QVERIFY(Klas::maak(m_map->path()));
        openVenster();
    }

    void cleanup() { m_venster.reset(); }

    // The question maker's menu opens the view on the results where the game keeps them.
    void uitHetMenu()
    {
        QTemporaryDir gegevens;
        qputenv("XDG_DATA_HOME", QFile::encodeName(gegevens.path()));
        QVERIFY(Klas::maak(gegevens.filePath(QStringLiteral("tumbelo"))));
        Vragenmaker::Venster maker;
        maker.show();
        maker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&maker));
        QTest::keyClick(&maker, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        auto *venster = maker.findChild<Resultatenvenster *>();
        QVERIFY(venster);
        QVERIFY(venster->isVisible());
        QCOMPARE(venster->cmbKind->count(), 1 + 25);
    }

    void perKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("van"); // days after the Monday
        QTest::addColumn<int>("tot");
        QTest::addColumn<int>("reeksen");
        QTest::addColumn<QString>("fruit");
        QTest::addColumn<int>("gevraagd");
        QTest::addColumn<QString>("goed");
        QTest::addColumn<QString>("trend");

        QTest::addRow("noor_limoen") << "noor" << 0 << 4 << 5 << "limoen" << 6 << "0%"
                                     << "FFFFFF";
        QTest::addRow("noor_citroen") << "noor" << 0 << 4 << 5 << "citroen" << 6 << "100%"
                                      << "GGGGGG";
        QTest::addRow("noor_vanaf_dinsdag") << "noor" << 1 << 4 << 4 << "limoen" << 5 << "0%"
                                            << "FFFFF";
        QTest::addRow("sem_kiwi_leert") << "sem" << 0 << 4 << 5 << "kiwi" << 6 << "50%"
                                        << "FFFGGG";
        QTest::addRow("sem_woensdag") << "sem" << 2 << 2 << 1 << "kiwi" << 1 << "100%"
                                      << "G";
        QTest::addRow("daan_te_laat") << "daan" << 0 << 4 << 5 << "banaan" << 7 << "0%"
                                      << "FFFFFFF";
    }

    // One child: series played, and per fruit how often asked, the share right and the last ten
    // as green and red marks.
    void perKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, van);
        QFETCH(int, tot);
        QFETCH(int, reeksen);
        QFETCH(QString, fruit);
        QFETCH(int, gevraagd);
        QFETCH(QString, goed);
        QFETCH(QString, trend);

        kies(kind);
        periode(van, tot);
        QVERIFY(m_venster->lblReeksen->text().contains(QStringLiteral(" %1 reeks").arg(reeksen)));
        const int rij = fruitRij(fruit);
        QVERIFY(rij >= 0);
        QCOMPARE(m_venster->tblFruit->item(rij, 1)->text().toInt(), gevraagd);
        QCOMPARE(m_venster->tblFruit->item(rij, 2)->text(), goed);
        QCOMPARE(marks(qobject_cast<QLabel *>(m_venster->tblFruit->cellWidget(rij, 3))), trend);
    }

    void rooster_data()
    {
        QTest::addColumn<QString>("kind"); // "" for the whole class
        QTest::addColumn<QString>("gevraagd");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<int>("aantal");

        QTest::addRow("noor_limoen_citroen") << "noor"
                                             << "limoen"
                                             << "citroen" << 6;
        QTest::addRow("noor_nooit_limoen") << "noor"
                                           << "limoen"
                                           << "limoen" << 0;
        QTest::addRow("noor_appel") << "noor"
                                    << "appel"
                                    << "appel" << 7;
        QTest::addRow("klas_limoen_citroen") << ""
                                             << "limoen"
                                             << "citroen" << 6;
        QTest::addRow("klas_kiwi_appel") << ""
                                         << "kiwi"
                                         << "appel" << 3;
        // Daan's seven times too late are no choice.
        QTest::addRow("klas_banaan") << ""
                                     << "banaan"
                                     << "banaan" << 24 * 7;
        QTest::addRow("klas_kiwi") << ""
                                   << "kiwi"
                                   << "kiwi" << 25 * 6 - 3;
    }

    // The grid's cell of a fruit asked and the answer chosen: its colour as drawn, and what it
    // says when the pointer rests on it.
    void rooster()
    {
        QFETCH(QString, kind);
        QFETCH(QString, gevraagd);
        QFETCH(QString, gekozen);
        QFETCH(int, aantal);

        kies(kind);
        tab(QStringLiteral("Verwisseld"));
        Vragenmaker::Verwarringsrooster *rooster = m_venster->rooster;
        QVERIFY(rooster->isVisible());
        const QRect cel = rooster->cel(gevraagd, gekozen);
        QVERIFY(!cel.isEmpty());

        const QColor kleur = rooster->grab().toImage().pixelColor(cel.topLeft() + QPoint(3, 3));
        if (aantal == 0)
            QCOMPARE(kleur, QColor(Qt::white));
        else if (gevraagd == gekozen)
            QVERIFY(kleur.green() > kleur.red());
        else
            QVERIFY(kleur.red() > kleur.green() + 40);

        QHelpEvent hulp(QEvent::ToolTip, cel.center(), rooster->mapToGlobal(cel.center()));
        QApplication::sendEvent(rooster, &hulp);
        const QString keer = QStringLiteral("%1 keer").arg(aantal);
        QCOMPARE(QToolTip::text(),
                 gevraagd == gekozen ? QStringLiteral("%1 goed herkend: %2").arg(gevraagd, keer)
                                     : QStringLiteral("%1 → %2: %3").arg(gevraagd, gekozen, keer));
    }

    void opschriften_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Qt::Orientation>("as"); // Qt::Vertical: down the left, the fruit asked
        QTest::addColumn<QString>("fruit"); // "" for the axis's caption

        QTest::addRow("gevraagd") << "" << Qt::Vertical << "";
        QTest::addRow("gekozen") << "" << Qt::Horizontal << "";
        QTest::addRow("limoen_gevraagd") << "" << Qt::Vertical << "limoen";
        QTest::addRow("citroen_gekozen") << "" << Qt::Horizontal << "citroen";
        QTest::addRow("sinaasappel_gevraagd") << "noor" << Qt::Vertical << "sinaasappel";
        QTest::addRow("sinaasappel_gekozen") << "noor" << Qt::Horizontal << "sinaasappel";
    }

    // The grid says which axis is which and names each fruit beside its thumbnail, so that two
    // alike pictures are told apart: ink where the words go, the name again when the pointer
    // rests on it, and the fruit's own picture just outside.
    void opschriften()
    {
        QFETCH(QString, kind);
        QFETCH(Qt::Orientation, as);
        QFETCH(QString, fruit);

        kies(kind);
        tab(QStringLiteral("Verwisseld"));
        Vragenmaker::Verwarringsrooster *rooster = m_venster->rooster;
        const QRect vak = rooster->opschrift(as, fruit);
        QVERIFY(!vak.isEmpty());
        QVERIFY(rooster->rect().contains(vak));
        const QImage beeld = rooster->grab().toImage();
        QVERIFY2(inkt(beeld, vak) > 20, "geen letters");
        if (fruit.isEmpty())
            return;

        const QString as_
                = as == Qt::Vertical ? QStringLiteral("gevraagd: ") : QStringLiteral("gekozen: ");
        QHelpEvent hulp(QEvent::ToolTip, vak.center(), rooster->mapToGlobal(vak.center()));
        QApplication::sendEvent(rooster, &hulp);
        QCOMPARE(QToolTip::text(), as_ + fruit);

        const int half = Vragenmaker::Verwarringsrooster::Cel / 2;
        const QPoint duim = as == Qt::Vertical ? QPoint(vak.left() - half, vak.center().y())
                                               : QPoint(vak.center().x(), vak.top() - half);
        const QImage plaatje(m_map->filePath(QStringLiteral("Beeld/%1.png").arg(fruit)));
        QCOMPARE(beeld.pixelColor(duim), plaatje.pixelColor(24, 24));
    }

    void opent_data()
    {
        QTest::addColumn<QStringList>("stappen"); // a child to choose, "" for the class, or "tab:"
        QTest::addColumn<QString>("tab");

        QTest::addRow("bij_openen") << QStringList() << "De klas";
        QTest::addRow("kind") << QStringList {"noor"} << "Per kind";
        QTest::addRow("kind_dan_klas") << QStringList {"noor", ""} << "De klas";
        QTest::addRow("rooster_blijft")
                << QStringList {"tab:Verwisseld", "sem", ""} << "Verwisseld";
    }

    // The view never opens on a table that only asks to choose a child: the class while the
    // whole class is chosen, the child's own table once a child is.
    void opent()
    {
        QFETCH(QStringList, stappen);
        QFETCH(QString, tab);

        for (const QString &stap : stappen) {
            if (stap.startsWith(QLatin1String("tab:")))
                this->tab(stap.mid(4));
            else
                kies(stap);
        }
        QCOMPARE(open(), tab);
        if (tab == QLatin1String("De klas")) {
            QVERIFY(m_venster->tblKlas->isVisible());
            QCOMPARE(m_venster->tblKlas->rowCount(), 25);
        } else if (tab == QLatin1String("Per kind")) {
            QVERIFY(m_venster->tblFruit->isVisible());
            QVERIFY(m_venster->tblFruit->rowCount() > 0);
        }
    }

    // The class at a glance: sorted by the share right with a click on its heading, the fruits
    // the class confuses most, and the day results may be missing. The class's grid is left as a
    // picture to look at.
    void klas()
    {
        QCOMPARE(open(), QStringLiteral("De klas"));
        QTableWidget *tabel = m_venster->tblKlas;
        QCOMPARE(tabel->rowCount(), 25);
        QStringList namen;
        for (int r = 0; r < tabel->rowCount(); ++r)
            namen << tabel->item(r, 0)->text();
        // By the alphabet, whatever the case a name was typed in.
        QCOMPARE(namen.mid(15, 4),
                 QStringLiteral("Mila Milan noor Noortje").split(QLatin1Char(' ')));
        QHeaderView *kop = tabel->horizontalHeader();
        QTest::mouseClick(kop->viewport(), Qt::LeftButton, {},
                          QPoint(kop->sectionViewportPosition(3) + kop->sectionSize(3) / 2,
                                 kop->height() / 2));
        QStringList eersten;
        for (int r = 0; r < 4; ++r)
            eersten << tabel->item(r, 0)->text() + QLatin1Char(' ') + tabel->item(r, 3)->text();
        QCOMPARE(eersten, (QStringList {QStringLiteral("Daan 86%"), QStringLiteral("noor 88%"),
                                        QStringLiteral("Sem 94%"), eersten.value(3)}));
        QVERIFY(eersten.value(3).endsWith(QStringLiteral(" 100%")));
        QCOMPARE(m_venster->lblVerward->text(),
                 QStringLiteral("Het vaakst verwisseld: limoen → citroen (6×), kiwi → appel (3×)"));
        QVERIFY(m_venster->lblGaten->isVisible());
        QVERIFY(m_venster->lblGaten->text().contains(QStringLiteral("5 maart 2026")));

        tab(QStringLiteral("Verwisseld"));
        QVERIFY(m_venster->rooster->grab().save(
                QStringLiteral(TUMBELO_TEST_OUTPUT "/resultaten-rooster.png")));
    }

    // A spreadsheet's file of one child's answers, and one page of PDF for the parents' evening.
    void exporteren()
    {
        const QString csv = m_map->filePath(QStringLiteral("noor.csv"));
        const QString pdf = m_map->filePath(QStringLiteral("noor.pdf"));
        kies(QStringLiteral("noor"));
        Vragenmaker::setSaveChooserForTests([csv](const QString &) { return csv; });
        QTest::mouseClick(m_venster->btnCsv, Qt::LeftButton);
        const QList<QByteArray> regels = TestSupport::lees(csv).split('\n');
        QVERIFY(regels.first().startsWith("\xEF\xBB\xBFnaam;tijd;"));
        QCOMPARE(regels.size(), 1 + 50 + 1); // the heading, the answers, after the last line
        QVERIFY(regels[5].contains(";limoen;citroen;fout;"));

        Vragenmaker::setSaveChooserForTests([pdf](const QString &) { return pdf; });
        QTest::mouseClick(m_venster->btnPdf, Qt::LeftButton);
        const QByteArray inhoud = TestSupport::lees(pdf);
        QVERIFY(inhoud.startsWith("%PDF"));
        QCOMPARE(QString::fromLatin1(inhoud).count(
                         QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))),
                 1);
    }

    void blad_data()
    {
        QTest::addColumn<int>("soorten");
        QTest::addColumn<int>("dagen"); // enough for ten marks of each fruit
        QTest::addColumn<bool>("schuift"); // taller than the window
        QTest::addRow("acht") << 8 << 5 << false;
        // As many as the largest set in the game.
        QTest::addRow("drieentwintig") << 23 << 25 << true;
    }

    // A class that meets many fruits: the grid keeps its size in a 1280×800 window without
    // scrolling sideways, scrolled down it still names the columns at the top, and one child's page
    // for the parents' evening is one A4 page that holds the name, the period, the table and the
    // grid. The page is also left as a picture in <build>/tests/resultaten-blad-*.png to be looked
    // at.
    void blad()
    {
        QFETCH(int, soorten);
        QFETCH(int, dagen);
        QFETCH(bool, schuift);

        m_map = std::make_unique<QTemporaryDir>();
        QVERIFY(Klas::maak(m_map->path(), dagen, 10, soorten));
        openVenster();
        m_venster->resize(1280, 800);
        kies(QStringLiteral("noor"));
        tab(QStringLiteral("Verwisseld"));
        Vragenmaker::Verwarringsrooster *rooster = m_venster->rooster;
        QCOMPARE(rooster->rooster().fruit.size(), soorten);
        auto *schuif = qobject_cast<QScrollArea *>(m_venster->tabs->currentWidget());
        QVERIFY(schuif);
        QVERIFY(rooster->width() <= schuif->viewport()->width());
        QCOMPARE(rooster->cel(QStringLiteral("appel"), QStringLiteral("appel")).width(),
                 Vragenmaker::Verwarringsrooster::Cel);
        QScrollBar *balk = schuif->verticalScrollBar();
        QCOMPARE(balk->maximum() > 0, schuift);
        for (int i = 0; i < 10 && balk->value() < balk->maximum(); ++i)
            QTest::keyClick(schuif->viewport(), Qt::Key_PageDown);
        QCOMPARE(balk->value(), balk->maximum());
        const QString citroen = QStringLiteral("citroen");
        const QRect naam = rooster->opschrift(Qt::Horizontal, citroen);
        const QPoint opDeRand(naam.center().x(), naam.center().y() + balk->value());
        QHelpEvent hulp(QEvent::ToolTip, opDeRand, rooster->mapToGlobal(opDeRand));
        QApplication::sendEvent(rooster, &hulp);
        QCOMPARE(QToolTip::text(), QStringLiteral("gekozen: ") + citroen);
        const QPoint duim(rooster->x() + naam.center().x(),
                          naam.top() - Vragenmaker::Verwarringsrooster::Cel / 2);
        const QImage plaatje(m_map->filePath(QStringLiteral("Beeld/%1.png").arg(citroen)));
        QCOMPARE(schuif->viewport()->grab().toImage().pixelColor(duim), plaatje.pixelColor(24, 24));

        const QString pdf = m_map->filePath(QStringLiteral("noor.pdf"));
        Vragenmaker::setSaveChooserForTests([pdf](const QString &) { return pdf; });
        QTest::mouseClick(m_venster->btnPdf, Qt::LeftButton);
        QCOMPARE(QString::fromLatin1(TestSupport::lees(pdf))
                         .count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))),
                 1);

        // The same drawing on an A4 sheet at the PDF's resolution and margins, twice as tall so
        // that whatever would run off the page shows.
        const qreal mm = 150 / 25.4;
        QImage vel(qRound(210 * mm), 2 * qRound(297 * mm), QImage::Format_RGB32);
        vel.setDotsPerMeterX(qRound(mm * 1000));
        vel.setDotsPerMeterY(qRound(mm * 1000));
        vel.fill(Qt::white);
        const QRect pagina(qRound(15 * mm), qRound(15 * mm), qRound(180 * mm), qRound(267 * mm));
        {
            QPainter schilder(&vel);
            m_venster->tekenBlad(schilder, pagina);
        }
        QImage blad = vel.copy(0, 0, vel.width(), qRound(297 * mm));
        QVERIFY(blad.save(
                QStringLiteral(TUMBELO_TEST_OUTPUT "/resultaten-blad-%1.png").arg(soorten)));
        for (int y = 0; y < vel.height(); ++y) {
            for (int x = 0; x < vel.width(); ++x) {
                if (!pagina.contains(x, y) && vel.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("buiten de bladzijde op %1,%2").arg(x).arg(y)));
            }
        }
        // The name on top, and the grid's cell of limoen taken for citroen.
        QVERIFY(inkt(vel, QRect(pagina.topLeft(), QSize(pagina.width(), qRound(10 * mm)))) > 100);
        int rood = 0;
        for (int y = pagina.top(); y < pagina.bottom(); ++y) {
            for (int x = pagina.left(); x < pagina.right(); ++x) {
                const QColor c = vel.pixelColor(x, y);
                rood += c.red() == 255 && c.green() < 100 && c.blue() < 100;
            }
        }
        QVERIFY(rood > 100);
    }

    void wissen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<QString>("antwoord"); // the confirmation's button, or the name merged into
        QTest::addColumn<int>("kinderen");
        QTest::addColumn<int>("antwoorden");

        QTest::addRow("kind_niet") << "noor"
                                   << "btnWisKind"
                                   << "Annuleren" << 25 << 1250;
        QTest::addRow("kind") << "noor"
                              << "btnWisKind"
                              << "Wissen" << 24 << 1200;
        QTest::addRow("voor_woensdag") << ""
                                       << "btnWisVoor"
                                       << "Wissen" << 25 << 750;
        QTest::addRow("samenvoegen") << "noortje"
                                     << "btnSamenvoegen"
                                     << "Sem" << 24 << 1250;
    }

    // Deleting asks first and then changes the file for good; merging makes two names one child.
    void wissen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, knop);
        QFETCH(QString, antwoord);
        QFETCH(int, kinderen);
        QFETCH(int, antwoorden);

        kies(kind);
        m_venster->datWis->setDate(dag(2));
        if (knop == QLatin1String("btnSamenvoegen")) {
            bijDialoog([antwoord](QWidget *dialoog) {
                auto *lijst = dialoog->findChild<QComboBox *>();
                QVERIFY(lijst);
                QTest::keyClicks(lijst, antwoord);
                QTest::mouseClick(
                        dialoog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                        Qt::LeftButton);
            });
        } else {
            bijDialoog(this->knop(antwoord));
        }
        QTest::mouseClick(m_venster->findChild<QPushButton *>(knop), Qt::LeftButton);

        // What the window shows is what the file now holds: read afresh.
        m_venster = std::make_unique<Resultatenvenster>(m_map->path());
        m_venster->show();
        QCOMPARE(m_venster->cmbKind->count() - 1, kinderen);
        QCOMPARE(antwoordenInKlas(), antwoorden);
        if (knop == QLatin1String("btnWisVoor"))
            QCOMPARE(m_venster->datVan->date(), dag(2));
        if (knop == QLatin1String("btnSamenvoegen")) {
            kies(QStringLiteral("sem"));
            QVERIFY(m_venster->lblReeksen->text().contains(QStringLiteral(" 10 reeksen")));
        }
    }
};

QTEST_MAIN(TstResultatenvenster)
#include "tst_resultatenvenster.moc"
