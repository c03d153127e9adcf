#include "HelpText.h"

#include "toolkit/core/Error.h"

#include <QFile>
#include <QFileInfo>

namespace Help {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unused codes stay C1 controls,
// as Windows itself maps them.
constexpr char16_t windows1252High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte < 0xA0) ? QChar(windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(const QByteArray &bytes, bool &hasNonAscii)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        hasNonAscii = true;
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p < more)
            return false;
        if (*p < low || *p > high)
            return false;
        ++p;
        for (int i = 1; i < more; ++i, ++p) {
            if (*p < 0x80 || *p > 0xBF)
                return false;
        }
    }
    return true;
}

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
    bool nonAscii = false;
    bool utf8 = true;
    for (const QByteArray &line : lines) {
        if (!isUtf8(line, nonAscii)) {
            utf8 = false;
            break;
        }
    }

    QStringList text;
    text.reserve(lines.size());
    if (utf8 && nonAscii) {
        for (const QByteArray &line : lines)
            text.append(QString::fromUtf8(line));
        if (!text.isEmpty() && text.front().startsWith(QChar(0xFEFF)))
            text.front().remove(0, 1);
    } else {
        for (const QByteArray &line : lines)
            text.append(fromWindows1252(line));
    }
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
