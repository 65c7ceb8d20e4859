/*
 * Fills and opens the item information popup. The handler looks up the item, decides whether it
 * produces others or is obtained from them, and passes both to the popup, which hides its tiles
 * and fills two rows: the item's chain, and the items it makes or comes from. Chain tiles also
 * follow the flash sale and can sell their item, whereas tiles of the second row show only the
 * item and its count. Services are looked up at each use and checked for null, so a missing one
 * drops its part of the display. Pressing a tile's info button goes through the handler again and
 * refills the popup.
 */
#include "board/guidance/info_popup.h"

#include <algorithm>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/item_handler.h"
#include "board/grid/sprite_handler.h"
#include "board/guidance/discovery_handler.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/shop/currency_buy.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {

// Accepts an empty reference, so a part not set in the scene is skipped by callers without a check
// of their own.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// ---- One tile ----

void InfoHolder::ShowHolder() { gameObject()->SetActive(true); }
void InfoHolder::HideHolder() { gameObject()->SetActive(false); }

void InfoHolder::SetItemImage(Engine::Sprite* sprite) {
    if (Engine::Image* image = _itemImage.get()) {
        image->SetSprite(sprite);
        // Must follow SetSprite, because the native size is taken from the sprite just assigned.
        image->SetNativeSize();
    }
}

void InfoHolder::SetNextArrowImage(bool value) { SetActive(_nextArrowGO, value); }

// Used for the second row. It looks up the sprite itself and switches the sale mark off without
// registering for sale updates. The id is stored before UpdateCount, which reads it.
void InfoHolder::Init(const std::string& itemId) {
    ShowHolder();
    _itemId = itemId;
    auto* sprites = FindOne<SpriteHandler>();
    SetItemImage(sprites ? sprites->GetItemSprite(itemId) : nullptr);
    SetNextArrowImage(true);
    SetActive(_flashSellGO, false);
    UpdateCount();
}

// Used for the chain row. The caller supplies the sprite, since it may be the question mark and
// not the item's own picture. The id has to be stored first: the sale check and the count both
// work from _itemId.
void InfoHolder::Init(Engine::Sprite* sprite, const std::string& itemId) {
    _itemId = itemId;
    ShowHolder();
    SetItemImage(sprite);
    SetNextArrowImage(true);
    if (auto* sale = FindOne<IFlashSaleHandler>()) {
        // A refill of the popup keeps one listener per tile.
        sale->UnRegisterOnUpdateData(this);
        sale->RegisterOnUpdateData(this, Engine::BindTo(this, [this] { CheckForFlashSaleAvalblity(); }));
        _followsSale = true;
    }
    CheckForFlashSaleAvalblity();
    UpdateCount();
}

void InfoHolder::OnDisable() {
    // Only a tile that registered has anything to undo. Clearing the flag first makes a second
    // call harmless until the next Init registers again.
    if (!_followsSale) return;
    _followsSale = false;
    if (auto* sale = FindOne<IFlashSaleHandler>()) sale->UnRegisterOnUpdateData(this);
}

void InfoHolder::UpdateCount() {
    const auto* popups = FindOne<InfoPopupHandler>();
    // With counts switched off the method leaves before touching the count object, which keeps the
    // state it already had.
    if (!popups || !popups->ShowItemCount) return;
    const auto* items = FindOne<ItemHandler>();
    const auto* storage = FindOne<IGameStorageHandler>();
    const auto* discovery = FindOne<DiscoveryHandler>();
    // An undiscovered item shows no count, and neither does a tile that cannot reach one of the
    // three services. The text is cleared too, so no number of a previous item remains.
    if (!items || !storage || !discovery || !discovery->IsItemAlreadyDiscoverd(_itemId)) {
        SetActive(_countBaseObject, false);
        if (Engine::Text* text = _countText.get()) text->SetText("");
        return;
    }
    // The total joins the board, without the excluded item types, and the storage. Two on the
    // board and one stored give "3"; a total of 0 hides the count object and empties the text.
    std::int32_t count = items->GetItemCountByItemId(_itemId, CountExcludedItemTypes);
    for (const auto& stored : storage->StorageBoardItemList())
        if (stored && stored->ItemId() == _itemId) ++count;
    SetActive(_countBaseObject, count > 0);
    if (Engine::Text* text = _countText.get()) text->SetText(count > 0 ? std::to_string(count) : std::string());
}

