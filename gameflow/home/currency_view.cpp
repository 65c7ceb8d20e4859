#include "gameflow/home/currency_view.h"

#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "gameflow/home/home_lookups.h"
#include "contracts/neighbours/home_neighbours.h"
#include "persistence/rewards/currency_constants.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void CurrencyView::SetPlusButtonState(bool isActive) {
    if (Engine::Button* button = baseButton.get()) button->SetInteractable(isActive);
    if (Engine::GameObject* plus = plusGO.get()) plus->SetActive(isActive);
}

void CurrencyView::OnPlusButtonClick() {
    auto* shop = Find<IShopView>(*this);
    auto* queue = Find<IAutoPopupOpenCheck>(*this);
    const bool shopOpen = shop && queue && queue->IsThisPopupAlreadyOpen(dynamic_cast<const UI::BaseView*>(shop));
    if (!shopOpen) {
        if (auto* clicks = Find<UI::IButtonClickAnalytics>(*this)) {
            if (id.stringId == Persistence::CurrencyConstants::COIN)
                clicks->OnButtonClick(UI::ButtonName::Coin);
            else if (id.stringId == Persistence::CurrencyConstants::GEM)
                clicks->OnButtonClick(UI::ButtonName::Gem);
        }
        if (auto* sdk = Find<Foundation::ITessaraSdkAnalyticsHandler>(*this)) sdk->OnPopupOpenInCoreGame(false);
    }
    if (shop)
        shop->OpenPopupOnContent(id.stringId);
    else
        Engine::Log::Warning("CurrencyView: no shop to open for " + id.stringId);
    PlayClickSound(*this);
}

void CurrencyView::OnAmountAddButtonClicked() { Engine::Log::Info(kAddAmountLine); }

}  // namespace Orvyn::CoreGame
