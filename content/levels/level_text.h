#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvyn::CoreGame {

// A level text: one level string per line.
class LevelText {
public:
    // Levels past the end of a long text cycle through the lines after this many.
    static constexpr std::int32_t kCycleStart = 300;

    // Any line ending separates lines (a lone carriage return too); blank lines at the end
    // are dropped, blank lines in between kept, since they stand for levels without orders.
    static std::vector<std::string> SplitLevelEntries(std::string_view text);

    // The untrimmed line of level n (from 1); none below 1 and past the end of a text of
    // kCycleStart lines or fewer.
    static std::optional<std::string> LineForLevel(const std::vector<std::string>& lines, std::int32_t levelNo);

    static std::string Trim(std::string_view text);
};

}  // namespace Orvyn::CoreGame
