#pragma once

#include <QImage>
#include <QWidget>

namespace Help {

// A visible drawing surface with a kept bitmap: it shows the last frame copied onto it, survives
// repaints, and is black until the first copy.
class KeptSurface : public QWidget
{
    Q_OBJECT
public:
    explicit KeptSurface(QWidget *parent = nullptr);

    // Copies the whole of `frame` onto the kept bitmap in one block, then refreshes.
    void blockCopy(const QImage &frame);
    const QImage &kept() const { return m_kept; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_kept;
};

} // namespace Help
