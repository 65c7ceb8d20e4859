#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/economy_services.h"
#include "economy/shop/shop_iap_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/base_config.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"
#include "ui/views/lazy_ref.h"

namespace Orvyn::CoreGame::Economy {

// One store bundle of the energy offer.
class EnergyOfferCard : public KestrunFramework::CustomBehaviour {
public:
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> iAPBasedPurchaseButton;
    std::shared_ptr<const ShopIAPItemDataSO> shopIAPItemDataSO;

    // Shows the pack's rewards (in the shop variant in force) and binds its product; a purchase
    // runs the action and then grants.
    void SetEnergyOfferCard(std::function<void()> purchaseAction);
    void AddRewardValue();
    std::vector<Foundation::RewardData> Rewards() const;
};

// The popup of store bundles shown on the out-of-energy road and after the energy purchase
// popup closes on the merge board. A one-shot action runs after it hides unless a purchase
// cleared it.
class EnergyOffer : public UI::BaseView {
public:
    static constexpr double kFlightGap = 0.5;

    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<EnergyOfferCard>> _energyOfferCards;

    void Start() override;
    void OnHideAction(std::function<void()> action) { _onHideView = std::move(action); }
    bool HasHideAction() const { return static_cast<bool>(_onHideView); }
    void OnCloseClicked() { HideView(); }
    void OnPurchase() { _onHideView = nullptr; }
    void AfterHideFxComplete() override;

private:
    bool _cardsSet = false;
    std::function<void()> _onHideView;
};

// The remote switch of the energy offer: {"isEnable":false} removes the popup for the run.
struct EnergyOfferConfigData {
    bool isEnable = false;
};
MZ_JSON_RECORD(EnergyOfferConfigData, isEnable)

class EnergyOfferConfig : public Foundation::BaseConfig {
public:
    EnergyOfferConfig();

    // The popup, which the scene may make late (see UI::LazyRef): switched off, it goes unmade.
    UI::LazyRef<EnergyOffer> energyOffer;
    EnergyOfferConfigData _configData;

    // A text that cannot be read stops before the switch, so the offer stays.
    void Init(const std::string& value) override;
    void SetEnergyOfferConfig();
    void GenerateJSON();
    void LoadFromJSON();
};

// A panel of store packs: two show at first, the rest behind a more-offers button.
class Offer : public KestrunFramework::CustomBehaviour {
public:
    std::string offerName;
    bool IsOfferActive = true;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViews;
    std::shared_ptr<const ShopIAPItemDataSO> _shopIAPItemDataSO;

    void InitView();
    void SetActive(bool active);
};

class Offers : public KestrunFramework::CustomBehaviour, public IOffers {
public:
    std::vector<Engine::Ref<Offer>> offerList;
    Engine::Ref<Engine::GameObject> moreOffersButton;

    void Init() override;
    void Start() override;
    void OnDisable() override;
    void OnMoreOffersButtonClick();
    // The home screen's button opens the list and its close button puts it away.
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
};

}  // namespace Orvyn::CoreGame::Economy
