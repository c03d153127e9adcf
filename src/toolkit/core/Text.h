#pragma once

#include <QByteArrayView>
#include <QString>

// Text files the program reads (question files, the help text) are 8-bit Windows-1252, as made
// on Windows; a file saved as UTF-8 by a modern editor reads right too.
namespace Toolkit {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five codes it leaves undefined keep
// their Latin-1 value, as Windows itself reads them.
QString fromWindows1252(QByteArrayView bytes);

// True for valid UTF-8 that holds more than ASCII, or starts with a byte-order mark. Pure ASCII
// reads the same either way and counts as Windows-1252.
bool readsAsUtf8(QByteArrayView bytes);

} // namespace Toolkit
