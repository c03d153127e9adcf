#pragma once

#include <QString>
#include <QStringView>

// What a pre-reader hears of a control that it cannot read, when the keyboard focus comes there
// or the pointer rests on it: every spoken name of the program in one table, plain text as the
// synthesiser reads it.
namespace Spreeknamen {

// The name of the control with `objectName`, or of a dialog's button by its caption; empty for
// one that says nothing (an answer speaks its own name).
QString van(QStringView control);

// The music switch says what pressing it does.
QString muziek(bool speelt);

} // namespace Spreeknamen
