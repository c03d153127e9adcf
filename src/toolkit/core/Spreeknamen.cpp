/*
 * Finds the spoken Dutch text for a control in a fixed table keyed by object name or button
 * caption. The music switch has its own function because its text depends on whether music plays.
 */
#include "Spreeknamen.h"

#include <array>
#include <utility>

namespace Spreeknamen {

namespace {

// The row count is part of the type: an extra row without raising it does not compile, and too
// high a count leaves null pairs at the end.
constexpr std::array<std::pair<const char *, const char *>, 23> namen {{
        // The menu.
        {"cmdOefening1", "oefening een: welk fruit is dit"},
        {"cmdOefening2", "oefening twee: welke afbeelding hoort bij"},
        // The tool strip.
        {"imgInfo", "informatie"},
        {"imgMuziek2", "muziek kiezen"},
        {"imgSluiten", "stoppen"},
        {"imgHelp", "help"},
        {"imgInstellen", "instellingen"},
        {"cmdMuziekKeuze", "oké"},
        // An exercise.
        {"cmdStarten", "starten"},
        {"cmdVolgende", "volgende"},
        // The settings panel.
        {"chkVoorlezen", "voorlezen"},
        {"chkGeluid", "geluiden"},
        {"chkTijd", "oplossen binnen de tijd"},
        {"cmdInstellen", "sluiten"},
        // The help window and the info screen.
        {"cmdEinde", "sluiten"},
        {"cmdSluit", "terug"},
        {"lblMail", "e-mail"},
        {"lblURL", "website"},
        // The dialogs, by their buttons' captions.
        {"Ja", "ja"},
        {"Nee", "nee"},
        {"OK", "oké"},
        {"Annuleren", "annuleren"},
        {"naam", "typ je naam"},
}};

} // namespace

QString van(QStringView control)
{
    for (const auto &[naam, gezegd] : namen) {
        // The match is exact, case included. Keys are compared as Latin-1, so they stay ASCII,
        // while the spoken text is decoded as UTF-8 for the "é" in "oké".
        if (control == QLatin1StringView(naam))
            return QString::fromUtf8(gezegd);
    }
    return {};
}

QString muziek(bool speelt)
{
    return speelt ? QStringLiteral("muziek uit") : QStringLiteral("muziek aan");
}

} // namespace Spreeknamen
