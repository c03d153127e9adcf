#include "Controls.h"

#include "core/Error.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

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

Picture::Picture(QWidget *parent) : QWidget(parent) { }

QSize Picture::boxPixels() const
{
    return size() * devicePixelRatioF();
}

void Picture::loadPicture(const QString &path)
{
    // Only the picture at the box's size is kept: a large backdrop costs what the screen shows.
    VisiblePicture read = readVisiblePicture(path, boxPixels());
    setPicture(QPixmap::fromImage(std::move(read.whole)));
    for (auto &[at, part] : read.strips)
        m_strips.push_back({at, QPixmap::fromImage(std::move(part))});
    m_whole = read.size;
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
