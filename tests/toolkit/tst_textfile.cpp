// Text files from outside: lines, encoding, byte-order mark and line ends as read, and the way back
// to the very same bytes that an editor of question files relies on.
#include "toolkit/core/Error.h"
#include "toolkit/core/Text.h"
#include "toolkit/core/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Toolkit;

// Feeds bytes to decodeText and readTextFile, compares the lines, line ends, encoding and
// byte-order mark that come out, and asks encode() for the same bytes back. A function ending in
// _data fills a table for the test of the same name, which fetches each cell by column name, so
// names and types must agree on both sides. These declarations let the toolkit's own types travel
// in such cells. Further tests cover the limits on what is read, an edited text, a real file on
// disk and the cleaning of error messages.
Q_DECLARE_METATYPE(Toolkit::Encoding)
Q_DECLARE_METATYPE(Toolkit::LineEnd)
Q_DECLARE_METATYPE(Toolkit::NotText)

namespace {

// One letter per line end: N none, L LF, W CR LF, C a lone CR.
QList<LineEnd> ends(const char *letters)
{
    QList<LineEnd> list;
    // Other letters count as None. ends("LWN") gives Lf, CrLf, None; ends("") gives an empty list,
    // as a text without lines must have.
    for (const char *c = letters; *c; ++c)
        list.append(*c == 'L'   ? LineEnd::Lf
                    : *c == 'W' ? LineEnd::CrLf
                    : *c == 'C' ? LineEnd::Cr
                                : LineEnd::None);
    return list;
}

} // namespace

class TstTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAndWritesBack_data();
    void readsAndWritesBack();
    void limits_data();
    void limits();
    void editedText();
    void readsAFileAsItsBytes();
    void notText_data();
    void notText();
    void messagesShowNoControlCharacters();

private:
    // Removed with the test object. It starts out empty, which is what makes weg.txt certain to be
    // missing.
    QTemporaryDir m_dir;
};

// The rows together fix how the encoding is chosen: a byte-order mark or a character beyond ASCII
// makes valid UTF-8 count as Utf8, and everything else is Windows1252, in which any byte can be
// kept.
void TstTextFile::readsAndWritesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<LineEnd>>("lineEnds");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("bom");

    const Encoding w = Encoding::Windows1252;
    const Encoding u = Encoding::Utf8;
    QTest::addRow("empty") << QByteArray() << QStringList() << ends("") << w << false;
    QTest::addRow("ascii is windows_1252")
            << QByteArray("appel") << QStringList {"appel"} << ends("N") << w << false;
    QTest::addRow("cr_lf") << QByteArray("a\r\nb\r\n") << QStringList {"a", "b"} << ends("WW") << w
                           << false;
    QTest::addRow("ends mixed, last without")
            << QByteArray("a\nb\r\nc") << QStringList {"a", "b", "c"} << ends("LWN") << w << false;
    QTest::addRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList {"", "", "x"}
                                      << ends("WWW") << w << false;
    // The CR LF takes only the last CR with it. The one after "a" and the first of the two after
    // "b" stay in the line as characters.
    QTest::addRow("cr inside a line is text")
            << QByteArray("a\rb\r\r\n") << QStringList {"a\rb\r"} << ends("W") << w << false;
    QTest::addRow("lone cr at the very end")
            << QByteArray("a\nb\r") << QStringList {"a", "b"} << ends("LC") << w << false;
    QTest::addRow("windows_1252 quotes")
            << QByteArray("\x93peer\x94 \x96 \x85") << QStringList {QStringLiteral("“peer” – …")}
            << ends("N") << w << false;
    // These five codes have no character in Windows-1252. Each becomes the code point of the same
    // number, so that encode() can find the byte again.
    QTest::addRow("windows_1252 undefined codes keep their bytes")
            << QByteArray("\x81\x8d\x8f\x90\x9d\r\n")
            << QStringList {QStringLiteral("\u0081\u008d\u008f\u0090\u009d")} << ends("W") << w
            << false;
    QTest::addRow("utf_8") << QByteArray("\xe2\x80\x9cpeer\xe2\x80\x9d\n")
                           << QStringList {QStringLiteral("“peer”")} << ends("L") << u << false;
    QTest::addRow("utf_8 with bom")
            << QByteArray("\xef\xbb\xbfpr\xc3\xbcim\r\nb\r\n")
            << QStringList {QStringLiteral("prüim"), "b"} << ends("WW") << u << true;
    // Only at the very start are these three bytes a mark. Here they become the character U+FEFF
    // and must be written back as part of the line.
    QTest::addRow("bom further on is text")
            << QByteArray("\xc3\xa9\n\xef\xbb\xbfx")
            << QStringList {QStringLiteral("é"), QStringLiteral("\ufeffx")} << ends("LN") << u
            << false;
    // The literal is in two pieces because "a" is a hexadecimal digit and would otherwise be read
    // as part of the \xbf escape.
    QTest::addRow("bom and ascii is utf_8") << QByteArray("\xef\xbb\xbf"
                                                          "a")
                                            << QStringList {"a"} << ends("N") << u << true;
    // A byte-order mark does not make broken UTF-8 right: every byte stays a character.
    QTest::addRow("bom before broken utf_8 is windows_1252")
            << QByteArray("\xef\xbb\xbf\xe9t\xe9") << QStringList {QStringLiteral("ï»¿été")}
            << ends("N") << w << false;
    QTest::addRow("half utf_8 is windows_1252")
            << QByteArray("caf\xc3") << QStringList {QStringLiteral("cafÃ")} << ends("N") << w
            << false;
    // The first line alone would be a UTF-8 "é", but the lone e9 in the second is not valid UTF-8,
    // so both lines are read as Windows-1252.
    QTest::addRow("one line decides for all")
            << QByteArray("\xc3\xa9\r\n\xe9\r\n")
            << QStringList {QStringLiteral("Ã©"), QStringLiteral("é")} << ends("WW") << w << false;
    // c0 af spells "/" in two bytes where one will do, which UTF-8 forbids. Taken as UTF-8 it
    // would be written back as one byte.
    QTest::addRow("overlong form is no utf_8")
            << QByteArray("\xc0\xaf") << QStringList {QStringLiteral("À¯")} << ends("N") << w
            << false;
}

