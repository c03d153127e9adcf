#pragma once

// The reader a Picture loads its files with.
#include "Pictures.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace Toolkit {

// A label that only ever shows plain text, can be clicked, and may size itself to its text.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    // Hides QLabel::setText so that every caption goes through the plain-text, sized-to-text path
    // and the accessible name follows it.
    void setText(const QString &text);
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }
    void fitToText();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_autoSize = false;
    bool m_secondOfDouble = false;
};

// An image control: a picture stretched to its box, optionally with a thin border. Clicks
// are reported only while it is enabled.
class Picture : public QWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget *parent = nullptr);

    // Loads a picture file; throws Toolkit::Error naming the file when it is missing or unreadable.
    void loadPicture(const QString &path);
    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture(QPixmap()); }
    // A picture of the screen's design, compiled in: read at the box's size when it is first
    // painted, and again after the box has changed. Only what the screen shows is held.
    void setDesignPicture(const QString &resource);
    // The picture as set, or as read when it is kept whole; null when a loaded file is held as the
    // strips of it that are not see-through.
    const QPixmap &picture() const { return m_picture; }
    // How many pixels of pictures are held, the scaled copy for a stretched box left out.
    qint64 heldPixels() const;
    // The file last loaded, empty for a picture taken from elsewhere; tests read it.
    const QString &pictureFile() const { return m_file; }

    void setBorder(bool on);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize boxPixels() const;

    struct Strip
    {
        QPoint at;
        QPixmap pixmap;
    };
    QPixmap m_picture;
    QList<Strip> m_strips; // instead of m_picture: the parts of a loaded file that show
    QSize m_whole; // the size of the picture as read
    QPixmap m_scaled; // the picture at a box size it was not read for, made once per size
    QString m_file;
    QString m_design; // a design picture, read when painted
    QSize m_loadedFor; // the box size the file was read at
    bool m_border = false;
    bool m_secondOfDouble = false;
};

// A filled rectangle with an optional thin border.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);
    void setFill(const QColor &fill);
    void setBorder(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
    bool m_border = false;
};

// A straight horizontal or vertical line, drawn across its whole box.
class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour = Qt::black;
};

} // namespace Toolkit
