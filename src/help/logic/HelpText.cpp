/*
 * Reads the help text through the toolkit's reader, capping both line count and line length.
 */
#include "HelpText.h"

#include "toolkit/core/TextFile.h"

namespace Help {

QStringList readHelpText(const QString &path)
{
    Toolkit::TextLimits limits;
    limits.maxLines = maxRegels;
    limits.maxLineBytes = maxLineBytes;
    return Toolkit::readTextFile(path, limits).lines;
}

} // namespace Help