void TstTextFile::readsAndWritesBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QList<LineEnd>, lineEnds);
    QFETCH(Encoding, encoding);
    QFETCH(bool, bom);

    const TextFile text = decodeText(bytes);
    QCOMPARE(text.lines, lines);
    QCOMPARE(text.lineEnds, lineEnds);
    QCOMPARE(text.encoding, encoding);
    QCOMPARE(text.byteOrderMark, bom);
    QVERIFY(text.complete);
    QCOMPARE(text.encode(), std::optional<QByteArray>(bytes));
}

void TstTextFile::limits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("maxLineBytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("complete");

    // The highest values stand for no limit, so that the rows after the first each test one limit
    // alone.
    const qint64 all = std::numeric_limits<qint64>::max();
    const int many = std::numeric_limits<int>::max();
    // Exactly at each limit: six bytes, two lines of two. Line ends do not count towards a line's
    // length, and the last LF opens no third line.
    QTest::addRow("within every limit")
            << QByteArray("ab\ncd\n") << qint64(6) << 2 << 2 << QStringList {"ab", "cd"} << true;
    QTest::addRow("lines past the limit unread")
            << QByteArray("a\nb\nc\n") << all << 2 << many << QStringList {"a", "b"} << false;
    // Six bytes are "abc", the LF and "de", so the second line is kept as far as it was read.
    QTest::addRow("bytes past the limit unread") << QByteArray("abc\ndef\n") << qint64(6) << many
                                                 << many << QStringList {"abc", "de"} << false;
    // The rest of the long line is skipped up to its CR LF, so "xy" starts a line of its own.
    // Dropping "ef" is enough to make the text incomplete.
    QTest::addRow("long line cut, the next read") << QByteArray("abcdef\r\nxy\r\n") << all << many
                                                  << 4 << QStringList {"abcd", "xy"} << false;
    // "é" in UTF-8 straddles the cut: dropped whole, so the text stays UTF-8.
    QTest::addRow("cut never splits a utf_8 sequence")
            << QByteArray("ab\xc3\xa9x\nn\xc3\xa9\n") << all << many << 3
            << QStringList {"ab", QStringLiteral("né")} << false;
}

void TstTextFile::limits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, maxBytes);
    QFETCH(int, maxLines);
    QFETCH(int, maxLineBytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, complete);

    TextLimits limits;
    limits.maxBytes = maxBytes;
    limits.maxLines = maxLines;
    limits.maxLineBytes = maxLineBytes;
    const TextFile text = decodeText(bytes, limits);
    QCOMPARE(text.lines, lines);
    QCOMPARE(text.complete, complete);
    // Entry i of lineEnds belongs to line i, in a cut text as well.
    QCOMPARE(text.lineEnds.size(), text.lines.size());
}

// What an editor does: change a line, add one; the rest of the file stays as it was.
void TstTextFile::editedText()
{
    // Four lines with the ends CrLf, Lf, CrLf and none, so CR LF is the usual one by two to one.
    TextFile text = decodeText("caf\xe9|a\r\nb\n\r\nc");
    text.lines[1] = QStringLiteral("€");
    text.lines.append(QStringLiteral("d"));
    QCOMPARE(text.usualLineEnd(), LineEnd::CrLf);
    // "c" is no longer the last line, so it gets an end too.
    QCOMPARE(text.encode(), std::optional<QByteArray>("caf\xe9|a\r\n\x80\n\r\nc\r\nd\r\n"));

    // Windows-1252 cannot write a kiwi; UTF-8 can.
    text.lines.append(QStringLiteral("🥝"));
    // No bytes at all, rather than a question mark in the kiwi's place: saving must not lose a
    // character unnoticed.
    QCOMPARE(text.encode(), std::nullopt);
    text.encoding = Encoding::Utf8;
    QVERIFY(text.encode()->endsWith("\xf0\x9f\xa5\x9d\r\n"));
}

