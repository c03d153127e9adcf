#pragma once

#include <QStringList>
#include <QTextStream>

#include <optional>

// The program's command line: `--vragen MAP` for the game and the check alike, the run's settings
// (`--schakelaar`, `--klas`, `--oefening` ...) over those of the configuration files, and
// `--controleer`, `--instellingen`, `--help` and `--version`, which end the program without
// opening a window.
namespace Opdrachtregel {

// Whether the arguments (the program's own name first) can be answered without a window: the
// check, the settings, the help, the version, or a mistake that is surely not the windowing
// toolkit's (a stray word, a missing or unwanted value). Read before any application object exists,
// by the same parser as verwerk, so that no display is needed for them; options it does not know
// ("-platform", "-reverse") are left for the windowing toolkit to take first.
bool zonderVenster(const QStringList &argumenten);

// Reads the configuration files and the arguments and does what they ask: sets the run's
// settings (Algemeen::Configuratie) and the question set, writes the settings, the help or the
// version to `uit`, or checks the question files (needs an application object, no window).
// Returns the exit code when the program is to end, after saying on `fouten` what was wrong;
// nothing when the game starts.
std::optional<int> verwerk(const QStringList &argumenten, QTextStream &uit, QTextStream &fouten);

} // namespace Opdrachtregel
