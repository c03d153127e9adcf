#include "ToolStrip.h"

#include "MarkStyle.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/Voorlezen.h"
#include "toolkit/Controls.h"
#include "toolkit/Klas.h"
#include "toolkit/PointerRest.h"
#include "toolkit/Screen.h"
#include "toolkit/Timer.h"
#include "toolkit/core/Algemeen.h"
#include "toolkit/core/Spreeknamen.h"

#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Toolkit;

namespace {

struct Tune
{
    const char *caption;
    const char *code;
    int menuTop;
    int exerciseTop;
    int width;
};

// On the menu "Iers deuntje 3" stands above "regendansje"; on the exercise screens below it.
constexpr std::array<Tune, 7> tunes {{
        {"even dansen ?", "5", 360, 360, 1935},
        {"Iers deuntje 1", "1", 720, 720, 1815},
        {"kleine symfonie", "2", 1080, 1080, 1935},
        {"Iers deuntje 2", "7", 1440, 1440, 1815},
        {"piano-muziek", "4", 1800, 1800, 1815},
        {"Iers deuntje 3", "3", 2160, 2520, 1815},
        {"regendansje", "6", 2520, 2160, 1815},
}};

Style icon(const QString &picture, const QString &tip)
{
    return Style().withPicture(QStringLiteral(":/beeld/") + picture).tip(tip).hand();
}

} // namespace

ToolStrip::ToolStrip(Screen &screen, Kind kind) : QObject(&screen)
{
    const bool menu = kind == Kind::Menu;
    shp1 = screen.place<Shape>(QStringLiteral("shp1"),
                               menu ? QRect(240, 7440, 3015, 855) : QRect(120, 7440, 3735, 855),
                               Style().face(255, 255, 192).bordered());

    const auto at = [](int left) {
        return QRect(left, 7560, 630, 630);
    };
    if (menu) {
        imgInfo = screen.place<Picture>(
                QStringLiteral("imgInfo"), at(360),
                icon(QStringLiteral("info.png"), QStringLiteral("Over ORVELT")));
        connect(imgInfo, &Picture::clicked, this, &ToolStrip::infoClicked);
    }
    imgMuziek = screen.place<Picture>(
            QStringLiteral("imgMuziek"), at(menu ? 1080 : 240),
            icon(QStringLiteral("muziek.png"), QStringLiteral("MUZIEK : aan / uit")));
    imgMuziek2 = screen.place<Picture>(QStringLiteral("imgMuziek2"), at(menu ? 1800 : 960),
                                       icon(QStringLiteral("muziek2.png"),
                                            QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze")));
    if (!menu) {
        imgHelp = screen.place<Picture>(
                QStringLiteral("imgHelp"), at(1680),
                icon(QStringLiteral("help.png"), QStringLiteral("HELP : Uitleg")));
        imgInstellen = screen.place<Picture>(
                QStringLiteral("imgInstellen"), at(2400),
                icon(QStringLiteral("instellen.png"), QStringLiteral("INSTELLINGEN")));
        connect(imgHelp, &Picture::clicked, this, &ToolStrip::helpClicked);
        connect(imgInstellen, &Picture::clicked, this, &ToolStrip::settingsClicked);
    }
    imgSluiten = screen.place<Picture>(
            QStringLiteral("imgSluiten"), at(menu ? 2520 : 3120),
            icon(menu ? QStringLiteral("sluiten_rood.png") : QStringLiteral("sluiten_groen.png"),
                 QStringLiteral("AFSLUITEN")));
    connect(imgMuziek, &Picture::clicked, this, &ToolStrip::imgMuziek_Click);
    connect(imgMuziek2, &Picture::clicked, this, &ToolStrip::imgMuziek2_Click);
    // The school set the music or its tune: neither icon changes it, and both say why. Choosing a
    // tune starts the music, so either lock holds both. Disabled, no click, key or switch reaches
    // them.
    if (Algemeen::Configuratie.isVast(QStringLiteral("muziek"))
        || Algemeen::Configuratie.isVast(QStringLiteral("deuntje"))) {
        for (Picture *muziek : {imgMuziek, imgMuziek2}) {
            muziek->setEnabled(false);
            muziek->setToolTip(QStringLiteral("ingesteld door de school"));
            muziek->unsetCursor();
            auto *grijs = new QGraphicsColorizeEffect(muziek);
            grijs->setColor(QColor(128, 128, 128));
            muziek->setGraphicsEffect(grijs);
        }
    }
    connect(imgSluiten, &Picture::clicked, this, &ToolStrip::closeClicked);
    // The teacher's way out in the classroom, where the door only leads to the next child.
    Klas::holdToEnd(screen, imgSluiten);

    fraMuziek = screen.place<QGroupBox>(QStringLiteral("fraMuziek"),
                                        {menu ? 240 : 120, 3840, 2295, 3495},
                                        Style().setText(QStringLiteral(" Kies de muziek :"))
                                                .setFont(arial(12, true))
                                                .colour(0, 0, 128)
                                                .face(255, 255, 192)
                                                .hidden());
    for (int i = 0; i < int(tunes.size()); ++i) {
        const Tune &tune = tunes[i];
        optMuziek[i] = screen.place<QRadioButton>(
                QStringLiteral("optMuziek_%1").arg(i),
                {120, menu ? tune.menuTop : tune.exerciseTop, tune.width, 345},
                Style().setText(QString::fromUtf8(tune.caption))
                        .setFont({QStringLiteral("MS Sans Serif"), 12})
                        .face(255, 255, 192)
                        .withTag(QString::fromLatin1(tune.code)),
                fraMuziek);
        connect(optMuziek[i], &QRadioButton::clicked, this, [this, i] { optMuziek_Click(i); });
        MarkStyle::apply(optMuziek[i], this);
    }
    fraMuziek->installEventFilter(this);
    fitCaption();
    cmdMuziekKeuze = screen.place<QPushButton>(
            QStringLiteral("cmdMuziekKeuze"), {720, 3000, 855, 375},
            Style().setText(QStringLiteral("O.K.")).setFont({QStringLiteral("MS Sans Serif"), 12}),
            fraMuziek);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &ToolStrip::cmdMuziekKeuze_Click);

    // A pre-reader who rests the pointer on an icon hears what it does, as on an answer; a
    // pointer that passes over says nothing.
    auto *rest = new PointerRest(screen.addTimer(QStringLiteral("tmrIcoon"), 400, false), this);
    const std::vector<Picture *> all = icons();
    for (size_t i = 0; i < all.size(); ++i)
        rest->watch(all[i], int(i));
    const std::vector<Chooser::Choice> said = choices();
    connect(rest, &PointerRest::rested, this,
            [said](int i) { Media::Voorlezen::instance().zeg(said[size_t(i)].name()); });
}

std::vector<Picture *> ToolStrip::icons() const
{
    std::vector<Picture *> all;
    for (Picture *icon : {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgSluiten}) {
        if (icon)
            all.push_back(icon);
    }
    return all;
}

std::vector<Chooser::Choice> ToolStrip::choices() const
{
    std::vector<Chooser::Choice> all;
    for (Picture *icon : icons()) {
        all.push_back(Chooser::control(icon));
        // A switch reaches the menu's door: the way to the goodbye.
        all.back().scanned = icon == imgSluiten && imgInfo;
        if (icon == imgMuziek) {
            all.back().name = [] {
                return Spreeknamen::muziek(Muziek::speler().playState()
                                           == Media::MediaPlayer::Playing);
            };
        }
    }
    return all;
}

std::vector<Chooser::Choice> ToolStrip::tuneChoices() const
{
    std::vector<Chooser::Choice> all;
    for (QRadioButton *tune : optMuziek)
        all.push_back({tune, [tune] {
                           return tune->text();
                       }});
    all.push_back(Chooser::control(cmdMuziekKeuze));
    return all;
}

void ToolStrip::declareTo(Chooser &chooser, std::vector<Chooser::Choice> before)
{
    for (Chooser::Choice &icon : choices())
        before.push_back(std::move(icon));
    chooser.setChoices(std::move(before));
    // Escape leaves the chooser as O.K. does: the tune clicked last plays.
    chooser.addLayer(fraMuziek, tuneChoices(), [this] { cmdMuziekKeuze->click(); });
}

bool ToolStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fraMuziek && event->type() == QEvent::FontChange)
        fitCaption();
    return QObject::eventFilter(watched, event);
}

