// Level strings as the SDK may send them at run time: any bytes, read with a catalogue that
// knows every item the input's first byte lets through, then written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "content/formats/level_data.h"
#include "content/formats/level_data_runtime_validation.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/level_item_checks.h"
#include "engine/random/random.h"

namespace {

using namespace Orvyn::CoreGame;

// Stays active when NDEBUG is defined, unlike assert, and the abort makes libFuzzer report the
// input as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Knows items by the parity of their text's length, retires none below level 20 and lets
// every item be produced: enough to drive both sides of every check.
class FuzzChecks final : public ILevelItemChecks {
public:
    // While false, only ids of even length are known: "1_Pizza" has 7 characters and comes back
    // Unknown.
    bool knowAll = true;
    CatalogueAnswer FindBoardItem(const std::string& itemId) const override {
        return knowAll || itemId.size() % 2 == 0 ? CatalogueAnswer::Known : CatalogueAnswer::Unknown;
    }
    std::unordered_set<std::string> GetRemovedItemIdsForLevel(std::int32_t levelNo) const override {
        if (levelNo >= 20) return {"1_Pizza"};
        return {};
    }
    bool IsSourceChainRequirementAvailableForOrderItem(std::int32_t, const std::string&,
                                                       LevelDataRuntimeValidationResult&,
                                                       const std::string&) const override {
        return true;
    }
};

// Holds only for a level whose parse succeeded: it may have no orders, but it must carry at least
// one level reward.
void RequireSound(const LevelDataSO& level) {
    Require(level.orderDatas.size() <= LevelDataStringParser::MaxOrderCount);
    Require(!level.rewardDatas.empty() && level.rewardDatas.size() <= LevelDataStringParser::MaxLevelRewardCount);
    for (const auto& order : level.orderDatas) {
        const auto customer = static_cast<int>(order.customerType);
        Require(customer >= LevelDataStringParser::MinCustomerId && customer <= LevelDataStringParser::MaxCustomerId);
        Require(order.itemIds.size() <= LevelDataStringParser::MaxOrderItemCount);
        // The size test comes first, so that index 0 is not read from an empty list.
        Require(order.rewardDatas.size() == 1 && order.rewardDatas[0].quantity > 0);
    }
    for (const auto& reward : level.rewardDatas) Require(reward.quantity > 0 && reward.rewardId.stringId != "Default");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzChecks checks;
    checks.knowAll = (data[0] & 1) != 0;
    // Seeded from the input, not the clock, so that a failing input replays with the same draws.
    Engine::EngineRandom random(static_cast<int>(data[0]));
    LevelReadServices services;
    services.checks = &checks;
    services.random = &random;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    LevelDataSO level;
    // The remainder gives levels 0 to 23, so 20 to 23 exercise the removed item. As 24 is even,
    // the level keeps the byte's parity: byte 44 gives level 20 with knowAll false, byte 45 level
    // 21 with it true.
    level.levelNo = data[0] % 24;
    LevelDataRuntimeValidationResult result;
    std::string error;
    if (!LevelDataStringParser::TryParseIntoLevelDataSO(&level, text, nullptr, result, error, services)) {
        // A refused text must leave no half-filled level behind, and must say why.
        Require(!error.empty() && level.orderDatas.empty() && level.rewardDatas.empty());
        return 0;
    }
    RequireSound(level);

    std::string written;
    // A level that reads but can't be written is accepted and ends the input here.
    if (!LevelDataStringParser::TryGenerateFromLevelDataSO(&level, written, error)) return 0;
    LevelDataSO again;
    again.levelNo = level.levelNo;
    // The services point at this object, so the change reaches the second read, where an id's
    // length no longer matters. The level number is copied above to keep the same removed items.
    checks.knowAll = true;
    Require(LevelDataStringParser::TryParseIntoLevelDataSO(&again, written, nullptr, result, error, services));
    // Equal counts keep the indexing below within both lists.
    Require(again.orderDatas.size() == level.orderDatas.size());
    for (std::size_t i = 0; i < level.orderDatas.size(); ++i) {
        Require(again.orderDatas[i].itemIds == level.orderDatas[i].itemIds);
        Require(again.orderDatas[i].customerType == level.orderDatas[i].customerType);
    }
    return 0;
}
