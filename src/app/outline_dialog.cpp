// SPDX-License-Identifier: MIT
#include "app/outline_dialog.h"

#include "export/writer_registry.h"

#include <QFileDialog>
#include <QFileInfo>

namespace quadrivo {

// Runs the modal save dialog, which hands back the chosen filter through its last argument, and
// appends that filter's suffix to a non-empty name that has none.
QString AskOutlineFileName(QWidget *parent, const QString &title, const QString &suggested)
{
    QString filter;
    QString fileName =
        QFileDialog::getSaveFileName(parent, title, suggested, OutlineDialogFilter(), &filter);
    if (!fileName.isEmpty() && QFileInfo(fileName).suffix().isEmpty())
        fileName += OutlineSuffixOfDialogFilter(filter);
    return fileName;
}

} // namespace quadrivo
