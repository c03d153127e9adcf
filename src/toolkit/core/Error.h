#pragma once

#include <QString>

#include <stdexcept>

namespace Toolkit {

// A fault in a file the program reads, told in plain Dutch: which file, which line, what is wrong.
class Error : public std::runtime_error
{
public:
    Error(QString file, QString problem, int line = 0);

    const QString &file() const { return m_file; }
    // What is wrong, without the file and the line.
    const QString &problem() const { return m_problem; }
    int line() const { return m_line; }

    // The text for a parent: several lines, no markup.
    QString message() const;
    // The same on one line, for standard error.
    QString logLine() const;

private:
    QString m_file;
    QString m_problem;
    int m_line;
};

// Writes the error's line to standard error. The windowing layer also shows it (reportError).
void logError(const Error &error);

} // namespace Toolkit
