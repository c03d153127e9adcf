// The question-line reader on arbitrary file contents: the file decoded and written back, and one
// line of it, picked by the first byte, read as exercise 1 and as exercise 2. A fault must come as
// Toolkit::Error naming the file; a line that is accepted must hold what the screens rely on.
#include "exercises/logic/Vragenbestand.h"
#include "toolkit/core/Error.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Map
{
    QTemporaryDir dir;
    QString file;
    QString root; // canonical application folder
};

Map &map()
{
    static Map m = [] {
        Map m;
        if (!m.dir.isValid())
            std::abort();
        m.file = m.dir.filePath(QStringLiteral("tumbelo.txt"));
        // The real pictures, so that lines naming them pass the existence check. Read only.
        Toolkit::setApplicationFolder(QStringLiteral(TUMBELO_ASSETS_DIR));
        m.root = QFileInfo(QStringLiteral(TUMBELO_ASSETS_DIR)).canonicalFilePath();
        return m;
    }();
    return m;
}

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz_vragen: %s: %s\n", what, qUtf8Printable(detail));
    std::abort();
}

void checkPicture(const QString &resolved)
{
    const QString real = QFileInfo(resolved).canonicalFilePath();
    if (!real.startsWith(map().root + QLatin1Char('/')))
        fail("picture outside the application folder", resolved);
}

void checkError(const Toolkit::Error &error)
{
    if (error.file() != map().file || error.problem().isEmpty())
        fail("error without file or text", error.logLine());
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
    const QString &file = map().file;
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    // The file as the reader sees it must give back its very bytes: an editor writes it so.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Toolkit::TextFile text = Toolkit::decodeText(bytes);
    if (text.encode() != std::optional<QByteArray>(bytes.toByteArray()))
        fail("text not written back as read", QString::number(text.lines.size()));

    // Line 0 and the two past the last that counts are asked too.
    const int regel = size > 0 ? data[0] % (Oefeningen::LaatsteRegel + 3) : 1;
    try {
        const Oefeningen::Vraag1 vraag = Oefeningen::leesVraag1(file, regel);
        checkPicture(vraag.afbeelding);
    } catch (const Toolkit::Error &error) {
        checkError(error);
    }
    try {
        const Oefeningen::Vraag2 vraag = Oefeningen::leesVraag2(file, regel);
        const int nummer = vraag.antwoord.toInt();
        if (nummer < 1 || nummer > 4)
            fail("answer number out of range", vraag.antwoord);
        for (const QString &afbeelding : vraag.afbeeldingen)
            checkPicture(afbeelding);
    } catch (const Toolkit::Error &error) {
        checkError(error);
    }
    return 0;
}
