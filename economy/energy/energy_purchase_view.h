#pragma once

#include <functional>

#include "economy/energy/energy_data_so.h"
#include "engine/core/connection.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "purchases/buttons/ad_based_purchase_button.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/free_purchase_button.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::Economy {

class GameEnergyHandler;

// The popup that sells energy: a gem pack priced by today's gem purchases, an advert pack sized
// by today's energy adverts, a free pack the out-of-energy tutorial hands out, and the panel of a
// running energy cap boost. A one-shot action runs after it hides unless a purchase cleared it,
// which is how the out-of-energy road chains its offers.
class EnergyPurchaseView : public UI::BaseView {
public:
    static constexpr const char* kAdViewName = "OOE";
    static constexpr std::int32_t kTutorialEnergy = 100;
    static constexpr int kFlightIcons = 5;

    // The gem pack's price button and its amount (the button's own cost label).
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _gemsButton;
    Engine::Ref<Engine::Text> _gemsButtonText;
    Engine::Ref<Engine::Text> _adWatchedText;
    Engine::Ref<CommonPurchaseSystem::AdBasedPurchaseButton> _adButton;
    Engine::Ref<Engine::GameObject> _adPurchaseGO;
    Engine::Ref<Engine::GameObject> _energyBoostPopupGO;
    Engine::Ref<Engine::Text> _energyBoostTimerText;
    Engine::Ref<Engine::Text> _energyBoostCountText;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Text> _energyByGemText;
    Engine::Ref<Engine::Text> _energyByAdsText;
    // The free pack's button, shown only while the out-of-energy tutorial runs.
    Engine::Ref<CommonPurchaseSystem::FreePurchaseButton> _tutorialFreeButton;

    using BaseView::HideView;
    using BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void HideWithoutFx() override;
    void AfterHideFxComplete() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloseClicked() { HideView(); }

    void OnHideAction(std::function<void()> action) { _onHideAction = std::move(action); }
    bool HasHideAction() const { return static_cast<bool>(_onHideAction); }

    // The success actions of the advert and free buttons.
    void OnAdClicked();
    void OnTutorialFreeButtonClick();
    bool CanWatchAd() const;
    // The energy popup's adverts left in the quota (0 without adverts in the scene).
    std::int32_t RemainingAdverts() const;
    void SetEnergyBoostPopup(Persistence::BoosterType type, bool isActive);

    const GemEnergyData& OfferedGemPack() const { return _gemEnergyData; }
    const AdsEnergyData& OfferedAdsPack() const { return _adsEnergyData; }

private:
    GameEnergyHandler* Energy() const;
    void OnShowPopupChangeValue();
    void OnBuyEnergy(bool isSuccess);
    void OnAdCompleted();
    void OnAdFailed();
    // An advert closed before its end answers neither action: its hiding ends the wait.
    void OnAdHidden();
    void FlyEnergy(Engine::Transform* from);

    GemEnergyData _gemEnergyData;
    AdsEnergyData _adsEnergyData;
    std::function<void()> _onHideAction;
    std::uint64_t _boostToken = 0;
    Engine::ScopedConnection adHidden_;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::CoreGame::Economy
