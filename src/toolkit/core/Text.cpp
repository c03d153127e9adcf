/*
 * Converts between Windows-1252 bytes and Unicode, tells UTF-8 from Windows-1252, and makes
 * control characters visible. Both conversions share one table for 0x80 to 0x9F and copy other
 * codes unchanged.
 */
#include "Text.h"

#include <QStringDecoder>

#include <algorithm>

namespace Toolkit {

namespace {

// Indexed by byte minus 0x80. The undefined codes, such as 0x81, hold their own value, which lets
// them survive a round trip.
constexpr char16_t windows1252High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? windows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
            continue;
        }
        // The position found gives the byte: U+20AC at index 0 becomes 0x80. U+0085 is not in the
        // table, so it fails, as does either half of a surrogate pair.
        const auto *found = std::find(std::begin(windows1252High), std::end(windows1252High), u);
        if (found == std::end(windows1252High))
            return std::nullopt;
        *out++ = char(0x80 + (found - std::begin(windows1252High)));
    }
    return bytes;
}

bool readsAsUtf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes); // the decoder works when its result is taken
    return !utf8.hasError() && !text.isNull();
}

QString printable(QStringView text)
{
    // Each replacement is one unit for one, so the length stays the same: ESC (0x1B) becomes
    // U+241B.
    QString safe = text.toString();
    for (QChar &c : safe) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(char16_t(0x2421));
        else if (u >= 0x80 && u < 0xA0)
            c = QChar(QChar::ReplacementCharacter);
    }
    return safe;
}

} // namespace Toolkit
