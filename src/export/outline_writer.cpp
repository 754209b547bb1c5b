// SPDX-License-Identifier: MIT
#include "export/outline_writer.h"

#include <utility>

namespace quadrivo {

// Collects each piece of the document in m_text and passes it on at once; the beginning waits for
// the first feature, or for finish when there is none.
OutlineWriter::OutlineWriter(Sink sink) : m_sink(std::move(sink)) {}

bool OutlineWriter::add(const SheetOutline &outline)
{
    if (m_count == 0)
        writeBegin(m_text);
    writeFeature(m_text, outline);
    ++m_count;
    return flush();
}

bool OutlineWriter::finish()
{
    if (m_count == 0)
        writeBegin(m_text);
    writeEnd(m_text);
    return flush();
}

bool OutlineWriter::flush()
{
    const bool ok = m_sink(m_text);
    // Cleared after a refusal too, so refused bytes are not offered again.
    m_text.clear();
    return ok;
}

} // namespace quadrivo
