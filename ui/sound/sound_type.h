#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Orvyn::UI {

// Every sound of the game. The values are stored in data assets and scene components, so
// they never change; 5 is unused.
enum class SoundType : int32_t {
    None = -1,
    CoreBackgroundMusic = 0,
    MetaBackgroundMusic = 1,
    CurrencyCollect = 2,
    ButtonClick = 3,
    ItemDrop = 4,
    OrderComplete = 6,
    Merge_1Tier = 7,
    Merge_2Tier = 8,
    Merge_3Tier = 9,
    Merge_4Tier = 10,
    Merge_5Tier = 11,
    Merge_6Tier = 12,
    Merge_7Tier = 13,
    Merge_8Tier = 14,
    Level_Complete = 15,
    Reward = 16,
    Popup = 17,
    BoxSlide = 18,
    BroomClean = 19,
    MetalDrop = 20,
    PlaceDishOrBowl = 21,
    PlaceObjectOnGround = 22,
    PlaceSmallWoodenObject = 23,
    PlaceWoodenObject1 = 24,
    PlaceWoodenObject2 = 25,
    WaterLoop = 26,
    WaterStart = 27,
    ItemSpawn = 28,
    MergeIndication = 29,
    DiscoveryCollect = 30,
    AreaCompleteText = 31,
    AreaCompleteBackground = 32,
    StarCollectForTask = 33,
    CoinCollect = 34,
    GemCollect = 35,
    HatCollect = 36,
    Notification = 37,
    TaskComplete1 = 38,
    TaskComplete2 = 39,
    TaskComplete3 = 40,
    ChristmasBackground = 41,
    AlbumOpen = 42,
    AlbumClose = 43,
    PackCardReveal = 44,
    PackOpen = 45,
    ToastMessage = 46,
    WildCardDistribute = 47,
    WildCardReveal = 48,
};

// The enumeration's own name ("Merge_1Tier"); the number itself for a value it does not name.
std::string SoundTypeName(SoundType type);
std::optional<SoundType> SoundTypeFromName(std::string_view name);

// Every named value except None, in value order.
std::span<const SoundType> AllSoundTypes();

}  // namespace Orvyn::UI
