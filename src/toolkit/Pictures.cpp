#include "Pictures.h"

#include "core/Error.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QRect>

#include <algorithm>
#include <future>
#include <map>
#include <optional>

namespace Toolkit {

namespace {

// Off unless asked for (QT_LOGGING_RULES="tumbelo.pictures.debug=true"): what the question
// picture cache holds, for the memory benchmarks.
Q_LOGGING_CATEGORY(lcPictures, "tumbelo.pictures", QtInfoMsg)

} // namespace

namespace {

// The file at `path` as read for a box: a larger picture decoded at about the box's size where its
// format can, and with `toBox` then scaled to it exactly.
QImage decode(const QString &path, QSize box, bool toBox)
{
    if (!QFileInfo(path).isFile())
        throw Error(path, QStringLiteral("deze afbeelding ontbreekt."));
    QImageReader reader(path);
    const QSize own = reader.size();
    const bool smaller = !box.isEmpty() && own.isValid()
                         && (own.width() > box.width() || own.height() > box.height());
    // A JPEG decodes straight to about the box's size; other formats are scaled after decoding.
    if (smaller && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(box);
    QImage image = reader.read();
    if (image.isNull())
        throw Error(path, QStringLiteral("deze afbeelding kan niet gelezen worden (%1).")
                                  .arg(reader.errorString()));
    if (toBox && smaller && image.size() != box) {
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
        image = image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace

QImage readPictureFile(const QString &path, QSize box)
{
    return decode(path, box, true);
}

QPixmap loadPictureFile(const QString &path)
{
    return QPixmap::fromImage(readPictureFile(path, QSize()));
}

PictureCheck checkPicture(const QString &path)
{
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return PictureCheck::Unreadable;
    try {
        // Judging needs every byte decoded, not every pixel kept: a large photograph decodes
        // straight to a fraction of its size, and a damaged one fails there as it would whole.
        decode(path, QSize(1, 1), false);
        return PictureCheck::Picture;
    } catch (const Error &) {
        return PictureCheck::NotAPicture;
    }
}

namespace {

// Rows looked at together: each strip of this many rows is cut to its visible width.
constexpr int StripRows = 16;

// The strips of an ARGB picture cut to their pixels that are not wholly transparent; a strip with
// none is left out.
std::vector<QRect> visibleStrips(const QImage &argb)
{
    const int width = argb.width();
    std::vector<QRect> strips;
    for (int top = 0; top < argb.height(); top += StripRows) {
        const int bottom = std::min(top + StripRows, argb.height()) - 1;
        int left = width, right = -1;
        for (int y = top; y <= bottom; ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < left; ++x) {
                if (qAlpha(pixels[x])) {
                    left = x;
                    break;
                }
            }
            for (int x = width - 1; x > std::max(right, left - 1); --x) {
                if (qAlpha(pixels[x])) {
                    right = x;
                    break;
                }
            }
        }
        if (left <= right)
            strips.emplace_back(QPoint(left, top), QPoint(right, bottom));
    }
    return strips;
}

// A picture that stands free on the screen may be largely see-through around and between its
// shapes: only what shows is kept, unless that saves little.
VisiblePicture readVisible(const QString &path, QSize box)
{
    QImage image = readPictureFile(path, box);
    const QSize size = image.size();
    if (image.hasAlphaChannel()) {
        if (image.format() != QImage::Format_ARGB32_Premultiplied
            && image.format() != QImage::Format_ARGB32)
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        const std::vector<QRect> strips = visibleStrips(image);
        qint64 kept = 0;
        for (const QRect &strip : strips)
            kept += qint64(strip.width()) * strip.height();
        if (kept < qint64(size.width()) * size.height() * 19 / 20) {
            VisiblePicture out {QImage(), {}, size};
            for (const QRect &strip : strips)
                out.strips.emplace_back(strip.topLeft(), image.copy(strip));
            return out;
        }
    }
    return {std::move(image), {}, size};
}

struct Prepared
{
    QSize box;
    std::future<VisiblePicture> picture;
};

// Pictures being read ahead, by file; only the GUI thread touches the table.
std::map<QString, Prepared> &prepared()
{
    static std::map<QString, Prepared> pictures;
    return pictures;
}

// The picture read ahead for `path` at `box`, taken out of the table; nothing when there is none.
// An entry for another box is dropped.
std::optional<VisiblePicture> takePrepared(const QString &path, QSize box)
{
    const auto it = prepared().find(path);
    if (it == prepared().end())
        return std::nullopt;
    Prepared entry = std::move(it->second);
    prepared().erase(it);
    if (entry.box != box)
        return std::nullopt;
    return entry.picture.get();
}

// Pictures as read at a box's size, in KiB. Whoever shows them shows the very pixmaps kept here,
// not copies of them.
QCache<QString, QPixmap> &keptPictures()
{
    static QCache<QString, QPixmap> kept(24 * 1024);
    return kept;
}

} // namespace

void preparePicture(const QString &path, QSize box)
{
    prepared()[path] = {box, std::async(std::launch::async, readVisible, path, box)};
}

VisiblePicture readVisiblePicture(const QString &path, QSize box)
{
    if (std::optional<VisiblePicture> read = takePrepared(path, box))
        return std::move(*read);
    return readVisible(path, box);
}

QPixmap keptPicture(const QString &path, QSize box)
{
    const QFileInfo file(path);
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                                .arg(file.absoluteFilePath())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(file.lastModified().toMSecsSinceEpoch())
                                .arg(file.size());
    if (const QPixmap *kept = keptPictures().object(key)) {
        qCDebug(lcPictures, "kept: %s", qUtf8Printable(file.fileName()));
        return *kept;
    }

    QImage image = readPictureFile(path, box);
    const int kiB = int(image.sizeInBytes() / 1024) + 1;
    const QPixmap picture = QPixmap::fromImage(std::move(image));
    keptPictures().insert(key, new QPixmap(picture), kiB);
    qCDebug(lcPictures, "read: %s, %d KiB; %lld pictures, %lld KiB kept",
            qUtf8Printable(file.fileName()), kiB, qlonglong(keptPictures().count()),
            qlonglong(keptPictures().totalCost()));
    return picture;
}

void dropKeptPictures()
{
    keptPictures().clear();
}

} // namespace Toolkit
