// SPDX-License-Identifier: MIT
#pragma once

#include "cli/csv.h"

#include <QString>
#include <QTextStream>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivo {

// The columns a batch adds to every row: each numbering system's sheet number at each of its
// scales ("old_1m" … "old_25k", "open_1m" … "open_10k"), then why a row has no numbers or not
// all of them ("error").
const std::vector<std::string> &BatchColumns();

struct BatchSummary {
    int64_t rows = 0;   // rows read after the header, blank lines not counted
    int64_t failed = 0; // rows with something in the error column
};

// Reads a CSV of points (a header naming lat and lon, or place; name and datum optional) and
// writes the same rows with BatchColumns() added, row by row, so memory stays flat whatever the
// length. Returns 0 when every row was answered, 1 when some were not (or write failed), 2 when
// the input cannot be used at all (one line on err).
int ProcessBatch(const CsvReader::ReadFn &read, const std::function<bool(std::string_view)> &write,
                 QTextStream &err, BatchSummary &summary);

// quadrivo --batch FILE|- [--output FILE]: ProcessBatch between the files, the output whole or
// not at all, and a count of the rows that failed on err.
int runBatch(const QString &input, const QString &output, QTextStream &out, QTextStream &err);

} // namespace quadrivo
