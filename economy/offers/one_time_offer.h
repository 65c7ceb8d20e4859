#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "contracts/neighbours/economy_services.h"
#include "economy/shop/shop_iap_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistant_variable.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::Economy {

// A real-money pack a player can buy once. From its unlock level a home-screen button opens
// it, and the first map load of a day queues it as an automatic popup; once bought, neither
// shows again.
class OneTimeOffer : public UI::BaseView, public IOneTimeOffer {
public:
    static constexpr std::string_view OFFER_PLAYERDATA_KEY = "OfferPlayerDataKey";
    static constexpr double kFlightGap = 0.5;

    std::int32_t _unlockLevel = 0;
    Engine::Ref<Engine::GameObject> _eventAnnoucmentButton;
    std::shared_ptr<ShopIAPItemDataSO> _currencyShopItemDataSO;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _iAPBasedPurchaseButton;
    // The pack's reward tiles, in reward order: each with the reward's picture and its amount.
    std::vector<Engine::Ref<Engine::GameObject>> _rewardTiles;
    std::vector<Engine::Ref<Engine::Image>> _rewardImages;
    std::vector<Engine::Ref<Engine::Text>> _rewardTexts;

    // When the map screen has loaded.
    void Init() override;
    bool CanOfferShow() const { return Offered(*this, _unlockLevel); }
    // Whether the pack is unbought and the player has reached the level: what the popup and its
    // start component (which runs while the popup waits unmade) both ask.
    static bool Offered(const KestrunFramework::CustomBehaviour& from, std::int32_t unlockLevel);
    void OnEventButtonClick() { ShowView(); }
    void OnCloseButtonClick() override { HideView(); }
    void AddRewardValue();
    void OnRewardPurchased();
    // The rewards of the player's shop variant, the ones a purchase grants.
    std::vector<Foundation::RewardData> Rewards() const;

    using BaseView::HideView;
    using BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void OnEnable() override;

private:
    // Fills the tiles from Rewards(); a tile past the pack's rewards hides.
    void ShowRewards();
    Engine::Routine PlayRewardPurchaseAnimation(std::vector<Foundation::RewardData> rewards);

    // Not cached: every variable on the key reads the store.
    Foundation::PersistantVariable<bool> _canOfferShow{std::string(OFFER_PLAYERDATA_KEY), true};
};

}  // namespace Orvyn::CoreGame::Economy
