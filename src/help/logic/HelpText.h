#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace Help {

// The help window holds at most this many lines; a longer file shows its first ones.
constexpr int maxRegels = 3000;
// A line is kept up to this many bytes; the rest of it is skipped. A help text has lines of a few
// dozen characters, and this keeps a broken file from filling the memory.
constexpr int maxLineBytes = 4096;

// Reads the help text: one display line per file line, lines ended by CR LF or LF, the last line
// needing no end. At most maxRegels lines are read. Throws Toolkit::Error naming the file when it
// is missing or cannot be read.
QStringList readHelpText(const QString &path);

// Decodes the lines of an 8-bit text: as UTF-8 when all of them together are valid UTF-8 with at
// least one non-ASCII byte (a leading byte order mark is dropped), otherwise as Windows-1252.
QStringList decodeLines(const QList<QByteArray> &lines);

} // namespace Help
