// SPDX-License-Identifier: MIT
#include "platform/rtf_reader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using namespace quadrivo;

// QTextDocument wants a GUI application for its fonts; one, offscreen, for the whole run.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Font fallback warnings would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument doc;
    ReadRtf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), doc);
    // Lay it out too, as the window does when it shows the text.
    doc.setTextWidth(400);
    (void)doc.size();
    return 0;
}
