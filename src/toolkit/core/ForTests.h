#pragma once

#include <functional>

// Tests put their own parts in the program's place through functions named ...ForTests: the
// dialogs' answers, the end of the program, the players, the random seed, the link opener.
namespace Toolkit {

// Puts back, as at the program's start, everything that lasts the whole run and that a test may
// have changed: every ...ForTests seam, the shared values of Algemeen, and what a layer keeps
// for the run (faults already told). A test's init() calls it first, so that no test passes only
// because of the tests that ran before it.
void resetForTests();

// How a layer takes part in resetForTests(): called once, where its run-wide value is made.
void undoOnResetForTests(std::function<void()> undo);

} // namespace Toolkit