void InfoHolder::CheckForFlashSaleAvalblity() {
    auto* sale = FindOne<IFlashSaleHandler>();
    // A price exists only if the item is on sale and the handler can name its price. Either one
    // missing gives nullopt and takes the sale mark off.
    const std::optional<Foundation::RewardData> price =
        sale && sale->IsItemAvailableInSale(_itemId) ? sale->GetItemSalePrice(_itemId) : std::nullopt;
    if (!price) {
        SetActive(_flashSellGO, false);
        return;
    }
    SetActive(_flashSellGO, true);
    if (CommonPurchaseSystem::CurrencyBasedPurchaseButton* button = _currencyBasedPurchaseButton.get()) {
        // The button gets the current price on each check, along with four callbacks: success,
        // failure, whether the offer still holds, and a refresh that returns to this method.
        button->SetData(
            *price, Engine::BindTo(this, [this] { OnPurchseSucess(); }),
            Engine::BindTo(this, [this] { OnPurchaseFail(); }), Engine::BindTo(this, [this] { return IsStillOnSale(); }),
            Engine::BindTo(this, [this] { CheckForFlashSaleAvalblity(); }));
        // The payment may be requested after the tile is gone, so the lambda holds a Ref and not
        // the bare pointer. In that case it answers false, so the button is not left waiting for a
        // result.
        const Engine::Ref<InfoHolder> holder(this);
        button->PayThrough([holder](const Foundation::RewardData& cost, std::function<void(bool)> paid) {
            if (InfoHolder* alive = holder.get())
                alive->PayForSaleItem(cost, std::move(paid));
            else if (paid)
                paid(false);
        });
    }
}

void InfoHolder::PayForSaleItem(const Foundation::RewardData& price, std::function<void(bool)> paid) const {
    const auto* sale = FindOne<IFlashSaleHandler>();
    const std::optional<Foundation::RewardData> reward = sale ? sale->GetItemSaleReward(_itemId) : std::nullopt;
    PurchaseEvent purchase{PurchaseEvent::kInfoPopupFlashSale, _itemId, price, {}};
    // The reward is listed only when the sale handler can name it; otherwise the purchase goes to
    // Buy with an empty reward list. Buy takes over the paid callback.
    if (reward) purchase.rewards.push_back(*reward);
    Buy(*this, purchase, std::move(paid));
}

bool InfoHolder::IsStillOnSale() const {
    const auto* sale = FindOne<IFlashSaleHandler>();
    // The same two conditions that CheckForFlashSaleAvalblity uses to show the price. Keep them
    // alike, or the button could accept an offer the tile no longer shows.
    return sale && sale->IsItemAvailableInSale(_itemId) && sale->GetItemSalePrice(_itemId).has_value();
}

void InfoHolder::OnPurchseSucess() {
    auto* sale = FindOne<IFlashSaleHandler>();
    const std::optional<Foundation::RewardData> price = sale ? sale->GetItemSalePrice(_itemId) : std::nullopt;
    if (!sale || !price) {
        Engine::Log::Error("InfoHolder: the sale of " + _itemId + " ended before its purchase; nothing bought");
        CheckForFlashSaleAvalblity();
        return;
    }
    // The sale is told first, so that the check at the end reads its state after the purchase and
    // updates the mark and price.
    sale->PurchaseItem(_itemId);
    if (auto* flights = FindOne<UI::FxItemFactory>())
        flights->PlayRewardCollectionAnimation(KestrunFramework::ComponentId(_itemId), transform(), nullptr);
    CheckForFlashSaleAvalblity();
}

