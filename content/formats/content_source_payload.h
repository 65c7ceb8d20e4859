#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvyn::CoreGame {

// The content-source payload: per generator chain ("source"), from which level the chain is
// retired, at which completed levels the player is expected to own its generator at which
// tier, and which further chains retire with it. Reading is lenient: malformed pieces are
// skipped, never raised.
//
//     removeOnLevel=5.3&25:SourceItemsGrantByLevel=5.3&1_1^10_2^20_3@5.6&5_1:RemoveItems=5.3&9.3^7.2
class ContentSourcePayload {
public:
    static constexpr const char* RemoveOnLevelFieldName = "removeOnLevel";
    static constexpr const char* SourceItemsGrantByLevelFieldName = "SourceItemsGrantByLevel";
    static constexpr const char* RemoveItemsFieldName = "RemoveItems";
    static constexpr char FieldSeparator = ':';
    static constexpr char EntrySeparator = '@';
    static constexpr char PairSeparator = '&';
    static constexpr char MilestoneSeparator = '^';
    static constexpr char LevelTierSeparator = '_';
    // A payload longer than this is not content but damage; it is refused as a whole.
    static constexpr std::size_t MaxPayloadLength = 64 * 1024;

    // The three raw values; none for an absent key.
    struct GameContentSourceRuntimePayload {
        std::optional<std::string> removeOnLevel;
        std::optional<std::string> SourceItemsGrantByLevel;
        std::optional<std::string> RemoveItems;
    };

    struct SourceLevelTierData {
        std::int32_t level = 0;
        std::int32_t tier = 0;
        bool operator==(const SourceLevelTierData&) const = default;
    };

    // Source id and value, in first-seen order; a later entry of a source replaces the value.
    template <class Value>
    using Entries = std::vector<std::pair<std::string, Value>>;

    // None when no key holds a non-blank value.
    static std::optional<GameContentSourceRuntimePayload> TryParse(std::string_view raw);

    static Entries<std::string> ParseEntries(std::string_view raw);
    static Entries<std::int32_t> ParseRemoveOnLevel(std::string_view raw);
    static Entries<std::string> ParseGrantRules(std::string_view raw);
    static std::vector<SourceLevelTierData> ParseMilestones(std::string_view value);
    static Entries<std::vector<std::string>> ParseRemoveItems(std::string_view raw);

    // The tier of the milestone with the highest level not above the completed level (a later
    // one of equal level wins; negative levels never count); 0 when none.
    static std::int32_t ExpectedTier(const std::vector<SourceLevelTierData>& milestones, std::int32_t completedLevel);
    // A generator of tier t is worth 2^(t-1) pieces of tier 1; 0 below tier 1.
    static std::int64_t GetTierUnitCount(std::int32_t tier);

    // An integer in the text, blanks and a sign allowed around it.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::string Trim(std::string_view text);
    // Every piece between separators, empty ones kept.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    template <class Value>
    static const Value* Find(const Entries<Value>& entries, const std::string& sourceId) {
        for (const auto& [id, value] : entries)
            if (id == sourceId) return &value;
        return nullptr;
    }
};

}  // namespace Orvyn::CoreGame
