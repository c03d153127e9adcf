#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// A class's results made up with known answers, for the view's tests and its benchmark.
//
// Twenty-five children play one series of `perDag` questions a day, on `dagen` school days from
// Monday 2 March 2026. Question q (counted over all days) asks fruit q % `soorten` of `fruit`, in
// exercise 1 when q is even and 2 when odd, answered with the mouse. Everyone answers right,
// except:
//   - Noor (typed "noor " from the fourth day on) always takes limoen for citroen;
//   - Sem takes kiwi for appel on the first two days;
//   - Daan lets the time run out on every banaan.
// A gap is marked on the fourth day. Each fruit has a picture of its own colour in Beeld/.
namespace Klas {

const QStringList &fruit();
const QStringList &kinderen();
QDate eersteDag();

// Writes the results file and the pictures into `map`; false when it could not.
bool maak(const QString &map, int dagen = 5, int perDag = 10, int soorten = 8);

} // namespace Klas
