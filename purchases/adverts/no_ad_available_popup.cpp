/*
 * Shows one of two messages when no rewarded advert is loaded and, for a limited number of grants,
 * gives a compensation. ShowView decides whether this opening may grant; both buttons end in
 * GrantAndClose, which uses up that permission and hides the view.
 */
#include "purchases/adverts/no_ad_available_popup.h"

#include "foundation/analytics/analytics_manager.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/adverts/i_ads_analytics_handler.h"

namespace Orvyn::CoreGame::Plugin::Ad {

void NoAdAvailablePopup::ShowView() {
    // The count rises on a grant, not on an opening. With noAdRewardCount at 2, counts 0 and 1
    // still compensate and count 2 shows the plain message.
    canRewardGrant = _currentRewardGrantCount < noAdRewardCount;
    if (Engine::GameObject* compensation = _rewardCompanSationObject.get()) compensation->SetActive(canRewardGrant);
    if (Engine::GameObject* plain = _noAdAvailable.get()) plain->SetActive(!canRewardGrant);
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) analytics->Rewarded_Ad_Failed_Popup_Displayed();
    BaseView::ShowView();
}

void NoAdAvailablePopup::OnOkClick() { GrantAndClose(); }

void NoAdAvailablePopup::OnCloseClick() { GrantAndClose(); }

void NoAdAvailablePopup::GrantAndClose() {
    if (canRewardGrant) {
        // Once per opening, whichever button (or a second tap while it hides) comes first.
        canRewardGrant = false;
        if (auto* rewards = FindOne<Persistence::RewardDataManager>()) {
            rewards->AddRewardValue(_rewardEnergyData, false, Persistence::CurrencyEarnType::FreeEarn);
            // Only a currency or energy reward is reported as a resource gain.
            if (rewards->IsItCurrencyOrEnergy(_rewardEnergyData.rewardId.stringId))
                if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
                    analytics->ResourceEvent_Source(_rewardEnergyData, kResourceItemType, kResourceItemId);
        }
        // The icon and number of icons are fixed constants, so changing _rewardEnergyData does not
        // change the animation.
        if (auto* fx = FindOne<Persistence::IFxItemFactory>())
            fx->PlayCurrencyCollectAnimation(kFlightRewardId, transform()->position(), kFlightIcons, 0.0f, nullptr,
                                             nullptr);
        ++_currentRewardGrantCount;
    }
    HideView();
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
