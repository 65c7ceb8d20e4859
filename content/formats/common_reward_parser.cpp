/*
 * Translates between compact reward tokens and reward records, using fixed tables of ids and
 * names. A list is checked for size, split into tokens, and each token is read into a RawReward,
 * named through the tables or the caller's resolver, given its tier and turned into a RewardData.
 * The reverse look-up takes a name apart again into id and tier. The tables are function-local
 * statics, built on first use and only read afterwards, and the indexes are derived from
 * BaseTable.
 */
#include "content/formats/common_reward_parser.h"

#include <initializer_list>
#include <unordered_map>

#include "content/formats/text_pieces.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

using Foundation::RewardData;

// A minor number is just the position in the list. Inserting or removing a name in the middle
// renumbers those after it and changes what existing reward strings mean, so new names belong at
// the end.
struct Group {
    int major;
    std::initializer_list<const char*> stringIds;  // minor 1, 2, ... in order
};

// The order of the groups matters too: reverse look-ups take the first entry with a given name.
// "Gem" stands at 1.1, 3.1 and 13.2, and resolves to 1.1.
const std::vector<CommonRewardParser::RewardIdEntry>& BaseTable() {
    static const std::vector<CommonRewardParser::RewardIdEntry> table = [] {
        const Group groups[] = {
            {1, {"Gem", "Energy", "Coin"}},
            {2, {"Leaf", "XP Point"}},
            {3, {"Gem", "Energy", "Coin", "Leaf", "XP Point", "PuzzleMaster2x", "EnergyCapBoost"}},
            {4,
             {"1_Mystery Box_Blue", "1_Mystery Box_Pink", "1_Mystery Box_Source_Medium", "1_Mystery Box_Source_Small",
              "Mystery Box_Blue", "Mystery Box_Pink", "Mystery Box_Source_Medium", "Mystery Box_Source_Small"}},
            {5, {"FoodTruck", "BlendingEquipements", "Cabinet", "Fridge", "FruitSupplyBox", "Apiary", "Bee", "Cold Storage"}},
            {6, {"Energy Capsule", "Piggy Bank", "Safe", "Event Chest", "Pass Chest"}},
            {7, {"BakeryPack", "SweetPack", "TablewarePack", "DairyPack", "FruitPack", "HoneyPack", "IceCreamPack"}},
            {8, {"Timer Old Suitcase", "Timer Spiffy Chest"}},
            {9,
             {"Pizza", "Sushi", "Dessert", "KitchenEquipments", "Crockeries", "SeaFood", "Beverages", "Milk", "Fruit",
              "FruitJuice", "Honey", "Ice Cream"}},
            {10,
             {"MSB_Main", "MSB_Sub", "MSB_Coin", "MSB_Gem", "MSB_Energy", "MSB_Chest1", "MSB_Chest2",
              "MSB_1_Energy Capsule", "MSB_1_Piggy Bank", "MSB_1_Safe", "MSB_CollectionPack1", "MSB_CollectionPack2",
              "MSB_CollectionPack3", "MSB_CollectionPack4", "MSB_CollectionPackXL1", "MSB_1_Event Chest",
              "MSB_2_Event Chest", "MSB_3_Event Chest", "MSB_CollectionPackXL2", "MSB_CollectionPackXL3",
              "MSB_CollectionPackXL4", "MSB_CollectionPackXL5", "MSB_CollectionPackXL6"}},
            {11,
             {"CollectionPack1", "CollectionPack2", "CollectionPack3", "CollectionPack4", "CollectionPack5",
              "CollectionPackXL1", "CollectionPackXL2", "CollectionPackXL3", "CollectionPackXL4", "CollectionPackXL5"}},
            {12,
             {"Weekly Task Token", "DiceRoll_Dice", "Hammer", "SlotMachine_SpinPoint", "ChefPassPoint", "DiceRoll_Note",
              "MiningTool", "Album Wild Card", "Storage Slot"}},
            {13, {"Coin", "Gem", "Energy", "XP"}},
            {14,
             {"MB_EventPP1", "MB_EventPP2", "MB_EventPP3", "MB_Main", "MB_NMChest1", "MB_NMChest2", "MB_Reward",
              "MB_Sub", "MB_Feedable", "MB_Food", "MB_Chest1", "MB_Chest2", "MB_Coin", "MB_Gem", "MB_Energy",
              "MB_Raw_EventPP1", "MB_Raw_EventPP2", "MB_Raw_EventPP3", "MB_Raw_Main", "MB_Raw_Coin", "MB_Raw_Gem",
              "MB_Raw_Energy"}},
            {15, {"PinkCakeSource", "Hospital", "Fire Station"}},
            {16, {"PinkCake", "Medicine", "FireSafety"}},
            {17, {"Meat"}},
        };
        std::vector<CommonRewardParser::RewardIdEntry> entries;
        for (const Group& group : groups) {
            // The minor restarts at 1 in each group, so group 2 yields "2.1" for Leaf and "2.2"
            // for XP Point.
            int minor = 1;
            for (const char* stringId : group.stringIds) {
                entries.push_back({std::to_string(group.major) + "." + std::to_string(minor++), stringId});
            }
        }
        return entries;
    }();
    return table;
}

