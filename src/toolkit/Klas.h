#pragma once

class QWidget;

namespace Toolkit {

class Picture;
class Screen;

// The classroom: one computer that the class shares, child after child. A child cannot leave
// the program: its screens fill the display without a frame, the window manager's close does
// nothing, and only the teacher ends it, by Ctrl+Alt+Q or by holding a door down for a while.
namespace Klas {

// Whether the program runs in the classroom, as set for the run.
bool aan();

// How long the door is held down before the teacher is asked, and the step its ring fills by.
constexpr int HoldMs = 5000;
constexpr int HoldStepMs = 100;

// "Tumbelo afsluiten?" over `over`; Ja ends the program. Asked once at a time.
void askToEnd(QWidget *over);

// Ctrl+Alt+Q anywhere in the program asks the teacher. Once per run; nothing outside the
// classroom.
void watchTeacherChord();

// In the classroom, `door` held down for HoldMs asks the teacher, while a small ring on it fills
// on `screen`'s timer "tmrDeurVast"; a held door then does not act when let go. A shorter press
// acts as ever.
void holdToEnd(Screen &screen, Picture *door);

} // namespace Klas

} // namespace Toolkit
