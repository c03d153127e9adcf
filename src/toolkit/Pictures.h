#pragma once

#include "toolkit/core/PictureCheck.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

// Reading picture files: the one reader behind the screens' pictures, the question checker and the
// editor's judgement of what is a picture.
namespace Toolkit {

// Loads a picture file as the toolkit's "load picture" does: throws Toolkit::Error when the file
// is missing or cannot be read as a picture. With a box, a larger picture is read at the box's
// size.
QImage readPictureFile(const QString &path, QSize box);
QPixmap loadPictureFile(const QString &path);

// What a file is to the reader above.
PictureCheck checkPicture(const QString &path);

// A picture read for a box: kept whole, or for a picture with wide see-through parts only the
// strips of it that show, each where it stood in a picture of `size`.
struct VisiblePicture
{
    QImage whole;
    std::vector<std::pair<QPoint, QImage>> strips;
    QSize size;
};

// Starts reading a picture file at a box's size (device pixels) on a helper thread. The next
// readVisiblePicture of that file at that size takes the result, or waits for it, instead of
// reading the file itself; a file that cannot be read throws there as it would have.
void preparePicture(const QString &path, QSize box);

// A picture file read at a box's size (device pixels) as a visible picture: the one prepared for
// it when there is one, else read now. Throws as readPictureFile does.
VisiblePicture readVisiblePicture(const QString &path, QSize box);

// A picture file read at a box's size (device pixels) and kept, as long as the file stays the
// same: the same few question pictures come back question after question. The pixmap returned is
// the one kept, not a copy. Throws as readPictureFile does.
QPixmap keptPicture(const QString &path, QSize box);
// Lets every kept picture go, as when the screen that showed them is left.
void dropKeptPictures();

} // namespace Toolkit
