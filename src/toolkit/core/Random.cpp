/*
 * Draws every number from one static engine, which rnd() turns into a fraction and rndInt() into a
 * whole number. A stored test seed decides whether randomize() takes fresh entropy or the next
 * step of a fixed sequence.
 */
#include "Random.h"

#include "ForTests.h"

#include <chrono>
#include <optional>
#include <random>

namespace Toolkit {

namespace {

struct Generator
{
    std::mt19937_64 engine {std::random_device {}()};
    std::optional<quint64> testSeed;
};

Generator &generator()
{
    static Generator g = [] {
        // Registered once, when the static is first built; the reset restores random seeding.
        undoOnResetForTests([] {
            generator().testSeed.reset();
            generator().engine.seed(std::random_device {}());
        });
        return Generator {};
    }();
    return g;
}

} // namespace

double rnd()
{
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.
    return double(generator().engine() >> 11) * 0x1.0p-53;
}

int rndInt(int count, int first)
{
    return int(rnd() * count + first);
}

void randomize()
{
    auto &g = generator();
    if (g.testSeed) {
        // Raised before use: after seedForTests(5), successive calls seed with 6, then 7.
        g.engine.seed(++*g.testSeed);
        return;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    g.engine.seed(quint64(now) ^ std::random_device {}());
}

void seedForTests(quint64 seed)
{
    auto &g = generator();
    g.testSeed = seed;
    g.engine.seed(seed);
}

} // namespace Toolkit
