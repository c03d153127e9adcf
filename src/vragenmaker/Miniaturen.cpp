/*
 * Makes thumbnails in two steps, each with its own cache: a file is decoded once to an image of
 * limited size, and the pixmaps asked for are scaled from that. Sizes come in as logical pixels
 * and are multiplied by the screen's pixel ratio, so copies stay sharp on dense screens. Both
 * caches keep their entries until vergeet(), so a file changed on disk shows its old picture until
 * then.
 */
#include "Miniaturen.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace Vragenmaker {

namespace {

QPixmap ontbreekt(int maat)
{
    QPixmap beeld(maat, maat);
    beeld.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter schilder(&beeld);
    schilder.setPen(QColor(0x90, 0x90, 0x90));
    QFont letter = schilder.font();
    letter.setPixelSize(maat / 2);
    schilder.setFont(letter);
    schilder.drawText(beeld.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return beeld;
}

} // namespace

QImage Miniaturen::beeld(const QString &pad)
{
    if (const auto gevonden = m_beelden.constFind(pad); gevonden != m_beelden.cend())
        return *gevonden;
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const int pixels = qRound(Grootste * dpr);
    QImage beeld;
    if (!pad.isEmpty()) {
        QImageReader reader(pad);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
        const QSize eigen = reader.size();
        if (eigen.isValid() && (eigen.width() > pixels || eigen.height() > pixels)
            && reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(eigen.scaled(pixels, pixels, Qt::KeepAspectRatio));
        beeld = reader.read();
        if (beeld.width() > pixels || beeld.height() > pixels)
            beeld = beeld.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A null image is kept too, so a missing or broken file is not tried again at each repaint.
    m_beelden.insert(pad, beeld);
    return beeld;
}

QPixmap Miniaturen::van(const QString &pad, int maat)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const int pixels = qRound(maat * dpr);
    // Keyed by real pixels: 48 at a ratio of 2 is stored under "96:" and the path.
    const QString sleutel = QString::number(pixels) + QLatin1Char(':') + pad;
    if (const auto gevonden = m_kopieen.constFind(sleutel); gevonden != m_kopieen.cend())
        return *gevonden;

    QImage beeld = this->beeld(pad);
    QPixmap kopie;
    if (beeld.isNull()) {
        kopie = ontbreekt(pixels);
    } else {
        // Only ever shrinks; a smaller picture keeps its own size.
        if (beeld.width() > pixels || beeld.height() > pixels)
            beeld = beeld.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        kopie = QPixmap::fromImage(beeld);
    }
    // Without this the copy would be drawn at its pixel size, twice too large at a ratio of 2.
    kopie.setDevicePixelRatio(dpr);
    m_kopieen.insert(sleutel, kopie);
    return kopie;
}

QPixmap Miniaturen::rij(const QStringList &paden, int maat)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    constexpr int tussen = 4;
    // Three pictures of 48 take 3 * 52 - 4 = 152. An empty list gives -4, which the line below
    // raises to 1.
    const int breedte = int(paden.size()) * (maat + tussen) - tussen;
    QPixmap samen(QSize(qMax(1, breedte), maat) * dpr);
    samen.setDevicePixelRatio(dpr);
    samen.fill(Qt::transparent);
    QPainter schilder(&samen);
    int x = 0;
    for (const QString &pad : paden) {
        const QPixmap een = van(pad, maat);
        const QSizeF grootte = een.deviceIndependentSize();
        // Centres the picture in its square: one of 48 by 36 starts 6 lower.
        schilder.drawPixmap(
                QPointF(x + (maat - grootte.width()) / 2, (maat - grootte.height()) / 2), een);
        x += maat + tussen;
    }
    return samen;
}

} // namespace Vragenmaker