void InfoHolder::OnPurchaseFail() {
    // A failed purchase closes the whole popup, not just this tile.
    if (auto* popup = FindOne<InfoPopup>()) popup->HideView();
}

void InfoHolder::OnInfoButtonClick() {
    // Opens the popup for this tile's item through the same handler, with kInfoLocation as the
    // reported origin.
    if (auto* popups = FindOne<IInfoPopupHandler>()) popups->ShowPopup(_itemId, kInfoLocation);
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
}

// ---- The popup ----

void InfoPopup::HideInfoHolders() {
    // Clears every tile of both rows, so that a shorter chain does not leave tiles of the previous
    // item standing at its end.
    for (const auto& tile : _itemInfoHolders)
        if (InfoHolder* t = tile.get()) t->HideHolder();
    for (const auto& tile : _obtainInfoHolders)
        if (InfoHolder* t = tile.get()) t->HideHolder();
}

void InfoPopup::SetHeaderText(const std::string& itemName) {
    if (Engine::Text* header = _headerText.get()) header->SetText(itemName);
}

void InfoPopup::SetItemData(const BaseItemDataSO& item, const std::vector<std::string>& obtainIds, bool isSouceItem) {
    // Hiding comes first because the two fill steps show again just the tiles they use. The view
    // is shown last, once its content is complete.
    HideInfoHolders();
    SetHeaderText(item.itemName);
    SetInfoHolders(item);
    SetObtainsData(obtainIds);
    SetSeparatorText(isSouceItem);
    ShowView();
}

void InfoPopup::SetInfoHolders(const BaseItemDataSO& item) {
    const std::string& categoryId = item.categoryId.stringId;
    auto* sprites = FindOne<SpriteHandler>();
    auto* discovery = FindOne<DiscoveryHandler>();
    Engine::Ref<SpriteDataSO> chain = sprites ? sprites->GetSpriteDataSO(categoryId) : Engine::Ref<SpriteDataSO>();
    if (!chain) {
        Engine::Log::Warning("InfoPopup: no sprites for the chain \"" + categoryId + "\"; the chain row stays empty");
        return;
    }
    const DiscoveryCategoryDataSO* page = discovery ? discovery->GetDiscoveryCategoryDataSO(categoryId) : nullptr;
    const DiscoveryCategoryPlayerData* record = discovery ? discovery->FindCategoryPlayerData(categoryId) : nullptr;
    // The shorter of chain and row decides. A chain of 12 in a row of 10 fills 10 tiles and logs
    // the warning below.
    const std::size_t shown = std::min(chain->spriteDatas.size(), _itemInfoHolders.size());
    if (chain->spriteDatas.size() > _itemInfoHolders.size())
        Engine::Log::Warning("InfoPopup: the chain \"" + categoryId + "\" is longer than the popup's row; its last levels are left out");
    // Remembers the last tile really filled, as a slot in the row may be empty. Init turns the
    // arrow on for each tile, and this one's is turned off after the loop because nothing follows
    // it.
    InfoHolder* last = nullptr;
    for (std::size_t i = 0; i < shown; ++i) {
        const SpriteData& entry = chain->spriteDatas[i];
        const std::string& entryId = entry.itemId.stringId;
        Engine::Sprite* sprite = sprites->GetItemSprite(entryId);
        // The item the popup was opened for gets the frame and keeps its real picture, even if it
        // is not recorded as discovered.
        if (entryId == item.itemId.stringId) {
            SetSquareImage(static_cast<int>(i));
        } else {
            // The page turns the id into an index and the player's record says whether that index
            // is discovered. Without a record, all the other levels show the question mark.
            const std::int32_t index = page ? page->GetIndexOfItem(entryId) : -1;
            if (!(record && record->IsItemDiscover(index))) sprite = _questionMarkSprite.get();
        }
        if (InfoHolder* tile = _itemInfoHolders[i].get()) {
            tile->Init(sprite, entryId);
            last = tile;
        }
    }
    if (last) last->SetNextArrowImage(false);
}

