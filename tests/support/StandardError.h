#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Standard error written to a file while it lives, then handed on to the real one. A sanitizer's
// report goes to the real standard error all along, so that a fault is never swallowed with the
// text the test reads.
class StandardError
{
public:
    // Held in `file`, which is kept; in a temporary file of its own when none is given.
    explicit StandardError(const QString &file = {});
    ~StandardError();
    StandardError(const StandardError &) = delete;
    StandardError &operator=(const StandardError &) = delete;

    // What was written, now also on the real standard error.
    QString release();
    // The same, line by line, empty lines left out.
    QStringList releaseLines();

private:
    QString m_file;
    bool m_temporary = false;
    int m_saved = -1;
    QByteArray m_text;
};

} // namespace TestSupport
