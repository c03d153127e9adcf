#pragma once

#include <QtGlobal>

// The one random generator of the whole run.
namespace Toolkit {

// Uniform in [0, 1).
double rnd();

// Int(rnd() * count + first): a whole number from first to first + count - 1, equal chances.
int rndInt(int count, int first);

// Reseeds from the clock; after seedForTests() it reseeds from a fixed sequence instead, so a
// series that reseeds at its start is still repeatable in a test.
void randomize();
void seedForTests(quint64 seed);

} // namespace Toolkit