void ToolStrip::fitCaption()
{
    // The frame's designed face behind the whole caption, and its line through the caption's
    // middle, in pixels of the font the frame has now at the screen's scale. Laid out in units of
    // the application's small font, the caption rose out of the frame onto the picture behind it,
    // where the tops of its letters were lost.
    const QString sheet
            = QStringLiteral("QGroupBox { background-color: %1; background-clip: margin;"
                             " border: 1px solid gray; margin-top: %3px; }"
                             "QGroupBox::title { color: %2; subcontrol-origin: margin;"
                             " left: 6px; }")
                      .arg(fraMuziek->palette().color(QPalette::Window).name(),
                           fraMuziek->palette().color(QPalette::WindowText).name())
                      .arg(fraMuziek->fontMetrics().height() / 2);
    // Setting a sheet polishes the frame again, which may tell of a font change once more.
    if (fraMuziek->styleSheet() != sheet)
        fraMuziek->setStyleSheet(sheet);
}

void ToolStrip::imgMuziek_Click()
{
    Muziek::MuziekAanUit();
}

void ToolStrip::imgMuziek2_Click()
{
    imgMuziek2->setEnabled(false);
    fraMuziek->show();
    fraMuziek->raise();
}

void ToolStrip::optMuziek_Click(int index)
{
    optMuziek[index]->setChecked(true);
    // The code is kept on the music host, so a choice made here holds on every screen.
    Toolkit::shared<frmMuziek>().txtMuziek = optMuziek[index]->property("Tag").toString();
}

void ToolStrip::cmdMuziekKeuze_Click()
{
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    Muziek::MuziekKies();
}
