// Pictures coming into a set: upright, small, under a name of their own, the original untouched.
#include "vragenmaker/Import.h"
#include "vragenmaker/logic/Set.h"

#include "toolkit/core/Folders.h"

#include "support/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Vragenmaker;

namespace {

using TestSupport::lees;
using TestSupport::metOrientatie;
using TestSupport::schrijf;

// Red in the top left quarter, blue elsewhere: where the red lands shows how it was turned.
QImage kwart(QSize grootte, QImage::Format formaat = QImage::Format_RGB32)
{
    // Every pixel is filled first, because a QImage made from a size alone starts with undefined
    // contents. With an alpha format both colours are still fully opaque.
    QImage beeld(grootte, formaat);
    beeld.fill(Qt::blue);
    // The halves use integer division: for 40 by 30 the red covers x 0 to 19 and y 0 to 14.
    for (int y = 0; y < grootte.height() / 2; ++y)
        for (int x = 0; x < grootte.width() / 2; ++x)
            beeld.setPixelColor(x, y, Qt::red);
    return beeld;
}

// Encodes in memory, so a test can write the bytes to a source file and later compare that file
// with them. The 95 keeps JPEG loss low enough for the colour checks.
QByteArray alsBestand(const QImage &beeld, const char *formaat)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, formaat, 95);
    return bytes;
}

bool isRood(const QColor &c)
{
    // JPEG does not give back exact colours, so red is a range here and not equality with Qt::red.
    return c.red() > 200 && c.blue() < 60 && c.green() < 60;
}

} // namespace

// Qt Test runs the private slots: initTestCase once, init before each test function and again
// before each data row. A slot ending in _data fills the table for the slot of the same name
// without that ending, which reads its row with QFETCH.
class TestImporteren : public QObject
{
    Q_OBJECT

private:
    // Stands in for the program's own folder during the whole run; alInDeSet needs the picture
    // that initTestCase puts here.
    QTemporaryDir m_programma;
    // Held by pointer so that init can replace it: each test and each data row starts with an
    // empty set, which the expected names and file counts depend on.
    std::unique_ptr<QTemporaryDir> m_set;
    QTemporaryDir m_bronnen; // the user's own pictures, outside the set

