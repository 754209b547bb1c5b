// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

// What was wrong with one record; the record is still handed out, so that the row can be
// reported and the next one read.
enum class CsvFault {
    None,
    QuoteNotClosed, // the input ended inside a quoted field
    TextAfterQuote, // something other than a comma or a line end after a closing quote
    TooLong,        // more than the reader's limit of bytes or fields; the rest was dropped
};

// Reads CSV as RFC 4180 writes it (quoted fields with commas, line ends and doubled quotes;
// CRLF, LF or a lone CR between records; a UTF-8 byte order mark at the start) one record at a
// time from a source read in chunks, so that memory stays the same whatever the input's length.
class CsvReader {
public:
    // Fills buffer with up to size bytes; returns how many, 0 at the end, -1 on a read error.
    using ReadFn = std::function<int64_t(char *buffer, int64_t size)>;

    explicit CsvReader(ReadFn read, size_t maxRecordBytes = size_t(1) << 20,
                       size_t maxFields = 4096);

    enum class Status { Record, End, ReadError };
    // The next record's fields. A blank line is a record of one empty field with blank() true.
    Status next(std::vector<std::string> &fields);

    // Of the record last handed out.
    CsvFault fault() const { return m_fault; }
    bool blank() const { return m_blank; }
    int64_t line() const { return m_line; } // where the record began, from 1
    // Whether the first record ended with CRLF, so that the output can end its lines alike.
    bool crlf() const { return m_crlf; }

private:
    bool fill();
    void endLine(char c);
    ReadFn m_read;
    std::vector<char> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
    bool m_readError = false;
    bool m_started = false;
    bool m_lineEndSeen = false;
    bool m_crlf = false;
    size_t m_maxRecordBytes;
    size_t m_maxFields;
    CsvFault m_fault = CsvFault::None;
    bool m_blank = false;
    int64_t m_line = 0;
    int64_t m_nextLine = 1;
};

// Appends one field, quoted only where it must be (a comma, a quote or a line end in it).
void appendCsvField(std::string &out, std::string_view field);
// Appends the fields as one record ended by "\r\n" or "\n".
void appendCsvRecord(std::string &out, const std::vector<std::string> &fields, bool crlf);

} // namespace quadrivo
