#include "Muziek.h"

#include "AudioStream.h"
#include "MediaPlayer.h"
#include "Synth.h"

#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/ForTests.h"

namespace Muziek {

namespace {

Media::MediaPlayer *&testPlayer()
{
    static Media::MediaPlayer *player = [] {
        Toolkit::undoOnResetForTests([] { testPlayer() = nullptr; });
        return nullptr;
    }();
    return player;
}

// The chooser's tags are whole numbers; read the text as a number the way the chooser meant it:
// leading blanks, a sign and digits, and whatever follows ignored. No number reads as 0.
int alsGetal(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i).isSpace())
        ++i;
    int teken = 1;
    if (i < tekst.size() && (tekst.at(i) == QLatin1Char('-') || tekst.at(i) == QLatin1Char('+')))
        teken = tekst.at(i++) == QLatin1Char('-') ? -1 : 1;
    int getal = 0;
    for (; i < tekst.size() && tekst.at(i).isDigit() && getal < 100000; ++i)
        getal = getal * 10 + tekst.at(i).digitValue();
    return teken * getal;
}

// The SoundFont is loaded with the instruments of the eight tunes only.
void kondigDeuntjesAan()
{
    static const bool aangekondigd = [] {
        QStringList bestanden;
        for (int code = 1; code <= 8; ++code)
            bestanden << Mappen::deuntje(deuntjeBestand(code));
        Media::Synth::setTunes(bestanden);
        return true;
    }();
    Q_UNUSED(aangekondigd);
}

} // namespace

QString deuntjeBestand(int code)
{
    static const char *const bestanden[]
            = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
               "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
    if (code < 1 || code > 8)
        return {};
    return QString::fromLatin1(bestanden[code - 1]);
}

Media::MediaPlayer &speler()
{
    if (testPlayer())
        return *testPlayer();
    kondigDeuntjesAan();
    return Media::AudioStream::instance().synth();
}

void prepare()
{
    if (testPlayer())
        return;
    kondigDeuntjesAan();
    Media::AudioStream::prepare();
}

void setPlayerForTests(Media::MediaPlayer *player)
{
    testPlayer() = player;
}

void MuziekStart()
{
    const Instellingen::Configuratie &c = Algemeen::Configuratie;
    speler().setFileName(Mappen::deuntje(deuntjeBestand(c.deuntje)));
    if (c.muziek)
        speler().play();
}

void MuziekAanUit()
{
    if (speler().playState() == Media::MediaPlayer::Playing) {
        speler().stop();
        return;
    }
    if (speler().playState() == Media::MediaPlayer::Stopped)
        speler().play();
}

void MuziekKies()
{
    speler().stop();
    const int code = alsGetal(Toolkit::shared<frmMuziek>().txtMuziek);
    for (int c = 1; c <= 8; ++c) {
        if (code == c)
            speler().setFileName(Mappen::deuntje(deuntjeBestand(c)));
    }
    speler().setPlayCount(20);
    speler().play();
}

} // namespace Muziek

frmMuziek::frmMuziek()
    : Toolkit::Screen({QStringLiteral("frmMuziek"), QStringLiteral("MUZIEK"), QSize(3000, 2000)})
{
    // The chooser's O.K. with no tune clicked plays the one the settings name, if it offers it.
    if (const int deuntje = Algemeen::Configuratie.deuntje; deuntje >= 1 && deuntje <= 7)
        txtMuziek = QString::number(deuntje);
    connect(this, &Toolkit::Screen::unloaded, this, [] {
        // Nothing plays when the stream was never opened; do not open it just to ask.
        if (!Muziek::testPlayer() && !Media::AudioStream::isOpen())
            return;
        if (Muziek::speler().playState() == Media::MediaPlayer::Playing)
            Muziek::speler().stop();
    });
}

frmMuziek::~frmMuziek() = default;

void frmMuziek::Load()
{
    Muziek::MuziekStart();
    // Halted and started again; with the music set off that would be a start and a halt, and a
    // moment of the tune heard.
    if (Algemeen::Configuratie.muziek) {
        Muziek::MuziekAanUit();
        Muziek::MuziekAanUit();
    }
}