    // The source folder lasts the whole run, so a name used again, such as plaatje.dat in each row
    // of formaten, is the same path. The path is returned for importeer and for reading the file
    // back afterwards.
    QString bron(const QString &naam, const QByteArray &inhoud)
    {
        const QString pad = m_bronnen.filePath(naam);
        schrijf(pad, inhoud);
        return pad;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_programma.isValid() && m_bronnen.isValid());
        schrijf(m_programma.filePath(QStringLiteral("Beeld/Fruit/peer.png")),
                alsBestand(kwart({64, 64}), "PNG"));
        // Has to come before the first import, so that pictures are looked up in the temporary
        // folder and not beside the test program.
        Toolkit::setApplicationFolder(m_programma.path());
    }

    void init()
    {
        // Assigning the new folder destroys the previous QTemporaryDir, which removes that folder
        // from disk.
        m_set = std::make_unique<QTemporaryDir>();
        QVERIFY(m_set->isValid());
    }

    // A photograph turned by its EXIF orientation arrives upright and at most 512 px long.
    void exifOrientatie_data()
    {
        QTest::addColumn<int>("orientatie");
        QTest::addColumn<QSize>("grootte");
        QTest::addColumn<QPointF>("rood"); // where the red quarter ends up, as a fraction

        // The source is 1600 by 1200, so the long side shrinks by 3.125 and the short side becomes
        // 1200 / 3.125 = 384.
        QTest::addRow("1_rechtop") << 1 << QSize(512, 384) << QPointF(0.25, 0.25);
        QTest::addRow("3_ondersteboven") << 3 << QSize(512, 384) << QPointF(0.75, 0.75);
        // A quarter turn clockwise swaps width and height and moves the top left quarter to the
        // top right, hence x 0.75 and y 0.25.
        QTest::addRow("6_kwartslag_rechtsom") << 6 << QSize(384, 512) << QPointF(0.75, 0.25);
        QTest::addRow("8_kwartslag_linksom") << 8 << QSize(384, 512) << QPointF(0.25, 0.75);
    }

    void exifOrientatie()
    {
        QFETCH(int, orientatie);
        QFETCH(QSize, grootte);
        QFETCH(QPointF, rood);

        const QByteArray foto
                = metOrientatie(alsBestand(kwart({1600, 1200}), "JPEG"), quint16(orientatie));
        const QString pad = bron(QStringLiteral("IMG_%1.JPG").arg(orientatie), foto);
        const Set set = Set::open(m_set->path());
        const Ingevoerd in = importeer(pad, set, QStringLiteral("Rode appel"));
        QVERIFY2(in.fout.isEmpty(), qPrintable(in.fout));
        // The wanted name "Rode appel" becomes lower case with a hyphen for the space. The field
        // is written from Beeld with backslashes, while pad is the full path of the same file;
        // zoekAfbeelding must lead from the one to the other.
        QCOMPARE(in.veld, QStringLiteral("\\Beeld\\Eigen\\rode-appel.jpg"));
        QCOMPARE(in.pad, m_set->filePath(QStringLiteral("Beeld/Eigen/rode-appel.jpg")));
        QCOMPARE(set.zoekAfbeelding(in.veld), in.pad);

        // Read as the child's program reads it: without turning, it is already upright.
        QImageReader lezer(in.pad);
        // If the import only kept the orientation tag, the pixels would still lie as in the
        // source: rows 6 and 8 would then fail on size and row 3 on the place of the red.
        lezer.setAutoTransform(false);
        const QImage beeld = lezer.read();
        QCOMPARE(beeld.size(), grootte);
        // The middle of the red quarter. For orientation 6 that is (288, 128) in a picture of 384
        // by 512.
        const QPoint punt(int(rood.x() * grootte.width()), int(rood.y() * grootte.height()));
        QVERIFY2(isRood(beeld.pixelColor(punt)), qPrintable(beeld.pixelColor(punt).name()));
        // The point mirrored through the centre, (95, 383) for orientation 6, must not be red;
        // this rules out a picture that is red all over.
        const QPoint tegenover(grootte.width() - 1 - punt.x(), grootte.height() - 1 - punt.y());
        QVERIFY(!isRood(beeld.pixelColor(tegenover)));
        QCOMPARE(lees(pad), foto);
    }

    // Every picture Qt reads comes in; what it stores and how large.
    void formaten_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QSize>("grootte");
        QTest::addColumn<bool>("doorzichtig");

        // The file has an alpha channel but no transparent pixel, so the last column is false
        // while the format stays PNG.
        QTest::addRow("png_met_doorzichtigheid_blijft_png") << alsBestand(
                kwart({1024, 256}, QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32),
                "PNG") << QStringLiteral("\\Beeld\\Eigen\\kiwi.png")
                                                            << QSize(512, 128) << false;
        // Taller than wide: the limit of 512 applies to the height here, and 300 by 600 becomes
        // 256 by 512.
        QImage doorzichtig(300, 600, QImage::Format_ARGB32);
        doorzichtig.fill(Qt::transparent);
        QTest::addRow("doorzichtig_blijft_doorzichtig")
                << alsBestand(doorzichtig, "PNG") << QStringLiteral("\\Beeld\\Eigen\\kiwi.png")
                << QSize(256, 512) << true;
        // Qt writes no GIF: one transparent pixel, by hand.
        const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                             "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01"
                             "\x00\x00\x02\x02\x44\x01\x00;",
                             43);
        // The length 43 is passed with the bytes because they contain zeros; without it QByteArray
        // would stop at the first one.
        QTest::addRow("gif_wordt_png")
                << gif << QStringLiteral("\\Beeld\\Eigen\\kiwi.png") << QSize(1, 1) << true;
        // 100 * 512 / 700 is 73.14, which is rounded to 73.
        QTest::addRow("bmp_wordt_png")
                << alsBestand(kwart({700, 100}), "BMP")
                << QStringLiteral("\\Beeld\\Eigen\\kiwi.png") << QSize(512, 73) << false;
        QTest::addRow("klein_wordt_niet_groter")
                << alsBestand(kwart({100, 80}), "JPEG")
                << QStringLiteral("\\Beeld\\Eigen\\kiwi.jpg") << QSize(100, 80) << false;
    }

    void formaten()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, veld);
        QFETCH(QSize, grootte);
        QFETCH(bool, doorzichtig);

        // The extension says nothing: the contents decide.
        const QString pad = bron(QStringLiteral("plaatje.dat"), inhoud);
        const Set set = Set::open(m_set->path());
        const Ingevoerd in = importeer(pad, set, QStringLiteral("kiwi"));
        QVERIFY2(in.fout.isEmpty(), qPrintable(in.fout));
        QCOMPARE(in.veld, veld);
        const QImage beeld(in.pad);
        QCOMPARE(beeld.size(), grootte);
        // The top left pixel is enough: it is opaque red in the rows made by kwart and fully
        // transparent in the other two.
        QCOMPARE(beeld.pixelColor(0, 0).alpha() == 0, doorzichtig);
        QCOMPARE(lees(pad), inhoud);
    }

    // Two pictures under one name never overwrite each other.
    void zelfdeNaamTweeKeer()
    {
        const Set set = Set::open(m_set->path());
        // The three sources differ in size on purpose. Equal pictures would share one stored copy,
        // as zelfdeAfbeeldingTweeKeer shows, and no numbered name would appear.
        const Ingevoerd een
                = importeer(bron(QStringLiteral("a.png"), alsBestand(kwart({40, 40}), "PNG")), set,
                            QStringLiteral("Peer"));
        // Read before the second import, so that the later comparison would notice if that import
        // wrote over the first file.
        const QByteArray eerste = lees(een.pad);
        // "Peer" and "peer" give the same file name, so the second picture has to move on to
        // peer-2.
        const Ingevoerd twee
                = importeer(bron(QStringLiteral("b.png"), alsBestand(kwart({50, 50}), "PNG")), set,
                            QStringLiteral("peer"));
        QVERIFY(een.fout.isEmpty() && twee.fout.isEmpty());
        QCOMPARE(een.veld, QStringLiteral("\\Beeld\\Eigen\\peer.png"));
        QCOMPARE(twee.veld, QStringLiteral("\\Beeld\\Eigen\\peer-2.png"));
        QCOMPARE(lees(een.pad), eerste);
        QCOMPARE(QImage(twee.pad).size(), QSize(50, 50));
        // A file put there by hand counts too.
        schrijf(m_set->filePath(QStringLiteral("Beeld/Eigen/peer-3.png")), "van de gebruiker");
        const Ingevoerd drie
                = importeer(bron(QStringLiteral("c.png"), alsBestand(kwart({60, 60}), "PNG")), set,
                            QStringLiteral("peer"));
        QCOMPARE(drie.veld, QStringLiteral("\\Beeld\\Eigen\\peer-4.png"));
        QCOMPARE(lees(m_set->filePath(QStringLiteral("Beeld/Eigen/peer-3.png"))),
                 QByteArray("van de gebruiker"));
    }

    // The same picture added again names the copy the set has, whatever it is called now; only
    // another picture under that name gets a name of its own.
    void zelfdeAfbeeldingTweeKeer_data()
    {
        QTest::addColumn<QByteArray>("inhoud");

        QTest::addRow("png") << alsBestand(kwart({40, 30}), "PNG");
        // The stored copy is smaller than this source, so comparing the source bytes with the
        // stored file would not find the match.
        QTest::addRow("foto_verkleind") << alsBestand(kwart({1600, 1200}), "JPEG");
    }

    void zelfdeAfbeeldingTweeKeer()
    {
        QFETCH(QByteArray, inhoud);

        const Set set = Set::open(m_set->path());
        const Ingevoerd een
                = importeer(bron(QStringLiteral("IMG_1.x"), inhoud), set, QStringLiteral("mango"));
        // Both the source name and the wanted name differ from the first import; only the contents
        // can show that it is the same picture.
        const Ingevoerd twee = importeer(bron(QStringLiteral("kopie van IMG_1.x"), inhoud), set,
                                         QStringLiteral("gele mango"));
        QVERIFY(een.fout.isEmpty() && twee.fout.isEmpty());
        QCOMPARE(twee.veld, een.veld);
        QCOMPARE(twee.pad, een.pad);
        QCOMPARE(QDir(set.eigenMap()).entryList(QDir::Files).size(), 1);

        const QString extensie = QFileInfo(een.pad).suffix();
        QImage ander = kwart({40, 30});
        // Changes just the last pixel, which was blue. In the PNG row the size equals that of the
        // stored picture, so size alone cannot tell them apart.
        ander.setPixelColor(39, 29, Qt::green);
        // Encoded in the format of the stored file, so that the wanted name collides with it,
        // extension included, and mango-2 is needed.
        const Ingevoerd drie
                = importeer(bron(QStringLiteral("IMG_2.x"),
                                 alsBestand(ander, extensie == "png" ? "PNG" : "JPEG")),
                            set, QStringLiteral("mango"));
        QCOMPARE(drie.veld, QStringLiteral("\\Beeld\\Eigen\\mango-2.") + extensie);
        QCOMPARE(QDir(set.eigenMap()).entryList(QDir::Files).size(), 2);
    }

    // What is not a picture is refused, and leaves nothing behind.
    void geenAfbeelding_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("naam");

        QTest::addRow("tekst_met_png_in_de_naam")
                << QByteArray("geen afbeelding") << QStringLiteral("kiwi.png");
        QTest::addRow("leeg") << QByteArray() << QStringLiteral("kiwi.jpg");
        // The first 300 bytes still begin like a real JPEG, so recognising the format is not
        // enough: decoding has to fail as well.
        QTest::addRow("afgebroken_jpeg")
                << alsBestand(kwart({400, 400}), "JPEG").left(300) << QStringLiteral("kiwi.jpg");
    }

    void geenAfbeelding()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, naam);

        const QString pad = bron(naam, inhoud);
        const Set set = Set::open(m_set->path());
        const Ingevoerd in = importeer(pad, set, QStringLiteral("kiwi"));
        QVERIFY(!in.fout.isEmpty());
        // The message must name the source file the way the platform writes paths, with
        // backslashes on Windows.
        QVERIFY2(in.fout.contains(QDir::toNativeSeparators(pad)), qPrintable(in.fout));
        QVERIFY(in.veld.isEmpty());
        // entryList is also empty for a folder that does not exist, so this holds whether or not
        // the import created it.
        QCOMPARE(QDir(set.eigenMap()).entryList(QDir::Files), QStringList());
        QCOMPARE(lees(pad), inhoud);
    }

    // A picture that the set or the program has below Beeld already is named where it is.
    void alInDeSet()
    {
        const QString eigen = m_set->filePath(QStringLiteral("Beeld/Eigen/kiwi.png"));
        schrijf(eigen, alsBestand(kwart({2000, 2000}), "PNG"));
        const Set set = Set::open(m_set->path());
        // At 2000 by 2000 the picture is over the 512 limit, yet it is neither shrunk nor copied,
        // and the wanted name is ignored.
        const Ingevoerd in = importeer(eigen, set, QStringLiteral("iets anders"));
        QCOMPARE(in.veld, QStringLiteral("\\Beeld\\Eigen\\kiwi.png"));
        QCOMPARE(QDir(set.eigenMap()).entryList(QDir::Files),
                 QStringList {QStringLiteral("kiwi.png")});

        const Ingevoerd meegeleverd
                = importeer(m_programma.filePath(QStringLiteral("Beeld/Fruit/peer.png")), set,
                            QStringLiteral("peer"));
        QCOMPARE(meegeleverd.veld, QStringLiteral("\\Beeld\\Fruit\\peer.png"));
        // Unless the set has its own picture under that name, which would hide it.
        schrijf(m_set->filePath(QStringLiteral("Beeld/Fruit/peer.png")), "eigen peer");
        // The same source as before, but its field would now lead to the set's file with other
        // contents. So it is copied into Eigen, where peer.png is still free.
        const Ingevoerd verborgen
                = importeer(m_programma.filePath(QStringLiteral("Beeld/Fruit/peer.png")), set,
                            QStringLiteral("peer"));
        QCOMPARE(verborgen.veld, QStringLiteral("\\Beeld\\Eigen\\peer.png"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestImporteren)
#include "tst_importeren.moc"
