/*
 * Shows the two packs and carries a confirmed purchase through to the closing of the popup.
 * ShowView fills the texts and gives each store button a callback that leads to OnPackPurchased.
 * That raises the running flag, starts PurchaseRoutine and calls the handler's grant. The routine
 * flies the gems, lowers the flag and hides the view; until then the close button and the back
 * action do nothing.
 */
#include "features/diamond_dash_offer/diamond_dash_offer_view.h"

#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

void DiamondDashOfferView::ShowView(const DiamondDashOfferPackData& packOne, const DiamondDashOfferPackData& packTwo,
                                    std::int32_t packTwoBenefitPercentage, PurchaseAction onPurchase) {
    _onPurchase = std::move(onPurchase);
    // Lowered at each showing, since a flag left up would make OnPackPurchased and
    // OnCloseButtonClick return at once.
    _isPurchaseRunning = false;
    if (Engine::Text* text = _packOneGemText.get()) text->SetText(std::to_string(packOne.RewardData.quantity));
    if (Engine::Text* text = _packTwoBenefitPercentageText.get())
        text->SetText(std::to_string(packTwoBenefitPercentage) + "%");
    if (Engine::Text* text = _packTwoGemText.get()) text->SetText(std::to_string(packTwo.RewardData.quantity));
    // Each button keeps its pack's reward as it was shown.
    const std::pair<CommonPurchaseSystem::IAPBasedPurchaseButton*, const DiamondDashOfferPackData*> buttons[] = {
        {_packOnePurchaseButton.get(), &packOne}, {_packTwoPurchaseButton.get(), &packTwo}};
    // Must keep the order of buttons above, because the loop pairs the two arrays by index.
    Engine::Text* gemTexts[] = {_packOneGemText.get(), _packTwoGemText.get()};
    for (int i = 0; i < 2; ++i) {
        auto [button, pack] = buttons[i];
        if (!button) continue;
        // The callback runs long after this call, so it holds the reward by value and the text
        // through a Ref, not the local arrays.
        button->SetData(
            pack->IAPPurchaseDataSO.PackId(),
            Engine::BindTo(this, [this, reward = pack->RewardData, from = Engine::Ref<Engine::Text>(gemTexts[i])] {
                OnPackPurchased(reward, from.get());
            }));
    }
    // The base shows the popup last, once the texts and buttons are set.
    UI::BaseView::ShowView();
}

void DiamondDashOfferView::OnPackPurchased(const Foundation::RewardData& reward, Engine::Text* from) {
    if (_isPurchaseRunning) return;
    _isPurchaseRunning = true;
    // The routine waits before it does anything visible, so the grant on the next line comes
    // before the gems fly.
    StartCoroutine(PurchaseRoutine(Engine::Ref<Engine::Text>(from)));
    if (_onPurchase) _onPurchase(reward);
}

Engine::Routine DiamondDashOfferView::PurchaseRoutine(Engine::Ref<Engine::Text> from) {
    // The view can be destroyed during a wait. This Ref lives in the coroutine and has to be
    // tested after each co_await, before any member is used.
    Engine::Ref<DiamondDashOfferView> alive(this);
    co_await Engine::WaitForSeconds(kFlightWaitSeconds);
    if (!alive) co_return;
    // Gems fly whatever the packs' reward ids are.
    if (auto* flights = FindOne<UI::IRewardFlights>()) {
        // Without the pack's text, the gems start from the view's own position.
        const Engine::Vector3 start = from ? from->transform()->position() : transform()->position();
        flights->PlayCurrencyCollectAnimation(Persistence::CurrencyConstants::GEM, start, kFlightIcons, 0, {}, {});
    }
    // A second wait of 0.5 seconds gives the flight time, so the popup closes about one second
    // after the purchase.
    co_await Engine::WaitForSeconds(kFlightWaitSeconds);
    if (!alive) co_return;
    _isPurchaseRunning = false;
    UI::BaseView::HideView();
}

void DiamondDashOfferView::OnCloseButtonClick() {
    // The pack is granted and its gems on their way: the view closes by itself.
    if (_isPurchaseRunning) return;
    const auto* handler = FindOne<DiamondDashOfferHandler>();
    UI::ReConfirmationPopup* confirmation = _leaveConfirmationPopup.get();
    // The question's text comes from the handler, so without it or the confirmation popup the view
    // closes at once and the player is not stuck.
    if (!confirmation || !handler) {
        UI::BaseView::HideView();
        return;
    }
    confirmation->ShowPopup(handler->leaveConfirmationText, Engine::BindTo(this, [this] { UI::BaseView::HideView(); }));
}

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
