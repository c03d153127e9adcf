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

// A picture read for a box, its see-through margins cut off: `part` stood at `offset` in a
// picture of size `whole`.
struct Visible
{
    QImage part;
    QPoint offset;
    QSize whole;
};

// The smallest rectangle holding every pixel that is not wholly transparent; empty when none is.
QRect visiblePart(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.rect();
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied
                                        || image.format() == QImage::Format_ARGB32
                                ? image
                                : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = argb.width();
    const auto row = [&argb](int y) {
        return reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    };
    const auto rowSeen = [&](int y) {
        return std::any_of(row(y), row(y) + width, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    };
    int top = 0, bottom = argb.height() - 1;
    while (top <= bottom && !rowSeen(top))
        ++top;
    while (bottom >= top && !rowSeen(bottom))
        --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb *pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (qAlpha(pixels[x])) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (qAlpha(pixels[x])) {
                right = x;
                break;
            }
        }
    }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A picture that stands free on the screen may have wide see-through margins: only the part that
// shows is kept, unless that saves little.
Visible readVisible(const QString &path, QSize box)
{
    QImage image = readPictureFile(path, box);
    const QSize whole = image.size();
    const QRect visible = visiblePart(image);
    if (!visible.isEmpty()
        && qint64(visible.width()) * visible.height()
                   < qint64(whole.width()) * whole.height() * 19 / 20)
        return {image.copy(visible), visible.topLeft(), whole};
    return {std::move(image), QPoint(), whole};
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
    setPicture(QPixmap::fromImage(std::move(read->part)));
    m_whole = read->whole;
    m_offset = read->offset;
    m_file = path;
    m_loadedFor = boxPixels();
}

void Picture::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_whole = picture.size();
    m_offset = {};
    m_scaled = QPixmap();
    m_file.clear();
    m_design.clear();
    update();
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
            m_offset = {};
        } catch (const Error &) {
            m_design.clear(); // compiled in, so never missing; if it were, the box stays empty
        }
    }
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // The held part, stretched as the whole picture is stretched to the box.
        const QSize size = rect().size() * devicePixelRatioF();
        const double sx = double(size.width()) / m_whole.width();
        const double sy = double(size.height()) / m_whole.height();
        const QPoint from(qRound(m_offset.x() * sx), qRound(m_offset.y() * sy));
        const QPoint to(qRound((m_offset.x() + m_picture.width()) * sx),
                        qRound((m_offset.y() + m_picture.height()) * sy));
        const QSize shown(to.x() - from.x(), to.y() - from.y());
        if (m_scaled.size() != shown)
            m_scaled = m_picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
        painter.drawPixmap(QPointF(from) / devicePixelRatioF(), m_scaled);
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
