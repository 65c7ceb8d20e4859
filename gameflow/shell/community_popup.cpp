/*
 * Fills the three network rows and pays each row's reward on its first tap. Social, Photo and
 * Video bundle one network's widgets, saved mark, reward and page into a Network, and SetButton
 * and OnLikeClick do the work on that bundle, so the three rows follow the same rules. The saved
 * mark decides both what a row shows and whether a tap pays. ShowView raises the top bar, and both
 * ways of hiding restore it.
 */
#include "gameflow/shell/community_popup.h"

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/prefs/preferences.h"
#include "foundation/analytics/analytics_manager.h"
#include "gameflow/home/home_view.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/reward_data_manager.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

// The rows are refreshed from the marks before the base view shows, so the popup does not open
// with the state of an earlier visit.
void CommunityPopup::ShowView() {
    SetSocialButton();
    SetPhotoButton();
    SetVideoButton();
    BaseView::ShowView();
    // Placed under the popup canvas, the view draws at that canvas's order.
    const Engine::Canvas* canvas = _canvas ? _canvas.get() : GetComponentInParent<Engine::Canvas>(true);
    // The returned handle has to be kept, because the hide methods use it to put the bar back.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), canvas,
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = false}});
}

void CommunityPopup::HideView() {
    BaseView::HideView();
    // Taps made here can change what is claimed, so the home view is asked to set its settings dot
    // again.
    if (auto* home = FindOne<HomeView>()) home->SetSettingsNotificationDotState();
    topBar_.Restore();
}

void CommunityPopup::HideWithoutFx() {
    topBar_.Restore();
    BaseView::HideWithoutFx();
}

void CommunityPopup::SetSocialButton() { SetButton(Social()); }
void CommunityPopup::SetPhotoButton() { SetButton(Photo()); }
void CommunityPopup::SetVideoButton() { SetButton(Video()); }
void CommunityPopup::OnSocialLikeClick() { OnLikeClick(Social()); }
void CommunityPopup::OnPhotoLikeClick() { OnLikeClick(Photo()); }
void CommunityPopup::OnVideoLikeClick() { OnLikeClick(Video()); }

bool CommunityPopup::IsAllRewardClaim() const {
    return IsClaimed(socialRewardClaimed) && IsClaimed(photoRewardClaimed) && IsClaimed(videoRewardClaimed);
}

bool CommunityPopup::AllRewardsClaimedSaved() {
    using Mark = Foundation::PersistantVariable<std::string>;
    // Temporary variables on the same keys as the members read the same marks. The empty default
    // makes a key that was never written count as unclaimed.
    return IsClaimed(Mark{kSocialClaimedKey, std::string()}) && IsClaimed(Mark{kPhotoClaimedKey, std::string()}) &&
           IsClaimed(Mark{kVideoClaimedKey, std::string()});
}

void CommunityPopup::AddLikeReward(const Foundation::RewardData& likeRewardData, Engine::Transform* startTransform) {
    // Storing, reporting and flying each look up their own service and do not depend on one
    // another: without analytics or effects the reward is still stored.
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->AddRewardValue(likeRewardData, false, Persistence::CurrencyEarnType::FreeEarn);
    else
        Engine::Log::Error("CommunityPopup: no reward data manager; the reward of " + likeRewardData.rewardId.stringId +
                           " is not stored");
    if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Source(likeRewardData, kAnalyticsItemType, kAnalyticsItemId);
    if (auto* fx = FindOne<Persistence::IFxItemFactory>()) {
        // Without a tapped button the icons start from the popup's own position.
        const Engine::Vector3 from = startTransform ? startTransform->position() : transform()->position();
        fx->PlayCurrencyCollectAnimation(likeRewardData.rewardId.stringId, from, kFlightIcons, kFlightSpread, nullptr,
                                         nullptr);
    }
}

void CommunityPopup::OnCloseButtonClick() {
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
    HideView();
}

CommunityPopup::Network CommunityPopup::Social() {
    const CommunityDataSO* data = communityDataSO.get();
    // The bundle holds references to the members, so setting its mark sets the popup's saved one.
    // Without the asset the reward is null and the page empty; callers must handle both.
    return {socialLikeButton, socialNotificationDot, socialRewardImage, socialRewardAmount, socialRewardClaimed,
            data ? &data->SocialLikeReward : nullptr, data ? data->SocialPageURL : std::string()};
}

CommunityPopup::Network CommunityPopup::Photo() {
    const CommunityDataSO* data = communityDataSO.get();
    return {photoLikeButton, photoNotificationDot, photoRewardImage, photoRewardAmount, photoRewardClaimed,
            data ? &data->PhotoLikeReward : nullptr, data ? data->PhotoPageURL : std::string()};
}

CommunityPopup::Network CommunityPopup::Video() {
    const CommunityDataSO* data = communityDataSO.get();
    return {videoLikeButton, videoNotificationDot, videoRewardImage, videoRewardAmount, videoRewardClaimed,
            data ? &data->VideoLikeReward : nullptr, data ? data->VideoPageURL : std::string()};
}

void CommunityPopup::SetButton(const Network& network) {
    const bool claimed = IsClaimed(network.claimed);
    if (Engine::Image* image = network.rewardImage.get()) {
        image->gameObject()->SetActive(!claimed);
        // A claimed row keeps its old sprite, since its image is hidden anyway.
        if (!claimed && network.reward) {
            const std::string& id = network.reward->rewardId.stringId;
            auto* sprites = FindOne<UI::ISpriteHandler>();
            // The reward's id serves as the sprite name for either source.
            image->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
        }
    }
    if (Engine::GameObject* dot = network.dot.get()) dot->SetActive(!claimed);
    // An unclaimed reward of 50 shows 50 in the culture's format, a missing one shows 0, and a
    // claimed one shows the word instead of a number.
    if (Engine::Text* amount = network.rewardAmount.get())
        amount->SetText(claimed ? std::string(kClaimed)
                                : Engine::Culture::FormatInteger(network.reward ? network.reward->quantity : 0));
}

void CommunityPopup::OnLikeClick(const Network& network) {
    // The page comes before the claimed check, so later taps still open it, and a missing page
    // does not hold back the reward.
    if (network.url.empty())
        Engine::Log::Warning("CommunityPopup: the page of this network is not set");
    else if (auto phone = Platform::Services::Phone())
        phone->OpenUrl(network.url);
    if (IsClaimed(network.claimed)) return;
    // Leaving here keeps the mark empty, so the reward can still be claimed on a later tap when
    // the data is present.
    if (!network.reward) {
        Engine::Log::Warning("CommunityPopup: no community data; nothing to grant");
        return;
    }
    // Marked before the grant, so a tap that re-enters from the grant's listeners cannot pay twice.
    network.claimed.SetValue(kClaimed);
    // The reward store writes its file at once; the mark must reach the disk with it, or a
    // start after the app is killed (no pause or quit to save preferences) pays again.
    Engine::PlayerPrefs::Save();
    Engine::Button* button = network.button.get();
    AddLikeReward(*network.reward, button ? button->transform() : nullptr);
    // Redrawn from the mark just written: the image and dot disappear and the amount turns to
    // "Claimed".
    SetButton(network);
}

// Any text counts as claimed, not just the word written by OnLikeClick.
bool CommunityPopup::IsClaimed(const Foundation::PersistantVariable<std::string>& mark) { return !mark.Value().empty(); }

}  // namespace Orvyn::CoreGame