void InfoPopup::SetObtainsData(const std::vector<std::string>& itemIds) {
    Engine::GameObject* bottom = bottomPart.get();
    // With nothing to list, the whole lower part is hidden, including whatever else stands under
    // it.
    if (itemIds.empty()) {
        if (bottom) bottom->SetActive(false);
        return;
    }
    if (bottom) bottom->SetActive(true);
    // Ids beyond the number of tiles are left out without a log entry, unlike in the chain row.
    const std::size_t shown = std::min(itemIds.size(), _obtainInfoHolders.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (InfoHolder* tile = _obtainInfoHolders[i].get()) tile->Init(itemIds[i]);
}

void InfoPopup::SetSeparatorText(bool isSourceItem) {
    // The two captions are opposites, so one shows at a time: "generate" for an item that produces
    // others, "obtain" for the rest.
    SetActive(_generateByText, isSourceItem);
    SetActive(_obtainFromText, !isSourceItem);
}

void InfoPopup::SetSquareImage(int index) {
    Engine::Transform* frame = _squareImageTransform.get();
    if (!frame || index < 0 || static_cast<std::size_t>(index) >= _itemInfoHolders.size()) return;
    InfoHolder* tile = _itemInfoHolders[static_cast<std::size_t>(index)].get();
    if (!tile) return;
    // The frame becomes a child of the tile and so hides with it. Passing false drops its old
    // world placement, and resetting position and scale then puts it at the tile's own origin and
    // size, whichever tile held it before.
    frame->SetParent(tile->transform(), false);
    frame->SetLocalPosition({0, 0, 0});
    frame->SetLocalScale({1, 1, 1});
}

InfoHolder* InfoPopup::GetObtainInfoHolderByIndex(int index) const {
    // An index outside the row gives null, and so does a slot with no tile, so callers need one
    // check for both.
    if (index < 0 || static_cast<std::size_t>(index) >= _obtainInfoHolders.size()) return nullptr;
    return _obtainInfoHolders[static_cast<std::size_t>(index)].get();
}

// ---- The opener ----

void InfoPopupHandler::ShowPopup(const std::string& itemId, const std::string& location) {
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    Engine::Ref<BaseItemDataSO> asset = catalogue ? catalogue->GetBaseItemDataSO(itemId) : Engine::Ref<BaseItemDataSO>();
    // The popup set on the handler has priority; the search is only for when none is set.
    InfoPopup* popup = infoPopup ? infoPopup.get() : FindOne<InfoPopup>();
    if (!asset || !popup) {
        // Names one cause. If both are missing, the item data is the one reported.
        Engine::Log::Warning("InfoPopupHandler: no " + std::string(asset ? "popup" : "item data") + " for \"" + itemId +
                             "\"; nothing opens");
        return;
    }
    // An engaged list marks a source item even when it is empty, in which case the lower part is
    // hidden. No list at all means asking the catalogue where the item's category is obtained. The
    // catalogue needs no check there, since the asset found above came from it.
    if (std::optional<std::vector<std::string>> produced = asset->SpawnItemList())
        popup->SetItemData(*asset, *produced, true);
    else
        popup->SetItemData(*asset, catalogue->GetObtainData(asset->categoryId.stringId), false);
    // Reported only after the popup has been filled, so the early return above reports nothing.
    // Without a level source the level is given as 1.
    if (auto* analytics = FindOne<IInfoPopupAnalytics>()) {
        const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
        analytics->InfoPopupShow(location, levels ? levels->CurrentCoreGameLevel() : 1, itemId);
    }
}

}  // namespace Orvyn::CoreGame
