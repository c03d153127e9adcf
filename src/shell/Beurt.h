#pragma once

class frmMenu;

// A child's turn: from the name asked over the menu to the goodbye. Outside the classroom the
// program has one turn; in the classroom the next child's begins when the goodbye has been said.
namespace Beurt {

// Asks the child's name over `menu`, which shows; then opens the exercise the run starts with,
// if any. The first turn also notes the settings every later child begins with.
void vraagNaam(frmMenu &menu);

// The goodbye has been said: the program ends, or in the classroom the next child's turn begins,
// with nothing left of the last one: no name, no help open, voorlezen and the music as they were
// at the start.
void klaar();

} // namespace Beurt
