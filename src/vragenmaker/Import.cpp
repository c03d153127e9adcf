#include "Import.h"

#include "vragenmaker/logic/Set.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace Vragenmaker {

namespace {

QImageReader *lezer(QImageReader &reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return &reader;
}

} // namespace

bool isAfbeelding(const QString &pad)
{
    QImageReader reader(pad);
    return lezer(reader)->canRead();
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
    if (!lezer(reader)->canRead()) {
        uit.fout = QStringLiteral("%1 is geen afbeelding die de vragenmaker kan lezen.").arg(ter);
        return uit;
    }
    const QByteArray formaat = reader.format();
    // The size as stored, before turning; the longer side is the same either way.
    const QSize opgeslagen = reader.size();
    const QSize doel = opgeslagen.scaled(LangsteZijde, LangsteZijde, Qt::KeepAspectRatio);
    if (opgeslagen.isValid() && opgeslagen.width() > doel.width()
        && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // A JPEG decodes straight to the smaller size, much faster than whole; smoothly scaled.
        reader.setScaledSize(doel);
        reader.setQuality(100);
    }
    QImage beeld = reader.read();
    if (beeld.isNull()) {
        uit.fout = QStringLiteral("%1 kan niet gelezen worden: %2.").arg(ter, reader.errorString());
        return uit;
    }
    if (qMax(beeld.width(), beeld.height()) > LangsteZijde)
        beeld = beeld.scaled(LangsteZijde, LangsteZijde, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);

    // Photographs stay JPEG; drawings and whatever has transparency become PNG.
    const bool foto = !beeld.hasAlphaChannel()
                      && (formaat == "jpeg" || formaat == "jpg" || formaat == "webp");
    const QString extensie = foto ? QStringLiteral("jpg") : QStringLiteral("png");

    const QString map = set.eigenMap();
    if (!QDir().mkpath(map)) {
        uit.fout = QStringLiteral("De map %1 kan niet gemaakt worden.")
                           .arg(QDir::toNativeSeparators(map));
        return uit;
    }
    const QString stam = veiligeNaam(naam);
    constexpr int meeste = 10000;
    for (int n = 1; n < meeste; ++n) {
        const QString bestandsnaam = (n == 1 ? stam : QStringLiteral("%1-%2").arg(stam).arg(n))
                                     + QLatin1Char('.') + extensie;
        QFile bestand(map + QLatin1Char('/') + bestandsnaam);
        // NewOnly: a file that is there, or appears meanwhile, is never written over.
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (bestand.exists())
                continue;
            uit.fout = QStringLiteral("%1 kan niet gemaakt worden (%2).")
                               .arg(QDir::toNativeSeparators(bestand.fileName()),
                                    bestand.errorString());
            return uit;
        }
        QImageWriter schrijver(&bestand, foto ? "jpeg" : "png");
        if (foto)
            schrijver.setQuality(90);
        if (!schrijver.write(beeld)) {
            bestand.remove();
            uit.fout = QStringLiteral("%1 kan niet geschreven worden (%2).")
                               .arg(QDir::toNativeSeparators(bestand.fileName()),
                                    schrijver.errorString());
            return uit;
        }
        uit.pad = bestand.fileName();
        uit.veld = QStringLiteral("\\Beeld\\Eigen\\") + bestandsnaam;
        return uit;
    }
    uit.fout = QStringLiteral("In %1 is geen vrije naam meer voor %2.")
                       .arg(QDir::toNativeSeparators(map), stam);
    return uit;
}

} // namespace Vragenmaker
