#include "support/Oefenmap.h"

#include "support/Files.h"

#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QImage>

Oefenmap::Oefenmap()
{
    if (!m_map.isValid())
        qFatal("no temporary folder");
    QDir map(m_map.path());
    map.mkpath(QStringLiteral("Beeld/Fruit"));
    map.mkpath(QStringLiteral("Data"));
    map.mkpath(QStringLiteral("Geluid"));

    QImage beeld(8, 8, QImage::Format_RGB32);
    for (int n = 1; n <= 12; ++n) {
        // Green runs from 10 to 120, so each landscape has its own shade.
        beeld.fill(QColor(0, 10 * n, 0));
        beeld.save(pad(QStringLiteral("Beeld/landschap%1.jpg").arg(n)), "JPG");
    }
    beeld.fill(Qt::yellow);
    beeld.save(pad(QStringLiteral("Beeld/fruit.gif")), "PNG"); // read by its contents
    for (int i = 0; i < 4; ++i) {
        beeld.fill(kleur(i));
        beeld.save(pad(QStringLiteral("Beeld/Fruit/p%1.png").arg(i)), "PNG");
    }
    // Plain text under a picture's name: the file exists but does not decode as an image.
    schrijf(QStringLiteral("Beeld/Fruit/kapot.png"), "geen afbeelding");
    schrijf(QStringLiteral("Geluid/goed.wav"), "GOED");
    schrijf(QStringLiteral("Geluid/fout.wav"), "FOUT");

    QByteArray een, twee;
    for (int r = 1; r <= 23; ++r) {
        een += regel1(r) + "\r\n";
        twee += regel2(r) + "\r\n";
    }
    schrijf(QStringLiteral("Data/tumbelo1.txt"), een);
    schrijf(QStringLiteral("Data/tumbelo2.txt"), twee);

    Toolkit::setApplicationFolder(m_map.path());
    QDir::setCurrent(m_map.path());
}

QByteArray Oefenmap::regel1(int r)
{
    const QByteArray n = QByteArray::number(r);
    // For r = 5, k is 1: button 1 gets "fruit5", 2 "Fruit5", 3 "peer5", and the modulo wraps
    // "kiwi5" round to button 0.
    const int k = r % 4;
    QByteArray knoppen[4];
    knoppen[k] = "fruit" + n;
    knoppen[(k + 1) % 4] = "Fruit" + n;
    knoppen[(k + 2) % 4] = "peer" + n;
    knoppen[(k + 3) % 4] = "kiwi" + n;
    return "\\Beeld\\Fruit\\p" + QByteArray::number(r % 4) + ".png|fruit" + n + "|" + knoppen[0]
           + "|" + knoppen[1] + "|" + knoppen[2] + "|" + knoppen[3];
}

QByteArray Oefenmap::regel2(int r)
{
    // The last field counts from 1, the pictures from 0: r = 5 gives 2, which means p1.png.
    return "fruit" + QByteArray::number(r)
           + "|\\Beeld\\Fruit\\p0.png|\\Beeld\\Fruit\\p1.png|\\Beeld\\Fruit\\p2.png|"
             "\\Beeld\\Fruit\\p3.png|"
           + QByteArray::number(r % 4 + 1);
}

QString Oefenmap::pad(const QString &relatief) const
{
    return m_map.filePath(relatief);
}

void Oefenmap::schrijf(const QString &relatief, const QByteArray &inhoud) const
{
    TestSupport::schrijf(pad(relatief), inhoud);
}

void Oefenmap::wis(const QString &relatief) const
{
    QFile::remove(pad(relatief));
}

// `i` must be 0 to 3; it is not checked.
QColor Oefenmap::kleur(int i)
{
    static const QColor kleuren[4] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
    return kleuren[i];
}
