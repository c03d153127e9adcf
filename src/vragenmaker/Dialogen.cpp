#include "Dialogen.h"

#include "Import.h"

#include "toolkit/core/ForTests.h"

#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace Vragenmaker {

namespace {

struct Invallers
{
    std::function<QStringList()> afbeeldingen;
    std::function<QString()> geluid;
    std::function<QString()> map;
    std::function<QString(const QString &)> opslag;
    std::function<bool(const Opdracht &)> starter;
};

Invallers &invallers()
{
    static Invallers i = [] {
        Toolkit::undoOnResetForTests([] { invallers() = {}; });
        return Invallers();
    }();
    return i;
}

} // namespace

int vraag(QWidget *ouder, QMessageBox::Icon soort, const QString &titel, const QString &tekst,
          const QStringList &knoppen)
{
    QMessageBox doos(soort, titel, tekst, QMessageBox::NoButton, ouder);
    // Otherwise Qt guesses the format, and a file name or text that looks like HTML would be shown
    // as markup.
    doos.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> lijst;
    for (qsizetype i = 0; i < knoppen.size(); ++i) {
        // The last of several buttons gets the reject role; a single button, as in meld, keeps the
        // accept role. With "Ja" and "Nee", Enter gives 0 and Escape gives 1.
        const bool laatste = i == knoppen.size() - 1 && knoppen.size() > 1;
        lijst << doos.addButton(knoppen.at(i),
                                laatste ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (!lijst.isEmpty()) {
        doos.setDefaultButton(qobject_cast<QPushButton *>(lijst.constFirst()));
        doos.setEscapeButton(lijst.constLast());
    }
    doos.exec();
    // Looked up in the order of `knoppen`, since the platform may lay the buttons out differently
    // by role. No known button counts as the last one.
    const qsizetype gekozen = lijst.indexOf(doos.clickedButton());
    return gekozen < 0 ? int(knoppen.size()) - 1 : int(gekozen);
}

void meld(QWidget *ouder, QMessageBox::Icon soort, const QString &titel, const QString &tekst)
{
    vraag(ouder, soort, titel, tekst, {QStringLiteral("OK")});
}

QStringList kiesAfbeeldingen(QWidget *ouder, bool meer)
{
    if (invallers().afbeeldingen)
        return invallers().afbeeldingen();
    const QString begin = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString titel = QStringLiteral("Afbeelding kiezen");
    if (meer)
        return QFileDialog::getOpenFileNames(ouder, titel, begin, afbeeldingsFilter());
    const QString een = QFileDialog::getOpenFileName(ouder, titel, begin, afbeeldingsFilter());
    // A cancelled chooser gives an empty text, which must become an empty list and not a list with
    // one empty path.
    return een.isEmpty() ? QStringList() : QStringList {een};
}

QString kiesGeluid(QWidget *ouder)
{
    if (invallers().geluid)
        return invallers().geluid();
    return QFileDialog::getOpenFileName(
            ouder, QStringLiteral("Geluid kiezen"),
            QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
            QStringLiteral("Geluiden (*.wav *.flac *.ogg *.oga *.mp3 *.WAV *.FLAC *.OGG *.MP3);;"
                           "Alle bestanden (*)"));
}

QString kiesMap(QWidget *ouder, const QString &titel, const QString &begin)
{
    if (invallers().map)
        return invallers().map();
    return QFileDialog::getExistingDirectory(ouder, titel, begin);
}

QString kiesOpslag(QWidget *ouder, const QString &titel, const QString &voorstel,
                   const QString &filter)
{
    if (invallers().opslag)
        return invallers().opslag(voorstel);
    return QFileDialog::getSaveFileName(ouder, titel, voorstel, filter);
}

bool start(const Opdracht &opdracht)
{
    if (invallers().starter)
        return invallers().starter(opdracht);
    return QProcess::startDetached(opdracht.programma, opdracht.argumenten);
}

// The function stays in force for later calls; an empty one brings the real dialog back. The same
// goes for the setters below.
void setPictureChooserForTests(std::function<QStringList()> kiezer)
{
    invallers().afbeeldingen = std::move(kiezer);
}

void setSoundChooserForTests(std::function<QString()> kiezer)
{
    invallers().geluid = std::move(kiezer);
}

void setFolderChooserForTests(std::function<QString()> kiezer)
{
    invallers().map = std::move(kiezer);
}

void setSaveChooserForTests(std::function<QString(const QString &voorstel)> kiezer)
{
    invallers().opslag = std::move(kiezer);
}

void setLauncherForTests(std::function<bool(const Opdracht &)> starter)
{
    invallers().starter = std::move(starter);
}

} // namespace Vragenmaker
