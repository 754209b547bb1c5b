// SPDX-License-Identifier: MIT
#include "cli/command_output.h"
#include "export/file_failure.h"

#include <QFileDevice>

namespace quadrivo {

namespace {
// Small writes are gathered until this many bytes are waiting, then passed on in one piece.
constexpr size_t kFlushBytes = 64 * 1024;
}

// "-" becomes an empty path, so the rest of the class, and callers of path(), test only for
// emptiness.
CommandOutput::CommandOutput(const QString &path, QTextStream &out)
    : m_path(path == "-" ? QString() : path), m_out(out)
{
}

bool CommandOutput::open(QString &reason)
{
    if (m_path.isEmpty()) {
        // Later bytes go straight to the device, past the text stream. Text still waiting in the
        // stream must leave first or it would come out after them.
        m_out.flush();
        m_device = m_out.device();
        return true;
    }
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        reason = FileFailureText(*m_file, FileAccess::Write);
        m_file.reset();
        // Makes every later write() and commit() fail instead of falling back to m_out.
        m_failed = true;
        return false;
    }
    m_device = m_file.get();
    return true;
}

bool CommandOutput::flushBuffer()
{
    if (m_failed)
        return false;
    if (m_buffer.empty())
        return true;
    if (m_device) {
        // A short write counts as a failure, and m_failed is never reset.
        if (m_device->write(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size()))
            m_failed = true;
    } else {
        // Kept as bytes until commit, because a flush may cut a UTF-8 character in two.
        m_text.append(m_buffer.data(), qsizetype(m_buffer.size()));
    }
    m_buffer.clear();
    return !m_failed;
}

bool CommandOutput::write(std::string_view bytes)
{
    if (m_failed)
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < kFlushBytes || flushBuffer();
}

bool CommandOutput::commit(QString &reason)
{
    const bool flushed = flushBuffer();
    if (m_file) {
        if (!flushed) {
            reason = FileFailureText(*m_file, FileAccess::Write);
            // After cancelWriting, commit() discards the temporary file and leaves an existing
            // target as it was. The reason is read first.
            m_file->cancelWriting();
            m_file->commit();
            return false;
        }
        if (!m_file->commit()) {
            reason = FileFailureText(*m_file, FileAccess::Write);
            return false;
        }
        return true;
    }
    if (!m_device) {
        m_out << QString::fromUtf8(m_text);
        m_text.clear();
    }
    m_out.flush();
    // Standard output is a buffered file of the text stream's; what went around the stream
    // must leave that buffer too.
    if (auto *file = qobject_cast<QFileDevice *>(m_device); file && !file->flush())
        m_failed = true;
    if (m_failed) {
        const auto *file = qobject_cast<const QFileDevice *>(m_device);
        reason = file ? FileFailureText(*file, FileAccess::Write) : QString();
        return false;
    }
    return true;
}

void CommandOutput::cancel()
{
    m_buffer.clear();
    m_text.clear();
    if (m_file) {
        m_file->cancelWriting();
        m_file->commit();
        m_file.reset();
    }
}

} // namespace quadrivo