// Serves look-ups by id only. Searching by name goes through BaseTable, because an unordered map
// would lose the table order that decides between equal names.
const std::unordered_map<std::string, std::string>& BaseIndex() {
    static const std::unordered_map<std::string, std::string> index = [] {
        std::unordered_map<std::string, std::string> map;
        for (const auto& entry : BaseTable()) map.emplace(entry.rewardId, entry.stringId);
        return map;
    }();
    return index;
}

// Board-item rewards map to their merge chain; most chains are named as the reward is.
const std::unordered_map<std::string, std::string>& CategoryIndex() {
    static const std::unordered_map<std::string, std::string> index = [] {
        std::unordered_map<std::string, std::string> map;
        // Pairs of a major and its last minor. A range longer than its group makes at() throw on
        // first use, so a group that shrinks must be shortened here as well. Majors left out, such
        // as 1 or 10, have no category and look up as "Default".
        const std::pair<int, int> ranges[] = {{4, 8}, {5, 8}, {6, 5}, {7, 7}, {8, 2}, {9, 12}, {14, 22}, {15, 3}, {16, 3}};
        for (const auto& [major, lastMinor] : ranges) {
            for (int minor = 1; minor <= lastMinor; ++minor) {
                const std::string id = std::to_string(major) + "." + std::to_string(minor);
                map.emplace(id, BaseIndex().at(id));
            }
        }
        const std::pair<const char*, const char*> renamed[] = {
            {"4.1", "Reward Selection Box Blue"}, {"4.5", "Reward Selection Box Blue"},
            {"4.2", "Reward Selection Box Pink"}, {"4.6", "Reward Selection Box Pink"},
            {"4.3", "Mystery_Box_Source_Medium"}, {"4.7", "Mystery_Box_Source_Medium"},
            {"4.4", "Mystery_Box_Source_Small"},  {"4.8", "Mystery_Box_Source_Small"},
            {"5.1", "Food Truck"},                {"5.2", "Blending Equipments"},
            {"5.5", "Fruit Supply Box"},          {"6.1", "EnergyCapsule"},
            {"7.1", "Bakery Pack"},               {"7.2", "Sweet Pack"},
            {"7.3", "Tableware Pack"},            {"7.4", "Dairy Pack"},
            {"7.5", "Fruit Pack"},                {"7.6", "Honey Pack"},
            {"7.7", "IceCream Pack"},             {"9.4", "Kitchen Equipments"},
            {"9.6", "Sea Food"},                  {"9.10", "Fruit Juice"},
        };
        // Assignment replaces the name copied above, where emplace would keep it. Ids 4.1 and 4.5
        // thus end up in the same chain, "Reward Selection Box Blue".
        for (const auto& [id, category] : renamed) map[id] = category;
        return map;
    }();
    return index;
}

// Ids whose name must stay as it is whatever the tier. In group 4 only 4.1 to 4.4 are listed,
// since their names already start with "1_"; 4.5 with tier 2 still becomes "2_Mystery Box_Blue".
const RewardIdSet& IgnoreTierIds() {
    static const RewardIdSet ids = [] {
        RewardIdSet set;
        const std::pair<int, std::pair<int, int>> ranges[] = {
            {1, {1, 3}}, {2, {1, 2}}, {3, {1, 7}}, {4, {1, 4}}, {10, {8, 23}}, {11, {1, 10}}, {12, {1, 9}}};
        for (const auto& [major, minors] : ranges) {
            for (int minor = minors.first; minor <= minors.second; ++minor) {
                set.insert(std::to_string(major) + "." + std::to_string(minor));
            }
        }
        return set;
    }();
    return ids;
}

