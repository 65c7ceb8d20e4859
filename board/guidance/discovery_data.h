#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/json/ordered_map.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

// What a discovery step does to an item's bits.
enum class ItemState : std::int32_t {
    None = 0,
    Locked = 1,
    Discovered = 2,
    Unlocked = 3,
};

// One entry of a book page: the item and what its gift box pays. Its position in the page is
// its bit in the saved masks, so pages are only ever appended to.
struct DiscoveryItemDataSO {
    KestrunFramework::ComponentId itemId;
    Foundation::RewardData rewardData;
};
MZ_JSON_RECORD(DiscoveryItemDataSO, itemId, rewardData)

// One page of the book: the entries of one item category, in bit order.
struct DiscoveryCategoryDataSO {
    // A saved mask holds this many items; entries past it can never be recorded.
    static constexpr std::int32_t kMaxItems = 32;

    KestrunFramework::ComponentId categoryId;
    std::vector<DiscoveryItemDataSO> discoveryItemDataSOs;

    // The index of the first entry of the id, or -1.
    std::int32_t GetIndexOfItem(const std::string& itemId) const;
    const DiscoveryItemDataSO* GetDiscoverItemDataSO(const std::string& itemId) const;
};
MZ_JSON_RECORD(DiscoveryCategoryDataSO, categoryId, discoveryItemDataSOs)

// One discovery book: its pages, and after Init the pages by category id.
class DiscoveryDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kMainBookAddress = "board/discovery/main_book";

    std::vector<DiscoveryCategoryDataSO> discoveryCategoryDataSOs;

    // Files every page under its category id. A repeated id, or a page too long for the saved
    // masks, is a content error: logged, and the first page of the id stays.
    void Init();
    const DiscoveryCategoryDataSO* GetDiscoveryCategoryDataSO(const std::string& categoryId) const;

    MZ_JSON_RECORD_INTRUSIVE(DiscoveryDataSO, discoveryCategoryDataSOs)

private:
    std::map<std::string, std::size_t, std::less<>> discoveryCategories;
};

// The saved bits of one category. dI and cI are what the file holds; the two arrays are their
// unpacked form, which every query reads and every change repacks.
struct DiscoveryCategoryPlayerData {
    std::int32_t dI = 0;
    std::int32_t cI = 0;
    std::array<bool, DiscoveryCategoryDataSO::kMaxItems> discoverBytes{};
    std::array<bool, DiscoveryCategoryDataSO::kMaxItems> collectedBytes{};

    // False for an index outside the masks.
    bool IsItemDiscover(std::int32_t index) const;
    bool IsItemCollected(std::int32_t index) const;
    bool IsItemRewardUnclaimed(std::int32_t index) const;
    bool IsAnyItemDiscoverd() const;
    bool IsAnyRewardUnclaimed() const;
    // Unlocked sets both bits, Discovered the discover bit; other states change nothing. An
    // index outside the masks changes nothing either (logged).
    void SetData(std::int32_t index, ItemState state);

    void DiscoverItemBoolConvertToInt() { dI = Pack(discoverBytes); }
    void CollectableItemBoolConvertToInt() { cI = Pack(collectedBytes); }
    void DiscoverItemConvertToBoolArray() { discoverBytes = Unpack(dI); }
    void CollectedItemConvertToBoolArray() { collectedBytes = Unpack(cI); }

    // Bit i (least significant first) is element i; bit 31 is the sign bit.
    static std::int32_t Pack(const std::array<bool, DiscoveryCategoryDataSO::kMaxItems>& bits);
    static std::array<bool, DiscoveryCategoryDataSO::kMaxItems> Unpack(std::int32_t mask);
};
MZ_JSON_RECORD(DiscoveryCategoryPlayerData, dI, cI)

// The discovery manager's save document.
struct DiscoveryPlayerData {
    Engine::OrderedMap<std::string, DiscoveryCategoryPlayerData> discoveryCategoryPlayerDatas;

    bool IsItemDiscover(std::int32_t itemIndex, const std::string& categoryId) const;
    // Creates the category's record when it has none.
    void SetData(std::int32_t index, const std::string& categoryId, ItemState state);
    DiscoveryCategoryPlayerData& GetDiscoveryCategoryDataSO(const std::string& categoryId);
    bool IsCategoryDiscovered(const std::string& categoryId) const;
    bool IsAnyRewardUnclaimedByCategory(const std::string& categoryId) const;
    // Packs every record's arrays into its masks (before writing).
    void SaveData();
    // Unpacks every record's masks into its arrays (after reading).
    void LoadData();
};
MZ_JSON_RECORD(DiscoveryPlayerData, discoveryCategoryPlayerDatas)

}  // namespace Orvyn::CoreGame
