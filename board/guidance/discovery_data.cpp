/*
 * Keeps which items were discovered and collected as two 32-bit masks per category, where an
 * item's place in its book page is its bit. Queries read the unpacked arrays and not the masks, so
 * LoadData has to follow the reading of a saved record and come before the first query or change.
 * A change runs the other way: SetData sets array elements and repacks both masks at once.
 */
#include "board/guidance/discovery_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

constexpr std::int32_t kBits = DiscoveryCategoryDataSO::kMaxItems;

// Also turns away the -1 that GetIndexOfItem gives for an unlisted item, so the queries answer
// false for it instead of reading outside the arrays.
bool InMask(std::int32_t index) { return index >= 0 && index < kBits; }

}  // namespace

// ---- Book ----

std::int32_t DiscoveryCategoryDataSO::GetIndexOfItem(const std::string& itemId) const {
    for (std::size_t i = 0; i < discoveryItemDataSOs.size(); ++i)
        if (discoveryItemDataSOs[i].itemId.stringId == itemId) return static_cast<std::int32_t>(i);
    return -1;
}

// The pointer leads into the page's vector and holds only until that vector changes.
const DiscoveryItemDataSO* DiscoveryCategoryDataSO::GetDiscoverItemDataSO(const std::string& itemId) const {
    const std::int32_t index = GetIndexOfItem(itemId);
    return index < 0 ? nullptr : &discoveryItemDataSOs[static_cast<std::size_t>(index)];
}

void DiscoveryDataSO::Init() {
    // Clearing first lets Init run again on the same book. The map holds positions in the vector,
    // so a page added later is not found until Init has run once more.
    discoveryCategories.clear();
    for (std::size_t i = 0; i < discoveryCategoryDataSOs.size(); ++i) {
        const DiscoveryCategoryDataSO& page = discoveryCategoryDataSOs[i];
        if (page.discoveryItemDataSOs.size() > static_cast<std::size_t>(kBits))
            Engine::Log::Error("DiscoveryDataSO: the page \"" + page.categoryId.stringId + "\" lists " +
                               std::to_string(page.discoveryItemDataSOs.size()) +
                               " items; only the first 32 can be recorded");
        if (!discoveryCategories.emplace(page.categoryId.stringId, i).second)
            Engine::Log::Error("DiscoveryDataSO: the category \"" + page.categoryId.stringId +
                               "\" has two pages; the first one is used");
    }
}

const DiscoveryCategoryDataSO* DiscoveryDataSO::GetDiscoveryCategoryDataSO(const std::string& categoryId) const {
    auto it = discoveryCategories.find(categoryId);
    return it == discoveryCategories.end() ? nullptr : &discoveryCategoryDataSOs[it->second];
}

// ---- One category's bits ----

std::int32_t DiscoveryCategoryPlayerData::Pack(const std::array<bool, kBits>& bits) {
    // Built unsigned so that element 31 can be shifted into the top bit. Elements 0 and 2 give 1 +
    // 4 = 5; element 31 alone comes out as -2147483648.
    std::uint32_t mask = 0;
    for (std::int32_t i = 0; i < kBits; ++i)
        if (bits[static_cast<std::size_t>(i)]) mask |= std::uint32_t{1} << i;
    return static_cast<std::int32_t>(mask);
}

std::array<bool, kBits> DiscoveryCategoryPlayerData::Unpack(std::int32_t mask) {
    // The reverse of Pack: 5 sets elements 0 and 2, and -1 sets all 32.
    const auto bits = static_cast<std::uint32_t>(mask);
    std::array<bool, kBits> out{};
    for (std::int32_t i = 0; i < kBits; ++i) out[static_cast<std::size_t>(i)] = ((bits >> i) & 1u) != 0;
    return out;
}

bool DiscoveryCategoryPlayerData::IsItemDiscover(std::int32_t index) const {
    return InMask(index) && discoverBytes[static_cast<std::size_t>(index)];
}

bool DiscoveryCategoryPlayerData::IsItemCollected(std::int32_t index) const {
    return InMask(index) && collectedBytes[static_cast<std::size_t>(index)];
}

bool DiscoveryCategoryPlayerData::IsItemRewardUnclaimed(std::int32_t index) const {
    return IsItemDiscover(index) && !IsItemCollected(index);
}

bool DiscoveryCategoryPlayerData::IsAnyItemDiscoverd() const {
    return std::find(discoverBytes.begin(), discoverBytes.end(), true) != discoverBytes.end();
}

bool DiscoveryCategoryPlayerData::IsAnyRewardUnclaimed() const {
    for (std::int32_t i = 0; i < kBits; ++i)
        if (IsItemRewardUnclaimed(i)) return true;
    return false;
}

// Bits are only ever added. Discovered on an item that is already Unlocked leaves its collected
// bit set, so its gift does not come back.
void DiscoveryCategoryPlayerData::SetData(std::int32_t index, ItemState state) {
    if (!InMask(index)) {
        Engine::Log::Error("DiscoveryCategoryPlayerData: item index " + std::to_string(index) +
                           " lies outside the saved masks; nothing recorded");
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (state == ItemState::Unlocked) {
        discoverBytes[at] = true;
        collectedBytes[at] = true;
    } else if (state == ItemState::Discovered) {
        discoverBytes[at] = true;
    }
    // Packing writes the whole array over each mask. On a record just read from a save, whose
    // arrays are still empty, this would wipe the stored bits; it must be unpacked first.
    DiscoverItemBoolConvertToInt();
    CollectableItemBoolConvertToInt();
}

// ---- The whole record ----

bool DiscoveryPlayerData::IsItemDiscover(std::int32_t itemIndex, const std::string& categoryId) const {
    auto it = discoveryCategoryPlayerDatas.find(categoryId);
    return it != discoveryCategoryPlayerDatas.end() && it->second.IsItemDiscover(itemIndex);
}

void DiscoveryPlayerData::SetData(std::int32_t index, const std::string& categoryId, ItemState state) {
    // The category's record is created before the index is checked, so even a call that sets no
    // bit leaves one behind.
    GetDiscoveryCategoryDataSO(categoryId).SetData(index, state);
}

DiscoveryCategoryPlayerData& DiscoveryPlayerData::GetDiscoveryCategoryDataSO(const std::string& categoryId) {
    return discoveryCategoryPlayerDatas[categoryId];
}

bool DiscoveryPlayerData::IsCategoryDiscovered(const std::string& categoryId) const {
    auto it = discoveryCategoryPlayerDatas.find(categoryId);
    return it != discoveryCategoryPlayerDatas.end() && it->second.IsAnyItemDiscoverd();
}

bool DiscoveryPlayerData::IsAnyRewardUnclaimedByCategory(const std::string& categoryId) const {
    auto it = discoveryCategoryPlayerDatas.find(categoryId);
    return it != discoveryCategoryPlayerDatas.end() && it->second.IsAnyRewardUnclaimed();
}

void DiscoveryPlayerData::SaveData() {
    for (auto& [id, record] : discoveryCategoryPlayerDatas) {
        record.DiscoverItemBoolConvertToInt();
        record.CollectableItemBoolConvertToInt();
    }
}

void DiscoveryPlayerData::LoadData() {
    for (auto& [id, record] : discoveryCategoryPlayerDatas) {
        record.DiscoverItemConvertToBoolArray();
        record.CollectedItemConvertToBoolArray();
    }
}

}  // namespace Orvyn::CoreGame
