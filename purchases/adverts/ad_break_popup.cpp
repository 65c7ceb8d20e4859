/*
 * Shows the reward of an advert break and pays it once the advert has closed. ShowView stores the
 * reward and dresses the popup, and OnAdWatchedSuccess takes the stored reward, credits it and
 * starts the icon flight whose callback is Close. The optional _rewardData links the two: filled
 * means still owed, empty means there is nothing to pay.
 */
#include "purchases/adverts/ad_break_popup.h"

#include <string>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::CoreGame {

void AdBreakPopup::ShowView(const Foundation::RewardData& reward) {
    _rewardData = reward;
    if (Engine::Image* image = _rewardImage.get())
        if (auto* sprites = FindOne<UI::ISpriteHandler>())
            image->SetSprite(sprites->GetItemSprite(reward.rewardId.stringId));
    if (Engine::Text* text = _rewardText.get()) {
        text->SetText("x" + Engine::Culture::FormatInteger(reward.quantity));
        text->SetColor(_textColor);
    }
    // The previous payout left the group at alpha 0, so a popup shown again would stay invisible
    // without this.
    if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(1.0f);
    ShowView();
}

void AdBreakPopup::OnAdWatchedSuccess() {
    Engine::Log::Error("OnAdWatchedSuccess");
    if (Engine::Text* text = _rewardText.get()) text->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0.0f);
    if (!_rewardData) {
        Close();
        return;
    }
    // Taken first: a second close report pays nothing more.
    const Foundation::RewardData reward = *_rewardData;
    _rewardData.reset();
    // The credit comes before the flight, so the payment does not depend on the animation running
    // or finishing.
    if (auto* rewards = FindOne<Persistence::RewardDataManager>()) {
        rewards->AddRewardValue(reward, false, Persistence::CurrencyEarnType::FreeEarn);
        if (rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
                analytics->ResourceEvent_Source(reward, kResourceItemType, kResourceItemId);
    }
    auto* fx = FindOne<Persistence::IFxItemFactory>();
    Engine::Image* image = _rewardImage.get();
    // Without the factory no flight would call back, so the popup has to close here.
    if (!fx) {
        Close();
        return;
    }
    const Engine::Vector3 from = image ? image->transform()->position() : transform()->position();
    fx->PlayCurrencyCollectAnimation(reward.rewardId.stringId, from, kFlightIcons, 0.0f,
                                     Engine::BindTo(this, &AdBreakPopup::Close), nullptr);
}

// The flight's callback can arrive after the player has already closed the popup; the activeSelf
// test turns that second call into nothing. _rewardData is left as it is.
void AdBreakPopup::Close() {
    if (gameObject()->activeSelf()) HideWithoutFx();
}

}  // namespace Orvyn::CoreGame