// Both ids are also in IgnoreTierIds, and an id added here needs to be there too: its tier field
// holds the multiplier, which would otherwise be put into the name.
const RewardIdSet& MultiplierIds() {
    static const RewardIdSet ids{"3.6", "3.7"};
    return ids;
}

// These write the tier behind the name: 16.1 with tier 2 is "PinkCake_2", not "2_PinkCake".
const RewardIdSet& SuffixTierIds() {
    static const RewardIdSet ids{"15.1", "16.1"};
    return ids;
}

// The caller's set can only add ids; it cannot take one out of the built-in set. An empty id
// belongs to neither.
bool InSet(std::string_view rewardId, const RewardIdSet& base, const RewardIdSet* additional) {
    if (rewardId.empty()) return false;
    const std::string id(rewardId);
    return (additional && additional->contains(id)) || base.contains(id);
}

// Unlike in InSet, the caller's entry overrides the built-in one for the same id. An empty id
// gives "Default" without either map being asked.
std::string Lookup(std::string_view rewardId, const std::unordered_map<std::string, std::string>& base,
                   const RewardIdMap* additional) {
    if (rewardId.empty()) return std::string(CommonRewardParser::DEFAULT_ID);
    const std::string id(rewardId);
    if (additional) {
        if (auto it = additional->find(id); it != additional->end()) return it->second;
    }
    if (auto it = base.find(id); it != base.end()) return it->second;
    return std::string(CommonRewardParser::DEFAULT_ID);
}

// The first reward id whose string id is exactly the given one: the caller's map first.
std::string FindBaseMatch(std::string_view stringId, const RewardIdMap* additional) {
    if (additional) {
        for (const auto& [rewardId, value] : *additional) {
            if (value == stringId) return rewardId;
        }
    }
    for (const auto& entry : BaseTable()) {
        if (entry.stringId == stringId) return entry.rewardId;
    }
    // An empty string means no match, and the callers test for it.
    return {};
}

// Skip drops one token and lets the list go on; FormatError ends the whole parse.
enum class TokenRead { Ok, Skip, FormatError };

struct RawReward {
    std::string rewardId;
    std::int32_t quantity = 0;
    std::int32_t tier = 0;
};

// The range is symmetric, so negative values pass. It is applied to tiers as well as quantities.
bool InQuantityRange(std::int32_t value) {
    return value >= -CommonRewardParser::MaxRewardQuantity && value <= CommonRewardParser::MaxRewardQuantity;
}

// The raw record is complete only when the result is Ok, since the id is written before the
// quantity has been checked. The error text is set only with FormatError.
TokenRead TryParseRawRewardData(std::string_view part, bool lenient, RawReward& raw, std::string& error) {
    if (TextPieces::IsBlank(part)) return TokenRead::Skip;
    const auto pieces = TextPieces::Split(part, '_');
    // A blank part or one without an underscore is skipped in strict mode too, so a stray
    // separator does not fail the list.
    if (pieces.size() < 2) return TokenRead::Skip;
    raw.rewardId = std::string(pieces[0]);
    const auto quantity = TextPieces::ParseInt(pieces[1]);
    if (!quantity || !InQuantityRange(*quantity)) {
        if (lenient) return TokenRead::Skip;
        error = "Reward token '" + std::string(part) + "' has a quantity that is not an integer in range.";
        return TokenRead::FormatError;
    }
    raw.quantity = *quantity;
    raw.tier = 0;
    // Pieces after the third are ignored. With a bad tier, as in "9.1_2_x", lenient mode keeps the
    // reward, two Pizza with no tier, while strict mode fails the list.
    if (pieces.size() >= 3) {
        const auto tier = TextPieces::ParseInt(pieces[2]);
        if (tier && InQuantityRange(*tier)) {
            raw.tier = *tier;
        } else if (!lenient) {
            error = "Reward token '" + std::string(part) + "' has a tier that is not an integer in range.";
            return TokenRead::FormatError;
        }
    }
    return TokenRead::Ok;
}

