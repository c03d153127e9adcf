/*
 * Turns a picture file chosen by the user into a field for the question file. A picture the set
 * can already name is used where it is; any other is decoded, shrunk, encoded in memory and
 * compared with the copies already there before a new file is written. Encoding comes before the
 * comparison because only the finished bytes can show that a copy is the same. Every failure ends
 * in a Dutch text in `fout`, with `veld` and `pad` left empty.
 */
#include "Import.h"

#include "vragenmaker/logic/Opslag.h"
#include "vragenmaker/logic/Set.h"

#include "toolkit/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace Vragenmaker {

namespace {

// Why a picture could not be read, in Dutch: the reader's own text is Qt's English.
QString waarom(const QImageReader &reader)
{
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("het bestand is er niet meer");
    case QImageReader::DeviceError:
        return QStringLiteral("het bestand kan niet gelezen worden");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("dit soort afbeelding kan de vragenmaker niet lezen");
    case QImageReader::InvalidDataError:
        return QStringLiteral("de afbeelding is beschadigd of niet volledig");
    default:
        return QStringLiteral("onbekende fout");
    }
}

// A picture in `map` whose bytes are `inhoud`: the same picture added again is the same file,
// since the copy is made the same way each time.
QString zelfdeIn(const QString &map, const QString &extensie, const QByteArray &inhoud)
{
    const QStringList namen = QDir(map).entryList({QStringLiteral("*.") + extensie},
                                                  QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &naam : namen) {
        QFile bestand(map + QLatin1Char('/') + naam);
        // The size is compared first, so that only files of equal length are opened and read.
        if (bestand.size() != inhoud.size() || !bestand.open(QIODevice::ReadOnly))
            continue;
        if (bestand.readAll() == inhoud)
            return naam;
    }
    return {};
}

} // namespace

bool isAfbeelding(const QString &pad)
{
    return Toolkit::checkPicture(pad) == Toolkit::PictureCheck::Picture;
}

QString afbeeldingsFilter()
{
    QStringList patronen;
    for (const QByteArray &formaat : QImageReader::supportedImageFormats())
        patronen << QStringLiteral("*.") + QString::fromLatin1(formaat);
    return QStringLiteral("Afbeeldingen (%1);;Alle bestanden (*)").arg(patronen.join(' '));
}

Ingevoerd importeer(const QString &bron, const Set &set, const QString &naam)
{
    Ingevoerd uit;
    const QString ter = QDir::toNativeSeparators(bron);
    if (const QString veld = set.veldVoor(bron); !veld.isEmpty()) {
        uit.veld = veld;
        uit.pad = set.zoekAfbeelding(veld);
        return uit;
    }

    QImageReader reader(bron);
    // A PNG that is named .jpg is still read, and its real format decides below how it is stored.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // Asked before read(), while the reader still stands at the start of the picture.
    const QByteArray formaat = reader.format();
    // The size as stored, before turning; the longer side is the same either way.
    const QSize opgeslagen = reader.size();
    // A picture of 2048 by 1536 gives 512 by 384. One of 300 by 200 would give 512 by 341, larger
    // than it is; the width test below keeps it from being blown up.
    const QSize doel = opgeslagen.scaled(LangsteZijde, LangsteZijde, Qt::KeepAspectRatio);
    if (opgeslagen.isValid() && opgeslagen.width() > doel.width()
        && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // A JPEG decodes straight to the smaller size, much faster than whole; smoothly scaled.
        reader.setScaledSize(doel);
        reader.setQuality(100);
    }
    QImage beeld = reader.read();
    if (beeld.isNull()) {
        uit.fout = QStringLiteral("%1 kan niet gelezen worden: %2.").arg(ter, waarom(reader));
        return uit;
    }
    // Catches what the reader could not shrink while decoding, such as a format without scaled
    // reading or a size that was not known beforehand.
    if (qMax(beeld.width(), beeld.height()) > LangsteZijde)
        beeld = beeld.scaled(LangsteZijde, LangsteZijde, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);

    // Photographs stay JPEG; drawings and whatever has transparency become PNG.
    const bool foto = !beeld.hasAlphaChannel()
                      && (formaat == "jpeg" || formaat == "jpg" || formaat == "webp");
    const QString extensie = foto ? QStringLiteral("jpg") : QStringLiteral("png");

    QByteArray inhoud;
    {
        // The buffer lives in its own block, so it and the writer are finished before `inhoud` is
        // used.
        QBuffer buffer(&inhoud);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter schrijver(&buffer, foto ? "jpeg" : "png");
        if (foto)
            schrijver.setQuality(90);
        if (!schrijver.write(beeld)) {
            uit.fout = QStringLiteral("%1 kan niet omgezet worden.").arg(ter);
            return uit;
        }
    }

    const QString map = set.eigenMap();
    // Fills in both results for a file in Beeld/Eigen, whether it was found there or just written.
    const auto gevonden = [&](const QString &bestandsnaam) {
        uit.pad = map + QLatin1Char('/') + bestandsnaam;
        uit.veld = QStringLiteral("\\Beeld\\Eigen\\") + bestandsnaam;
        return uit;
    };
    // Comes before the folder is made: a folder that does not exist simply lists no files.
    if (const QString zelfde = zelfdeIn(map, extensie, inhoud); !zelfde.isEmpty())
        return gevonden(zelfde);
    if (!QDir().mkpath(map)) {
        uit.fout = QStringLiteral("De map %1 kan niet gemaakt worden.")
                           .arg(QDir::toNativeSeparators(map));
        return uit;
    }
    const QString stam = veiligeNaam(naam);
    constexpr int meeste = 10000;
    // The first try has no number: "appel.png", then "appel-2.png", up to "appel-9999.png".
    for (int n = 1; n < meeste; ++n) {
        const QString bestandsnaam = (n == 1 ? stam : QStringLiteral("%1-%2").arg(stam).arg(n))
                                     + QLatin1Char('.') + extensie;
        QFile bestand(map + QLatin1Char('/') + bestandsnaam);
        // NewOnly: a file that is there, or appears meanwhile, is never written over.
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a name that is taken leads to the next number. Any other failure, such as a
            // folder without write permission, would repeat for each name and is reported at once.
            if (bestand.exists())
                continue;
            uit.fout = QStringLiteral("%1 kan niet gemaakt worden: %2.")
                               .arg(QDir::toNativeSeparators(bestand.fileName()),
                                    reden(bestand, bestand.fileName()));
            return uit;
        }
        // Writes are buffered, so a full disk may show only at the flush.
        if (bestand.write(inhoud) != inhoud.size() || !bestand.flush()) {
            // The reason is taken before remove(), which clears the file's error. The remains are
            // removed because half a picture would keep the name occupied.
            const QString waarom = reden(bestand, bestand.fileName());
            bestand.remove();
            uit.fout = QStringLiteral("%1 kan niet geschreven worden: %2.")
                               .arg(QDir::toNativeSeparators(bestand.fileName()), waarom);
            return uit;
        }
        return gevonden(bestandsnaam);
    }
    uit.fout = QStringLiteral("In %1 is geen vrije naam meer voor %2.")
                       .arg(QDir::toNativeSeparators(map), stam);
    return uit;
}

} // namespace Vragenmaker
