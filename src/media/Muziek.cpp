#include "Muziek.h"

// Placeholder until the audio stream lands: the procedures exist and do nothing.
namespace Muziek {
void MuziekStart() {}
void MuziekAanUit() {}
void MuziekKies() {}
} // namespace Muziek

frmMuziek::frmMuziek()
    : Toolkit::Screen({QStringLiteral("frmMuziek"), QStringLiteral("MUZIEK"), QSize(3000, 2000)})
{
}

frmMuziek::~frmMuziek() = default;

void frmMuziek::Load()
{
    Muziek::MuziekStart();
    Muziek::MuziekAanUit();
    Muziek::MuziekAanUit();
}
