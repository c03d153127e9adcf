// Checks the shipped question files and pictures the way the exercise screens read them:
// the program itself checks nothing and stops on the first bad line or missing picture.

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
constexpr int kLinesRead = 23;
// The answer labels hold "watermeloen" at their font and no longer word.
constexpr int kLongestName = 11;

QString assetsDir()
{
    return QStringLiteral(TUMBELO_SOURCE_DIR "/assets");
}

// Windows-1252: Latin-1 apart from 0x80..0x9F, where five codes stay undefined.
QString decodeWindows1252(const QByteArray &bytes, bool *ok)
{
    // clang-format off
    static const char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    // clang-format on
    *ok = true;
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            if (high[b - 0x80] == 0)
                *ok = false;
            text.append(QChar(high[b - 0x80]));
        } else {
            text.append(QChar(b));
        }
    }
    return text;
}

// The lines of a question file, each without its CR LF. Empty with a message on failure.
QStringList readLines(const QString &fileName, QString *error)
{
    QFile file(assetsDir() + QStringLiteral("/Data/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = fileName + QStringLiteral(" cannot be opened");
        return {};
    }
    bool ok = false;
    const QString text = decodeWindows1252(file.readAll(), &ok);
    if (!ok) {
        *error = fileName + QStringLiteral(" holds bytes that Windows-1252 does not define");
        return {};
    }
    if (!text.endsWith(QStringLiteral("\r\n"))) {
        *error = fileName + QStringLiteral(" does not end its last line with CR LF");
        return {};
    }
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the final CR LF
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QLatin1Char('\n')) || lines[i].contains(QLatin1Char('\r'))) {
            *error = QStringLiteral("%1 line %2 has a line break other than CR LF")
                             .arg(fileName)
                             .arg(i + 1);
            return {};
        }
    }
    return lines;
}

// A picture field as the program uses it: appended to the program's folder.
QString picturePath(const QString &field)
{
    QString relative = field;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return assetsDir() + relative;
}

QString pictureProblem(const QString &field)
{
    if (!field.startsWith(QLatin1Char('\\')))
        return QStringLiteral("picture path \"%1\" does not start with a backslash").arg(field);
    const QString path = picturePath(field);
    if (!QFile::exists(path))
        return QStringLiteral("picture %1 is missing").arg(field);
    QImageReader reader(path);
    if (reader.read().isNull())
        return QStringLiteral("picture %1 does not load: %2").arg(field, reader.errorString());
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

    const QStringList fields = line.split(QLatin1Char('|'));
    QVERIFY2(fields.size() >= 6,
             qPrintable(QStringLiteral("%1 fields in \"%2\"").arg(fields.size()).arg(line)));

    QStringList problems;
    if (exercise == 1) {
        problems << pictureProblem(fields[0]) << nameProblem(fields[1]);
        QStringList answers = fields.mid(2, 4);
        for (const QString &answer : answers)
            problems << nameProblem(answer);
        if (!answers.contains(fields[1]))
            problems << QStringLiteral("right answer \"%1\" is none of the four").arg(fields[1]);
        if (answers.removeDuplicates() != 0)
            problems << QStringLiteral("the four answers are not all different");
    } else {
        problems << nameProblem(fields[0]);
        QStringList pictures = fields.mid(1, 4);
        for (const QString &picture : pictures)
            problems << pictureProblem(picture);
        static const QStringList places = {QStringLiteral("1"), QStringLiteral("2"),
                                           QStringLiteral("3"), QStringLiteral("4")};
        if (!places.contains(fields[5]))
            problems << QStringLiteral("right picture \"%1\" is not 1 to 4").arg(fields[5]);
        if (pictures.removeDuplicates() != 0)
            problems << QStringLiteral("the four pictures are not all different");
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
