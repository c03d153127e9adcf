// Checks the shipped question files and pictures through the program's own reader and checker,
// and holds them to what the assets promise beyond that: CR LF line ends, names that fit their
// labels, and no code that Windows-1252 leaves undefined.
#include "exercises/logic/Vragenbestand.h"
#include "exercises/logic/Vragencontrole.h"
#include "toolkit/core/Error.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

namespace {

// Only these lines are ever asked; a shorter file makes the program stop.
constexpr int kLinesRead = Oefeningen::LaatsteRegel;
// The answer labels hold "watermeloen" at their font and no longer word.
constexpr int kLongestName = 11;

QString assetsDir()
{
    return QStringLiteral(TUMBELO_SOURCE_DIR "/assets");
}

QString questionFile(const QString &fileName)
{
    return assetsDir() + QStringLiteral("/Data/") + fileName;
}

Toolkit::PictureCheck decodes(const QString &path)
{
    QImageReader reader(path);
    return reader.read().isNull() ? Toolkit::PictureCheck::NotAPicture
                                  : Toolkit::PictureCheck::Picture;
}

// The lines of a question file as the program reads them. Empty with a message on failure.
QStringList readLines(const QString &fileName, QString *error)
{
    Toolkit::TextFile text;
    try {
        text = Oefeningen::leesBestand(questionFile(fileName));
    } catch (const Toolkit::Error &e) {
        *error = e.logLine();
        return {};
    }
    // Read as Windows-1252 these five bytes would show as control characters.
    static const QString undefined = QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        if (text.encoding == Toolkit::Encoding::Windows1252
            && std::any_of(undefined.begin(), undefined.end(),
                           [&](QChar c) { return text.lines.at(i).contains(c); })) {
            *error = QStringLiteral("%1 line %2 holds a byte that Windows-1252 does not define")
                             .arg(fileName)
                             .arg(i + 1);
            return {};
        }
        if (text.lineEnds.at(i) != Toolkit::LineEnd::CrLf) {
            *error = QStringLiteral("%1 line %2 does not end with CR LF").arg(fileName).arg(i + 1);
            return {};
        }
        if (text.lines.at(i).contains(QLatin1Char('\r'))) {
            *error = QStringLiteral("%1 line %2 holds a lone CR").arg(fileName).arg(i + 1);
            return {};
        }
    }
    return text.lines;
}

QString pictureProblem(const QString &field)
{
    if (!field.startsWith(QLatin1Char('\\')))
        return QStringLiteral("picture path \"%1\" does not start with a backslash").arg(field);
    return {};
}

QString nameProblem(const QString &name)
{
    if (name.isEmpty() || name.size() > kLongestName)
        return QStringLiteral("name \"%1\" is empty or too long for an answer label").arg(name);
    if (name != name.trimmed())
        return QStringLiteral("name \"%1\" has blanks around it").arg(name);
    return {};
}

} // namespace

class TestQuestionFiles : public QObject
{
    Q_OBJECT

private slots:
    void fileShape_data();
    void fileShape();
    void questionLine_data();
    void questionLine();
    void collage_data();
    void collage();
};

void TestQuestionFiles::fileShape_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("exercise 1") << QStringLiteral("tumbelo1.txt");
    QTest::newRow("exercise 2") << QStringLiteral("tumbelo2.txt");
}

void TestQuestionFiles::fileShape()
{
    QFETCH(QString, fileName);
    QString error;
    const QStringList lines = readLines(fileName, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(lines.size() >= kLinesRead,
             qPrintable(QStringLiteral("%1 has %2 lines, the exercise reads up to line %3")
                                .arg(fileName)
                                .arg(lines.size())
                                .arg(kLinesRead)));

    // The teacher's check finds nothing to say, not even a notice. The pictures come from the
    // set the file lies in, the assets folder.
    const Oefeningen::Verslag verslag = Oefeningen::controleerBestand(
            fileName.contains(QLatin1Char('1')) ? 1 : 2, questionFile(fileName), decodes);
    QStringList problems;
    for (const Oefeningen::Probleem &p : verslag.problemen)
        problems << p.regelTekst(fileName);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(verslag.samenvatting(), fileName + QStringLiteral(": 23 vragen, in orde"));
}

void TestQuestionFiles::questionLine_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("line");
    for (int exercise = 1; exercise <= 2; ++exercise) {
        const QString fileName = QStringLiteral("tumbelo%1.txt").arg(exercise);
        QString error;
        const QStringList lines = readLines(fileName, &error);
        // A missing or short file fails in fileShape(); here it only has fewer rows.
        for (int i = 0; i < qMin(kLinesRead, int(lines.size())); ++i) {
            QTest::addRow("%s line %d", qPrintable(fileName), i + 1) << exercise << lines[i];
        }
    }
}

void TestQuestionFiles::questionLine()
{
    QFETCH(int, exercise);
    QFETCH(QString, line);

    const QStringList fields = Oefeningen::splitsVelden(line);
    QVERIFY2(fields.size() >= 6,
             qPrintable(QStringLiteral("%1 fields in \"%2\"").arg(fields.size()).arg(line)));

    QStringList problems;
    if (exercise == 1) {
        problems << pictureProblem(fields[0]) << nameProblem(fields[1]);
        for (const QString &answer : fields.mid(2, 4))
            problems << nameProblem(answer);
    } else {
        problems << nameProblem(fields[0]);
        for (const QString &picture : fields.mid(1, 4))
            problems << pictureProblem(picture);
    }
    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestQuestionFiles::collage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("expectedSize");

    // Twice the pixel size of the boxes that show them.
    const QList<QPair<QString, QSize>> known = {
            {QStringLiteral("fruit.gif"), QSize(834, 862)},
            {QStringLiteral("fruit2.gif"), QSize(752, 658)},
            {QStringLiteral("fruit3.gif"), QSize(880, 1122)},
    };
    QStringList names;
    for (const auto &[name, size] : known) {
        QTest::newRow(qPrintable(name)) << name << size;
        names << name;
    }
    // Any other GIF found there must load with transparency too; its size is its own.
    const QStringList found = QDir(assetsDir() + QStringLiteral("/Beeld"))
                                      .entryList({QStringLiteral("*.gif")}, QDir::Files);
    for (const QString &name : found) {
        if (!names.contains(name))
            QTest::newRow(qPrintable(name)) << name << QSize();
    }
}

void TestQuestionFiles::collage()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, expectedSize);

    QImageReader reader(assetsDir() + QStringLiteral("/Beeld/") + fileName);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (expectedSize.isValid())
        QCOMPARE(image.size(), expectedSize);
    QVERIFY(image.hasAlphaChannel());

    // The screen must show through around the fruit, and the fruit must be solid.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype clear = 0;
    qsizetype solid = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            clear += alpha == 0;
            solid += alpha == 255;
        }
    }
    const qsizetype all = qsizetype(argb.width()) * argb.height();
    QVERIFY2(clear * 20 > all, "less than 5% of the picture is see-through");
    QVERIFY2(solid * 3 > all, "less than a third of the picture is solid");
}

QTEST_GUILESS_MAIN(TestQuestionFiles)
#include "tst_questionfiles.moc"
