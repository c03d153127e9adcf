#include "Opslag.h"

#include "Bestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Vragenmaker {

namespace {

qint64 &schrijfgrens()
{
    static qint64 grens = -1;
    return grens;
}

} // namespace

void setWriteLimitForTests(qint64 bytes)
{
    schrijfgrens() = bytes;
}

Gelezen leesBestand(const QString &pad)
{
    Gelezen gelezen;
    const QFileInfo info(pad);
    if (!info.exists())
        return gelezen;
    gelezen.bestaat = true;
    QFile bestand(pad);
    if (!info.isFile() || !bestand.open(QIODevice::ReadOnly)) {
        gelezen.fout = QStringLiteral("Dit bestand kan niet gelezen worden.");
        return gelezen;
    }
    // One byte more than allowed is enough to know the file is too large.
    gelezen.bytes = bestand.read(GrootsteBestand + 1);
    if (bestand.error() != QFile::NoError)
        gelezen.fout = QStringLiteral("Dit bestand kan niet gelezen worden (%1).")
                               .arg(bestand.errorString());
    return gelezen;
}

bool schrijfBestand(const QString &pad, const QByteArray &inhoud, QString *fout)
{
    const QFileInfo info(pad);
    const auto mislukt = [&](const QString &waarom) {
        if (fout)
            *fout = waarom;
        return false;
    };
    if (!QDir().mkpath(info.absolutePath()))
        return mislukt(QStringLiteral("de map %1 kan niet gemaakt worden.")
                               .arg(QDir::toNativeSeparators(info.absolutePath())));

    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return mislukt(QStringLiteral("het bestand kan niet geschreven worden (%1).")
                               .arg(bestand.errorString()));
    const qint64 grens = schrijfgrens();
    const QByteArray stuk = grens >= 0 && grens < inhoud.size() ? inhoud.first(grens) : inhoud;
    if (bestand.write(stuk) != stuk.size() || stuk.size() != inhoud.size()) {
        bestand.cancelWriting();
        return mislukt(QStringLiteral("het schrijven is halverwege mislukt (%1).")
                               .arg(stuk.size() != inhoud.size()
                                            ? QStringLiteral("de schijf is vol")
                                            : bestand.errorString()));
    }

    if (info.exists()) {
        const QString bak = pad + QStringLiteral(".bak");
        QFile::remove(bak);
        if (!QFile::copy(pad, bak)) {
            bestand.cancelWriting();
            return mislukt(QStringLiteral("de vorige versie kan niet bewaard worden als %1.")
                                   .arg(QFileInfo(bak).fileName()));
        }
    }
    if (!bestand.commit())
        return mislukt(QStringLiteral("het bestand kan niet geschreven worden (%1).")
                               .arg(bestand.errorString()));
    return true;
}

} // namespace Vragenmaker
