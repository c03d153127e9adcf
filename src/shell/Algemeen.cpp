/*
 * Holds the one definition behind the header's extern declaration, empty until vraagNaam fills it.
 */
#include "Algemeen.h"

namespace Algemeen {
QString SpelerNaam;
}
