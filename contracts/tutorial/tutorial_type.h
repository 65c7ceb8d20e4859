#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The tutorial ids have a namespace of their own; the game flow names the same enumeration
// Orvyn::CoreGame::TutorialType.
namespace Orvyn::CoreGame::Tutorials {

// Every tutorial of the game, stored as its integer in the saved records. The name of a
// value is also the tutorial's analytics category and the text by which the experience bar
// names it, so the name table below is part of the saved and reported format: append new
// values at the end, never reorder or rename.
enum class TutorialType : std::int32_t {
    None = 0,
    FTUE = 1,
    XP = 2,
    RewardChest = 3,
    OutOFEnergy = 4,
    SourceCoolDown = 5,
    FirstOrder = 6,
    Area = 7,
    Storage = 8,
    ToDo = 9,
    DailyDeals = 10,
    ClickOnFreeItem = 11,
    HEPlayButtonClick = 12,
    HEClickRewardFillBar = 13,
    HEClickClaimButton = 14,
    HEEventButtonClick = 15,
    ClickOnToDoButtonInMeta = 16,
    GiftBoxNonIntrusive = 17,
    BubbleBlast = 18,
    HelpCardCrockeries = 19,
    HelpCardKitchenEquipment = 20,
    DogRescuePlayButtonClick = 21,
    MergeManiaEvent = 22,
    FoodTruckEvent = 23,
    BalloonRiseEvent = 24,
    HotPlate = 25,
    LongOrder = 26,
    LongOrder1 = 27,
    LongOrder2 = 28,
    CollectionPacketUnlocked = 29,
    CollectionOpen = 30,
    MiniGrid = 31,
    MiniGrid1 = 32,
    MiniGridInfo = 33,
    TileBreaker = 34,
    StarPass = 35,
    SlotMachineFreeSpin = 36,
    SlotMachineInfo = 37,
    SlotMachineMultiplier = 38,
    SlotMachineAutoSpin = 39,
    DiceRollIntro = 40,
    DiceRollButton = 41,
    DiceRollRewardRoad = 42,
    WaveRush = 43,
    DailyPuzzle = 44,
    DailyPuzzleInfo = 45,
    PuzzleMasterInfo = 46,
    WaveRushInfo = 47,
    HappyCustomerIntro = 48,
    HappyCustomerRewardClaim = 49,
    PoolPartyInfo = 50,
    SDKLeaderboardInfo = 51,
    MSBIntro = 52,
    MSBRewardStack = 53,
    MSBInfo = 54,
    MineBoardIntro = 55,
    MineBoardFTUE = 56,
};

inline constexpr std::int32_t kTutorialTypeCount = 57;

}  // namespace Orvyn::CoreGame::Tutorials

namespace Orvyn::CoreGame {

// The saved progress of one tutorial type, stored as its integer.
enum class TutorialState : std::int32_t { NotComplete = 0, Running = 1, Completed = 2 };

// The value's name ("FTUE", "OutOFEnergy"); a value outside the table (a newer save read by
// an older build) is named by its number.
std::string TutorialTypeName(Tutorials::TutorialType type);
// The value of a name, compared ordinally; nullopt for an unknown name.
std::optional<Tutorials::TutorialType> ParseTutorialType(std::string_view name);

}  // namespace Orvyn::CoreGame
