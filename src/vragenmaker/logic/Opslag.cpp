/*
 * Reads and writes files and puts each failure into a Dutch sentence for the user. The writing
 * functions all end in schrijfAtomair(), which fills a temporary file and puts it in the place of
 * the target only at commit(), so that a failure before then leaves the existing file as it was.
 * reden() finds the cause from the device's error and the rights on the path, so it has to be
 * asked while the device still holds that error.
 */
#include "Opslag.h"

#include "Bestand.h"

#include "toolkit/core/ForTests.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Vragenmaker {

namespace {

qint64 &schrijfgrens()
{
    // Negative means no limit. The first call also registers a hook that sets it back to -1, so a
    // limit set by one test need not reach the next.
    static qint64 grens = [] {
        Toolkit::undoOnResetForTests([] { schrijfgrens() = -1; });
        return qint64(-1);
    }();
    return grens;
}

QString ter(const QString &pad)
{
    return QDir::toNativeSeparators(pad);
}

// Why the folder `map` could not be made: what stands in the way is the nearest folder above it
// that is there.
QString geenMap(const QString &map)
{
    QFileInfo boven(map);
    // Climbs to the nearest path that exists: for /a/b/c with only /a present it stops at /a. The
    // comparison with its own parent ends the loop where there is nothing higher.
    while (!boven.exists() && !boven.isRoot() && boven.absoluteFilePath() != boven.absolutePath())
        boven = QFileInfo(boven.absolutePath());
    // Stays empty when neither a file in the way nor missing rights explain it; the sentence then
    // ends without a cause.
    QString waarom;
    if (boven.exists() && !boven.isDir())
        waarom = QStringLiteral(": %1 is geen map").arg(ter(boven.absoluteFilePath()));
    else if (boven.exists() && !boven.isWritable())
        waarom = QStringLiteral(": je hebt geen toestemming om in de map %1 te schrijven")
                         .arg(ter(boven.absoluteFilePath()));
    return QStringLiteral("de map %1 kan niet gemaakt worden%2.").arg(ter(map), waarom);
}

// The order matters: make the folder, write everything to the temporary file, keep the previous
// version, and only then replace it. `fout` may be null and is filled only on failure.
bool schrijfAtomair(const QString &pad, const QByteArray &inhoud, bool bewaarVorige, QString *fout)
{
    const QFileInfo info(pad);
    const auto mislukt = [&](const QString &waarom) {
        if (fout)
            *fout = waarom;
        return false;
    };
    // QSaveFile makes no folders itself; mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(info.absolutePath()))
        return mislukt(geenMap(info.absolutePath()));

    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return mislukt(QStringLiteral("het bestand kan niet geschreven worden: %1.")
                               .arg(reden(bestand, pad)));
    const qint64 grens = schrijfgrens();
    // A limit of 10 on 25 bytes writes 10 and then takes the failure path below as a full disk; a
    // limit of 25 or more changes nothing.
    const QByteArray stuk = grens >= 0 && grens < inhoud.size() ? inhoud.first(grens) : inhoud;
    if (bestand.write(stuk) != stuk.size() || stuk.size() != inhoud.size()) {
        bestand.cancelWriting();
        return mislukt(QStringLiteral("het schrijven is halverwege mislukt: %1.")
                               .arg(stuk.size() != inhoud.size()
                                            ? QStringLiteral("de schijf is vol")
                                            : reden(bestand, pad)));
    }

    // Done once the new content is written but before it takes the old file's place, as `pad`
    // still holds the previous version here.
    if (bewaarVorige && info.exists()) {
        const QString bak = pad + QStringLiteral(".bak");
        // QFile::copy() does not overwrite, so an older .bak has to go first.
        QFile::remove(bak);
        if (!QFile::copy(pad, bak)) {
            // Without a kept copy the new version is given up too, and the file at `pad` stays as
            // it was.
            bestand.cancelWriting();
            return mislukt(QStringLiteral("de vorige versie kan niet bewaard worden als %1.")
                                   .arg(QFileInfo(bak).fileName()));
        }
    }
    // Buffered data is flushed here, so a write error can still show up at this point.
    if (!bestand.commit())
        return mislukt(QStringLiteral("het bestand kan niet geschreven worden: %1.")
                               .arg(reden(bestand, pad)));
    return true;
}

} // namespace

void setWriteLimitForTests(qint64 bytes)
{
    schrijfgrens() = bytes;
}

