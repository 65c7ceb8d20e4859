#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/component_id.h"
#include "persistence/gifts/gift_reward_data.h"
#include "persistence/gifts/item_id_replace_data_so.h"
#include "persistence/rewards/base_data_handler.h"

namespace Orvyn::Persistence {

class ICharacterGiftView;
class IBoardItemDataHandler;

// The value handler of rewards that are board items (a generator, a chest, an event item):
// granting one of its ids queues that many copies of the item at the gift character beside
// the board, from which the player takes them one at a time, newest first. The queue is this
// handler's data in the reward record ({"giftRewardList":[...]}); every change saves the
// record. Gift ids have no value of their own: reading one gives 0, and they have no
// listeners.
//
// Ids are kept in their valid form: an id the catalogue replaced is swapped for its
// replacement, and an id the catalogue does not know becomes "1_Gem" (with a warning).
class CharacterDataHandler : public BaseDataHandler {
public:
    static constexpr const char* DefaultMissingItemId = "1_Gem";
    static constexpr const char* DogRescueItemId = "Dog Rescue_1";
    static constexpr const char* DefaultReplacementsAddress = "gifts/item_id_replacements";

    // Lets reward store set-ups name this class ("CharacterDataHandler"); the handlers made so
    // take their id replacements from the content asset at the address and start new players
    // with an empty queue.
    static void RegisterHandlerClass(const std::string& replacementsAddress = DefaultReplacementsAddress);

    // Set in the editor: a new player's queue, in order, and the id replacements.
    std::vector<KestrunFramework::ComponentId> _defaultGiftData;
    Engine::Ref<ItemIdReplaceDataSO> _itemIdReplaceDataSO;

    // ---- Handler contract ----
    void Init(RewardIdMap& rewardItemTargetMapperDict) override;
    // A new queue holding the default ids in order.
    void InitBasicData() override;
    // Queues the valid form of the id `value` times and saves.
    void AddRewardById(const std::string& rewardName, std::int32_t value) override;
    // Null, blank or unreadable text gives an empty queue; each entry is then made valid.
    void SetData(const std::string& data) override;
    std::string GetData() override;

    // ---- The queue ----
    bool IsGiftAvailable() const { return !_giftRewardData.IsEmpty(); }
    // The next gift (the last queued); "" for an empty queue.
    std::string GetGiftRewardId() const { return _giftRewardData.GetLastGiftId(); }
    std::int32_t GetGiftListCount() const { return static_cast<std::int32_t>(_giftRewardData.giftRewardList.size()); }
    const std::vector<std::string>& GetGiftRewardList() const { return _giftRewardData.giftRewardList; }
    // Takes the next gift out and saves; the gift box closes when the queue is then empty.
    void RemoveGiftReward();
    std::int32_t GetItemCount(const std::string& itemId) const;
    // Removes every entry of the id; saves and refreshes the gift box only when one went.
    void RemoveItemId(const std::string& itemId);
    // Removes every entry whose item belongs to the merge chain; saves and refreshes the gift
    // box only when one went.
    void RemoveCategoryId(const std::string& categoryId);
    void ResetCharacterData();
    // The dog rescue event ended: its items in the queue turn into the given item.
    void OnDogRescueEventEnd(const std::string& replacementId);
    // Some queued item of the merge chain is a generator.
    bool IsAnySourceItemAvailableForCategory(const std::string& categoryId) const;

    // The id as it is queued: replaced, and "1_Gem" when the catalogue does not know it.
    std::string GetValidGiftRewardId(const std::string& itemId) const;

    // The log lines, byte for byte.
    static std::string MissingItemMessage(const std::string& itemId) {
        return "Gift reward item data not found for itemId [" + itemId + "]. Using default item [1_Gem].";
    }
    static constexpr const char* MissingDefaultItemMessage = "Default missing gift reward item data not found: 1_Gem";

private:
    void AddItemInGift(const std::string& itemId);
    void CheckForReplaceItemIds();
    ICharacterGiftView* GiftView() const;
    const IBoardItemDataHandler* Catalogue() const;

    GiftRewardData _giftRewardData;
};

}  // namespace Orvyn::Persistence
