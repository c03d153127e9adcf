// The help-text reader on arbitrary file contents: it must return at most the lines and bytes it
// promises, never a line with its end still in it.
#include "help/logic/HelpText.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString &helpFile()
{
    static QTemporaryDir dir;
    static const QString file
            = dir.isValid() ? dir.filePath(QStringLiteral("Help.txt")) : QString();
    if (file.isEmpty())
        std::abort();
    return file;
}

[[noreturn]] void fail(const char *what, qsizetype value)
{
    std::fprintf(stderr, "fuzz_help: %s: %lld\n", what, static_cast<long long>(value));
    std::abort();
}

} // namespace

// Qt's warnings on odd file names would only slow the fuzzer down.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &file = helpFile();
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    QStringList lines;
    try {
        lines = Help::readHelpText(file);
    } catch (const Toolkit::Error &error) {
        std::fprintf(stderr, "fuzz_help: a readable file was refused: %s\n",
                     qUtf8Printable(error.logLine()));
        std::abort();
    }
    if (lines.size() > Help::maxRegels)
        fail("too many lines", lines.size());
    for (const QString &line : lines) {
        if (line.size() > Help::maxLineBytes)
            fail("line longer than the limit", line.size());
        if (line.contains(QLatin1Char('\n')))
            fail("line holds a line end", line.indexOf(QLatin1Char('\n')));
    }

    // The decoder alone, without the reader's limits: what it reads it writes back unchanged.
    const QByteArray bytes
            = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (Toolkit::decodeText(bytes).encode() != std::optional<QByteArray>(bytes))
        fail("text not written back as read", bytes.size());
    return 0;
}