QString reden(const QFileDevice &bestand, const QString &pad)
{
    const QFileInfo info(pad);
    const QFileInfo map(info.absolutePath());
    // Most failures to open or write come from the rights on the file or its folder; they are
    // what a user can mend, so they are named first.
    const auto rechten = [&]() -> QString {
        // The first obstacle found is told: reading the file, then writing in its folder, then
        // writing the file. An empty answer lets the caller fall back on a general sentence.
        if (info.exists() && !info.isReadable())
            return QStringLiteral("je hebt geen toestemming om %1 te lezen").arg(ter(pad));
        if (map.exists() && !map.isWritable())
            return QStringLiteral("je hebt geen toestemming om in de map %1 te schrijven")
                    .arg(ter(map.filePath()));
        if (info.exists() && !info.isWritable())
            return QStringLiteral("%1 is alleen-lezen").arg(ter(pad));
        return {};
    };
    switch (bestand.error()) {
    case QFileDevice::NoError:
        return QStringLiteral("onbekende oorzaak");
    case QFileDevice::ResourceError:
        return QStringLiteral("de schijf is vol");
    case QFileDevice::PermissionsError:
        return QStringLiteral("je hebt geen toestemming voor %1").arg(ter(pad));
    case QFileDevice::ReadError:
    case QFileDevice::PositionError:
        return QStringLiteral("het lezen van %1 is mislukt").arg(ter(pad));
    case QFileDevice::OpenError:
        if (const QString r = rechten(); !r.isEmpty())
            return r;
        return QStringLiteral("%1 kan niet geopend worden").arg(ter(pad));
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        if (const QString r = rechten(); !r.isEmpty())
            return r;
        return QStringLiteral("het schrijven naar %1 is mislukt").arg(ter(pad));
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
        if (const QString r = rechten(); !r.isEmpty())
            return r;
        return QStringLiteral("het nieuwe bestand kan niet op de plaats van %1 gezet worden")
                .arg(ter(pad));
    case QFileDevice::CopyError:
        return QStringLiteral("het kopiëren naar %1 is mislukt").arg(ter(pad));
    default:
        if (const QString r = rechten(); !r.isEmpty())
            return r;
        return QStringLiteral("onbekende fout bij %1").arg(ter(pad));
    }
}

Gelezen leesOpSchijf(const QString &pad)
{
    Gelezen gelezen;
    const QFileInfo info(pad);
    // A missing file is not reported as an error: `fout` is left alone. Past this point `bestaat`
    // is true even when reading fails, so success has to be judged by `fout`.
    if (!info.exists())
        return gelezen;
    gelezen.bestaat = true;
    QFile bestand(pad);
    // A folder with this name, for instance, exists but cannot be read as a file.
    if (!info.isFile()) {
        gelezen.fout = QStringLiteral("Dit bestand kan niet gelezen worden: het is geen gewoon "
                                      "bestand.");
        return gelezen;
    }
    if (!bestand.open(QIODevice::ReadOnly)) {
        gelezen.fout = QStringLiteral("Dit bestand kan niet gelezen worden: %1.")
                               .arg(reden(bestand, pad));
        return gelezen;
    }
    // One byte more than allowed is enough to know the file is too large.
    gelezen.bytes = bestand.read(GrootsteBestand + 1);
    // read() may return part of the bytes before an error, so `bytes` can be filled while `fout`
    // is set.
    if (bestand.error() != QFile::NoError)
        gelezen.fout = QStringLiteral("Dit bestand kan niet gelezen worden: %1.")
                               .arg(reden(bestand, pad));
    return gelezen;
}

bool schrijfBestand(const QString &pad, const QByteArray &inhoud, QString *fout)
{
    // The version being replaced stays beside the file as .bak.
    return schrijfAtomair(pad, inhoud, true, fout);
}

bool schrijfNieuw(const QString &pad, const QByteArray &inhoud, QString *fout)
{
    // Keeps no .bak, also when a file at `pad` is replaced.
    return schrijfAtomair(pad, inhoud, false, fout);
}

bool kopieerBestand(const QString &van, const QString &naar, QString *fout)
{
    QFile bron(van);
    if (!bron.open(QIODevice::ReadOnly)) {
        if (fout)
            *fout = QStringLiteral("%1 kan niet gelezen worden: %2.")
                            .arg(ter(van), reden(bron, van));
        return false;
    }
    // The source is read completely before the target is touched, so a source that cannot be read
    // leaves `naar` unchanged. readAll() gives no sign of failure itself, hence the look at
    // error() afterwards.
    const QByteArray inhoud = bron.readAll();
    if (bron.error() != QFile::NoError) {
        if (fout)
            *fout = QStringLiteral("%1 kan niet gelezen worden: %2.")
                            .arg(ter(van), reden(bron, van));
        return false;
    }
    return schrijfAtomair(naar, inhoud, false, fout);
}

} // namespace Vragenmaker