// "9.1_1_3" is looked up as Pizza, gets its tier and becomes "3_Pizza" with quantity 1.
// "3.6_1800_2" keeps the name PuzzleMaster2x and becomes a record of multiplier 2 lasting 1800
// seconds.
RewardData CreateRewardData(RawReward raw, const CommonRewardParser::DefaultRewardResolver& resolver) {
    std::string stringId = CommonRewardParser::ConvertRewardIdToStringId(raw.rewardId);
    // The resolver runs before the tier is applied, so the name it gives should not contain the
    // tier yet: "Cake" with tier 3 becomes "3_Cake" unless the id ignores tiers. To have its name
    // kept unchanged, it can set the tier to 0.
    if (stringId == CommonRewardParser::DEFAULT_ID && resolver) resolver(raw.rewardId, stringId, raw.quantity, raw.tier);
    stringId = CommonRewardParser::ApplyTierToStringId(raw.rewardId, stringId, raw.tier);
    // A timed boost carries its seconds in the quantity field and its multiplier in the tier.
    if (CommonRewardParser::IdMultiplier(raw.rewardId)) return RewardData(std::move(stringId), raw.tier, raw.quantity);
    return RewardData(std::move(stringId), raw.quantity, 0);
}

}  // namespace

RewardListParseResult CommonRewardParser::TryParseRewardStringToList(std::string_view rewardString,
                                                                     char rewardSeparator, bool tryParseQuantityAndTier,
                                                                     const DefaultRewardResolver& defaultRewardResolver) {
    RewardListParseResult result;
    // Empty input is a success with no rewards, not a failure.
    if (rewardString.empty()) return result;
    // Both limits are checked before any token is read: the length ahead of the split, the count
    // right after it.
    if (rewardString.size() > MaxRewardStringLength) {
        result.failed = true;
        result.error = "Reward string is longer than " + std::to_string(MaxRewardStringLength) + " characters.";
        return result;
    }
    const auto parts = TextPieces::Split(rewardString, rewardSeparator);
    if (parts.size() > MaxRewardTokenCount) {
        result.failed = true;
        result.error = "Reward string has more than " + std::to_string(MaxRewardTokenCount) + " tokens.";
        return result;
    }
    for (std::string_view part : parts) {
        RawReward raw;
        std::string error;
        switch (TryParseRawRewardData(part, tryParseQuantityAndTier, raw, error)) {
            case TokenRead::Ok: result.rewards.push_back(CreateRewardData(std::move(raw), defaultRewardResolver)); break;
            case TokenRead::Skip: break;
            case TokenRead::FormatError:
                // Rewards already read from earlier tokens are dropped, so a failed result never
                // carries a partial list.
                result.rewards.clear();
                result.failed = true;
                result.error = std::move(error);
                return result;
        }
    }
    return result;
}

// The returned list looks the same for empty and for malformed input. A caller that must tell them
// apart needs TryParseRewardStringToList and its failed flag.
std::vector<RewardData> CommonRewardParser::ParseRewardStringToList(std::string_view rewardString, char rewardSeparator,
                                                                    bool tryParseQuantityAndTier,
                                                                    const DefaultRewardResolver& defaultRewardResolver) {
    RewardListParseResult result =
        TryParseRewardStringToList(rewardString, rewardSeparator, tryParseQuantityAndTier, defaultRewardResolver);
    if (result.failed) Engine::Log::Warning("CommonRewardParser: " + result.error);
    // The explicit move is needed because a member of a local is not moved by a plain return;
    // without it the vector would be copied.
    return std::move(result.rewards);
}

std::string CommonRewardParser::ConvertRewardIdToStringId(std::string_view rewardId, const RewardIdMap* additional) {
    return Lookup(rewardId, BaseIndex(), additional);
}

std::string CommonRewardParser::ConvertRewardIdToStringId(std::string_view rewardId, std::int32_t tier,
                                                          const RewardIdMap* additional) {
    return ApplyTierToStringId(rewardId, ConvertRewardIdToStringId(rewardId, additional), tier);
}

