#include "HelpText.h"

#include "toolkit/core/Error.h"
#include "toolkit/core/Text.h"

#include <QFile>
#include <QFileInfo>

namespace Help {

namespace {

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

Toolkit::Error unreadable(const QString &path, const QString &why)
{
    return Toolkit::Error(path,
                          QStringLiteral("dit bestand kan niet gelezen worden (%1).").arg(why));
}

} // namespace

QStringList decodeLines(const QList<QByteArray> &lines)
{
    // The whole file decides, so that one line's "é" makes every line read alike.
    const bool utf8 = Toolkit::readsAsUtf8(QByteArray(lines.join('\n')));
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray &line : lines)
        text.append(utf8 ? QString::fromUtf8(line) : Toolkit::fromWindows1252(line));
    if (utf8 && !text.isEmpty() && text.front().startsWith(QChar(0xFEFF)))
        text.front().remove(0, 1);
    return text;
}

QStringList readHelpText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw Toolkit::Error(path, QStringLiteral("dit bestand ontbreekt."));
    // A folder, a pipe or a device is no text file; opening a pipe could wait for ever.
    if (!info.isFile())
        throw unreadable(path, QStringLiteral("het is geen gewoon bestand"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(path, file.errorString());

    QList<QByteArray> lines;
    while (lines.size() < maxRegels && !file.atEnd()) {
        // readLine(n) gives at most n - 1 bytes: one more than the limit tells a cut line.
        QByteArray line = file.readLine(maxLineBytes + 2);
        if (line.isEmpty() && file.error() != QFileDevice::NoError)
            throw unreadable(path, file.errorString());
        if (line.endsWith('\n')) {
            line.chop(1);
        } else if (line.size() > maxLineBytes) {
            line.truncate(maxLineBytes);
            chopPartialSequence(line);
            // Cut at the limit: skip the rest of this line.
            while (!file.atEnd()) {
                const QByteArray rest = file.readLine(64 * 1024);
                if (rest.isEmpty() && file.error() != QFileDevice::NoError)
                    throw unreadable(path, file.errorString());
                if (rest.endsWith('\n'))
                    break;
            }
        }
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(std::move(line));
    }
    return decodeLines(lines);
}

} // namespace Help
