#pragma once

#include <QString>

// What all screens share.
namespace Algemeen {

// The child's name exactly as typed at the start ("vriendje" when nothing was typed).
extern QString SpelerNaam;

} // namespace Algemeen
