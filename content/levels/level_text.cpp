/*
 * Cuts a level text into one string per level and finds the string for a level number. The lookup
 * works on the list that the split returns, with level 1 at index 0. No state is kept, and lines
 * stay untrimmed unless Trim is called on them.
 */
#include "content/levels/level_text.h"

#include <algorithm>
#include <cctype>

namespace Orvyn::CoreGame {

namespace {

bool IsBlank(std::string_view text) {
    // std::isspace is undefined for negative values, hence the unsigned char parameter. An empty
    // line counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string LevelText::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> LevelText::SplitLevelEntries(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A "\r\n" pair is one ending; without this skip it would add an empty line and shift
            // every later level by one.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    lines.push_back(std::move(current));
    while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
    return lines;
}

std::optional<std::string> LevelText::LineForLevel(const std::vector<std::string>& lines, std::int32_t levelNo) {
    if (levelNo < 1 || lines.empty()) return std::nullopt;
    const auto count = static_cast<std::int64_t>(lines.size());
    std::int64_t index = levelNo;
    if (index > count) {
        if (count <= kCycleStart) return std::nullopt;
        // With 350 lines, level 351 gives 301 + 50 % 50 = 301 and level 400 gives 301 + 99 % 50 =
        // 350. The check above keeps the divisor above zero.
        index = kCycleStart + 1 + (index - (kCycleStart + 1)) % (count - kCycleStart);
    }
    return lines[static_cast<size_t>(index - 1)];
}

}  // namespace Orvyn::CoreGame
