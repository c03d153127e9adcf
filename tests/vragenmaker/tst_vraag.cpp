// One question line as the editor reads and changes it: where the right answer stands, the name
// and the picture it shows, and what the two edits that move the right answer leave of the line.
#include "vragenmaker/logic/Vraag.h"

#include <QTest>

using namespace Vragenmaker;

namespace {

QStringList velden(const QString &regel)
{
    return regel.split(QLatin1Char('|'));
}

QString regel(const QStringList &velden)
{
    return velden.join(QLatin1Char('|'));
}

} // namespace

class TstVraag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A line without a right answer shows none: the editor marks no answer and offers to pick one
    // rather than guessing. Moving the right answer, or renaming it, keeps every other field,
    // those past the sixth too, and gives a short line its six.
    void regels_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<int>("plaats"); // -1: no answer is the right one
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("afbeelding");
        QTest::addColumn<QString>("naarEerste"); // the line once the right answer is made the first
        QTest::addColumn<QString>("hernoemd"); // the line once the name is "mango"

        QTest::addRow("oefening_1_goed") << 1 << "p.png|appel|peer|appel|kiwi|druif" << 1 << "appel"
                                         << "p.png"
                                         << "p.png|appel|appel|peer|kiwi|druif"
                                         << "p.png|mango|peer|mango|kiwi|druif";
        QTest::addRow("oefening_1_geen_juist_antwoord")
                << 1 << "p.png|appel|peer|kiwi|druif|banaan" << -1 << "appel"
                << "p.png"
                << "p.png|appel|appel|kiwi|druif|banaan"
                << "p.png|mango|peer|kiwi|druif|banaan";
        QTest::addRow("oefening_1_hoofdletters_verschillen")
                << 1 << "p.png|appel|Appel|peer|kiwi|druif" << -1 << "appel"
                << "p.png"
                << "p.png|appel|appel|peer|kiwi|druif"
                << "p.png|mango|Appel|peer|kiwi|druif";
        QTest::addRow("oefening_1_vijf_velden")
                << 1 << "p.png|appel|peer|appel|kiwi" << -1 << "appel"
                << "p.png"
                << "p.png|appel|appel|peer|kiwi|"
                << "p.png|mango|peer|mango|kiwi|";
        QTest::addRow("oefening_1_zeven_velden")
                << 1 << "p.png|appel|peer|appel|kiwi|druif|extra" << 1 << "appel"
                << "p.png"
                << "p.png|appel|appel|peer|kiwi|druif|extra"
                << "p.png|mango|peer|mango|kiwi|druif|extra";

        const QString plaatjes = QStringLiteral("a.png|b.png|c.png|d.png");
        QTest::addRow("oefening_2_goed") << 2 << "appel|" + plaatjes + "|3" << 2 << "appel"
                                         << "c.png"
                                         << "appel|c.png|b.png|a.png|d.png|1"
                                         << "mango|" + plaatjes + "|3";
        // A number that names no picture: the first is shown, and none is marked right.
        for (const auto &[naam, nummer] : {std::pair {"nul", "0"},
                                           {"vijf", "5"},
                                           {"twaalf", "12"},
                                           {"leeg", ""},
                                           {"letter", "x"},
                                           {"spatie_ervoor", " 2"},
                                           {"min_een", "-1"}}) {
            QTest::addRow("oefening_2_nummer_%s", naam)
                    << 2 << "appel|" + plaatjes + "|" + QLatin1String(nummer) << -1 << "appel"
                    << "a.png"
                    << "appel|" + plaatjes + "|1"
                    << "mango|" + plaatjes + "|" + QLatin1String(nummer);
        }
        QTest::addRow("oefening_2_vijf_velden") << 2 << "appel|" + plaatjes << -1 << "appel"
                                                << "a.png"
                                                << "appel|" + plaatjes + "|1"
                                                << "mango|" + plaatjes + "|";
        QTest::addRow("oefening_2_zeven_velden")
                << 2 << "appel|" + plaatjes + "|4|extra" << 3 << "appel"
                << "d.png"
                << "appel|d.png|b.png|c.png|a.png|1|extra"
                << "mango|" + plaatjes + "|4|extra";
    }

    void regels()
    {
        QFETCH(int, oefening);
        QFETCH(QString, regel);
        QFETCH(int, plaats);
        QFETCH(QString, naam);
        QFETCH(QString, afbeelding);
        QFETCH(QString, naarEerste);
        QFETCH(QString, hernoemd);

        const QStringList v = velden(regel);
        QCOMPARE(Vraag::plaats(oefening, v), plaats);
        QCOMPARE(Vraag::naam(oefening, v), naam);
        QCOMPARE(Vraag::afbeelding(oefening, v), afbeelding);
        QCOMPARE(::regel(Vraag::metPlaats(oefening, v, 0)), naarEerste);
        QCOMPARE(Vraag::plaats(oefening, Vraag::metPlaats(oefening, v, 0)), 0);
        QCOMPARE(::regel(Vraag::metNaam(oefening, v, QStringLiteral("mango"))), hernoemd);
    }
};

QTEST_GUILESS_MAIN(TstVraag)
#include "tst_vraag.moc"
