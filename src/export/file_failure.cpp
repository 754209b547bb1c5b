// SPDX-License-Identifier: MIT
#include "export/file_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quadrivo {

namespace {

// Finds a translated reason for a failed file operation by looking at the file and its folder
// after the failure. The checks in FileFailureText run from particular causes to a general one and
// the first match is returned, so their order decides the wording.
struct FileFailure {
    // Gives tr() the context "FileFailure", under which the translations are looked up.
    Q_DECLARE_TR_FUNCTIONS(FileFailure)
};

} // namespace

QString FileFailureText(const QFileDevice &file, FileAccess access)
{
    if (file.error() == QFileDevice::ResourceError)
        return FileFailure::tr("the disk is full");
    // Standard input or output has no name to look at.
    if (file.fileName().isEmpty())
        return access == FileAccess::Read ? FileFailure::tr("the input could not be read")
                                          : FileFailure::tr("the output could not be written");
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return FileFailure::tr("that is a folder, not a file");
    if (access == FileAccess::Read) {
        if (!info.exists())
            return FileFailure::tr("there is no such file");
        if (!info.isReadable())
            return FileFailure::tr("you have no permission to read it");
        return FileFailure::tr("the file could not be read");
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return FileFailure::tr("there is no folder %1")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return FileFailure::tr("%1 is not a folder")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    // A file that does not exist yet is not writable either; without exists() a new file would be
    // reported as a permission problem of its own.
    if (info.exists() && !info.isWritable())
        return FileFailure::tr("you have no permission to change it");
    if (!folder.isWritable())
        return FileFailure::tr("you have no permission to write in its folder");
    return FileFailure::tr("the file could not be written");
}

} // namespace quadrivo