// Gives the merge chain instead of the item name, and without a tier: 5.1 is "Food Truck" here but
// "FoodTruck" in the base table.
std::string CommonRewardParser::ConvertRewardIdToCategoryStringId(std::string_view rewardId,
                                                                  const RewardIdMap* additional) {
    return Lookup(rewardId, CategoryIndex(), additional);
}

// Only the built-in sets are asked, so a caller's own id outside them gets its tier as a prefix.
std::string CommonRewardParser::ApplyTierToStringId(std::string_view rewardId, std::string_view stringId,
                                                    std::int32_t tier) {
    if (TextPieces::IsBlank(stringId) || stringId == DEFAULT_ID || tier < 1 || CanIgnoreTier(rewardId)) {
        return std::string(stringId);
    }
    if (UsesSuffixTier(rewardId)) return std::string(stringId) + "_" + std::to_string(tier);
    return std::to_string(tier) + "_" + std::string(stringId);
}

std::string CommonRewardParser::ConvertStringIdToRewardId(std::string_view stringId, const RewardIdMap* additional) {
    std::int32_t tier = 0;
    return ConvertStringIdToRewardId(stringId, tier, additional);
}

// The order of the attempts matters. "1_Mystery Box_Blue" is itself the name of 4.1, so the exact
// match must come before the prefix is split off; otherwise it would read as 4.5 with tier 1. An
// exact match reports tier 0.
std::string CommonRewardParser::ConvertStringIdToRewardId(std::string_view stringId, std::int32_t& tier,
                                                          const RewardIdMap* additional) {
    tier = 0;
    if (stringId.empty()) return std::string(DEFAULT_ID);
    if (std::string exact = FindBaseMatch(stringId, additional); !exact.empty()) return exact;

    // The split is at the first underscore because the name may contain more of them: "2_Mystery
    // Box_Blue" gives tier 2 and "Mystery Box_Blue", which is 4.5. A leading underscore leaves no
    // prefix to read.
    if (const std::size_t first = stringId.find('_'); first != std::string_view::npos && first >= 1) {
        const auto prefix = TextPieces::ParseInt(stringId.substr(0, first));
        if (prefix) {
            if (std::string id = FindBaseMatch(stringId.substr(first + 1), additional); !id.empty()) {
                tier = *prefix;
                return id;
            }
        }
    }
    // Here the last underscore counts: "PinkCakeSource_2" gives 15.1 with tier 2. The id must be
    // one that takes a suffix, so "Pizza_2" is not read as a tiered Pizza and falls through to
    // "Default".
    if (const std::size_t last = stringId.rfind('_');
        last != std::string_view::npos && last >= 1 && last + 1 < stringId.size()) {
        const auto suffix = TextPieces::ParseInt(stringId.substr(last + 1));
        if (suffix) {
            std::string id = FindBaseMatch(stringId.substr(0, last), additional);
            if (!id.empty() && UsesSuffixTier(id)) {
                tier = *suffix;
                return id;
            }
        }
    }
    // The tier is still 0 here, as it is set only together with a match.
    return std::string(DEFAULT_ID);
}

bool CommonRewardParser::CanIgnoreTier(std::string_view rewardId, const RewardIdSet* additionalIds) {
    return InSet(rewardId, IgnoreTierIds(), additionalIds);
}

bool CommonRewardParser::IdMultiplier(std::string_view rewardId, const RewardIdSet* additionalIds) {
    return InSet(rewardId, MultiplierIds(), additionalIds);
}

bool CommonRewardParser::UsesSuffixTier(std::string_view rewardId, const RewardIdSet* additionalIds) {
    return InSet(rewardId, SuffixTierIds(), additionalIds);
}

// Differs from group 13 of the base table in 13.4, which is "XP Point" here and "XP" there. Passed
// as the additional map it wins in both directions, so "Coin" then resolves to 13.1 instead of
// 1.3.
const RewardIdMap& CommonRewardParser::CollectableRewardIdToStringIdMap() {
    static const RewardIdMap map{{"13.1", "Coin"}, {"13.2", "Gem"}, {"13.3", "Energy"}, {"13.4", "XP Point"}};
    return map;
}

// Hands out the shared static table by reference, so nothing is copied.
const std::vector<CommonRewardParser::RewardIdEntry>& CommonRewardParser::BaseRewardIdToStringIdMap() {
    return BaseTable();
}

}  // namespace Orvyn::CoreGame
