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

// What a child may switch for itself and the next child gets back as it was at the start.
struct Begin
{
    bool voorlezen = true;
    bool muziek = true;
    QString deuntje;
};

std::optional<Begin> &begin()
{
    static std::optional<Begin> b;
    return b;
}

void noteerBegin()
{
    if (begin())
        return;
    begin() = Begin {Media::Voorlezen::instance().aan(),
                     Muziek::speler().playState() != Media::MediaPlayer::Stopped,
                     Toolkit::shared<frmMuziek>().txtMuziek};
}

void zetBeginTerug()
{
    if (!begin())
        return;
    Media::Voorlezen &voorlezen = Media::Voorlezen::instance();
    if (voorlezen.beschikbaar() && voorlezen.aan() != begin()->voorlezen)
        voorlezen.zetAan(begin()->voorlezen);
    // Another tune, or the music switched off: the start tune again, from its beginning.
    frmMuziek &muziek = Toolkit::shared<frmMuziek>();
    const bool speelt = Muziek::speler().playState() != Media::MediaPlayer::Stopped;
    if (muziek.txtMuziek != begin()->deuntje || speelt != begin()->muziek) {
        muziek.txtMuziek = begin()->deuntje;
        if (begin()->muziek)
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
