/*
 * Handles the plus button of a currency counter: it reports the click and opens the shop at the
 * section named by the component's id. The same code serves coins and gems, with id.stringId
 * choosing both the analytics button and the shop section.
 */
#include "gameflow/home/currency_view.h"

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "ui/sound/click_sound.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void CurrencyView::SetPlusButtonState(bool isActive) {
    if (Engine::Button* button = baseButton.get()) button->SetInteractable(isActive);
    if (Engine::GameObject* plus = plusGO.get()) plus->SetActive(isActive);
}

void CurrencyView::OnPlusButtonClick() {
    auto* shop = FindOne<IShopView>();
    auto* queue = FindOne<IAutoPopupOpenCheck>();
    // The popup queue knows views as BaseView, so the shop interface is cross-cast; the cast gives
    // null if the shop is not one. With the shop already open, a click on the gem counter skips
    // both analytics calls and only moves the shop to the gem section.
    const bool shopOpen = shop && queue && queue->IsThisPopupAlreadyOpen(dynamic_cast<const UI::BaseView*>(shop));
    if (!shopOpen) {
        if (auto* clicks = FindOne<UI::IButtonClickAnalytics>()) {
            if (id.stringId == Persistence::CurrencyConstants::COIN)
                clicks->OnButtonClick(UI::ButtonName::Coin);
            else if (id.stringId == Persistence::CurrencyConstants::GEM)
                clicks->OnButtonClick(UI::ButtonName::Gem);
        }
        if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    }
    if (shop)
        shop->OpenPopupOnContent(id.stringId);
    else
        Engine::Log::Warning("CurrencyView: no shop to open for " + id.stringId);
    UI::PlayClickSound(*this);
}

void CurrencyView::OnAmountAddButtonClicked() { Engine::Log::Info(kAddAmountLine); }

}  // namespace Orvyn::CoreGame
