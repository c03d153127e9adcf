#include "ForTests.h"

#include "Algemeen.h"

#include <vector>

namespace Toolkit {

namespace {

std::vector<std::function<void()>> &undos()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void undoOnResetForTests(std::function<void()> undo)
{
    undos().push_back(std::move(undo));
}

void resetForTests()
{
    // By index: an undo may make a run-wide value that registers one more.
    for (std::size_t i = 0; i < undos().size(); ++i)
        undos()[i]();
    Algemeen::SpelerNaam.clear();
    Algemeen::AntwoordToegelaten = false;
    Algemeen::Configuratie = {};
}

} // namespace Toolkit
