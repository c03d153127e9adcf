/*
 * Points the process's standard error descriptor at a file and keeps a duplicate of the real one.
 * The first release, explicit or from the destructor, puts the duplicate back, reads the file and
 * replays its bytes.
 */
#include "support/StandardError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Sanitizer builds provide this; their reports must reach the real standard error even while
// a test holds it.
extern "C" void __sanitizer_set_report_fd(void *fd) __attribute__((weak));

namespace TestSupport {

StandardError::StandardError(const QString &file) : m_file(file), m_temporary(file.isEmpty())
{
    if (m_temporary)
        m_file = QDir::temp().filePath(
                QStringLiteral("tumbelo_stderr_%1.txt").arg(QCoreApplication::applicationPid()));
    // Text still buffered belongs to the real standard error; flushed after dup2, it would land in
    // the file.
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    const int fd
            = ::open(QFile::encodeName(m_file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (m_saved < 0 || fd < 0)
        qFatal("cannot hold standard error");
    dup2(fd, STDERR_FILENO);
    ::close(fd);
    if (__sanitizer_set_report_fd)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(intptr_t(m_saved)));
}

StandardError::~StandardError()
{
    release();
}

QString StandardError::release()
{
    if (m_saved >= 0) {
        // Must come before dup2, or buffered text would miss the file.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        // Marks the release as done: later calls, the destructor's included, return the kept text
        // without replaying it.
        m_saved = -1;
        if (__sanitizer_set_report_fd)
            __sanitizer_set_report_fd(reinterpret_cast<void *>(intptr_t(STDERR_FILENO)));
        QFile file(m_file);
        if (file.open(QIODevice::ReadOnly))
            m_text = file.readAll();
        if (m_temporary)
            file.remove();
        std::fwrite(m_text.constData(), 1, size_t(m_text.size()), stderr);
    }
    return QString::fromUtf8(m_text);
}

QStringList StandardError::releaseLines()
{
    // "a\n\nb\n" gives "a" and "b".
    return release().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace TestSupport
