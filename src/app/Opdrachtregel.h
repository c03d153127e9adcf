#pragma once

#include <QStringList>

#include <optional>

// The child's program's command line.
namespace Opdrachtregel {

// Reads the arguments (the program's own name first) and puts what they set into effect. Returns
// the exit code when the program is to end at once, after saying why on standard error; nothing
// when the program starts.
std::optional<int> verwerk(const QStringList &argumenten);

} // namespace Opdrachtregel
