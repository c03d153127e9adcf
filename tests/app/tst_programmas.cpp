// Both programs as a user starts them: without a display, and with Qt's own texts (its help's
// frame, its dialogs' buttons) in Dutch like their own. Qt's Dutch comes from Debian's
// qt6-translations-l10n (qtbase_nl.qm), which these tests rely on.
#include "toolkit/Application.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString tumbelo = QStringLiteral(TUMBELO_PROGRAM);
const QString vragenmaker = QStringLiteral(TUMBELO_VRAGENMAKER);

struct Uitkomst
{
    int status = -1;
    QString uit;
    QString fouten;
};

// Runs `programma` to its end with the display variables removed and `erbij` set.
Uitkomst start(const QString &programma, const QStringList &argumenten, const QStringList &erbij)
{
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const char *weg : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        omgeving.remove(QLatin1String(weg));
    for (const QString &paar : erbij)
        omgeving.insert(paar.section(QLatin1Char('='), 0, 0), paar.section(QLatin1Char('='), 1));
    QProcess proces;
    proces.setProcessEnvironment(omgeving);
    proces.start(programma, argumenten);
    Uitkomst uitkomst;
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit)
        return uitkomst;
    uitkomst.status = proces.exitCode();
    uitkomst.uit = QString::fromUtf8(proces.readAllStandardOutput());
    uitkomst.fouten = QString::fromUtf8(proces.readAllStandardError());
    return uitkomst;
}

// A display name that no X server answers on this machine.
QString dodeDisplay()
{
    for (int n = 4000; n < 4100; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QString();
}

} // namespace

class TstProgrammas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zonderBeeldscherm_data()
    {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QStringList>("omgeving");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitBegin"); // what standard output starts with
        QTest::addColumn<QString>(
                "fouten"); // all of standard error, or its start when it ends in …

        const QString geen = QStringLiteral("%1: geen beeldscherm gevonden\n");
        QTest::addRow("tumbelo") << tumbelo << QStringList() << QStringList() << 1 << QString()
                                 << geen.arg(QStringLiteral("tumbelo"));
        QTest::addRow("tumbelo_met_een_set")
                << tumbelo << QStringList {QStringLiteral("--vragen"), QDir::tempPath()}
                << QStringList() << 1 << QString() << geen.arg(QStringLiteral("tumbelo"));
        QTest::addRow("tumbelo_met_een_onbekende_optie")
                << tumbelo << QStringList {QStringLiteral("--bogus")} << QStringList() << 2
                << QString() << QStringLiteral("tumbelo: onbekende optie of argument \"--bogus\"…");
        QTest::addRow("tumbelo_help")
                << tumbelo << QStringList {QStringLiteral("--help")} << QStringList() << 0
                << QStringLiteral("Gebruik: tumbelo") << QString();
        QTest::addRow("tumbelo_versie")
                << tumbelo << QStringList {QStringLiteral("--version")} << QStringList() << 0
                << QStringLiteral("tumbelo 1") << QString();
        QTest::addRow("vragenmaker")
                << vragenmaker << QStringList() << QStringList() << 1 << QString()
                << geen.arg(QStringLiteral("tumbelo-vragenmaker"));
        QTest::addRow("vragenmaker_met_een_map")
                << vragenmaker << QStringList {QDir::tempPath()} << QStringList() << 1 << QString()
                << geen.arg(QStringLiteral("tumbelo-vragenmaker"));
        // Qt's frame of the help ("Usage:", "Options:") in Dutch, around the program's own text.
        QTest::addRow("vragenmaker_help")
                << vragenmaker << QStringList {QStringLiteral("--help")} << QStringList() << 0
                << QStringLiteral("Gebruik: %1 [opties] [MAP]\nMaak eigen vragen").arg(vragenmaker)
                << QString();
        QTest::addRow("vragenmaker_help_met_een_beeldscherm")
                << vragenmaker << QStringList {QStringLiteral("--help")}
                << QStringList {QStringLiteral("QT_QPA_PLATFORM=offscreen")} << 0
                << QStringLiteral("Gebruik: %1 [opties] [MAP]\nMaak eigen vragen").arg(vragenmaker)
                << QString();
        QTest::addRow("vragenmaker_versie")
                << vragenmaker << QStringList {QStringLiteral("--version")} << QStringList() << 0
                << QStringLiteral("tumbelo-vragenmaker 1") << QString();
        // A display named that no X server answers: Qt's start fails, and says so in Dutch.
        const QString dood = QStringLiteral("DISPLAY=") + dodeDisplay();
        QTest::addRow("tumbelo_onbereikbaar_beeldscherm")
                << tumbelo << QStringList() << QStringList {dood} << 1 << QString()
                << geen.arg(QStringLiteral("tumbelo"));
        QTest::addRow("vragenmaker_onbereikbaar_beeldscherm")
                << vragenmaker << QStringList() << QStringList {dood} << 1 << QString()
                << geen.arg(QStringLiteral("tumbelo-vragenmaker"));
    }

    // One Dutch line and status 1 instead of Qt's English abort; the help, the version and a
    // mistyped option answered as with a display.
    void zonderBeeldscherm()
    {
        QFETCH(QString, programma);
        QFETCH(QStringList, argumenten);
        QFETCH(QStringList, omgeving);
        QFETCH(int, status);
        QFETCH(QString, uitBegin);
        QFETCH(QString, fouten);

        const Uitkomst u = start(programma, argumenten, omgeving);
        QVERIFY2(u.uit.startsWith(uitBegin), qPrintable(u.uit));
        if (uitBegin.isEmpty())
            QCOMPARE(u.uit, QString());
        if (fouten.endsWith(QChar(u'…')))
            QVERIFY2(u.fouten.startsWith(fouten.chopped(1)), qPrintable(u.fouten));
        else
            QCOMPARE(u.fouten, fouten);
        QCOMPARE(u.status, status);
    }

    // The question maker's file dialog is Qt's own: its labels and buttons in Dutch.
    void bestandsdialoogInHetNederlands()
    {
        Toolkit::loadQtTranslations();
        QFileDialog dialoog(nullptr, QStringLiteral("Kies een afbeelding"));
        dialoog.setOption(QFileDialog::DontUseNativeDialog);
        dialoog.setFileMode(QFileDialog::ExistingFile);
        auto *knoppen = dialoog.findChild<QDialogButtonBox *>();
        QVERIFY(knoppen);
        QCOMPARE(knoppen->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuleren"));
        QCOMPARE(knoppen->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Openen"));
        auto *kijkIn = dialoog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(kijkIn);
        QCOMPARE(kijkIn->text().remove(QLatin1Char('&')), QStringLiteral("Zoeken in:"));
        auto *naam = dialoog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QVERIFY(naam);
        QCOMPARE(naam->text().remove(QLatin1Char('&')), QStringLiteral("Bestandsnaam:"));
    }
};

QTEST_MAIN(TstProgrammas)
#include "tst_programmas.moc"
