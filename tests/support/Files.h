#pragma once

#include <QByteArray>
#include <QString>

// Files as a test lays them out and reads them back, below the program's own readers.
namespace TestSupport {

// The bytes of the file at `path`; "<ontbreekt>" when there is none, so that a missing file never
// passes for an empty one.
QByteArray lees(const QString &path);

// `contents` written to the file at `path`, its folders made first. A test that cannot lay out
// its files cannot go on.
void schrijf(const QString &path, const QByteArray &contents);

// A JPEG file with an EXIF block holding only the orientation tag, right after the start marker,
// as a camera writes it.
QByteArray metOrientatie(const QByteArray &jpeg, quint16 orientation);

} // namespace TestSupport
