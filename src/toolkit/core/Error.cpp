#include "Error.h"

#include "Text.h"

#include <cstdio>

namespace Toolkit {

// Every message about a file passes here: what it quotes from the file or its path is made
// printable once, for the message box and the terminal alike.
Error::Error(QString file, QString problem, int line)
    : std::runtime_error(
            (printable(file) + QStringLiteral(": ") + printable(problem)).toStdString()),
      m_file(printable(file)),
      m_problem(printable(problem)),
      m_line(line)
{ }

QString Error::message() const
{
    QString text = QStringLiteral("Er is een probleem met het bestand\n%1").arg(m_file);
    if (m_line > 0)
        text += QStringLiteral("\nop regel %1").arg(m_line);
    text += QStringLiteral(":\n\n%1").arg(m_problem);
    return text;
}

QString Error::logLine() const
{
    QString text = QStringLiteral("tumbelo: %1").arg(m_file);
    if (m_line > 0)
        text += QStringLiteral(", regel %1").arg(m_line);
    return text + QStringLiteral(": ") + m_problem;
}

void logError(const Error &error)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(error.logLine()));
    std::fflush(stderr);
}

} // namespace Toolkit
