// SPDX-License-Identifier: MIT
#pragma once

#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <memory>
#include <string_view>

namespace quadrivo {

// Where a console command's result goes: a file, written whole or not at all (a temporary file
// beside it, renamed over it at commit), or, for an empty name or "-", standard output.
class CommandOutput {
public:
    CommandOutput(const QString &path, QTextStream &out);

    // false, and why in reason, when the file cannot be made.
    bool open(QString &reason);
    // Buffered; false once a write has failed.
    bool write(std::string_view bytes);
    // Everything written reaches its place, or (for a file) nothing does.
    bool commit(QString &reason);
    void cancel();
    bool toFile() const { return m_file != nullptr; }
    QString path() const { return m_path; }

private:
    bool flushBuffer();
    QString m_path;
    QTextStream &m_out;
    std::unique_ptr<QSaveFile> m_file;
    QIODevice *m_device = nullptr;
    QByteArray m_text; // for a text stream with no device (the tests' strings), until commit
    std::string m_buffer;
    bool m_failed = false;
};

} // namespace quadrivo
