#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// The one way the program reads a text file from outside (the question files, the help text):
// the bytes split into lines, the encoding judged once for the whole text, and with the text what
// was found, so that a file can be written back exactly as it came.
//
// The encoding is judged by all the bytes that were read: UTF-8 when they are valid UTF-8 and hold
// more than ASCII or start with a byte-order mark; Windows-1252 otherwise. One line's "é" thus
// decides for every line, and pure ASCII reads the same either way. Both decodings keep every
// byte: Windows-1252 gives each byte a character of its own, and UTF-8 is only chosen when it is
// valid. So for a file read whole (TextFile::complete), encode() gives back its very bytes.
namespace Toolkit {

enum class Encoding { Windows1252, Utf8 };

// How one line ended in the file. Only the last line can have None; Cr is a last line that ended
// in a lone CR, which is not part of the line, as CR LF is not.
enum class LineEnd { None, Lf, CrLf, Cr };

// Bytes that are no text in either encoding, however they decode. Windows Notepad's "Unicode"
// (UTF-16) starts with a byte-order mark of its own and has a NUL byte beside nearly every
// letter; so a file that is a quarter NUL bytes is taken as UTF-16 too. A NUL byte anywhere else
// is found in no text file either.
enum class NotText { No, Utf16, NulBytes };

struct TextFile
{
    // The lines without their ends and without the byte-order mark. A file that ends in a line
    // end has no empty line after it; an empty file has no lines.
    QStringList lines;
    // One for each line.
    QList<LineEnd> lineEnds;
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false; // only ever with UTF-8
    // False when a limit of the reader left bytes unread or cut a line: such a text must not be
    // written back over its file.
    bool complete = true;
    // Judged by the bytes that were read; with anything but No, `lines` is no use to anyone.
    NotText notText = NotText::No;

    // Why the file is no text, in Dutch, naming it as `noun` ("dit vragenbestand"), with what to
    // do about it; empty when it is text.
    QString notTextReason(const QString &noun) const;

    // The text as bytes, in this encoding, byte-order mark and line ends as recorded. An editor
    // changes `lines` and writes this; a line without its own entry in `lineEnds`, and a line
    // recorded with None that is no longer the last, get usualLineEnd(). Empty when a line holds
    // a character that Windows-1252 cannot write; every character can be written as UTF-8.
    std::optional<QByteArray> encode() const;

    // The end most lines have, for a line an editor adds: CR LF when the file has none.
    LineEnd usualLineEnd() const;
};

struct TextLimits
{
    // Bytes read in all; what is left after them is never read.
    qint64 maxBytes = std::numeric_limits<qint64>::max();
    // Lines kept; the rest of the file is never read.
    int maxLines = std::numeric_limits<int>::max();
    // Bytes kept of one line; the rest of that line is skipped. A cut never splits a UTF-8
    // sequence.
    qsizetype maxLineBytes = std::numeric_limits<qsizetype>::max();
};

// Reads the file at `path`. Throws Toolkit::Error naming the file when it is missing, is no
// regular file (a folder, a pipe) or cannot be read; `noun` names the file in that message
// ("dit vragenbestand": "dit vragenbestand ontbreekt.").
TextFile readTextFile(const QString &path, const TextLimits &limits = {},
                      const QString &noun = QStringLiteral("dit bestand"));

// The same for bytes already in memory; limits apply alike.
TextFile decodeText(QByteArrayView bytes, const TextLimits &limits = {});

} // namespace Toolkit
