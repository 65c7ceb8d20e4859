/*
 * Keeps the character's waiting gifts as a list of item ids in which repeats stand for several
 * copies. Ids arriving as rewards or from saved text first pass through GetValidGiftRewardId,
 * which swaps retired or unknown ones. Gameplay changes then save through the reward data manager,
 * and removals that affect the display tell the gift view afterwards, if there is one. Loading and
 * filling with defaults only set the list and leave saving to others.
 */
#include "persistence/gifts/character_data_handler.h"

#include <algorithm>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "persistence/gifts/i_board_item_data_handler.h"
#include "persistence/gifts/i_character_gift_view.h"
#include "persistence/gifts/i_items_factory.h"
#include "persistence/rewards/reward_data_manager_builder.h"

namespace Orvyn::Persistence {

void CharacterDataHandler::RegisterHandlerClass(const std::string& replacementsAddress) {
    Engine::DataAssets::Register<ItemIdReplaceDataSO>();
    // The address is captured by value because the lambda is kept and runs after this call has
    // returned.
    RewardDataManagerBuilder::RegisterHandlerClass(
        "CharacterDataHandler", [replacementsAddress](Engine::GameObject& owner) -> BaseDataHandler* {
            auto* handler = owner.AddComponent<CharacterDataHandler>();
            handler->_itemIdReplaceDataSO = Engine::DataAssets::Load<ItemIdReplaceDataSO>(replacementsAddress);
            return handler;
        });
}

void CharacterDataHandler::Init(RewardIdMap& rewardItemTargetMapperDict) { ClaimRewardIds(rewardItemTargetMapperDict); }

// The default ids go in as configured, without the replacement and catalogue checks.
void CharacterDataHandler::InitBasicData() {
    _giftRewardData = GiftRewardData{};
    for (const KestrunFramework::ComponentId& itemId : _defaultGiftData) _giftRewardData.Add(itemId.stringId);
}

// The id is resolved once and the batch saved once: a value of 3 appends three equal entries, then
// saves a single time. Zero or a negative value does nothing. Listeners get the name as requested,
// even if a replacement was stored.
void CharacterDataHandler::AddRewardById(const std::string& rewardName, std::int32_t value) {
    if (value <= 0) return;
    const std::string itemId = GetValidGiftRewardId(rewardName);
    for (std::int32_t i = 0; i < value; ++i) AddItemInGift(itemId);
    SaveRewardDataManager();
    // Gift ids keep no listeners here; a handler that does gets the amount as both values.
    Raise(rewardName, value, value);
}

// Only appends; checking the id and saving are left to the caller.
void CharacterDataHandler::AddItemInGift(const std::string& itemId) { _giftRewardData.Add(itemId); }

// Text that does not read gives an empty list, not the default gifts. Ids are checked after
// loading because an older save may hold ones the catalogue has since lost.
void CharacterDataHandler::SetData(const std::string& data) {
    std::optional<GiftRewardData> stored = DeserializeData<GiftRewardData>(data);
    _giftRewardData = stored ? std::move(*stored) : GiftRewardData{};
    CheckForReplaceItemIds();
}

std::string CharacterDataHandler::GetData() { return SerializeData(_giftRewardData); }

// Rewrites the entries in place, so order and number of gifts stay the same even when several ids
// become the same one.
void CharacterDataHandler::CheckForReplaceItemIds() {
    for (std::string& itemId : _giftRewardData.giftRewardList) itemId = GetValidGiftRewardId(itemId);
}

// The replacement table is applied first, then the result is looked up in the catalogue. If A maps
// to B, a known B is returned; an unknown B becomes DefaultMissingItemId. An empty id skips the
// table and goes straight to that default.
std::string CharacterDataHandler::GetValidGiftRewardId(const std::string& itemId) const {
    std::string replaced = itemId;
    if (!replaced.empty()) {
        if (const ItemIdReplaceDataSO* replacements = _itemIdReplaceDataSO.get())
            replaced = replacements->GetReplaceItemId(itemId);
    }
    const IBoardItemDataHandler* catalogue = Catalogue();
    if (!catalogue) {
        // Without the catalogue nothing can be checked; the id is kept rather than lost.
        Engine::Log::Warning("CharacterDataHandler: no board item catalogue; gift item [" + replaced +
                             "] is kept unchecked.");
        return replaced;
    }
    if (!replaced.empty() && catalogue->GetItemInfo(replaced)) return replaced;
    // The fallback is itself looked up, so one unknown id is not traded for another; if it is
    // missing too, the replaced id is kept.
    if (catalogue->GetItemInfo(DefaultMissingItemId)) {
        Engine::Log::Warning(MissingItemMessage(itemId));
        return DefaultMissingItemId;
    }
    Engine::Log::Error(MissingDefaultItemMessage);
    return replaced;
}

void CharacterDataHandler::RemoveGiftReward() {
    if (_giftRewardData.IsEmpty()) {
        Engine::Log::Warning("CharacterDataHandler: RemoveGiftReward on an empty gift queue; nothing removed.");
        return;
    }
    _giftRewardData.RemoveLastReward();
    SaveRewardDataManager();
    // The gift box is switched off only when this removal emptied the list.
    if (_giftRewardData.IsEmpty()) {
        if (ICharacterGiftView* view = GiftView()) view->DisableGiftBox();
    }
}

// Compares with the ids as stored, so a gift that was replaced on entry is counted under its new
// id.
std::int32_t CharacterDataHandler::GetItemCount(const std::string& itemId) const {
    const auto& list = _giftRewardData.giftRewardList;
    return static_cast<std::int32_t>(std::count(list.begin(), list.end(), itemId));
}

void CharacterDataHandler::RemoveItemId(const std::string& itemId) {
    auto& list = _giftRewardData.giftRewardList;
    // Takes out every copy of the id; when none was there, the save and the view update are
    // skipped.
    const auto removed = std::erase(list, itemId);
    if (removed == 0) return;
    SaveRewardDataManager();
    if (ICharacterGiftView* view = GiftView()) view->SetView();
}

void CharacterDataHandler::RemoveCategoryId(const std::string& categoryId) {
    const IItemsFactory* factory = ml() ? FindOne<IItemsFactory>() : nullptr;
    if (!factory) {
        Engine::Log::Error("CharacterDataHandler: no item factory; the gifts of category [" + categoryId +
                           "] are not removed.");
        return;
    }
    auto& list = _giftRewardData.giftRewardList;
    const auto removed = std::erase_if(list, [&](const std::string& itemId) {
        const std::optional<BoardItemInfo> item = factory->GetItemInfoOrDefault(itemId);
        // An id the factory does not know has no category to compare, so it stays in the list.
        return item && item->categoryId == categoryId;
    });
    if (removed == 0) return;
    SaveRewardDataManager();
    if (ICharacterGiftView* view = GiftView()) view->SetView();
}

// Leaves the list empty rather than refilling it from the default gifts as InitBasicData does.
void CharacterDataHandler::ResetCharacterData() {
    _giftRewardData = GiftRewardData{};
    SaveRewardDataManager();
}

// Swaps each copy in place, keeping the order. The new id is stored as given, without
// GetValidGiftRewardId, so the caller must pass a usable one.
void CharacterDataHandler::OnDogRescueEventEnd(const std::string& replacementId) {
    if (_giftRewardData.IsEmpty()) return;
    std::replace(_giftRewardData.giftRewardList.begin(), _giftRewardData.giftRewardList.end(),
                 std::string(DogRescueItemId), replacementId);
    SaveRewardDataManager();
    if (ICharacterGiftView* view = GiftView()) view->SetLatestGiftReward(GetGiftRewardId());
}

// Stops at the first gift of the category that is a generator of some kind. Unknown ids and other
// item kinds are passed over, and without a catalogue the answer is false.
bool CharacterDataHandler::IsAnySourceItemAvailableForCategory(const std::string& categoryId) const {
    const IBoardItemDataHandler* catalogue = Catalogue();
    if (!catalogue) return false;
    for (const std::string& itemId : _giftRewardData.giftRewardList) {
        const std::optional<BoardItemInfo> item = catalogue->GetItemInfo(itemId);
        if (!item || item->categoryId != categoryId) continue;
        switch (item->itemType) {
            case ItemType::Source:
            case ItemType::Breakable:
            case ItemType::StaticSimpleSource:
            case ItemType::AutomaticStaticSimpleSource:
                return true;
            default:
                break;
        }
    }
    return false;
}

// Looked up on each call instead of being kept, so no stale pointer is held; callers must handle
// null.
ICharacterGiftView* CharacterDataHandler::GiftView() const { return ml() ? FindOne<ICharacterGiftView>() : nullptr; }

const IBoardItemDataHandler* CharacterDataHandler::Catalogue() const {
    return ml() ? FindOne<IBoardItemDataHandler>() : nullptr;
}

}  // namespace Orvyn::Persistence
