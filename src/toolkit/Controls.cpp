#include "Controls.h"

#include "core/Error.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Toolkit {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    // A screen reader reads what the label shows now, not its first caption.
    setAccessibleName(text);
    if (m_autoSize)
        fitToText();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fitToText();
}

void Label::fitToText()
{
    const int width = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 2;
    resize(width, height());
}

// The second half of a double click is no click of its own: a child double-clicking "Volgende"
// must not answer the next question with the control that appears under the pointer.
void Label::mousePressEvent(QMouseEvent *event)
{
    m_secondOfDouble = false;
    QLabel::mousePressEvent(event);
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_secondOfDouble = true;
    QLabel::mouseDoubleClickEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (std::exchange(m_secondOfDouble, false))
        return;
    if (event->button() == Qt::LeftButton && isEnabled()
        && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_autoSize)
        fitToText();
}

QImage readPictureFile(const QString &path, QSize box)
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
    if (smaller && image.size() != box) {
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
        image = image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QPixmap loadPictureFile(const QString &path)
{
    return QPixmap::fromImage(readPictureFile(path, QSize()));
}

namespace {

// A picture read for a box: kept whole, or for a picture with wide see-through parts only the
// strips of it that show, each where it stood in a picture of `size`.
struct Visible
{
    QImage whole;
    std::vector<std::pair<QPoint, QImage>> strips;
    QSize size;
};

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
Visible readVisible(const QString &path, QSize box)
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
            Visible out {QImage(), {}, size};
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
    std::future<Visible> picture;
};

// Pictures being read ahead, by file; only the GUI thread touches the table.
std::map<QString, Prepared> &prepared()
{
    static std::map<QString, Prepared> pictures;
    return pictures;
}

// The picture read ahead for `path` at `box`, taken out of the table; nothing when there is none.
// An entry for another box is dropped.
std::optional<Visible> takePrepared(const QString &path, QSize box)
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

} // namespace

void preparePicture(const QString &path, QSize box)
{
    prepared()[path] = {box, std::async(std::launch::async, readVisible, path, box)};
}

Picture::Picture(QWidget *parent) : QWidget(parent) { }

QSize Picture::boxPixels() const
{
    return size() * devicePixelRatioF();
}

void Picture::loadPicture(const QString &path)
{
    // Only the picture at the box's size is kept: a large backdrop costs what the screen shows.
    std::optional<Visible> read = takePrepared(path, boxPixels());
    if (!read)
        read = readVisible(path, boxPixels());
    setPicture(QPixmap::fromImage(std::move(read->whole)));
    for (auto &[at, part] : read->strips)
        m_strips.push_back({at, QPixmap::fromImage(std::move(part))});
    m_whole = read->size;
    m_file = path;
    m_loadedFor = boxPixels();
}

void Picture::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_strips.clear();
    m_whole = picture.size();
    m_scaled = QPixmap();
    m_file.clear();
    m_design.clear();
    update();
}

qint64 Picture::heldPixels() const
{
    qint64 pixels = qint64(m_picture.width()) * m_picture.height();
    for (const Strip &strip : m_strips)
        pixels += qint64(strip.pixmap.width()) * strip.pixmap.height();
    return pixels;
}

void Picture::setDesignPicture(const QString &resource)
{
    setPicture(QPixmap());
    m_design = resource;
}

void Picture::setBorder(bool on)
{
    m_border = on;
    update();
}

void Picture::resizeEvent(QResizeEvent *)
{
    m_scaled = QPixmap();
    if (!m_design.isEmpty() && boxPixels() != m_loadedFor)
        m_picture = QPixmap();
    // Grown past the size the file was read at: read it again, so it stays sharp.
    const QSize box = boxPixels();
    if (!m_file.isEmpty()
        && (box.width() > m_loadedFor.width() || box.height() > m_loadedFor.height())) {
        try {
            const QString file = m_file;
            loadPicture(file);
        } catch (const Error &) {
            // The picture was read before; keep showing it, stretched.
        }
    }
}

void Picture::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() && !m_design.isEmpty()) {
        m_loadedFor = boxPixels();
        try {
            m_picture = QPixmap::fromImage(readPictureFile(m_design, m_loadedFor));
            m_whole = m_picture.size();
        } catch (const Error &) {
            m_design.clear(); // compiled in, so never missing; if it were, the box stays empty
        }
    }
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSize size = rect().size() * ratio;
    if (!m_strips.isEmpty() && size == m_whole) {
        // At the size it was read: each strip where it stood, pixel for pixel.
        for (Strip &strip : m_strips) {
            strip.pixmap.setDevicePixelRatio(ratio);
            painter.drawPixmap(QPointF(strip.at) / ratio, strip.pixmap);
        }
    } else if (!m_picture.isNull() || !m_strips.isEmpty()) {
        // Stretched to a box it was not read for: the whole picture, scaled once per size.
        if (m_scaled.size() != size) {
            QPixmap whole = m_picture;
            if (whole.isNull()) {
                whole = QPixmap(m_whole);
                whole.fill(Qt::transparent);
                QPainter join(&whole);
                for (const Strip &strip : m_strips)
                    join.drawPixmap(strip.at, strip.pixmap);
            }
            m_scaled = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        m_scaled.setDevicePixelRatio(ratio);
        painter.drawPixmap(0, 0, m_scaled);
    }
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_secondOfDouble = false;
    QWidget::mousePressEvent(event);
}

void Picture::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_secondOfDouble = true;
    QWidget::mouseDoubleClickEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (std::exchange(m_secondOfDouble, false))
        return;
    if (event->button() == Qt::LeftButton && isEnabled()
        && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

Shape::Shape(QWidget *parent) : QWidget(parent) { }

void Shape::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

void Shape::setBorder(bool on)
{
    m_border = on;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

Line::Line(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_colour);
}

} // namespace Toolkit
