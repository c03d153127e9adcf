// The editor's window, used as a teacher uses it: clicks and typing on the real widgets, dialogs
// answered by clicking their buttons. What it saves is read back with the child's program's
// own reader.
#include "vragenmaker/Dialogen.h"
#include "vragenmaker/OefeningPaneel.h"
#include "vragenmaker/StemPaneel.h"
#include "vragenmaker/Venster.h"
#include "vragenmaker/VragenModel.h"
#include "vragenmaker/logic/Opslag.h"

#include "exercises/logic/Vragenbestand.h"
#include "media/AudioStream.h"
#include "media/logic/Stembewerking.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"

#include "support/Files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QtEndian>

#include <cmath>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Vragenmaker;

namespace {

using TestSupport::lees;
using TestSupport::schrijf;

QList<QByteArray> regelsVan(const QByteArray &inhoud)
{
    QList<QByteArray> regels = inhoud.split('\n');
    if (!regels.isEmpty() && regels.constLast().isEmpty())
        regels.removeLast();
    return regels;
}

// Line r of exercise 1: picture p(r % 4), right name "fruit<r>" on answer r % 4.
QByteArray regel1(int r)
{
    const QByteArray n = QByteArray::number(r);
    QByteArray antwoorden[4] = {"peer" + n, "kiwi" + n, "appel" + n, "pruim" + n};
    antwoorden[r % 4] = "fruit" + n;
    return "\\Beeld\\Fruit\\p" + QByteArray::number(r % 4) + ".png|fruit" + n + "|" + antwoorden[0]
           + "|" + antwoorden[1] + "|" + antwoorden[2] + "|" + antwoorden[3];
}

// Line r of exercise 2: name "fruit<r>", pictures p0 to p3, the right one r % 4 + 1.
QByteArray regel2(int r)
{
    return "fruit" + QByteArray::number(r)
           + "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|\\Beeld\\Fruit\\p2.png|"
             "\\Beeld\\Fruit\\p3.png|"
           + QByteArray::number(r % 4 + 1);
}

QByteArray bestand(QByteArray (*regel)(int), int aantal)
{
    QByteArray uit;
    for (int r = 1; r <= aantal; ++r)
        uit += regel(r) + "\r\n";
    return uit;
}

// What SDL's disk driver hands the microphone: float samples at the stored rate, mono. Silence,
// a tone at a soft speaking level, silence; after the file the driver gives silence.
QByteArray microfoonInvoer()
{
    QByteArray uit;
    const auto stuk = [&uit](double seconden, double amplitude) {
        const int n = int(seconden * Stem::StemRate);
        for (int i = 0; i < n; ++i) {
            const float s = float(amplitude * std::sin(2 * M_PI * 330 * i / Stem::StemRate));
            uit.append(reinterpret_cast<const char *>(&s), sizeof s);
        }
    };
    stuk(0.6, 0);
    stuk(0.9, 0.04);
    stuk(0.8, 0);
    return uit;
}

QByteArray png(QColor kleur, QSize grootte = {40, 30})
{
    QImage beeld(grootte, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose signature, header and size are right and whose picture data is not: only the
// reading of it all tells that it is no picture.
enum class Breuk { Afgebroken, Verminkt };
QByteArray kapottePng(Breuk breuk)
{
    QByteArray goed = png(Qt::red, {200, 200});
    const qsizetype data = goed.indexOf("IDAT") + 4;
    const qsizetype midden = data + qFromBigEndian<quint32>(goed.constData() + data - 8) / 2;
    if (breuk == Breuk::Afgebroken)
        return goed.left(midden);
    return goed.replace(midden, 8, QByteArray(8, '\x55'));
}

// Root may write in any folder; a folder the teacher cannot write in is only that for this test
// once the rights to pass over a file's permissions are given up, for good.
void alsGewoneGebruiker()
{
    if (geteuid() != 0)
        return;
    __user_cap_header_struct kop {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rechten[2] {};
    if (syscall(SYS_capget, &kop, rechten) != 0)
        return;
    for (const int recht : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        rechten[recht / 32].effective &= ~(1u << (recht % 32));
        rechten[recht / 32].permitted &= ~(1u << (recht % 32));
        rechten[recht / 32].inheritable &= ~(1u << (recht % 32));
    }
    syscall(SYS_capset, &kop, rechten);
}

// Makes a folder and what is below it read-only, or writable again.
void zetAlleenLezen(const QString &map, bool ja)
{
    const QFileDevice::Permissions lezen = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions schrijven = lezen | QFileDevice::WriteOwner;
    QStringList mappen {map};
    for (qsizetype i = 0; i < mappen.size(); ++i) {
        const QDir dir(mappen.at(i));
        QFile::setPermissions(dir.path(), ja ? lezen : schrijven);
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir())
                mappen << info.filePath();
            else
                QFile::setPermissions(info.filePath(),
                                      ja ? QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                      | QFileDevice::ReadOther
                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadGroup
                                                      | QFileDevice::ReadOther);
        }
    }
}

// Answers the modal dialogs that a click opens, one step per dialog, in turn, and keeps the texts
// of the message boxes.
class Dialogen : public QObject
{
public:
    using Stap = std::function<void(QWidget *)>;

    Dialogen()
    {
        m_klok.setInterval(0);
        connect(&m_klok, &QTimer::timeout, this, &Dialogen::kijk);
    }
    Dialogen &dan(Stap stap)
    {
        m_stappen << std::move(stap);
        m_klok.start();
        return *this;
    }
    bool klaar() const { return m_stappen.isEmpty(); }
    QString tekst(int i) const { return m_teksten.value(i); }
    QString alles() const { return m_teksten.join(QStringLiteral("\n---\n")); }
    bool allesPlat() const { return m_plat; }

    static Stap knop(const QString &tekst)
    {
        return [tekst](QWidget *dialoog) {
            for (QAbstractButton *b : dialoog->findChildren<QAbstractButton *>()) {
                if (b->text() == tekst) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            }
            qWarning("no button \"%s\"", qPrintable(tekst));
            dialoog->close();
        };
    }
    static Stap naam(const QString &naam)
    {
        return [naam](QWidget *dialoog) {
            auto *txt = dialoog->findChild<QLineEdit *>(QStringLiteral("txtNaam"));
            QTest::keyClick(txt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(txt, naam);
            QTest::mouseClick(dialoog->findChild<QAbstractButton *>(QStringLiteral("cmdToevoegen")),
                              Qt::LeftButton);
        };
    }

private:
    void kijk()
    {
        QWidget *dialoog = QApplication::activeModalWidget();
        if (!dialoog || dialoog == m_laatst || m_stappen.isEmpty())
            return;
        m_laatst = dialoog;
        if (auto *doos = qobject_cast<QMessageBox *>(dialoog)) {
            m_teksten << doos->text();
            m_plat = m_plat && doos->textFormat() == Qt::PlainText;
        }
        const Stap stap = m_stappen.takeFirst();
        if (m_stappen.isEmpty())
            m_klok.stop();
        stap(dialoog);
    }

    QTimer m_klok;
    QList<Stap> m_stappen;
    QPointer<QWidget> m_laatst;
    QStringList m_teksten;
    bool m_plat = true;
};

} // namespace

class TestVragenmaker : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_programma;
    QTemporaryDir m_fotos; // the teacher's pictures
    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Venster> m_venster;
    QList<Opdracht> m_gestart;
    bool m_alleenLezen = false;

    QString setPad(const QString &relatief = {}) const
    {
        return relatief.isEmpty() ? m_map->path() : m_map->filePath(relatief);
    }
    QString foto(const QString &naam, QColor kleur)
    {
        schrijf(m_fotos.filePath(naam), png(kleur));
        return m_fotos.filePath(naam);
    }
    // Adds a question to exercise 1 as a teacher does: "Toevoegen", the photo `bestand` chosen
    // and named "mango". True once the naming dialog has been answered.
    bool voegMangoToe(const QString &bestand)
    {
        setPictureChooserForTests(
                [this, bestand] { return QStringList {foto(bestand, Qt::yellow)}; });
        Dialogen toevoegen;
        toevoegen.dan(Dialogen::naam(QStringLiteral("mango")));
        klik(1, QStringLiteral("cmdToevoegen"));
        return toevoegen.klaar();
    }
    // A set of its own with the given files, the fruit pictures beside them.
    void maakSet(const QByteArray &een, const QByteArray &twee)
    {
        if (!een.isNull())
            schrijf(setPad(QStringLiteral("Data/tumbelo1.txt")), een);
        if (!twee.isNull())
            schrijf(setPad(QStringLiteral("Data/tumbelo2.txt")), twee);
        QDir().mkpath(setPad(QStringLiteral("Beeld/Fruit")));
        for (int i = 0; i < 4; ++i)
            QFile::copy(m_programma.filePath(QStringLiteral("Beeld/Fruit/p%1.png").arg(i)),
                        setPad(QStringLiteral("Beeld/Fruit/p%1.png").arg(i)));
    }
    Venster &venster()
    {
        if (!m_venster) {
            m_venster = std::make_unique<Venster>();
            m_venster->show();
            if (!QTest::qWaitForWindowExposed(m_venster.get()))
                qFatal("the window does not show");
        }
        return *m_venster;
    }
    template<typename T>
    T *in(int oefening, const QString &naam)
    {
        T *gevonden = venster().paneel(oefening)->findChild<T *>(naam);
        if (!gevonden)
            qFatal("no %s", qPrintable(naam));
        return gevonden;
    }
    void klik(int oefening, const QString &naam)
    {
        auto *knop = in<QAbstractButton>(oefening, naam);
        // A radio button answers a click on its circle or its text, not beside them.
        QPoint plek = knop->rect().center();
        if (auto *radio = qobject_cast<QRadioButton *>(knop)) {
            QStyleOptionButton optie;
            optie.initFrom(radio);
            optie.text = radio->text();
            plek = radio->style()
                           ->subElementRect(QStyle::SE_RadioButtonClickRect, &optie, radio)
                           .center();
        }
        QTest::mouseClick(knop, Qt::LeftButton, {}, plek);
    }
    void klikActie(const char *naam)
    {
        auto *actie = venster().findChild<QAction *>(QLatin1String(naam));
        auto *balk = venster().findChild<QToolBar *>(QStringLiteral("werkbalk"));
        QTest::mouseClick(balk->widgetForAction(actie), Qt::LeftButton);
    }
    // An action that is only in a menu: the menu opened on the menu bar, the item clicked.
    void klikMenu(const char *naam)
    {
        auto *actie = venster().findChild<QAction *>(QLatin1String(naam));
        QMenu *menu = nullptr;
        for (QObject *plek : actie->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(plek))
                menu = m;
        QMenuBar *balk = venster().menuBar();
        QTest::mouseClick(balk, Qt::LeftButton, {},
                          balk->actionGeometry(menu->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actie).center());
    }
    void kiesRij(int oefening, int rij)
    {
        auto *lijst = in<QTableView>(oefening, QStringLiteral("lijst"));
        const QModelIndex index = lijst->model()->index(rij, VragenModel::KolomNaam);
        lijst->scrollTo(index);
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(index).center());
        QCOMPARE(venster().paneel(oefening)->huidigeRij(), rij);
    }
    // Replaces the text as typed key by key; keyClicks knows only Latin-1, so every character
    // comes as a key event carrying its text, as an input method sends it.
    void typ(QLineEdit *veld, const QString &tekst)
    {
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            const qsizetype lengte = tekst.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, veld, Qt::Key_unknown, tekst.mid(i, lengte),
                                Qt::NoModifier);
            i += lengte - 1;
        }
    }
    int aantal(int oefening) { return venster().paneel(oefening)->model()->rowCount(); }
    int juisteKeuze(int oefening)
    {
        for (int k = 0; k < 4; ++k)
            if (in<QRadioButton>(oefening, QStringLiteral("optJuist_%1").arg(k))->isChecked())
                return k;
        return -1;
    }
    // Reads line r as a series would when the child's program is started on the set: the file
    // and its pictures found by the program's own lookup.
    template<typename Lezer>
    auto leesTerug(Lezer lezer, int oefening, int r)
    {
        Mappen::setVragenMap(setPad());
        struct Terug
        {
            ~Terug() { Mappen::setVragenMap({}); }
        } terug;
        const Mappen::Vindplaats plaats = Mappen::zoekVragen(oefening);
        [&] {
            QCOMPARE(plaats.map, QDir(setPad()).absolutePath());
        }();
        try {
            return lezer(plaats.bestand, r);
        } catch (const Toolkit::Error &fout) {
            QTest::qFail(qPrintable(fout.logLine()), __FILE__, __LINE__);
            return decltype(lezer(QString(), r)) {};
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programma.isValid() && m_fotos.isValid());
        static const QColor kleuren[4] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
        for (int i = 0; i < 4; ++i)
            schrijf(m_programma.filePath(QStringLiteral("Beeld/Fruit/p%1.png").arg(i)),
                    png(kleuren[i]));
        schrijf(m_programma.filePath(QStringLiteral("Data/tumbelo1.txt")), bestand(regel1, 23));
        schrijf(m_programma.filePath(QStringLiteral("Data/tumbelo2.txt")), bestand(regel2, 23));
        Toolkit::setApplicationFolder(m_programma.path());
        alsGewoneGebruiker();
        // Whether a read-only folder keeps this process out, as it keeps a teacher out.
        QTemporaryDir proef;
        zetAlleenLezen(proef.path(), true);
        m_alleenLezen = !QFile(proef.filePath(QStringLiteral("x"))).open(QIODevice::WriteOnly);
        zetAlleenLezen(proef.path(), false);
    }

    void init()
    {
        m_map = std::make_unique<QTemporaryDir>();
        QVERIFY(m_map->isValid());
        Toolkit::resetForTests();
        m_gestart.clear();
        setLauncherForTests([this](const Opdracht &opdracht) {
            m_gestart << opdracht;
            return true;
        });
    }

    void cleanup()
    {
        // Closed as a user closes it; whatever is left unsaved is dropped.
        if (m_venster) {
            Dialogen d;
            d.dan(Dialogen::knop(QStringLiteral("Niet opslaan")));
            m_venster->close();
            m_venster.reset();
        }
    }

    // What a test put in the place of the dialogs and the launcher is gone after the reset every
    // test starts with: the next test meets the real ones.
    void invallersTotDeReset()
    {
        const Opdracht geen {m_map->filePath(QStringLiteral("bestaat-niet")), {}};
        QVERIFY(Vragenmaker::start(geen)); // init()'s stand-in takes it
        QCOMPARE(m_gestart.size(), 1);
        Toolkit::resetForTests();
        QVERIFY(!Vragenmaker::start(geen)); // a program that is not there does not start
        QCOMPARE(m_gestart.size(), 1);
    }

    // Add, change, move and delete in exercise 1, then save: the lines are what the series reads.
    void bewerkenOefening1()
    {
        const QByteArray oud = bestand(regel1, 23);
        maakSet(oud, bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        QCOMPARE(aantal(1), 23);

        // Add: a picture and a name; the rest is proposed.
        QVERIFY(voegMangoToe(QStringLiteral("IMG_0001.png")));
        QCOMPARE(aantal(1), 24);
        QCOMPARE(venster().paneel(1)->huidigeRij(), 23);
        auto *txtNaam = in<QLineEdit>(1, QStringLiteral("txtNaam"));
        QCOMPARE(txtNaam->text(), QStringLiteral("mango"));
        const int voorgesteld = juisteKeuze(1);
        QVERIFY(voorgesteld >= 0);
        QSet<QString> anderen;
        for (int k = 0; k < 4; ++k) {
            const QString tekst
                    = in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(k))->currentText();
            if (k == voorgesteld) {
                QCOMPARE(tekst, QStringLiteral("mango"));
            } else {
                QVERIFY2(QString::fromLatin1(oud).contains(QLatin1Char('|') + tekst
                                                           + QLatin1Char('|'))
                                 || QString::fromLatin1(oud).contains(QLatin1Char('|') + tekst
                                                                      + QLatin1Char('\r')),
                         qPrintable(tekst));
                anderen.insert(tekst);
            }
        }
        QCOMPARE(anderen.size(), 3);

        // Change the name, the place of the right answer and one wrong answer.
        typ(txtNaam, QStringLiteral("rode mango"));
        const int juist = (voorgesteld + 1) % 4;
        // The answer that stood where the right one goes takes the right one's old place.
        const QString verschoven
                = in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(juist))->currentText();
        QVERIFY(anderen.contains(verschoven));
        klik(1, QStringLiteral("optJuist_%1").arg(juist));
        const int fout = (juist + 1) % 4;
        auto *cboFout = in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(fout));
        typ(cboFout->lineEdit(), QStringLiteral("banaan"));
        QVERIFY(!in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(juist))->isEnabled());
        QCOMPARE(in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(juist))->currentText(),
                 QStringLiteral("rode mango"));

        // Move it into the lines a series reads, and delete the first question.
        klik(1, QStringLiteral("cmdOmhoog"));
        QCOMPARE(venster().paneel(1)->huidigeRij(), 22);
        kiesRij(1, 0);
        klik(1, QStringLiteral("cmdVerwijderen"));
        QCOMPARE(aantal(1), 23);
        QVERIFY(venster().isWindowModified());

        klikActie("actOpslaan");
        QVERIFY(!venster().isWindowModified());
        const QString pad = setPad(QStringLiteral("Data/tumbelo1.txt"));
        const QByteArray nieuw = lees(pad);
        QCOMPARE(lees(pad + QStringLiteral(".bak")), oud);
        const QList<QByteArray> oudeRegels = regelsVan(oud);
        const QList<QByteArray> nieuweRegels = regelsVan(nieuw);
        QCOMPARE(nieuweRegels.size(), 23);
        QCOMPARE(nieuweRegels.mid(0, 21), oudeRegels.mid(1, 21));
        QCOMPARE(nieuweRegels.at(22), oudeRegels.at(22));

        const Oefeningen::Vraag1 vraag = leesTerug(Oefeningen::leesVraag1, 1, 22);
        // The picture keeps the name it was added under.
        QCOMPARE(vraag.veldAfbeelding, QStringLiteral("\\Beeld\\Eigen\\mango.png"));
        QCOMPARE(QImage(vraag.afbeelding).pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(vraag.oplossing, QStringLiteral("rode mango"));
        QCOMPARE(vraag.antwoorden[juist], QStringLiteral("rode mango"));
        QCOMPARE(vraag.antwoorden[fout], QStringLiteral("banaan"));
        QCOMPARE(vraag.antwoorden[voorgesteld], verschoven);
        QVERIFY(nieuweRegels.at(21).endsWith('\r'));

        // Every step undone gives the file back byte for byte; redone, the edited one.
        QUndoStack *stapel = venster().stapel();
        const int stappen = stapel->index();
        for (int i = 0; i < stappen; ++i)
            klikActie("actOngedaan");
        QCOMPARE(aantal(1), 23);
        klikActie("actOpslaan");
        QCOMPARE(lees(pad), oud);
        for (int i = 0; i < stappen; ++i)
            klikActie("actOpnieuw");
        klikActie("actOpslaan");
        QCOMPARE(lees(pad), nieuw);
    }

    // Exercise 2: a picture dropped on the list, another picture chosen, the right one moved.
    void bewerkenOefening2()
    {
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        venster().findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(1);

        auto *lijst = in<QTableView>(2, QStringLiteral("lijst"));
        QMimeData gegevens;
        gegevens.setUrls(
                {QUrl::fromLocalFile(foto(QStringLiteral("kiwi_groen.png"), Qt::darkGreen))});
        const QPoint plek = lijst->viewport()->rect().center();
        Dialogen toevoegen;
        toevoegen.dan([](QWidget *dialoog) {
            // The name is guessed from the file's name.
            QCOMPARE(dialoog->findChild<QLineEdit *>(QStringLiteral("txtNaam"))->text(),
                     QStringLiteral("kiwi groen"));
            Dialogen::naam(QStringLiteral("kiwi"))(dialoog);
        });
        QDragEnterEvent binnen(plek, Qt::CopyAction, &gegevens, Qt::LeftButton, {});
        QApplication::sendEvent(lijst->viewport(), &binnen);
        QVERIFY(binnen.isAccepted());
        QDropEvent los(plek, Qt::CopyAction, &gegevens, Qt::LeftButton, {});
        QApplication::sendEvent(lijst->viewport(), &los);
        QVERIFY(toevoegen.klaar());
        QCOMPARE(aantal(2), 24);
        const int voorgesteld = juisteKeuze(2);
        QCOMPARE(in<QComboBox>(2, QStringLiteral("cboAntwoord_%1").arg(voorgesteld))
                         ->currentData()
                         .toString(),
                 QStringLiteral("\\Beeld\\Eigen\\kiwi.png"));

        // The right picture moves to the first place; the picture there takes its old place.
        const int eerst = voorgesteld == 0 ? 1 : 0;
        const QString verschoven = in<QComboBox>(2, QStringLiteral("cboAntwoord_%1").arg(eerst))
                                           ->currentData()
                                           .toString();
        klik(2, QStringLiteral("optJuist_%1").arg(eerst));
        QCOMPARE(in<QComboBox>(2, QStringLiteral("cboAntwoord_%1").arg(voorgesteld))
                         ->currentData()
                         .toString(),
                 verschoven);

        // A wrong answer gets a picture of its own, named after its file.
        QList<int> vrij {0, 1, 2, 3};
        vrij.removeAll(eerst);
        vrij.removeAll(voorgesteld);
        const int ander = vrij.at(0);
        setPictureChooserForTests(
                [this] { return QStringList {foto(QStringLiteral("peer.png"), Qt::cyan)}; });
        klik(2, QStringLiteral("cmdAntwoord_%1").arg(ander));
        // And another chosen from what the set has.
        const int derde = vrij.at(1);
        auto *cbo = in<QComboBox>(2, QStringLiteral("cboAntwoord_%1").arg(derde));
        cbo->setFocus();
        const QString voor = cbo->currentData().toString();
        QTest::keyClick(cbo, cbo->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        const QString gekozen = cbo->currentData().toString();
        QVERIFY(gekozen != voor);

        klikActie("actOpslaan");
        const Oefeningen::Vraag2 vraag = leesTerug(Oefeningen::leesVraag2, 2, 24);
        QCOMPARE(vraag.naam, QStringLiteral("kiwi"));
        QCOMPARE(vraag.antwoord, QString::number(eerst + 1));
        QCOMPARE(vraag.veldAfbeeldingen[eerst], QStringLiteral("\\Beeld\\Eigen\\kiwi.png"));
        QCOMPARE(vraag.veldAfbeeldingen[voorgesteld], verschoven);
        QCOMPARE(vraag.veldAfbeeldingen[ander], QStringLiteral("\\Beeld\\Eigen\\peer.png"));
        QCOMPARE(vraag.veldAfbeeldingen[derde], gekozen);
        QCOMPARE(QImage(vraag.afbeeldingen[eerst]).pixelColor(0, 0), QColor(Qt::darkGreen));
        QCOMPARE(QImage(vraag.afbeeldingen[ander]).pixelColor(0, 0), QColor(Qt::cyan));
    }

    // A file that is no picture the child's program can show is refused as it comes in, however
    // much of it looks like one: as a new question and as an answer's picture, in the same words.
    // Named in a question, the check says of it what the child's program's check says.
    void geenAfbeelding_data()
    {
        QTest::addColumn<QByteArray>("inhoud");

        QTest::addRow("tekst") << QByteArray("geen afbeelding");
        QTest::addRow("png_afgebroken") << kapottePng(Breuk::Afgebroken);
        QTest::addRow("png_verminkt") << kapottePng(Breuk::Verminkt);
    }

    void geenAfbeelding()
    {
        QFETCH(QByteArray, inhoud);

        // p0.png is every exercise 2 line's first answer.
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        schrijf(setPad(QStringLiteral("Beeld/Fruit/p0.png")), inhoud);
        QVERIFY(venster().open(setPad()));
        venster().findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(1);
        const QString pad = m_fotos.filePath(QStringLiteral("kiwi.png"));
        schrijf(pad, inhoud);
        setPictureChooserForTests([pad] { return QStringList {pad}; });
        const QString melding
                = QDir::toNativeSeparators(pad)
                  + QStringLiteral(" is geen afbeelding die de vragenmaker kan lezen.");

        Dialogen nieuw;
        nieuw.dan(Dialogen::knop(QStringLiteral("OK")));
        klik(2, QStringLiteral("cmdToevoegen"));
        QVERIFY(nieuw.klaar());
        QCOMPARE(nieuw.alles(), melding);
        QCOMPARE(aantal(2), 23);

        kiesRij(2, 0);
        Dialogen antwoord;
        antwoord.dan(Dialogen::knop(QStringLiteral("OK")));
        klik(2, QStringLiteral("cmdAntwoord_1"));
        QVERIFY(antwoord.klaar());
        QCOMPARE(antwoord.alles(), melding);
        QVERIFY(!venster().isWindowModified());
        QVERIFY(!QFileInfo::exists(setPad(QStringLiteral("Beeld/Eigen"))));

        const QString opmerkingen = in<QTableView>(2, QStringLiteral("lijst"))
                                            ->model()
                                            ->index(0, VragenModel::KolomOpmerkingen)
                                            .data()
                                            .toString();
        QVERIFY2(opmerkingen.contains(QStringLiteral("kan niet gelezen worden: het bestand is geen "
                                                     "afbeelding die het programma kent")),
                 qPrintable(opmerkingen));
    }

    // Fewer than 23 questions can be saved; trying out waits until there are 23, then saves and
    // starts the child's program on the set.
    void teWeinigVragen()
    {
        maakSet(bestand(regel1, 21), QByteArray());
        QVERIFY(venster().open(setPad()));
        auto *uitproberen = in<QAbstractButton>(1, QStringLiteral("cmdUitproberen"));
        auto *lblAantal = in<QLabel>(1, QStringLiteral("lblAantal"));
        QVERIFY(!uitproberen->isEnabled());
        QVERIFY2(lblAantal->text().contains(QStringLiteral("Er ontbreken nog 2")),
                 qPrintable(lblAantal->text()));

        kiesRij(1, 20);
        klik(1, QStringLiteral("cmdVerwijderen"));
        QVERIFY2(lblAantal->text().contains(QStringLiteral("Er ontbreken nog 3")),
                 qPrintable(lblAantal->text()));
        klikActie("actOpslaan");
        QCOMPARE(regelsVan(lees(setPad(QStringLiteral("Data/tumbelo1.txt")))).size(), 20);
        // The set has no file of exercise 2, and saving does not make an empty one.
        QVERIFY(!QFileInfo::exists(setPad(QStringLiteral("Data/tumbelo2.txt"))));

        setPictureChooserForTests([this] {
            return QStringList {foto(QStringLiteral("a.png"), Qt::red),
                                foto(QStringLiteral("b.png"), Qt::green),
                                foto(QStringLiteral("c.png"), Qt::blue)};
        });
        Dialogen drie;
        drie.dan(Dialogen::naam(QStringLiteral("aardbei")))
                .dan(Dialogen::naam(QStringLiteral("banaan")))
                .dan(Dialogen::naam(QStringLiteral("citroen")));
        klik(1, QStringLiteral("cmdToevoegen"));
        QVERIFY(drie.klaar());
        QCOMPARE(aantal(1), 23);
        QVERIFY(uitproberen->isEnabled());
        QVERIFY(m_gestart.isEmpty());

        QTest::mouseClick(uitproberen, Qt::LeftButton);
        QCOMPARE(m_gestart.size(), 1);
        QVERIFY(m_gestart[0].programma.endsWith(QStringLiteral("tumbelo")));
        QCOMPARE(m_gestart[0].argumenten, (QStringList {QStringLiteral("--vragen"), setPad()}));
        QCOMPARE(regelsVan(lees(setPad(QStringLiteral("Data/tumbelo1.txt")))).size(), 23);
        QVERIFY(!venster().isWindowModified());
        // Trying out saved: the teacher reads that it did.
        QVERIFY2(venster().statusBar()->currentMessage().contains(
                         QStringLiteral("Eerst opgeslagen: tumbelo1.txt")),
                 qPrintable(venster().statusBar()->currentMessage()));
        QVERIFY(venster().statusBar()->currentMessage().contains(QStringLiteral("gestart")));
        // With nothing to save it says only that it started.
        QTest::mouseClick(uitproberen, Qt::LeftButton);
        QCOMPARE(m_gestart.size(), 2);
        QCOMPARE(venster().statusBar()->currentMessage(),
                 QStringLiteral("Tumbelo is gestart met deze set."));
    }

    // A question whose right answer can never be picked keeps the file from being saved, and
    // from being tried out.
    void nietKiesbaar()
    {
        QByteArray een = bestand(regel1, 23);
        een.replace("|fruit5|peer5|fruit5|", "|fruit5|peer5|mango5|");
        maakSet(een, bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        QVERIFY(!in<QTableView>(1, QStringLiteral("lijst"))
                         ->model()
                         ->index(4, VragenModel::KolomOpmerkingen)
                         .data()
                         .toString()
                         .isEmpty());

        kiesRij(1, 0);
        typ(in<QLineEdit>(1, QStringLiteral("txtNaam")), QStringLiteral("framboos"));
        Dialogen geweigerd;
        geweigerd.dan(Dialogen::knop(QStringLiteral("OK")))
                .dan(Dialogen::knop(QStringLiteral("OK")));
        klikActie("actOpslaan");
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), een);
        QVERIFY2(geweigerd.tekst(0).contains(QStringLiteral("regel 5"))
                         && geweigerd.tekst(0).contains(QStringLiteral("nooit gekozen")),
                 qPrintable(geweigerd.tekst(0)));
        QCOMPARE(venster().paneel(1)->huidigeRij(), 4);
        klik(1, QStringLiteral("cmdUitproberen"));
        QVERIFY(geweigerd.klaar());
        QVERIFY(m_gestart.isEmpty());

        // Picking the right answer mends it.
        klik(1, QStringLiteral("optJuist_0"));
        klikActie("actOpslaan");
        const Oefeningen::Vraag1 vraag = leesTerug(Oefeningen::leesVraag1, 1, 5);
        QCOMPARE(vraag.antwoorden[0], vraag.oplossing);
        QCOMPARE(leesTerug(Oefeningen::leesVraag1, 1, 1).oplossing, QStringLiteral("framboos"));
    }

    // A question added with too few names in the set to propose starts with empty wrong answers:
    // each gets its remark, and the file is not saved until they are filled in.
    void legeAntwoorden()
    {
        const QByteArray een = "\\Beeld\\Fruit\\p0.png|kiwi|kiwi|kiwi|kiwi|kiwi\r\n";
        maakSet(een, QByteArray());
        QVERIFY(venster().open(setPad()));
        QVERIFY(voegMangoToe(QStringLiteral("mango.png")));
        QCOMPARE(aantal(1), 2);
        const QString opmerkingen = in<QTableView>(1, QStringLiteral("lijst"))
                                            ->model()
                                            ->index(1, VragenModel::KolomOpmerkingen)
                                            .data()
                                            .toString();
        QCOMPARE(opmerkingen.count(QStringLiteral(" is leeg: het kind ziet een lege knop.")), 2);

        Dialogen geweigerd;
        geweigerd.dan(Dialogen::knop(QStringLiteral("OK")));
        klikActie("actOpslaan");
        QVERIFY(geweigerd.klaar());
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), een);
        QVERIFY2(geweigerd.tekst(0).contains(QStringLiteral("op regel 2 is een veld leeg"))
                         && geweigerd.tekst(0).contains(QStringLiteral("is leeg: het kind ziet")),
                 qPrintable(geweigerd.tekst(0)));
        QVERIFY(venster().isWindowModified());

        // Typed in, the answers mend it.
        QStringList namen {QStringLiteral("banaan"), QStringLiteral("druif")};
        for (int k = 0; k < 4; ++k) {
            auto *cbo = in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(k));
            if (cbo->currentText().isEmpty())
                typ(cbo->lineEdit(), namen.takeFirst());
        }
        QVERIFY(namen.isEmpty());
        klikActie("actOpslaan");
        QVERIFY(!venster().isWindowModified());
        const Oefeningen::Vraag1 vraag = leesTerug(Oefeningen::leesVraag1, 1, 2);
        QCOMPARE(vraag.oplossing, QStringLiteral("mango"));
        for (const QString &antwoord : vraag.antwoorden)
            QVERIFY(!antwoord.isEmpty());
    }

    // A name spoken in at the microphone (SDL's disk driver reading a known signal): the level
    // shows while it records, it stops by itself after five seconds, and what is stored is the
    // voice alone with a tenth of a second around it, at the one level every voice gets. The
    // list marks the name; undo and redo take the voice away and bring it back.
    void inspreken()
    {
        QTemporaryDir geluid;
        schrijf(geluid.filePath(QStringLiteral("in.raw")), microfoonInvoer());
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILEIN",
                QFile::encodeName(geluid.filePath(QStringLiteral("in.raw"))));
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(geluid.filePath(QStringLiteral("uit.raw"))));
        qputenv("SDL_DISKAUDIODELAY", "0");
        struct Terug
        {
            ~Terug()
            {
                Media::AudioStream::shutdown();
                qputenv("SDL_AUDIODRIVER", "dummy");
            }
        } terug;
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        kiesRij(1, 4);
        auto *inspreken = in<QAbstractButton>(1, QStringLiteral("cmdInspreken"));
        QVERIFY(inspreken->isEnabled());
        QVERIFY(!in<QAbstractButton>(1, QStringLiteral("cmdAfspelen"))->isEnabled());
        klik(1, QStringLiteral("cmdInspreken"));
        QCOMPARE(inspreken->text(), QStringLiteral("Stoppen"));
        auto *niveau = in<QProgressBar>(1, QStringLiteral("prgNiveau"));
        QVERIFY(niveau->isVisible());
        // The disk driver reads as fast as it can: five seconds are in almost at once. The
        // meter's clock, fired here, sees a level and then the end.
        Toolkit::Timer *klok = in<StemPaneel>(1, QStringLiteral("stem"))->opnameKlok();
        int hoogste = 0;
        QTRY_VERIFY((klok->fire(), hoogste = std::max(hoogste, niveau->value()),
                     inspreken->text() == QStringLiteral("Inspreken")));
        QVERIFY(!niveau->isVisible());

        const QString pad = setPad(QStringLiteral("Stem/fruit5.wav"));
        const QByteArray wav = lees(pad);
        const Stem::Klank klank = Stem::leesGeluid(wav);
        QVERIFY2(klank.fout.isEmpty(), qPrintable(klank.fout));
        QCOMPARE(klank.rate, Stem::StemRate);
        QCOMPARE(wav.mid(22, 2), QByteArray("\x01\x00", 2)); // mono
        QCOMPARE(wav.mid(34, 2), QByteArray("\x10\x00", 2)); // 16 bits
        const double seconden = double(klank.mono.size()) / Stem::StemRate;
        QVERIFY2(std::abs(seconden - 1.1) < 0.03, qPrintable(QString::number(seconden)));
        double som = 0;
        for (size_t i = 3000; i < klank.mono.size() - 3000; ++i)
            som += double(klank.mono[i]) * klank.mono[i];
        const double rms = std::sqrt(som / double(klank.mono.size() - 6000));
        QVERIFY2(std::abs(rms - Stem::Doelniveau) < 0.01, qPrintable(QString::number(rms)));

        // Marked in both lists: one voice per name, for both exercises.
        auto *model1 = venster().paneel(1)->model();
        auto *model2 = venster().paneel(2)->model();
        QVERIFY(model1->heeftStem(4));
        QVERIFY(model2->heeftStem(4));
        QVERIFY(!model1->heeftStem(3));
        QVERIFY(!model1->index(4, VragenModel::KolomNaam).data(Qt::DecorationRole).isNull());
        QVERIFY(model1->index(3, VragenModel::KolomNaam).data(Qt::DecorationRole).isNull());
        QVERIFY(in<QAbstractButton>(1, QStringLiteral("cmdAfspelen"))->isEnabled());
        klik(1, QStringLiteral("cmdAfspelen"));
        QTRY_VERIFY(Media::AudioStream::instance().lastVoiceFrame() >= 0);

        klikActie("actOngedaan");
        QVERIFY(!QFile::exists(pad));
        QVERIFY(!model1->heeftStem(4));
        QVERIFY(!in<QAbstractButton>(1, QStringLiteral("cmdAfspelen"))->isEnabled());
        klikActie("actOpnieuw");
        QCOMPARE(lees(pad), wav);
    }

    // Without a microphone "Inspreken" says why it cannot be pressed; a sound file can still be
    // taken, trimmed and levelled like a recording, and deleted, each step undone. A file that is
    // no sound is refused with a message, and nothing changes.
    void geluidKiezen()
    {
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        venster().findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(1);
        kiesRij(2, 0);
        auto *inspreken = in<QAbstractButton>(2, QStringLiteral("cmdInspreken"));
        QVERIFY(!inspreken->isEnabled());
        QVERIFY(inspreken->toolTip().contains(QStringLiteral("geen microfoon")));

        // A WAV as a sound program writes it: stereo, 44.1 kHz, silence around a tone.
        std::vector<qint16> stereo;
        for (int i = 0; i < 44100 * 2; ++i) {
            const bool klinkt = i > 44100 / 2 && i < 44100 * 3 / 2;
            const auto s = qint16(klinkt ? 8000 * std::sin(2 * M_PI * 300 * i / 44100.0) : 0);
            stereo.push_back(s);
            stereo.push_back(s);
        }
        QByteArray wav("RIFF");
        const auto le = [&wav](quint32 v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                wav.append(char((v >> (8 * i)) & 0xff));
        };
        le(36 + quint32(stereo.size() * 2), 4);
        wav.append("WAVEfmt ");
        for (const auto &[v, b] : std::initializer_list<std::pair<quint32, int>> {
                     {16, 4}, {1, 2}, {2, 2}, {44100, 4}, {44100 * 4, 4}, {4, 2}, {16, 2}})
            le(v, b);
        wav.append("data");
        le(quint32(stereo.size() * 2), 4);
        for (const qint16 s : stereo)
            le(quint16(s), 2);
        const QString bron = m_fotos.filePath(QStringLiteral("fruit1 van de juf.wav"));
        schrijf(bron, wav);
        setSoundChooserForTests([bron] { return bron; });
        klik(2, QStringLiteral("cmdGeluid"));
        const QString pad = setPad(QStringLiteral("Stem/fruit1.wav"));
        const Stem::Klank klank = Stem::leesGeluid(lees(pad));
        QVERIFY2(klank.fout.isEmpty(), qPrintable(klank.fout));
        QVERIFY(std::abs(double(klank.mono.size()) / Stem::StemRate - 1.2) < 0.03);
        QCOMPARE(lees(bron), wav); // the original only read
        QVERIFY(venster().paneel(1)->model()->heeftStem(0));

        const QString tekst = m_fotos.filePath(QStringLiteral("brief.mp3"));
        schrijf(tekst, "Beste juf, dit is geen geluid.");
        setSoundChooserForTests([tekst] { return tekst; });
        const QByteArray voor = lees(pad);
        Dialogen melding;
        melding.dan(Dialogen::knop(QStringLiteral("OK")));
        klik(2, QStringLiteral("cmdGeluid"));
        QVERIFY(melding.klaar());
        QVERIFY2(melding.tekst(0).contains(QStringLiteral("geen geluidsbestand")),
                 qPrintable(melding.tekst(0)));
        QCOMPARE(lees(pad), voor);

        klik(2, QStringLiteral("cmdWissen"));
        QVERIFY(!QFile::exists(pad));
        QVERIFY(!venster().paneel(2)->model()->heeftStem(0));
        klikActie("actOngedaan");
        QCOMPARE(lees(pad), voor);
        klikActie("actOngedaan");
        QVERIFY(!QFile::exists(pad));
    }

    // A name typed over offers to take its voice along. Exercise 2 still asks the old name, so
    // the voice is copied, not moved; one step to undo. Declined, nothing moves.
    void stemHernoemen()
    {
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        schrijf(setPad(QStringLiteral("Stem/fruit3.wav")), "de stem van fruit3");
        schrijf(setPad(QStringLiteral("Stem/fruit4.wav")), "de stem van fruit4");
        QVERIFY(venster().open(setPad()));
        kiesRij(1, 2);
        auto *naam = in<QLineEdit>(1, QStringLiteral("txtNaam"));
        QCOMPARE(naam->text(), QStringLiteral("fruit3"));
        Dialogen meenemen;
        meenemen.dan(Dialogen::knop(QStringLiteral("Stem meenemen")));
        naam->setFocus();
        typ(naam, QStringLiteral("Framboos"));
        QTest::keyClick(naam, Qt::Key_Return);
        QVERIFY(meenemen.klaar());
        QCOMPARE(meenemen.tekst(0),
                 QStringLiteral("\"fruit3\" is ingesproken. Hoort die stem nu bij \"Framboos\"?"));
        QCOMPARE(lees(setPad(QStringLiteral("Stem/framboos.wav"))),
                 QByteArray("de stem van fruit3"));
        QVERIFY(QFile::exists(setPad(QStringLiteral("Stem/fruit3.wav"))));
        QVERIFY(venster().paneel(1)->model()->heeftStem(2));
        klikActie("actOngedaan");
        QVERIFY(!QFile::exists(setPad(QStringLiteral("Stem/framboos.wav"))));
        QCOMPARE(naam->text(), QStringLiteral("Framboos")); // the name is a step of its own

        kiesRij(1, 3);
        Dialogen nee;
        nee.dan(Dialogen::knop(QStringLiteral("Niet meenemen")));
        naam->setFocus();
        typ(naam, QStringLiteral("bes"));
        QTest::keyClick(naam, Qt::Key_Return);
        QVERIFY(nee.klaar());
        QVERIFY(!QFile::exists(setPad(QStringLiteral("Stem/bes.wav"))));
        QVERIFY(QFile::exists(setPad(QStringLiteral("Stem/fruit4.wav"))));
    }

    // A save that fails half-way leaves the old file whole and says so; the changes stay.
    void opslaanMislukt()
    {
        const QByteArray oud = bestand(regel1, 23);
        maakSet(oud, bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        kiesRij(1, 2);
        klik(1, QStringLiteral("cmdVerwijderen"));

        setWriteLimitForTests(100);
        Dialogen melding;
        melding.dan(Dialogen::knop(QStringLiteral("OK")));
        klikActie("actOpslaan");
        QVERIFY(melding.klaar());
        QVERIFY2(melding.tekst(0).contains(QStringLiteral("niet opgeslagen"))
                         && melding.tekst(0).contains(QStringLiteral("de schijf is vol"))
                         && melding.tekst(0).contains(QStringLiteral("nog zoals het was")),
                 qPrintable(melding.tekst(0)));
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), oud);
        QVERIFY(venster().isWindowModified());

        setWriteLimitForTests(-1);
        klikActie("actOpslaan");
        QCOMPARE(regelsVan(lees(setPad(QStringLiteral("Data/tumbelo1.txt")))).size(), 22);
    }

    // The same picture added twice is stored once; another picture under the same name gets a
    // name of its own.
    void zelfdeAfbeeldingTweeKeer()
    {
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        const QString mango = foto(QStringLiteral("IMG_0007.png"), Qt::yellow);
        const QString ander = foto(QStringLiteral("IMG_0008.png"), Qt::darkYellow);
        setPictureChooserForTests([&] { return QStringList {mango, mango, ander}; });
        Dialogen drie;
        drie.dan(Dialogen::naam(QStringLiteral("mango")))
                .dan(Dialogen::naam(QStringLiteral("mango")))
                .dan(Dialogen::naam(QStringLiteral("mango")));
        klik(1, QStringLiteral("cmdToevoegen"));
        QVERIFY(drie.klaar());
        QCOMPARE(aantal(1), 26);
        QCOMPARE(QDir(setPad(QStringLiteral("Beeld/Eigen"))).entryList(QDir::Files),
                 (QStringList {QStringLiteral("mango-2.png"), QStringLiteral("mango.png")}));
        const auto afbeelding = [this](int rij) {
            return venster().paneel(1)->model()->velden(rij).value(0);
        };
        QCOMPARE(afbeelding(23), QStringLiteral("\\Beeld\\Eigen\\mango.png"));
        QCOMPARE(afbeelding(24), QStringLiteral("\\Beeld\\Eigen\\mango.png"));
        QCOMPARE(afbeelding(25), QStringLiteral("\\Beeld\\Eigen\\mango-2.png"));
    }

    // A folder or file the teacher may not write in: the reason is given in Dutch, and the file
    // stays as it was.
    void geenToestemming_data()
    {
        QTest::addColumn<QString>("alleenLezen"); // below the set
        QTest::addColumn<QString>("reden");

        QTest::addRow("map") << QStringLiteral("Data")
                             << QStringLiteral("je hebt geen toestemming om in de map");
        QTest::addRow("bestand") << QStringLiteral("Data/tumbelo1.txt")
                                 << QStringLiteral("is alleen-lezen");
    }

    void geenToestemming()
    {
        if (!m_alleenLezen)
            QSKIP("this process may write in a read-only folder");
        QFETCH(QString, alleenLezen);
        QFETCH(QString, reden);

        const QByteArray oud = bestand(regel1, 23);
        maakSet(oud, bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        kiesRij(1, 2);
        klik(1, QStringLiteral("cmdVerwijderen"));

        zetAlleenLezen(setPad(alleenLezen), true);
        Dialogen melding;
        melding.dan(Dialogen::knop(QStringLiteral("OK")));
        klikActie("actOpslaan");
        zetAlleenLezen(setPad(alleenLezen), false);
        QVERIFY(melding.klaar());
        QVERIFY2(melding.tekst(0).contains(reden)
                         && melding.tekst(0).contains(QStringLiteral("nog zoals het was")),
                 qPrintable(melding.tekst(0)));
        // Nothing of Qt's English, nor the system's.
        QVERIFY2(!melding.tekst(0).contains(QStringLiteral("denied"), Qt::CaseInsensitive)
                         && !melding.tekst(0).contains(QStringLiteral("writable")),
                 qPrintable(melding.tekst(0)));
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), oud);
        QVERIFY(venster().isWindowModified());
    }

    // The file changed on disk after it was read, by a second window on the same set or by hand:
    // saving asks, and the other version is never lost without a word.
    void veranderdOpSchijf_data()
    {
        QTest::addColumn<bool>("tweedeVenster"); // else an edit by hand
        QTest::addColumn<QString>("knop");

        for (const bool tweede : {false, true}) {
            const char *wie = tweede ? "tweede_venster" : "met_de_hand";
            QTest::addRow("%s_toch_bewaren", wie) << tweede << QStringLiteral("Toch bewaren");
            QTest::addRow("%s_opnieuw_inlezen", wie) << tweede << QStringLiteral("Opnieuw inlezen");
            QTest::addRow("%s_annuleren", wie) << tweede << QStringLiteral("Annuleren");
        }
    }

    void veranderdOpSchijf()
    {
        QFETCH(bool, tweedeVenster);
        QFETCH(QString, knop);

        const QByteArray oud = bestand(regel1, 23);
        maakSet(oud, bestand(regel2, 23));
        const QString pad = setPad(QStringLiteral("Data/tumbelo1.txt"));
        QVERIFY(venster().open(setPad()));
        kiesRij(1, 0);
        klik(1, QStringLiteral("cmdVerwijderen"));

        // The other writer renames the fifth question.
        if (tweedeVenster) {
            Venster ander;
            ander.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ander));
            QVERIFY(ander.open(setPad()));
            auto *lijst = ander.paneel(1)->findChild<QTableView *>(QStringLiteral("lijst"));
            QTest::mouseClick(
                    lijst->viewport(), Qt::LeftButton, {},
                    lijst->visualRect(lijst->model()->index(4, VragenModel::KolomNaam)).center());
            QCOMPARE(ander.paneel(1)->huidigeRij(), 4);
            auto *txtNaam = ander.paneel(1)->findChild<QLineEdit *>(QStringLiteral("txtNaam"));
            QTest::keyClick(txtNaam, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(txtNaam, QStringLiteral("framboos"));
            QTest::mouseClick(ander.findChild<QToolBar *>(QStringLiteral("werkbalk"))
                                      ->widgetForAction(ander.findChild<QAction *>(
                                              QStringLiteral("actOpslaan"))),
                              Qt::LeftButton);
            QVERIFY(!ander.isWindowModified());
        } else {
            QByteArray metDeHand = oud;
            metDeHand.replace("|fruit5|", "|framboos|");
            schrijf(pad, metDeHand);
        }
        const QByteArray anders = lees(pad);
        QVERIFY(anders != oud && anders.contains("|framboos|"));

        Dialogen d;
        d.dan(Dialogen::knop(knop));
        klikActie("actOpslaan");
        QVERIFY(d.klaar());
        QVERIFY2(d.tekst(0).startsWith(QStringLiteral(
                         "Het bestand is intussen veranderd. Toch bewaren, of opnieuw inlezen?"))
                         && d.tekst(0).contains(QStringLiteral("tumbelo1.txt")),
                 qPrintable(d.tekst(0)));
        if (knop == QStringLiteral("Toch bewaren")) {
            QCOMPARE(regelsVan(lees(pad)).size(), 22);
            QVERIFY(!lees(pad).contains("|fruit1|"));
            // The other version is kept beside it.
            QCOMPARE(lees(pad + QStringLiteral(".bak")), anders);
            QVERIFY(!venster().isWindowModified());
        } else if (knop == QStringLiteral("Opnieuw inlezen")) {
            QCOMPARE(lees(pad), anders);
            QCOMPARE(aantal(1), 23);
            kiesRij(1, 4);
            QCOMPARE(in<QLineEdit>(1, QStringLiteral("txtNaam"))->text(),
                     QStringLiteral("framboos"));
            QVERIFY(!venster().isWindowModified());
            // What was read again is what is on disk: a change now saves without asking.
            kiesRij(1, 0);
            klik(1, QStringLiteral("cmdVerwijderen"));
            klikActie("actOpslaan");
            QCOMPARE(regelsVan(lees(pad)).size(), 22);
            QVERIFY(lees(pad).contains("|framboos|"));
        } else {
            QCOMPARE(lees(pad), anders);
            QCOMPARE(aantal(1), 22);
            QVERIFY(venster().isWindowModified());
        }
    }

    // A set in a folder that cannot be written is saved in another, with its own pictures, and
    // is edited there from then on.
    void opslaanAls()
    {
        if (!m_alleenLezen)
            QSKIP("this process may write in a read-only folder");
        const QByteArray oud = bestand(regel1, 23);
        maakSet(oud, bestand(regel2, 23));
        // The fruit pictures come from the program's folder; only the set's own go along.
        QDir(setPad(QStringLiteral("Beeld/Fruit"))).removeRecursively();
        QVERIFY(venster().open(setPad()));
        QVERIFY(voegMangoToe(QStringLiteral("mango.png")));
        klikActie("actOpslaan");
        const QByteArray bron = lees(setPad(QStringLiteral("Data/tumbelo1.txt")));
        const QByteArray mango = lees(setPad(QStringLiteral("Beeld/Eigen/mango.png")));
        QVERIFY(!mango.isEmpty());

        kiesRij(1, 0);
        klik(1, QStringLiteral("cmdVerwijderen"));
        zetAlleenLezen(setPad(), true);
        struct Terug
        {
            QString map;
            ~Terug() { zetAlleenLezen(map, false); }
        } terug {setPad()};
        Dialogen geweigerd;
        geweigerd.dan(Dialogen::knop(QStringLiteral("OK")));
        klikActie("actOpslaan");
        QVERIFY(geweigerd.klaar());
        QVERIFY2(geweigerd.tekst(0).contains(QStringLiteral("geen toestemming")),
                 qPrintable(geweigerd.tekst(0)));

        // Never into the program's own folder.
        const QStringList programmaVoor = QDir(m_programma.path()).entryList();
        setFolderChooserForTests([this] { return m_programma.path(); });
        Dialogen programma;
        programma.dan(Dialogen::knop(QStringLiteral("OK")));
        klikMenu("actOpslaanAls");
        QVERIFY(programma.klaar());
        QVERIFY2(programma.tekst(0).contains(QStringLiteral("map van Tumbelo zelf")),
                 qPrintable(programma.tekst(0)));
        QCOMPARE(QDir(m_programma.path()).entryList(), programmaVoor);

        // A folder the teacher may not write in either: she reads why, and stays where she was.
        QTemporaryDir dicht;
        zetAlleenLezen(dicht.path(), true);
        setFolderChooserForTests([&dicht] { return dicht.path(); });
        Dialogen mislukt;
        mislukt.dan(Dialogen::knop(QStringLiteral("OK")));
        klikMenu("actOpslaanAls");
        zetAlleenLezen(dicht.path(), false);
        QVERIFY(mislukt.klaar());
        QVERIFY2(mislukt.tekst(0).contains(QStringLiteral("niet opgeslagen in"))
                         && mislukt.tekst(0).contains(QStringLiteral("geen toestemming")),
                 qPrintable(mislukt.tekst(0)));
        QCOMPARE(venster().set().map(), QDir(setPad()).absolutePath());
        QVERIFY(venster().isWindowModified());

        // A folder with a set of its own is written over only when the teacher says so.
        QTemporaryDir ander;
        const QByteArray andereSet = bestand(regel1, 23).replace("|fruit2|", "|kers|");
        schrijf(ander.filePath(QStringLiteral("Data/tumbelo1.txt")), andereSet);
        schrijf(ander.filePath(QStringLiteral("Data/tumbelo2.txt")), bestand(regel2, 23));
        setFolderChooserForTests([&ander] { return ander.path(); });
        Dialogen nee;
        nee.dan(Dialogen::knop(QStringLiteral("Annuleren")));
        klikMenu("actOpslaanAls");
        QVERIFY(nee.klaar());
        QVERIFY2(nee.tekst(0).contains(QStringLiteral("staat al een set"))
                         && nee.tekst(0).contains(QStringLiteral("tumbelo1.txt")),
                 qPrintable(nee.tekst(0)));
        QCOMPARE(lees(ander.filePath(QStringLiteral("Data/tumbelo1.txt"))), andereSet);
        QVERIFY(!QFileInfo::exists(ander.filePath(QStringLiteral("Beeld"))));

        Dialogen ja;
        ja.dan(Dialogen::knop(QStringLiteral("Overschrijven")));
        klikMenu("actOpslaanAls");
        QVERIFY(ja.klaar());
        const QByteArray nieuw = lees(ander.filePath(QStringLiteral("Data/tumbelo1.txt")));
        QCOMPARE(regelsVan(nieuw), regelsVan(bron).mid(1));
        QCOMPARE(lees(ander.filePath(QStringLiteral("Data/tumbelo1.txt.bak"))), andereSet);
        QCOMPARE(lees(ander.filePath(QStringLiteral("Beeld/Eigen/mango.png"))), mango);
        QVERIFY(!QFileInfo::exists(ander.filePath(QStringLiteral("Beeld/Fruit"))));
        // The set it came from is as it was.
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), bron);

        // From now on the window edits the new folder.
        QCOMPARE(venster().set().map(), QDir(ander.path()).absolutePath());
        QVERIFY2(venster()
                         .findChild<QLabel *>(QStringLiteral("lblMap"))
                         ->text()
                         .contains(QDir::toNativeSeparators(ander.path())),
                 qPrintable(venster().findChild<QLabel *>(QStringLiteral("lblMap"))->text()));
        QVERIFY(!venster().isWindowModified());
        kiesRij(1, 0);
        typ(in<QLineEdit>(1, QStringLiteral("txtNaam")), QStringLiteral("kers"));
        klikActie("actOpslaan");
        QVERIFY(lees(ander.filePath(QStringLiteral("Data/tumbelo1.txt"))).contains("|kers|"));
        QCOMPARE(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))), bron);
        // Its pictures are found there, as the child's program finds them.
        Mappen::setVragenMap(ander.path());
        const Mappen::Vindplaats plaats = Mappen::zoekVragen(1);
        Mappen::setVragenMap({});
        QCOMPARE(plaats.map, QDir(ander.path()).absolutePath());
        try {
            const Oefeningen::Vraag1 vraag = Oefeningen::leesVraag1(plaats.bestand, 23);
            QCOMPARE(vraag.veldAfbeelding, QStringLiteral("\\Beeld\\Eigen\\mango.png"));
            QCOMPARE(QFileInfo(vraag.afbeelding).canonicalFilePath(),
                     QFileInfo(ander.filePath(QStringLiteral("Beeld/Eigen/mango.png")))
                             .canonicalFilePath());
        } catch (const Toolkit::Error &fout) {
            QFAIL(qPrintable(fout.logLine()));
        }
    }

    // Typing a wrong answer never makes it the right one: the completer only offers a name, which
    // Enter or Tab takes, the mark stays where it was put, and the typing stays in its field.
    void typenInEenAntwoord_data()
    {
        QTest::addColumn<int>("plaats"); // the field typed in
        QTest::addColumn<int>("juist"); // where the right answer stands
        QTest::addColumn<QString>("naam"); // the right one
        QTest::addColumn<QString>("getypt");
        QTest::addColumn<int>("toets"); // pressed after typing; 0 none
        QTest::addColumn<QString>("antwoord");

        QTest::addRow("1_perzik_naast_peer_op_4")
                << 0 << 3 << QStringLiteral("pe\u00EBr") << QStringLiteral("perzik") << 0
                << QStringLiteral("perzik");
        QTest::addRow("2_peertje_begint_met_de_naam")
                << 1 << 3 << QStringLiteral("peer") << QStringLiteral("peertje") << 0
                << QStringLiteral("peertje");
        QTest::addRow("3_peer_zonder_het_aanbod_peertje")
                << 2 << 3 << QStringLiteral("peertje") << QStringLiteral("peer") << 0
                << QStringLiteral("peer");
        QTest::addRow("4_aanbod_met_tab")
                << 3 << 2 << QStringLiteral("pe\u00EBr") << QStringLiteral("perz")
                << int(Qt::Key_Tab) << QStringLiteral("perzik");
        QTest::addRow("1_aanbod_met_enter")
                << 0 << 1 << QStringLiteral("peer") << QStringLiteral("perz") << int(Qt::Key_Return)
                << QStringLiteral("perzik");
    }

    void typenInEenAntwoord()
    {
        QFETCH(int, plaats);
        QFETCH(int, juist);
        QFETCH(QString, naam);
        QFETCH(QString, getypt);
        QFETCH(int, toets);
        QFETCH(QString, antwoord);

        // Line 1 is the question typed in; line 2 puts the names to complete in the set.
        QStringList antwoorden {QStringLiteral("appel"), QStringLiteral("kiwi"),
                                QStringLiteral("goudrenet"), QStringLiteral("pruim")};
        antwoorden[juist] = naam;
        QStringList regels = QString::fromLatin1(bestand(regel1, 23)).split(QStringLiteral("\r\n"));
        regels[0] = QStringLiteral("\\Beeld\\Fruit\\p0.png|%1|%2").arg(naam, antwoorden.join('|'));
        regels[1] = QStringLiteral("\\Beeld\\Fruit\\p1.png|perzik|perzik|peer|peertje|pe\u00EBr");
        maakSet(regels.join(QStringLiteral("\r\n")).toUtf8(), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        venster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&venster()));
        kiesRij(1, 0);
        QCOMPARE(juisteKeuze(1), juist);

        auto *cbo = in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(plaats));
        QVERIFY(cbo->isEnabled());
        QTest::mouseClick(cbo->lineEdit(), Qt::LeftButton);
        QWidget *veld = QApplication::focusWidget();
        QVERIFY(veld == cbo || veld == cbo->lineEdit());
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(veld, getypt);
        if (toets)
            QTest::keyClick(veld, Qt::Key(toets));

        // The typing stayed in its field, and the mark where it was.
        QCOMPARE(QApplication::focusWidget(), veld);
        QVERIFY(cbo->isEnabled());
        QCOMPARE(juisteKeuze(1), juist);
        antwoorden[plaats] = antwoord;
        for (int k = 0; k < 4; ++k)
            QCOMPARE(in<QComboBox>(1, QStringLiteral("cboAntwoord_%1").arg(k))
                             ->currentText()
                             .left(k == plaats ? antwoord.size() : -1),
                     antwoorden[k]);
        // Leaving the field keeps what was typed, not what was offered.
        in<QTableView>(1, QStringLiteral("lijst"))->setFocus();
        QCOMPARE(cbo->currentText(), antwoord);

        klikActie("actOpslaan");
        const Oefeningen::Vraag1 vraag = leesTerug(Oefeningen::leesVraag1, 1, 1);
        QCOMPARE(vraag.oplossing, naam);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(vraag.antwoorden[k], antwoorden[k]);
    }

    // Closing with unsaved changes asks first; cancelling keeps the window and the changes.
    void sluitenMetWijzigingen()
    {
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        kiesRij(1, 0);
        klik(1, QStringLiteral("cmdVerwijderen"));

        Dialogen blijven;
        blijven.dan(Dialogen::knop(QStringLiteral("Annuleren")));
        QVERIFY(!venster().close());
        QVERIFY(blijven.klaar());
        QVERIFY(venster().isVisible());
        QCOMPARE(regelsVan(lees(setPad(QStringLiteral("Data/tumbelo1.txt")))).size(), 23);

        Dialogen bewaren;
        bewaren.dan(Dialogen::knop(QStringLiteral("Opslaan")));
        QVERIFY(venster().close());
        QVERIFY(bewaren.klaar());
        QCOMPARE(regelsVan(lees(setPad(QStringLiteral("Data/tumbelo1.txt")))).size(), 22);
    }

    // Damaged files open with a message and are overwritten only when the user says so.
    void beschadigd_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("slechteRij"); // to delete before saving; -1 none

        QTest::addRow("binair") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                << QStringLiteral("geen tekst") << -1;
        QTest::addRow("korte_regel") << bestand(regel2, 2) + "fruit|kapot\r\n" + bestand(regel2, 20)
                                     << QStringLiteral("regel 3 heeft 2 velden") << 2;
    }

    void beschadigd()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        QFETCH(int, slechteRij);

        maakSet(bestand(regel1, 23), inhoud);
        Dialogen openen;
        openen.dan(Dialogen::knop(QStringLiteral("OK")));
        QVERIFY(venster().open(setPad()));
        QVERIFY(openen.klaar());
        QVERIFY2(openen.tekst(0).contains(melding), qPrintable(openen.tekst(0)));
        QVERIFY(openen.tekst(0).contains(QStringLiteral("tumbelo2.txt")));

        setPictureChooserForTests(
                [this] { return QStringList {foto(QStringLiteral("kiwi.png"), Qt::green)}; });
        Dialogen toevoegen;
        toevoegen.dan(Dialogen::naam(QStringLiteral("kiwi")));
        klik(2, QStringLiteral("cmdToevoegen"));
        QVERIFY(toevoegen.klaar());
        if (slechteRij >= 0) {
            kiesRij(2, slechteRij);
            klik(2, QStringLiteral("cmdVerwijderen"));
        }

        const QString pad = setPad(QStringLiteral("Data/tumbelo2.txt"));
        Dialogen nee;
        nee.dan(Dialogen::knop(QStringLiteral("Annuleren")));
        klikActie("actOpslaan");
        QVERIFY(nee.klaar());
        QVERIFY2(nee.tekst(0).contains(melding), qPrintable(nee.tekst(0)));
        QCOMPARE(lees(pad), inhoud);

        Dialogen ja;
        ja.dan(Dialogen::knop(QStringLiteral("Overschrijven")));
        klikActie("actOpslaan");
        QVERIFY(ja.klaar());
        QCOMPARE(lees(pad + QStringLiteral(".bak")), inhoud);
        QVERIFY(lees(pad) != inhoud);
        const int laatste = aantal(2);
        QCOMPARE(leesTerug(Oefeningen::leesVraag2, 2, laatste).naam, QStringLiteral("kiwi"));
        QVERIFY(!venster().isWindowModified());
    }

    // A new set starts from a copy of the shipped questions, or empty; the program's own folder
    // is never written in.
    void nieuweSet_data()
    {
        QTest::addColumn<bool>("programmamap");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("vragen");

        QTest::addRow("kopie") << false << QStringLiteral("Kopie maken") << 23;
        QTest::addRow("leeg") << false << QStringLiteral("Leeg beginnen") << 0;
        QTest::addRow("programmamap") << true << QStringLiteral("OK") << 0;
    }

    void nieuweSet()
    {
        QFETCH(bool, programmamap);
        QFETCH(QString, knop);
        QFETCH(int, vragen);

        const QString map = programmamap ? m_programma.path() : setPad(QStringLiteral("nieuw"));
        QDir().mkpath(map);
        setFolderChooserForTests([map] { return map; });
        const QStringList programmaVoor
                = QDir(m_programma.filePath(QStringLiteral("Data"))).entryList(QDir::Files);
        Dialogen d;
        d.dan(Dialogen::knop(knop));
        klikActie("actNieuw");
        QVERIFY(d.klaar());
        QVERIFY(d.allesPlat());
        QCOMPARE(venster().set().isOpen(), !programmamap);
        QCOMPARE(aantal(1), vragen);
        QCOMPARE(aantal(2), vragen);
        QCOMPARE(QDir(m_programma.filePath(QStringLiteral("Data"))).entryList(QDir::Files),
                 programmaVoor);
        if (programmamap) {
            QVERIFY2(d.tekst(0).contains(QStringLiteral("map van Tumbelo zelf")),
                     qPrintable(d.tekst(0)));
            return;
        }
        QCOMPARE(QFileInfo::exists(map + QStringLiteral("/Data/tumbelo1.txt")), vragen > 0);
        if (vragen > 0)
            QCOMPARE(lees(map + QStringLiteral("/Data/tumbelo1.txt")), bestand(regel1, 23));
        QVERIFY(!in<QAbstractButton>(1, QStringLiteral("cmdUitproberen"))->isEnabled()
                || vragen >= 23);
        klikActie("actOpslaan");
        QCOMPARE(QFileInfo::exists(map + QStringLiteral("/Data/tumbelo2.txt")), vragen > 0);
    }

    // A name Windows-1252 cannot hold turns the file to UTF-8, and the window says so.
    void utf8()
    {
        maakSet(bestand(regel1, 23), bestand(regel2, 23));
        QVERIFY(venster().open(setPad()));
        auto *lblBestand = in<QLabel>(1, QStringLiteral("lblBestand"));
        QVERIFY(!lblBestand->text().contains(QStringLiteral("UTF-8")));
        kiesRij(1, 3);
        typ(in<QLineEdit>(1, QStringLiteral("txtNaam")),
            QStringLiteral("gr\u00F6\u00DFe \u0151 \U0001F34E"));
        QVERIFY2(lblBestand->text().contains(QStringLiteral("UTF-8"))
                         && lblBestand->text().contains(QStringLiteral("\"\u0151\"")),
                 qPrintable(lblBestand->text()));
        klikActie("actOpslaan");
        QVERIFY2(venster().statusBar()->currentMessage().contains(QStringLiteral("UTF-8")),
                 qPrintable(venster().statusBar()->currentMessage()));
        QCOMPARE(leesTerug(Oefeningen::leesVraag1, 1, 4).oplossing,
                 QStringLiteral("gr\u00F6\u00DFe \u0151 \U0001F34E"));
        // Read back as UTF-8 it stays UTF-8, and says nothing more.
        QVERIFY(!lblBestand->text().contains(QStringLiteral("UTF-8")));
        QVERIFY(lees(setPad(QStringLiteral("Data/tumbelo1.txt"))).contains("gr\xC3\xB6\xC3\x9F"));
    }

    // Text from a file is shown as text, never as markup.
    void platteTekst()
    {
        QByteArray twee = bestand(regel2, 23);
        twee.replace("fruit1|", "<b>vet</b>|");
        twee.replace("|3\r\nfruit3|", "|<i>x</i>\r\nfruit3|");
        maakSet(bestand(regel1, 23), twee);
        QVERIFY(venster().open(setPad()));
        auto *lijst = in<QTableView>(2, QStringLiteral("lijst"));
        const QModelIndex naam = lijst->model()->index(0, VragenModel::KolomNaam);
        QCOMPARE(naam.data().toString(), QStringLiteral("<b>vet</b>"));
        kiesRij(2, 0);
        QCOMPARE(in<QLineEdit>(2, QStringLiteral("txtNaam"))->text(), QStringLiteral("<b>vet</b>"));

        kiesRij(2, 1);
        auto *problemen = in<QLabel>(2, QStringLiteral("lblProblemen"));
        QVERIFY2(problemen->text().contains(QStringLiteral("<i>x</i>")),
                 qPrintable(problemen->text()));
        for (const char *label : {"lblProblemen", "lblAantal", "lblBestand"})
            QCOMPARE(in<QLabel>(2, QLatin1String(label))->textFormat(), Qt::PlainText);
        const QString tip = lijst->model()
                                    ->index(1, VragenModel::KolomOpmerkingen)
                                    .data(Qt::ToolTipRole)
                                    .toString();
        QVERIFY2(tip.contains(QStringLiteral("&lt;i&gt;x&lt;/i&gt;"))
                         && !tip.contains(QStringLiteral("<i>")),
                 qPrintable(tip));
    }
};

QTEST_MAIN(TestVragenmaker)
#include "tst_vragenmaker.moc"
