// Prints how long the question maker takes to open a set of 23 + 23 questions with every
// thumbnail made and the page drawn, how long it takes to import a photograph of 12 megapixels
// (JPEG, turned by EXIF; a PNG of the same size for comparison), and its memory with a set open.
// Runs on the offscreen platform unless another is asked for.
//
//   bench_vragenmaker [folder]
//
// folder holds Beeld and Data with the shipped questions (default: the build's program folder).
#include "vragenmaker/Import.h"
#include "vragenmaker/OefeningPaneel.h"
#include "vragenmaker/Venster.h"
#include "vragenmaker/VragenModel.h"
#include "vragenmaker/logic/Set.h"

#include "toolkit/core/Folders.h"

#include "support/Files.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using TestSupport::metOrientatie;

using namespace Vragenmaker;

// Times in milliseconds. The first round stands apart from the median because one-time costs fall
// in it.
struct Figures
{
    double first = 0;
    double median = 0;
    double max = 0;
};

// Takes its list by value, so the sorting leaves the caller's order alone. The list must hold at
// least one time: front() and back() have no meaning on an empty one.
Figures summarise(std::vector<double> ms)
{
    Figures f;
    // Read before the sort, which puts the shortest time in front.
    f.first = ms.front();
    std::sort(ms.begin(), ms.end());
    // Five times give the third in order, the true middle; eight give index 4, the higher of the
    // two middle ones.
    f.median = ms[ms.size() / 2];
    f.max = ms.back();
    return f;
}

// The aim is only printed beside the figures, not compared with them; 0 leaves it out.
void print(const char *what, const Figures &f, double aim = 0)
{
    std::printf("  %-34s first %7.1f ms   median %7.1f ms   max %7.1f ms", what, f.first, f.median,
                f.max);
    if (aim > 0)
        std::printf("   (aim < %.0f ms)", aim);
    std::printf("\n");
}

