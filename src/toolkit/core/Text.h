#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Text files the program reads (question files, the help text) are 8-bit Windows-1252, as made
// on Windows; a file saved as UTF-8 by a modern editor reads right too.
namespace Toolkit {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five codes it leaves undefined keep
// their Latin-1 value, as Windows itself reads them.
QString fromWindows1252(QByteArrayView bytes);

// The way back: empty when the text holds a character Windows-1252 cannot write. The five
// undefined codes come back as the bytes they were read from.
std::optional<QByteArray> toWindows1252(QStringView text);

// True for valid UTF-8 that holds more than ASCII (a byte-order mark is more than ASCII). Pure
// ASCII reads the same either way and counts as Windows-1252.
bool readsAsUtf8(QByteArrayView bytes);

// Text from a file or a path, made safe to put in a message: every control character (C0, DEL,
// C1), which a terminal may act on and a message box may stop at, becomes a visible stand-in:
// a C0 code or DEL its symbol (NUL becomes U+2400 "␀"), a C1 code U+FFFD.
QString printable(QStringView text);

} // namespace Toolkit
