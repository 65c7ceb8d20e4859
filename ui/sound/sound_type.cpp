/*
 * Maps sound types to text names and back, and lists the playable ones, all from one constant
 * table. Both conversions scan that table from the front, and the list is derived from it at
 * compile time. A new sound therefore needs an entry here beside its enumerator, or neither the
 * name lookup nor the list will know it.
 */
#include "ui/sound/sound_type.h"

#include <array>
#include <utility>

namespace Orvyn::UI {

namespace {

using Entry = std::pair<SoundType, std::string_view>;

// None must stay first, because kAll drops entry 0 without looking at it. The other entries follow
// in value order, which the header promises for AllSoundTypes.
constexpr std::array kNames{
    Entry{SoundType::None, "None"},
    Entry{SoundType::CoreBackgroundMusic, "CoreBackgroundMusic"},
    Entry{SoundType::MetaBackgroundMusic, "MetaBackgroundMusic"},
    Entry{SoundType::CurrencyCollect, "CurrencyCollect"},
    Entry{SoundType::ButtonClick, "ButtonClick"},
    Entry{SoundType::ItemDrop, "ItemDrop"},
    Entry{SoundType::OrderComplete, "OrderComplete"},
    Entry{SoundType::Merge_1Tier, "Merge_1Tier"},
    Entry{SoundType::Merge_2Tier, "Merge_2Tier"},
    Entry{SoundType::Merge_3Tier, "Merge_3Tier"},
    Entry{SoundType::Merge_4Tier, "Merge_4Tier"},
    Entry{SoundType::Merge_5Tier, "Merge_5Tier"},
    Entry{SoundType::Merge_6Tier, "Merge_6Tier"},
    Entry{SoundType::Merge_7Tier, "Merge_7Tier"},
    Entry{SoundType::Merge_8Tier, "Merge_8Tier"},
    Entry{SoundType::Level_Complete, "Level_Complete"},
    Entry{SoundType::Reward, "Reward"},
    Entry{SoundType::Popup, "Popup"},
    Entry{SoundType::BoxSlide, "BoxSlide"},
    Entry{SoundType::BroomClean, "BroomClean"},
    Entry{SoundType::MetalDrop, "MetalDrop"},
    Entry{SoundType::PlaceDishOrBowl, "PlaceDishOrBowl"},
    Entry{SoundType::PlaceObjectOnGround, "PlaceObjectOnGround"},
    Entry{SoundType::PlaceSmallWoodenObject, "PlaceSmallWoodenObject"},
    Entry{SoundType::PlaceWoodenObject1, "PlaceWoodenObject1"},
    Entry{SoundType::PlaceWoodenObject2, "PlaceWoodenObject2"},
    Entry{SoundType::WaterLoop, "WaterLoop"},
    Entry{SoundType::WaterStart, "WaterStart"},
    Entry{SoundType::ItemSpawn, "ItemSpawn"},
    Entry{SoundType::MergeIndication, "MergeIndication"},
    Entry{SoundType::DiscoveryCollect, "DiscoveryCollect"},
    Entry{SoundType::AreaCompleteText, "AreaCompleteText"},
    Entry{SoundType::AreaCompleteBackground, "AreaCompleteBackground"},
    Entry{SoundType::StarCollectForTask, "StarCollectForTask"},
    Entry{SoundType::CoinCollect, "CoinCollect"},
    Entry{SoundType::GemCollect, "GemCollect"},
    Entry{SoundType::HatCollect, "HatCollect"},
    Entry{SoundType::Notification, "Notification"},
    Entry{SoundType::TaskComplete1, "TaskComplete1"},
    Entry{SoundType::TaskComplete2, "TaskComplete2"},
    Entry{SoundType::TaskComplete3, "TaskComplete3"},
    Entry{SoundType::ChristmasBackground, "ChristmasBackground"},
    Entry{SoundType::AlbumOpen, "AlbumOpen"},
    Entry{SoundType::AlbumClose, "AlbumClose"},
    Entry{SoundType::PackCardReveal, "PackCardReveal"},
    Entry{SoundType::PackOpen, "PackOpen"},
    Entry{SoundType::ToastMessage, "ToastMessage"},
    Entry{SoundType::WildCardDistribute, "WildCardDistribute"},
    Entry{SoundType::WildCardReveal, "WildCardReveal"},
};

constexpr auto kAll = [] {
    std::array<SoundType, kNames.size() - 1> all{};
    // Entry i lands in slot i - 1: CoreBackgroundMusic at index 1 becomes all[0], and the last
    // entry fills the last slot.
    for (size_t i = 1; i < kNames.size(); ++i) all[i - 1] = kNames[i].first;
    return all;
}();

}  // namespace

std::string SoundTypeName(SoundType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    // A value without an entry, such as the unused 5, comes back as its digits, "5".
    // SoundTypeFromName does not turn such digits back into a value.
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    // The match is exact and case-sensitive, so "popup" finds nothing. "None" is a name like the
    // others and gives SoundType::None, not an empty optional.
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

// The span views kAll, which has static storage, so it stays valid for the whole run.
std::span<const SoundType> AllSoundTypes() { return kAll; }

}  // namespace Orvyn::UI
