/*
 * Parses comma-separated text in three stages: SplitLines cuts the text into lines, SplitCells
 * cuts each line into raw cells, and ReadCell turns a raw cell into a typed value. Read drives
 * them and pairs the cells with the header by position. Lines are cut before quotes are looked at,
 * so a line break inside quotes still ends the row.
 */
#include "foundation/utilities/csv_reader.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/culture/culture.h"

namespace Orvyn::Foundation {

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
    // A comma splits when the quotes after it pair up, i.e. their count is even.
    std::vector<std::size_t> cuts;
    std::size_t quotesAfter = 0;
    // Scanning from the right keeps the count of quotes after each comma at hand. In a,"b,c",d the
    // last comma sees 0 quotes and cuts, the middle one sees 1 and does not, and the first sees 2
    // and cuts.
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"')
            ++quotesAfter;
        else if (line[i] == ',' && quotesAfter % 2 == 0)
            cuts.push_back(i);
    }
    // The cuts were found right to left; the slicing below needs them ascending.
    std::reverse(cuts.begin(), cuts.end());
    std::vector<std::string> cells;
    cells.reserve(cuts.size() + 1);
    std::size_t start = 0;
    for (std::size_t cut : cuts) {
        cells.emplace_back(line.substr(start, cut - start));
        start = cut + 1;
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // The pattern's alternatives in order: a two-character ending is "\r\n" or "\n\r".
        const bool pair = i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
        i += pair ? 2 : 1;
        start = i;
    }
    // Text that ends in a line break adds an empty last line here, which Read then skips.
    lines.emplace_back(text.substr(start));
    return lines;
}

CsvValue CSVReader::ReadCell(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(TRIM_CHARS);
    if (first == std::string_view::npos) return std::string();
    const std::size_t last = cell.find_last_not_of(TRIM_CHARS);
    std::string value;
    // Quotes are trimmed before backslashes go, so an inner \" leaves its quote in the value.
    for (char c : cell.substr(first, last - first + 1))
        if (c != '\\') value.push_back(c);
    // Integer comes first, or "12" would become a float. A quoted number is converted too, since
    // its quotes are already gone.
    if (std::optional<std::int32_t> integer = Engine::Culture::ParseInt32(value)) return *integer;
    if (std::optional<float> number = Engine::Culture::ParseFloat(value)) return *number;
    return value;
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
    std::vector<CsvRow> rows;
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() <= 1) return rows;
    const std::vector<std::string> header = SplitCells(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCells(lines[i]);
        // This tests the raw cell: a first cell written as "" still holds two quote characters, so
        // its row is kept.
        if (cells.empty() || cells[0].empty()) continue;
        CsvRow row;
        for (std::size_t j = 0; j < header.size() && j < cells.size(); ++j) row[header[j]] = ReadCell(cells[j]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Orvyn::Foundation
