/*
 * Turns the content-source payload text into typed lists and does the tier arithmetic on them.
 * TryParse cuts the text into its three raw field values; ParseRemoveOnLevel, ParseGrantRules and
 * ParseRemoveItems then read one such value, and ParseMilestones reads the rule of a single
 * source. ExpectedTier and GetTierUnitCount work on the numbers that come out. The functions keep
 * no state between calls.
 */
#include "content/formats/content_source_payload.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

// The pieces are views into the text, so the text must outlive them. There is at least one piece,
// even for empty text, and ParseMilestones counts on that when it reads parts[0]. "1_1^" cut at
// '^' gives "1_1" and an empty piece.
std::vector<std::string_view> ContentSourcePayload::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

namespace {

// std::tolower is defined only for unsigned char values and EOF, hence the unsigned parameters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Splits at the first separator, which may stand neither first nor last; both sides trimmed
// and not blank.
std::optional<std::pair<std::string, std::string>> SplitPair(std::string_view piece, char separator) {
    // Later separators stay in the value: "5.3&1&2" gives "5.3" and "1&2".
    const size_t at = piece.find(separator);
    if (at == std::string_view::npos || at == 0 || at + 1 == piece.size()) return std::nullopt;
    std::string key = ContentSourcePayload::Trim(piece.substr(0, at));
    std::string value = ContentSourcePayload::Trim(piece.substr(at + 1));
    if (key.empty() || value.empty()) return std::nullopt;
    return std::make_pair(std::move(key), std::move(value));
}

}  // namespace

std::string ContentSourcePayload::Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::int32_t> ContentSourcePayload::ParseInt(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // One sign has been taken off by now, so "+-5" and "5.3" fail here, and so does a lone "-".
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (negative) value = -value;
    // The number is read as 64 bits and negated before this check, so -2147483648 passes while
    // 2147483648 is refused; digits too long for 64 bits have already failed in from_chars.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<ContentSourcePayload::GameContentSourceRuntimePayload> ContentSourcePayload::TryParse(
    std::string_view raw) {
    if (raw.size() > MaxPayloadLength) {
        Engine::Log::Warning("[GameContentSourceParser] Source payload of " + std::to_string(raw.size()) +
                             " characters is over the limit of " + std::to_string(MaxPayloadLength) +
                             " and was ignored.");
        return std::nullopt;
    }
    GameContentSourceRuntimePayload payload;
    for (std::string_view piece : Split(raw, FieldSeparator)) {
        if (Trim(piece).empty()) continue;
        auto pair = SplitPair(piece, '=');
        if (!pair) continue;
        // Field names match in any letter case, while source ids in ParseEntries must match
        // exactly. A repeated field replaces the earlier value, and an unknown one is passed over.
        if (EqualsIgnoreCase(pair->first, RemoveOnLevelFieldName)) {
            payload.removeOnLevel = std::move(pair->second);
        } else if (EqualsIgnoreCase(pair->first, SourceItemsGrantByLevelFieldName)) {
            payload.SourceItemsGrantByLevel = std::move(pair->second);
        } else if (EqualsIgnoreCase(pair->first, RemoveItemsFieldName)) {
            payload.RemoveItems = std::move(pair->second);
        }
    }
    if (!payload.removeOnLevel && !payload.SourceItemsGrantByLevel && !payload.RemoveItems) return std::nullopt;
    return payload;
}

ContentSourcePayload::Entries<std::string> ContentSourcePayload::ParseEntries(std::string_view raw) {
    Entries<std::string> entries;
    for (std::string_view piece : Split(raw, EntrySeparator)) {
        auto pair = SplitPair(Trim(piece), PairSeparator);
        if (!pair) continue;
        // Replacing in place keeps the source at its first position: "a&1@b&2@a&3" gives a=3, then
        // b=2.
        auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == pair->first; });
        if (found != entries.end()) {
            found->second = std::move(pair->second);
        } else {
            entries.push_back(std::move(*pair));
        }
    }
    return entries;
}

ContentSourcePayload::Entries<std::int32_t> ContentSourcePayload::ParseRemoveOnLevel(std::string_view raw) {
    Entries<std::int32_t> levels;
    for (const auto& [source, value] : ParseEntries(raw)) {
        const auto level = ParseInt(value);
        if (level) levels.emplace_back(source, *level);
    }
    return levels;
}

ContentSourcePayload::Entries<std::string> ContentSourcePayload::ParseGrantRules(std::string_view raw) {
    return ParseEntries(raw);
}

std::vector<ContentSourcePayload::SourceLevelTierData> ContentSourcePayload::ParseMilestones(std::string_view value) {
    std::vector<SourceLevelTierData> milestones;
    for (std::string_view piece : Split(value, MilestoneSeparator)) {
        const std::string trimmed = Trim(piece);
        const auto parts = Split(trimmed, LevelTierSeparator);
        SourceLevelTierData milestone;
        // Unlike the entry readers this skips nothing: an unreadable or absent number becomes 0,
        // so "10" gives level 10 with tier 0. The list has one milestone per piece and is never
        // empty, which lets TryGetPackageUnlockState call front() on it.
        milestone.level = ParseInt(parts[0]).value_or(0);
        milestone.tier = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
        milestones.push_back(milestone);
    }
    return milestones;
}

ContentSourcePayload::Entries<std::vector<std::string>> ContentSourcePayload::ParseRemoveItems(std::string_view raw) {
    Entries<std::vector<std::string>> removals;
    for (const auto& [source, value] : ParseEntries(raw)) {
        std::vector<std::string> ids;
        for (std::string_view piece : Split(value, MilestoneSeparator)) {
            std::string id = Trim(piece);
            if (!id.empty()) ids.push_back(std::move(id));
        }
        removals.emplace_back(source, std::move(ids));
    }
    return removals;
}

std::int32_t ContentSourcePayload::ExpectedTier(const std::vector<SourceLevelTierData>& milestones,
                                                std::int32_t completedLevel) {
    std::optional<SourceLevelTierData> best;
    for (const auto& milestone : milestones) {
        if (milestone.level < 0 || milestone.level > completedLevel) continue;
        // The milestones need not be sorted. With 1_1, 10_2 and 20_3 and completed level 12, the
        // last is skipped and tier 2 is the answer.
        if (!best || milestone.level >= best->level) best = milestone;
    }
    return best ? best->tier : 0;
}

std::int64_t ContentSourcePayload::GetTierUnitCount(std::int32_t tier) {
    if (tier < 1) return 0;
    // Beyond 62 doublings the count no longer fits; no chain is that long.
    if (tier > 63) return INT64_MAX;
    // Tier 3 gives 4 units, and tier 63 gives 2^62, the largest power of two an int64 holds.
    return std::int64_t{1} << (tier - 1);
}

}  // namespace Orvyn::CoreGame