// The mark's 3 bytes and 65532 letters make 65535, so the CR is the last byte of the first 64 KiB
// and the LF the first of the next. A reader that judged each piece by itself would miss the pair.
void TstTextFile::readsAFileAsItsBytes()
{
    // Larger than one piece of the reader, with a CR LF across the pieces' border.
    QByteArray bytes = "\xef\xbb\xbf" + QByteArray(64 * 1024 - 4, 'a') + "\r\n\xc3\xa9\r\n";
    const QString path = m_dir.filePath(QStringLiteral("groot.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const TextFile text = readTextFile(path);
    QCOMPARE(text.lines.size(), 2);
    QCOMPARE(text.lines.at(0).size(), 64 * 1024 - 4);
    QCOMPARE(text.lines.at(1), QStringLiteral("é"));
    QCOMPARE(text.lineEnds, ends("WW"));
    QVERIFY(text.byteOrderMark);
    QCOMPARE(text.encode(), std::optional<QByteArray>(bytes));

    try {
        readTextFile(m_dir.filePath(QStringLiteral("weg.txt")), {}, QStringLiteral("dit lijstje"));
        QFAIL("no error");
    } catch (const Error &error) {
        // The message opens with the caller's own name for the file, not with its path.
        QCOMPARE(error.problem(), QStringLiteral("dit lijstje ontbreekt."));
    }
}

void TstTextFile::notText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<NotText>("notText");

    QFile kladblok(QStringLiteral(TUMBELO_SOURCE_DIR "/tests/exercises/kladblok-utf16.txt"));
    QVERIFY(kladblok.open(QIODevice::ReadOnly));
    const QByteArray utf16 = kladblok.readAll();
    QTest::addRow("windows_1252") << QByteArray("caf\xe9|a\r\n") << NotText::No;
    QTest::addRow("utf_8 with bom") << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << NotText::No;
    QTest::addRow("empty") << QByteArray() << NotText::No;
    QTest::addRow("notepad's unicode: utf_16le with bom") << utf16 << NotText::Utf16;
    // The length is given because a plain C string would stop at the first nul byte: the mark is
    // two bytes, "a" and "b" two each.
    QTest::addRow("utf_16be with bom") << QByteArray("\xfe\xff\0a\0b", 6) << NotText::Utf16;
    // Without its two-byte mark the text must still be told from one that merely holds a nul byte.
    QTest::addRow("utf_16le without bom") << utf16.mid(2) << NotText::Utf16;
    QTest::addRow("one nul byte") << QByteArray("appel|peer\0|kiwi\r\n", 18) << NotText::NulBytes;
}

// Bytes that are no text are told as such; they still decode and write back as they were.
void TstTextFile::notText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(NotText, notText);

    const TextFile text = decodeText(bytes);
    QCOMPARE(text.notText, notText);
    QCOMPARE(text.notTextReason(QStringLiteral("dit lijstje")).isEmpty(), notText == NotText::No);
    QCOMPARE(text.encode(), std::optional<QByteArray>(bytes));
}

// What a message quotes from a file or a path can neither stop a message box nor steer a
// terminal: control characters show as their symbols.
void TstTextFile::messagesShowNoControlCharacters()
{
    // The nul is added as a QChar of its own. Codes below 32 move up by 0x2400, so escape (1b)
    // becomes U+241B; delete has its own symbol U+2421; U+0085 has none and becomes U+FFFD; "é" is
    // no control character and stays.
    const QString vuil
            = QStringLiteral("a") + QChar(0) + QStringLiteral("b\x1b[2J\x7f\u0085\u00e9\t");
    const QString schoon = QStringLiteral("a\u2400b\u241b[2J\u2421\ufffd\u00e9\u2409");
    QCOMPARE(printable(vuil), schoon);

    const Error error(QStringLiteral("Data/") + vuil, QStringLiteral("het veld ") + vuil, 3);
    QCOMPARE(error.file(), QStringLiteral("Data/") + schoon);
    QCOMPARE(error.problem(), QStringLiteral("het veld ") + schoon);
    for (const QString &tekst :
         {error.message(), error.logLine(), QString::fromUtf8(error.what())}) {
        // A line feed is let through, as a message may have several lines. Other_Control also
        // covers U+0080 to U+009F.
        QVERIFY2(std::none_of(tekst.begin(), tekst.end(),
                              [](QChar c) {
                                  return c != u'\n' && c.category() == QChar::Other_Control;
                              }),
                 qPrintable(tekst));
    }
}

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_textfile.moc"
