// SPDX-License-Identifier: MIT
// The batch's CSV reader and the batch itself. First byte: how many bytes the source hands out
// at a time (1 to 256), so records split across chunks at every place; the rest is the file.
#include "cli/batch.h"
#include "cli/csv.h"

#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace quadrivo;

namespace {

using Records = std::vector<std::vector<std::string>>;

CsvReader::ReadFn source(std::string_view text, size_t chunk, size_t &at)
{
    return [text, chunk, &at](char *buffer, int64_t size) {
        const size_t n = std::min({size_t(size), chunk, text.size() - at});
        std::copy_n(text.data() + at, n, buffer);
        at += n;
        return int64_t(n);
    };
}

Records readAll(std::string_view text, size_t chunk)
{
    size_t at = 0;
    CsvReader reader(source(text, chunk, at), 4096, 64);
    Records records;
    std::vector<std::string> fields;
    while (reader.next(fields) == CsvReader::Status::Record) {
        // Every record has a field, and the limits hold.
        if (fields.empty() || fields.size() > 64)
            __builtin_trap();
        size_t bytes = 0;
        for (const std::string &f : fields)
            bytes += f.size();
        if (bytes > 4096)
            __builtin_trap();
        if (!reader.blank())
            records.push_back(fields);
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t chunk = size_t(data[0]) + 1;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    // What is read, written out and read again, is what was read: however the input split.
    const Records records = readAll(text, chunk);
    if (readAll(text, 4096) != records)
        __builtin_trap();
    std::string written;
    for (const auto &record : records)
        appendCsvRecord(written, record, chunk % 2 == 0);
    if (readAll(written, 7) != records)
        __builtin_trap();

    // The batch answers every row with the header's columns and its own, or refuses the file.
    size_t at = 0;
    std::string output;
    QString errText;
    QTextStream err(&errText);
    BatchSummary summary;
    const int status = ProcessBatch(
        source(text, chunk, at),
        [&output](std::string_view bytes) {
            output.append(bytes);
            return true;
        },
        err, summary);
    if (status == 2) {
        if (!output.empty() || errText.isEmpty())
            __builtin_trap();
        return 0;
    }
    if ((status == 1) != (summary.failed > 0))
        __builtin_trap();
    const Records rows = readAll(output, 4096 * 64);
    if (rows.empty() || int64_t(rows.size()) != summary.rows + 1)
        __builtin_trap();
    for (const auto &row : rows)
        if (row.size() != rows.front().size())
            __builtin_trap();
    return 0;
}
