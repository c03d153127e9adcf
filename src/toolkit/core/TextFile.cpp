#include "TextFile.h"

#include "Error.h"
#include "Text.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace Toolkit {

namespace {

constexpr QByteArrayView bomBytes("\xEF\xBB\xBF");

// A file is read in pieces of at most this size, so that a file of one endless line costs no
// more memory than the line the reader keeps of it.
constexpr qint64 pieceBytes = 64 * 1024;

// A line cut at the byte limit may end inside a UTF-8 sequence; dropping that piece keeps a
// UTF-8 file valid, and costs a Windows-1252 line at most three characters it had lost anyway.
void chopPartialSequence(QByteArray &line)
{
    for (int back = 1; back <= 3 && back <= line.size(); ++back) {
        const auto byte = static_cast<unsigned char>(line.at(line.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        if (byte >= 0xC0) {
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            if (length > back)
                line.chop(back);
        }
        return;
    }
}

struct Raw
{
    QList<QByteArray> lines;
    QList<LineEnd> ends;
    bool complete = true;
    bool failed = false; // the device stopped giving bytes before its end
};

Raw split(QIODevice &device, const TextLimits &limits)
{
    Raw raw;
    qint64 budget = limits.maxBytes;
    QByteArray chunk;
    qsizetype pos = 0;
    // The next bytes into `chunk`; false at the end of the file or of the budget.
    const auto more = [&] {
        if (budget <= 0 || device.atEnd())
            return false;
        const qint64 want
                = std::min({budget, pieceBytes, std::max<qint64>(device.bytesAvailable(), 1)});
        chunk = device.read(want);
        pos = 0;
        if (chunk.isEmpty()) {
            raw.failed = true;
            return false;
        }
        budget -= chunk.size();
        return true;
    };

    while (raw.lines.size() < limits.maxLines) {
        if (pos == chunk.size() && !more())
            break;
        QByteArray line;
        bool newline = false;
        char last = 0; // the line's last byte before its LF, kept or not
        bool cut = false;
        while (pos < chunk.size() || more()) {
            const qsizetype lf = chunk.indexOf('\n', pos);
            const qsizetype stop = lf < 0 ? chunk.size() : lf;
            const QByteArrayView piece = QByteArrayView(chunk).sliced(pos, stop - pos);
            if (!piece.isEmpty())
                last = piece.back();
            const qsizetype room = limits.maxLineBytes - line.size();
            if (piece.size() > room) {
                line.append(piece.first(room));
                cut = true;
            } else {
                line.append(piece);
            }
            pos = lf < 0 ? chunk.size() : lf + 1;
            if (lf >= 0) {
                newline = true;
                break;
            }
        }
        if (raw.failed)
            return raw;
        // A CR before the LF, or a lone CR at the very end of the file, belongs to the end, not
        // to the line. A cut line lost its last bytes already.
        const bool fileEnd = pos == chunk.size() && device.atEnd();
        const bool cr = last == '\r';
        LineEnd end = LineEnd::None;
        if (newline)
            end = cr ? LineEnd::CrLf : LineEnd::Lf;
        else if (cr && fileEnd)
            end = LineEnd::Cr;
        if ((end == LineEnd::CrLf || end == LineEnd::Cr) && !cut)
            line.chop(1);
        if (cut) {
            chopPartialSequence(line);
            raw.complete = false;
        }
        raw.lines.append(std::move(line));
        raw.ends.append(end);
    }
    if (pos < chunk.size() || !device.atEnd())
        raw.complete = false;
    return raw;
}

NotText judge(const Raw &raw)
{
    if (raw.lines.isEmpty())
        return NotText::No;
    const QByteArray &first = raw.lines.front();
    if (first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF"))
        return NotText::Utf16;
    qsizetype nul = 0;
    qsizetype all = 0;
    for (const QByteArray &line : raw.lines) {
        nul += line.count('\0');
        all += line.size() + 1;
    }
    if (nul == 0)
        return NotText::No;
    return nul * 4 >= all ? NotText::Utf16 : NotText::NulBytes;
}

TextFile decode(Raw raw)
{
    TextFile text;
    text.complete = raw.complete;
    text.notText = judge(raw);
    text.lineEnds = std::move(raw.ends);
    // The whole text decides, so that one line's "é" makes every line read alike. A UTF-8
    // sequence never holds a line end, so the lines can be judged joined.
    const bool utf8 = readsAsUtf8(QByteArray(raw.lines.join('\n')));
    text.encoding = utf8 ? Encoding::Utf8 : Encoding::Windows1252;
    if (utf8 && !raw.lines.isEmpty() && raw.lines.front().startsWith(bomBytes)) {
        raw.lines.front().remove(0, bomBytes.size());
        text.byteOrderMark = true;
    }
    text.lines.reserve(raw.lines.size());
    // A mark further on is text (a zero-width space), kept so that it is written back.
    QStringDecoder fromUtf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless
                                    | QStringDecoder::Flag::ConvertInitialBom);
    for (const QByteArray &line : std::as_const(raw.lines))
        text.lines.append(utf8 ? QString(fromUtf8(line)) : fromWindows1252(line));
    return text;
}

} // namespace

std::optional<QByteArray> TextFile::encode() const
{
    QByteArray bytes;
    if (byteOrderMark && encoding == Encoding::Utf8)
        bytes += bomBytes;
    const LineEnd usual = usualLineEnd();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (encoding == Encoding::Utf8) {
            bytes += lines.at(i).toUtf8();
        } else {
            const std::optional<QByteArray> line = toWindows1252(lines.at(i));
            if (!line)
                return std::nullopt;
            bytes += *line;
        }
        LineEnd end = i < lineEnds.size() ? lineEnds.at(i) : usual;
        // Only the last line may go without an end; any other would run into the next.
        if (end == LineEnd::None && i + 1 < lines.size())
            end = usual;
        switch (end) {
        case LineEnd::None:
            break;
        case LineEnd::Lf:
            bytes += '\n';
            break;
        case LineEnd::CrLf:
            bytes += "\r\n";
            break;
        case LineEnd::Cr:
            bytes += '\r';
            break;
        }
    }
    return bytes;
}

QString TextFile::notTextReason(const QString &noun) const
{
    switch (notText) {
    case NotText::No:
        break;
    case NotText::Utf16:
        return QStringLiteral("%1 is opgeslagen als UTF-16 (in Kladblok heet dat \"Unicode\" of "
                              "\"UTF-16 LE\") en kan zo niet gelezen worden. Sla het op als "
                              "\"ANSI\" of UTF-8: kies in Kladblok \"Bestand\", \"Opslaan "
                              "als\", zet onderaan \"Codering\" op \"ANSI\" of \"UTF-8\" en "
                              "klik op \"Opslaan\".")
                .arg(noun);
    case NotText::NulBytes:
        return QStringLiteral("%1 is geen tekst: er staan bytes met de waarde 0 in, die in een "
                              "tekstbestand niet voorkomen. Sla het op als tekst, als \"ANSI\" "
                              "of UTF-8.")
                .arg(noun);
    }
    return {};
}

LineEnd TextFile::usualLineEnd() const
{
    const auto lf = std::count(lineEnds.begin(), lineEnds.end(), LineEnd::Lf);
    const auto crlf = std::count(lineEnds.begin(), lineEnds.end(), LineEnd::CrLf);
    return lf > crlf ? LineEnd::Lf : LineEnd::CrLf;
}

TextFile readTextFile(const QString &path, const TextLimits &limits, const QString &noun)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Error(path, QStringLiteral("%1 ontbreekt.").arg(noun));
    const auto unreadable = [&](const QString &why) {
        return Error(path, QStringLiteral("%1 kan niet gelezen worden (%2).").arg(noun, why));
    };
    // A folder, a pipe or a device is no text file; opening a pipe could wait for ever.
    if (!info.isFile())
        throw unreadable(QStringLiteral("het is geen gewoon bestand"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file.errorString());
    Raw raw = split(file, limits);
    if (raw.failed || file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    return decode(std::move(raw));
}

TextFile decodeText(QByteArrayView bytes, const TextLimits &limits)
{
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decode(split(buffer, limits));
}

} // namespace Toolkit
