#include "Beurt.h"

#include "frmMenu.h"
#include "help/frmHelp.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Klas.h"
#include "toolkit/core/Algemeen.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

namespace Beurt {

namespace {

// The tune the music chooser starts with, as the first child found it: the next child gets it
// back whatever the last one chose.
std::optional<QString> &beginDeuntje()
{
    static std::optional<QString> deuntje;
    return deuntje;
}

void noteerBegin()
{
    if (!beginDeuntje())
        beginDeuntje() = Toolkit::shared<frmMuziek>().txtMuziek;
}

// What a child may switch for itself, back as the settings have it.
void zetBeginTerug()
{
    const Instellingen::Configuratie &ingesteld = Algemeen::Configuratie;
    Media::Voorlezen &voorlezen = Media::Voorlezen::instance();
    if (voorlezen.beschikbaar() && voorlezen.aan() != ingesteld.voorlezen)
        voorlezen.zetAan(ingesteld.voorlezen);
    // Another tune, or the music switched: the configured tune again, from its beginning.
    frmMuziek &muziek = Toolkit::shared<frmMuziek>();
    const bool speelt = Muziek::speler().playState() != Media::MediaPlayer::Stopped;
    if ((beginDeuntje() && muziek.txtMuziek != *beginDeuntje()) || speelt != ingesteld.muziek) {
        if (beginDeuntje())
            muziek.txtMuziek = *beginDeuntje();
        if (ingesteld.muziek)
            Muziek::MuziekStart();
        else
            Muziek::speler().stop();
    }
}

void volgendKind()
{
    Algemeen::SpelerNaam.clear();
    frmHelp::closeAll();
    zetBeginTerug();
    // The last child's menu went with the goodbye; a new one, as the first child had.
    if (frmMenu *oud = Toolkit::sharedIfMade<frmMenu>(); oud && oud->isUnloaded())
        Toolkit::sharedSlot<frmMenu>() = nullptr;
    frmMenu &menu = Toolkit::shared<frmMenu>();
    menu.Show();
    vraagNaam(menu);
}

} // namespace

void vraagNaam(frmMenu &menu)
{
    noteerBegin();
    Toolkit::Klas::watchTeacherChord();
    const QString answer = Toolkit::inputBox(
            &menu,
            QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\nGebruik in dit "
                           "scherm even de knop 'HELP'\r\nvoor iets meer uitleg bij dit "
                           "programma."),
            QStringLiteral("JE NAAM IS ..."));
    Algemeen::SpelerNaam = answer.isEmpty() ? QStringLiteral("vriendje") : answer;
    if (Algemeen::Configuratie.oefening != 0 && menu.isVisible() && !menu.isUnloaded())
        menu.openOefening(Algemeen::Configuratie.oefening);
}

void klaar()
{
    if (!Toolkit::Klas::aan()) {
        Toolkit::endProgram();
        return;
    }
    // From the event loop, once the goodbye that called has gone.
    QTimer::singleShot(0, QCoreApplication::instance(), &volgendKind);
}

} // namespace Beurt
