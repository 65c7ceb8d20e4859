/*
 * Converts tutorial ids to names and back through one table whose positions are the enum's integer
 * values. Turning an id into a name indexes the table directly, while parsing scans it and casts
 * the matching position back to the enum. Both directions therefore depend on the table keeping
 * exactly the enum's order.
 */
#include "contracts/tutorial/tutorial_type.h"

#include <array>

namespace Orvyn::CoreGame {

using Tutorials::kTutorialTypeCount;
using Tutorials::TutorialType;

namespace {

// Entry i must be the name of value i: FTUE = 1 sits second. Surplus names would not compile, but
// a shortfall would leave empty names at the end.
constexpr std::array<std::string_view, kTutorialTypeCount> kNames = {
    "None",
    "FTUE",
    "XP",
    "RewardChest",
    "OutOFEnergy",
    "SourceCoolDown",
    "FirstOrder",
    "Area",
    "Storage",
    "ToDo",
    "DailyDeals",
    "ClickOnFreeItem",
    "HEPlayButtonClick",
    "HEClickRewardFillBar",
    "HEClickClaimButton",
    "HEEventButtonClick",
    "ClickOnToDoButtonInMeta",
    "GiftBoxNonIntrusive",
    "BubbleBlast",
    "HelpCardCrockeries",
    "HelpCardKitchenEquipment",
    "DogRescuePlayButtonClick",
    "MergeManiaEvent",
    "FoodTruckEvent",
    "BalloonRiseEvent",
    "HotPlate",
    "LongOrder",
    "LongOrder1",
    "LongOrder2",
    "CollectionPacketUnlocked",
    "CollectionOpen",
    "MiniGrid",
    "MiniGrid1",
    "MiniGridInfo",
    "TileBreaker",
    "StarPass",
    "SlotMachineFreeSpin",
    "SlotMachineInfo",
    "SlotMachineMultiplier",
    "SlotMachineAutoSpin",
    "DiceRollIntro",
    "DiceRollButton",
    "DiceRollRewardRoad",
    "WaveRush",
    "DailyPuzzle",
    "DailyPuzzleInfo",
    "PuzzleMasterInfo",
    "WaveRushInfo",
    "HappyCustomerIntro",
    "HappyCustomerRewardClaim",
    "PoolPartyInfo",
    "SDKLeaderboardInfo",
    "MSBIntro",
    "MSBRewardStack",
    "MSBInfo",
    "MineBoardIntro",
    "MineBoardFTUE",
};

}  // namespace

// Both ends are checked before indexing because a saved integer may lie outside the enum. With 57
// entries, 56 gives "MineBoardFTUE" and 57 gives "57".
std::string TutorialTypeName(TutorialType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index >= 0 && index < kTutorialTypeCount) return std::string(kNames[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

// The match is exact and case-sensitive, and number text such as "57" is not accepted. "None" is a
// known name and yields TutorialType::None, not nullopt.
std::optional<TutorialType> ParseTutorialType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TutorialType>(i);
    return std::nullopt;
}

}  // namespace Orvyn::CoreGame
