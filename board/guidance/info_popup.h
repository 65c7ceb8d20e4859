#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/guidance/i_info_popup_handler.h"
#include "board/items/data/base_item_data_so.h"
#include "contracts/seams/tutorial_target_seams.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// One tile of the chain popup: an item of the chain (with its flash-sale offer) or, in the
// bottom row, a producer or product of the chain (tapping it opens that item's chain). The
// tutorial points its hand at a bottom tile and taps it through the seam.
class InfoHolder : public KestrunFramework::CustomBehaviour, public IInfoHolder {
public:
    static constexpr const char* kInfoLocation = "InfoHolder";
    // Board items of these kinds are not the item itself yet, so they are not counted.
    static inline const std::set<Persistence::ItemType> CountExcludedItemTypes{
        Persistence::ItemType::Bubble, Persistence::ItemType::Wrapped, Persistence::ItemType::Box};

    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::GameObject> _nextArrowGO;
    Engine::Ref<Engine::GameObject> _flashSellGO;
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _currencyBasedPurchaseButton;
    Engine::Ref<Engine::GameObject> _countBaseObject;
    Engine::Ref<Engine::Text> _countText;

    // A bottom tile: the item's own sprite.
    void Init(const std::string& itemId);
    // A chain tile: the given sprite (a question mark for an undiscovered level), and the
    // item's flash-sale offer, followed while the tile is enabled.
    void Init(Engine::Sprite* sprite, const std::string& itemId);
    void UpdateCount();
    void CheckForFlashSaleAvalblity();
    // Asked on the tap, before the price is taken.
    bool IsStillOnSale() const;
    // The sale button's payment: the item's deal bought through the currency purchases' Buy.
    void PayForSaleItem(const Foundation::RewardData& price, std::function<void(bool)> paid) const;
    void OnPurchseSucess();
    void OnPurchaseFail();
    void OnInfoButtonClick() override;
    Engine::Transform* rowTransform() const override { return transform(); }
    void OnDisable() override;

    void ShowHolder();
    void HideHolder();
    void SetItemImage(Engine::Sprite* sprite);
    void SetNextArrowImage(bool value);
    const std::string& ItemId() const { return _itemId; }

private:
    std::string _itemId;
    bool _followsSale = false;
};

// The item chain popup: every level of the item's chain, and below either what produces the
// chain or, for a generator, what it produces.
class InfoPopup : public UI::BaseView, public IInfoPopup {
public:
    Engine::Ref<Engine::Text> _headerText;
    std::vector<Engine::Ref<InfoHolder>> _itemInfoHolders;
    Engine::Ref<Engine::Transform> _squareImageTransform;
    Engine::Ref<Engine::Sprite> _questionMarkSprite;
    std::vector<Engine::Ref<InfoHolder>> _obtainInfoHolders;
    Engine::Ref<Engine::GameObject> _obtainFromText;
    Engine::Ref<Engine::GameObject> _generateByText;
    Engine::Ref<Engine::GameObject> bottomPart;

    void SetItemData(const BaseItemDataSO& item, const std::vector<std::string>& obtainIds, bool isSouceItem);
    void SetInfoHolders(const BaseItemDataSO& item);
    void SetObtainsData(const std::vector<std::string>& itemIds);
    void SetSeparatorText(bool isSourceItem);
    void SetSquareImage(int index);
    InfoHolder* GetObtainInfoHolderByIndex(int index) const override;
    void SetHeaderText(const std::string& itemName);
    void HideInfoHolders();
    void OnClose() { HideView(); }
};

// Opens the chain popup for an item, from the info bar, the recharge panel, the popup's own
// rows and the other screens that show items.
class InfoPopupHandler : public KestrunFramework::CustomBehaviour, public IInfoPopupHandler {
public:
    // The chain tiles show how many of each item the player owns.
    bool ShowItemCount = true;
    Engine::Ref<InfoPopup> infoPopup;

    void ShowPopup(const std::string& itemId, const std::string& location) override;
};

}  // namespace Orvyn::CoreGame