// The process's own processor time: on a machine shared with other work it shows the cost that
// waiting for a core hides in the wall-clock figure.
double cpuMs()
{
    // The clock counts the time of all threads of the process together, so the figure can exceed
    // the wall clock. 1 s and 500,000,000 ns make 1500 ms.
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Gives the number from a line such as "VmRSS:   1234 kB", here 1234, or -1 when the file cannot
// be read or has no such line.
long statusKiB(const char *veld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // With the colon, a field whose name merely begins the same way does not match.
    const QByteArray sleutel = QByteArray(veld) + ':';
    for (const QByteArray &regel : status.readAll().split('\n'))
        if (regel.startsWith(sleutel))
            return regel.mid(sleutel.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A photograph-like picture: smooth light with fine grain, which JPEG neither shrinks to nothing
// nor blows up.
QImage foto(QSize grootte)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    // The fixed seed gives the same grain on every run, so file sizes and times can be compared
    // between runs.
    QRandomGenerator toeval(42);
    for (int y = 0; y < grootte.height(); ++y) {
        // Format_RGB32 keeps each pixel in 32 bits, which lets a scan line be written as an array
        // of QRgb.
        auto *regel = reinterpret_cast<QRgb *>(beeld.scanLine(y));
        for (int x = 0; x < grootte.width(); ++x) {
            // One value from 0 to 23 goes to all three channels of a pixel, so the grain varies in
            // brightness rather than in hue.
            const int korrel = int(toeval.bounded(24));
            regel[x] = qRgb((x * 255 / grootte.width() + korrel) & 0xFF,
                            (y * 255 / grootte.height() + korrel) & 0xFF, (128 + korrel) & 0xFF);
        }
    }
    return beeld;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QApplication, which chooses its platform while it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString map
            = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TUMBELO_RUN_DIR);
    Toolkit::setApplicationFolder(map);

    // Holds the copied set and the pictures to import; the folder goes with everything in it when
    // main returns.
    QTemporaryDir werk;
    const QString set = werk.filePath(QStringLiteral("set"));
    QString fout;
    if (!kopieerMeegeleverd(set, &fout)) {
        std::fprintf(stderr, "no copy of the shipped questions: %s\n", qPrintable(fout));
        return 1;
    }
    // Measured with the application running but no window made yet, so the growth printed at the
    // end leaves out Qt's own start.
    const long basis = statusKiB("VmRSS");

    std::printf("Opening a set of 23 + 23 questions (%s), every thumbnail made, the page drawn\n",
                qPrintable(map));
    std::vector<double> openen, miniaturen, tekenen, samen, processor;
    long metSet = 0;
    constexpr int keren = 8;
    // Each round makes a new window and destroys it, so nothing the window itself holds carries
    // over to the next.
    for (int keer = 0; keer < keren; ++keer) {
        Venster venster;
        venster.resize(1280, 800);
        venster.show();
        // Deals with the events of showing the empty window before the clock starts, which keeps
        // them out of the figures.
        QCoreApplication::processEvents();
        QElapsedTimer klok;
        klok.start();
        const double cpu = cpuMs();
        venster.open(set);
        // One clock runs through all stages, and each stage is the difference of two readings:
        // readings of 40, 190 and 250 ms give 40 for opening, 150 for thumbnails, 60 for drawing
        // and 250 together.
        const double open = klok.nsecsElapsed() / 1e6;
        int rijen = 0;
        for (int oefening = 1; oefening <= 2; ++oefening) {
            VragenModel *model = venster.paneel(oefening)->model();
            for (int r = 0; r < model->rowCount(); ++r, ++rijen) {
                // Asked for only to have the thumbnail made; the result is dropped.
                model->index(r, VragenModel::KolomAfbeelding).data(Qt::DecorationRole);
                model->index(r, VragenModel::KolomAnderen).data(Qt::DecorationRole);
            }
        }
        const double duimen = klok.nsecsElapsed() / 1e6;
        // Renders the window into a pixmap at once, where an ordinary repaint would wait for the
        // event loop.
        venster.grab();
        const double alles = klok.nsecsElapsed() / 1e6;
        openen.push_back(open);
        miniaturen.push_back(duimen - open);
        tekenen.push_back(alles - duimen);
        samen.push_back(alles);
        processor.push_back(cpuMs() - cpu);
        // Another count means the times belong to a different set than the heading says. The run
        // goes on, with a line on stderr.
        if (rijen != 46)
            std::fprintf(stderr, "expected 46 questions, found %d\n", rijen);
        // Taken in the first round while its window still exists; later rounds could include
        // memory left over from earlier ones.
        if (keer == 0)
            metSet = statusKiB("VmRSS");
    }
    print("reading and checking the files", summarise(openen));
    print("thumbnails of both exercises", summarise(miniaturen));
    print("drawing the window", summarise(tekenen));
    print("together", summarise(samen), 300);
    print("together, processor time", summarise(processor));

    std::printf("\nImporting a photograph of 4000 x 3000 pixels (12 megapixels)\n");
    const QImage groot = foto({4000, 3000});
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        groot.save(&buffer, "JPEG", 90);
    }
    // Orientation 6 asks for a quarter turn, so the upright picture is higher than it is wide.
    jpeg = metOrientatie(jpeg, 6);
    const QString bronJpeg = werk.filePath(QStringLiteral("IMG_0001.JPG"));
    const QString bronPng = werk.filePath(QStringLiteral("scan.png"));
    {
        // The block closes the file, so all its bytes are written out before the import reads it.
        QFile bestand(bronJpeg);
        bestand.open(QIODevice::WriteOnly);
        bestand.write(jpeg);
    }
    groot.save(bronPng, "PNG");
    std::printf("  JPEG %.1f MB, PNG %.1f MB\n", jpeg.size() / 1e6,
                QFileInfo(bronPng).size() / 1e6);

    const Set geopend = Set::open(set);
    // The last value of each tuple is the aim in milliseconds; the PNG's 0 means that none is
    // printed.
    for (const auto &[naam, bron, doel] : {std::tuple {"JPEG, EXIF orientation 6", bronJpeg, 500.0},
                                           std::tuple {"PNG (no scaled decoding)", bronPng, 0.0}}) {
        std::vector<double> tijden, processor;
        QSize grootte;
        for (int keer = 0; keer < 5; ++keer) {
            QElapsedTimer klok;
            klok.start();
            const double cpu = cpuMs();
            const Ingevoerd in = importeer(bron, geopend, QStringLiteral("appel"));
            tijden.push_back(klok.nsecsElapsed() / 1e6);
            processor.push_back(cpuMs() - cpu);
            // Tested after both clocks are read, so it adds nothing to the times. One failed
            // import ends the whole run.
            if (!in.fout.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(in.fout));
                return 1;
            }
            // Decodes the result outside the timed part. The size printed below is that of the
            // last round.
            grootte = QImage(in.pad).size();
        }
        print(naam, summarise(tijden), doel);
        print("  processor time", summarise(processor));
        std::printf("  %-34s arrives as %d x %d\n", "", grootte.width(), grootte.height());
    }

    std::printf("\nMemory (resident)\n");
    std::printf("  before a window                    %6ld KiB\n", basis);
    std::printf("  window with the set open           %6ld KiB   (+%ld KiB)\n", metSet,
                metSet - basis);
    // VmHWM is the kernel's high-water mark of resident memory, so it still shows pictures that
    // have been freed since.
    std::printf("  peak over the whole run            %6ld KiB   (the 12 MP pictures included)\n",
                statusKiB("VmHWM"));
    return 0;
}
