#pragma once

namespace Toolkit {

// What a file is to the picture reader: a picture it reads, a file it cannot read as one (not a
// picture, or damaged anywhere in it), or a file that cannot be opened at all. Told by the
// toolkit's probe; judged here, below the layers that need no window, so that the question check
// takes the probe's answer as it is.
enum class PictureCheck { Picture, NotAPicture, Unreadable };

} // namespace Toolkit
