#include "Controls.h"

#include "core/Error.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace Toolkit {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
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

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_autoSize)
        fitToText();
}

QPixmap loadPictureFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw Error(path, QStringLiteral("deze afbeelding ontbreekt."));
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw Error(path,
                    QStringLiteral("deze afbeelding kan niet gelezen worden (%1).")
                            .arg(reader.errorString()));
    return QPixmap::fromImage(std::move(image));
}

Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::loadPicture(const QString &path)
{
    setPicture(loadPictureFile(path));
    m_file = path;
}

void Picture::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    m_file.clear();
    update();
}

void Picture::setBorder(bool on)
{
    m_border = on;
    update();
}

void Picture::resizeEvent(QResizeEvent *)
{
    m_scaled = QPixmap();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        const QSize size = rect().size() * devicePixelRatioF();
        if (m_scaled.size() != size)
            m_scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
        painter.drawPixmap(0, 0, m_scaled);
    }
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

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

Line::Line(QWidget *parent)
    : QWidget(parent)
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
