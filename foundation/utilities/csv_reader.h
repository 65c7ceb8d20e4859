#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/ordered_map.h"

namespace Orvyn::Foundation {

// One cell of a comma-separated table: an integer when the text reads as a 32-bit integer,
// else a float when it reads as one, else the text.
using CsvValue = std::variant<std::int32_t, float, std::string>;
// A row: column name to cell, in column order.
using CsvRow = Engine::OrderedMap<std::string, CsvValue>;

// Reads comma-separated text (a table asset) into rows keyed by the header line's names.
// A comma inside double quotes does not split; lines end at "\r\n", "\n\r", "\n" or "\r".
struct CSVReader {
    // A comma followed by an even number of double quotes up to the end of the line.
    static constexpr const char* SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr const char* LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    static constexpr char TRIM_CHARS = '"';

    // Nothing for text of one line or none. A line whose first cell is empty is skipped; cells
    // past the header's names are ignored and missing ones left out. Column names are kept as
    // written; cells lose their surrounding double quotes and every backslash.
    static std::vector<CsvRow> Read(std::string_view text);

    // The splits of SPLIT_RE and LINE_SPLIT_RE, done in one pass each (the pattern's look-ahead
    // would rescan the rest of the line at every comma); empty splits are kept, trailing ones
    // too.
    static std::vector<std::string> SplitCells(std::string_view line);
    static std::vector<std::string> SplitLines(std::string_view text);
    // The value of one raw cell.
    static CsvValue ReadCell(std::string_view cell);
};

}  // namespace Orvyn::Foundation
