// SPDX-License-Identifier: MIT
#include "cli/csv.h"

namespace quadrivo {

namespace {
constexpr size_t kChunk = 64 * 1024;
}

CsvReader::CsvReader(ReadFn read, size_t maxRecordBytes, size_t maxFields)
    : m_read(std::move(read)), m_buffer(kChunk), m_maxRecordBytes(maxRecordBytes),
      m_maxFields(maxFields)
{
}

// Overwrites the buffer from its start, so it may be called only when m_pos has reached m_end. The
// end and a read error are both final: m_atEnd stops further calls to the source, and m_readError
// tells next() which of the two it was.
bool CsvReader::fill()
{
    if (m_atEnd)
        return false;
    int64_t got = m_read(m_buffer.data(), int64_t(m_buffer.size()));
    // The first chunk holds at least the three bytes a byte order mark takes, however little
    // the source hands out at a time (a pipe may).
    while (!m_started && got > 0 && got < 3) {
        const int64_t more = m_read(m_buffer.data() + got, int64_t(m_buffer.size()) - got);
        if (more <= 0) {
            m_readError = more < 0;
            break;
        }
        got += more;
    }
    if (got <= 0 || m_readError) {
        m_atEnd = true;
        m_readError = m_readError || got < 0;
        return false;
    }
    m_pos = 0;
    m_end = size_t(got);
    if (!m_started) {
        m_started = true;
        if (m_end >= 3 && m_buffer[0] == '\xEF' && m_buffer[1] == '\xBB' && m_buffer[2] == '\xBF')
            m_pos = 3;
    }
    return true;
}

// Ends the record at a line end; a CR may be followed by LF in the next chunk.
void CsvReader::endLine(char c)
{
    if (c == '\r') {
        // If this fill fails, the record just ended is still handed out as a Record; the end or
        // the read error is reported by the following call of next().
        if (m_pos >= m_end)
            fill();
        if (m_pos < m_end && m_buffer[m_pos] == '\n') {
            ++m_pos;
            if (!m_lineEndSeen)
                m_crlf = true;
        }
    }
    m_lineEndSeen = true;
    ++m_nextLine;
}

CsvReader::Status CsvReader::next(std::vector<std::string> &fields)
{
    fields.clear();
    m_fault = CsvFault::None;
    m_blank = true;
    m_line = m_nextLine;
    if (m_pos >= m_end && !fill())
        return m_readError ? Status::ReadError : Status::End;

    // The state lives outside the buffer, so a field may run across chunks. For "a""b",c the
    // second quote leads to QuoteInQuoted, the third adds one quote and returns to Quoted, the
    // fourth leads to QuoteInQuoted again and the comma ends the field: the result is a"b and c.
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    size_t bytes = 0;
    bool dropping = false;
    fields.emplace_back();
    const auto add = [&](char c) {
        if (dropping)
            return;
        // Counts the bytes kept over all fields of the record, without separating commas or
        // enclosing quotes. Exactly m_maxRecordBytes still fit. After that the scan goes on to the
        // record's end without storing, so that the next call starts at a record boundary and not
        // in the middle of this one.
        if (++bytes > m_maxRecordBytes) {
            dropping = true;
            m_fault = CsvFault::TooLong;
            return;
        }
        fields.back().push_back(c);
    };
    const auto newField = [&] {
        if (dropping)
            return;
        // With a limit of 3, a,b,c,d gives a, b and c: the third comma finds three fields and
        // starts the dropping.
        if (fields.size() >= m_maxFields) {
            dropping = true;
            m_fault = CsvFault::TooLong;
            return;
        }
        fields.emplace_back();
    };
    for (;;) {
        // Input that ends without a line end leaves the loop here, and what was gathered becomes
        // the last record.
        if (m_pos >= m_end && !fill())
            break;
        const char c = m_buffer[m_pos++];
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                // Set even if the field turns out empty, so a line holding only "" is told apart
                // from a blank line.
                m_blank = false;
                state = State::Quoted;
                break;
            }
            [[fallthrough]];
        // Past the start of a field a quote is plain data: a"b is read as written.
        case State::Unquoted:
            if (c == ',') {
                m_blank = false;
                newField();
                state = State::FieldStart;
            } else if (c == '\n' || c == '\r') {
                endLine(c);
                return Status::Record;
            } else {
                m_blank = false;
                add(c);
                state = State::Unquoted;
            }
            break;
        case State::Quoted:
            if (c == '"')
                state = State::QuoteInQuoted;
            else {
                if (c == '\n' || (c == '\r' && !(m_pos < m_end && m_buffer[m_pos] == '\n')))
                    ++m_nextLine;
                add(c);
            }
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                add('"');
                state = State::Quoted;
            } else if (c == ',') {
                newField();
                state = State::FieldStart;
            } else if (c == '\n' || c == '\r') {
                endLine(c);
                return Status::Record;
            } else {
                // "ab"c: kept as written, the quote and all, and the record marked.
                if (m_fault == CsvFault::None)
                    m_fault = CsvFault::TextAfterQuote;
                add('"');
                add(c);
                state = State::Unquoted;
            }
            break;
        }
    }
    // An earlier fault is kept, so a record that was cut short and also never closed its quote is
    // reported as TooLong.
    if (state == State::Quoted && m_fault == CsvFault::None)
        m_fault = CsvFault::QuoteNotClosed;
    // The fields then hold only the part read before the error.
    if (m_readError)
        return Status::ReadError;
    return Status::Record;
}

void appendCsvField(std::string &out, std::string_view field)
{
    // A field that begins with a byte-order mark is quoted: bare, at the start of a file, a
    // reader would take the mark for the file's own and drop it.
    const bool startsWithBom = field.substr(0, 3) == "\xEF\xBB\xBF";
    if (!startsWithBom && field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void appendCsvRecord(std::string &out, const std::vector<std::string> &fields, bool crlf)
{
    // One empty field written bare would read back as a blank line.
    if (fields.size() == 1 && fields.front().empty())
        out.append("\"\"");
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        appendCsvField(out, fields[i]);
    }
    out.append(crlf ? "\r\n" : "\n");
}

} // namespace quadrivo
