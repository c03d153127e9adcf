#pragma once

#include <QString>
#include <QStringList>

namespace Help {

// The help window holds at most this many lines; a longer file shows its first ones.
constexpr int maxRegels = 3000;
// A line is kept up to this many bytes; the rest of it is skipped. A help text has lines of a few
// dozen characters, and this keeps a broken file from filling the memory.
constexpr int maxLineBytes = 4096;

// Reads the help text: one display line per file line, lines ended by CR LF or LF, the last line
// needing no end, decoded as every text file from outside is (Toolkit::readTextFile). At most
// maxRegels lines are read. Throws Toolkit::Error naming the file when it is missing or cannot be
// read.
QStringList readHelpText(const QString &path);

} // namespace Help
