// SPDX-License-Identifier: MIT
#pragma once

#include <QFileDevice>
#include <QString>

namespace quadrivo {

enum class FileAccess { Read, Write };

// Why reading or writing file failed, in the user's language: the system's own text
// (QFileDevice::errorString, "No such file or directory") is English whatever the language, so
// the cause is told from the file's error and what is at its path.
QString FileFailureText(const QFileDevice &file, FileAccess access);

} // namespace quadrivo
