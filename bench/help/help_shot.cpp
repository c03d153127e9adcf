// Shows a help window, lets its text rise for a number of ticks, and saves the window as a PNG.
// Meant for a real X server, such as one of tools/xvfb.py:
//
//   tools/xvfb.py --size 1280x1024 <build>/bench/help_shot out.png [Help.txt] [ticks]
//
// Without a Help.txt the program's own one beside the executable is used, else a sample.
#include "help/frmHelp.h"
#include "toolkit/Application.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Folders.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    Toolkit::Application app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: help_shot out.png [Help.txt] [ticks]\n");
        return 2;
    }

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    const QString target = dir.filePath(QStringLiteral("Data/Help.txt"));
    if (args.size() > 2 && !args.at(2).isEmpty()) {
        QFile::copy(args.at(2), target);
    } else {
        QFile sample(target);
        sample.open(QIODevice::WriteOnly);
        sample.write("UITLEG BIJ TUMBELO\r\n\r\nKlik op \"Starten\" om te beginnen.\r\n"
                     "Je krijgt tien vragen over fruit.\r\nKies het goede antwoord.\r\n\r\n"
                     "Een goed antwoord geeft een punt.\r\nLet op de tijd: tien seconden!\r\n"
                     "Met het luidsprekertje zet je de muziek aan of uit.\r\n\r\n"
                     "Een heel lange regel die veel breder is dan het venster zelf, zodat hij "
                     "links en rechts wordt afgesneden.\r\n\r\nVeel plezier, en tot ziens!\r\n"
                     "Caf\xe9 \x80 \x93"
                     "aanhalingstekens\x94\r\n");
    }
    Toolkit::setApplicationFolder(dir.path());

    frmHelp *help = frmHelp::openNew();
    if (!help)
        return 1;
    help->tmrVeld()->setEnabled(false);
    const int ticks = args.size() > 3 ? args.at(3).toInt() : 150;
    for (int t = 0; t < ticks; ++t)
        help->tmrVeld()->fire();
    for (int n = 0; n < 20; ++n) { // let the window map and paint
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return help->grab().save(args.at(1)) ? 0 : 1;
}
