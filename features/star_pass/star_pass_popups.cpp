/*
 * Runs the popups that sell the pass and the two that wind it up, plus the reward tile those two
 * share. Sales reach StarPassHandler through success callbacks, while tiles and payouts are read
 * from StarPassDataHandler as level indexes into its card list. The two end views need SetData
 * before they are shown, because it builds their tiles and stores the callback that moves the end
 * flow on. That callback is taken out of its member before it runs, so it fires once per SetData.
 * Collaborators are looked up at the moment of use, and a missing one skips its own step.
 */
#include <string>
#include <utility>

#include "contracts/progression/star_pass_daily_task_links.h"
#include "contracts/seams/popup_seams.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "features/star_pass/i_star_pass_analytics_handler.h"
#include "features/star_pass/pass_ui_reward_item.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "features/star_pass/star_pass_last_chance_view.h"
#include "features/star_pass/star_pass_purchase_offer_pop_up.h"
#include "features/star_pass/star_pass_unclaimed_reward_view.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/reward_popup/i_reward_flights.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::StarPass {

namespace {

// Multiplied by the icon's index in FlyOff. The waits add up along the list: icons 0, 1 and 2
// start at 0, 0.15 and 0.45 seconds.
constexpr double kFlyOffStep = 0.15;
constexpr int kTopBarLayer = 100;

}  // namespace

// ---- The tile ----

void PassUIRewardItem::SetRewardItemUI(const Foundation::RewardData& rewardData) {
    // The tile keeps its own copy, so it does not depend on the card list the reward was read
    // from.
    reward_ = rewardData;
    if (Engine::Image* icon = rewardIcon.get()) {
        auto* sprites = ml() ? FindOne<UI::ISpriteHandler>() : nullptr;
        const std::string& id = rewardData.rewardId.stringId;
        // Without a sprite handler the reward id itself serves as the sprite name.
        icon->SetSprite(sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get());
    }
    if (Engine::Text* text = rewardText.get()) text->SetText(std::to_string(rewardData.quantity));
}

// ---- The purchase offer ----

void StarPassPurchaseOfferPopUp::ShowView() {
    // The pack ids and callbacks are set again on each show, so the buttons follow the products in
    // force at that moment. This happens before the base class shows the view.
    const auto* tasks = FindOne<DailyTask::IStarPassDailyTasks>();
    const auto* handler = FindOne<StarPassHandler>();
    // The daily tasks name the super pass; without them it is the handler's own product.
    std::string superPass = tasks ? tasks->GetSuperPassIAPID() : std::string();
    // The fallback covers both a missing daily-task service and one that returns an empty id. If
    // the handler is missing too, the button gets an empty id.
    if (superPass.empty() && handler) superPass = handler->superPassIAPPurchaseData.PackId();
    if (auto* button = _superPassPurchaseButton.get())
        button->SetData(superPass, Engine::BindTo(this, &StarPassPurchaseOfferPopUp::OnSuperPassSucess),
                        Engine::BindTo(this, &StarPassPurchaseOfferPopUp::OnSuperPassFail));
    if (auto* button = _chefPassPurchaseButton.get())
        button->SetData(handler ? handler->GetIAPPurchaseData().PackId() : std::string(),
                        Engine::BindTo(this, &StarPassPurchaseOfferPopUp::OnChefPassSuccess),
                        Engine::BindTo(this, &StarPassPurchaseOfferPopUp::OnChefPassFail));
    if (auto* tracker = FindOne<CoreGame::IPopupLastOpenTracker>()) tracker->OnPopupOpened(kPopupId);
    UI::BaseView::ShowView();
}

void StarPassPurchaseOfferPopUp::OnSuperPassSucess() {
    Engine::Log::Info("OnSuperPassSucess");
    // The handler's effects of the product: the daily-task premium, the premium track without
    // the extra rewards, Plus counted when the daily-task premium was new.
    if (auto* handler = FindOne<StarPassHandler>()) handler->OnSuperPassPurchased();
    // The purchase is applied before the animation starts, so the flight is decoration and its
    // last icon closes the popup.
    StartCoroutine(FlyOff(superPassAnimationObjct));
}

void StarPassPurchaseOfferPopUp::OnChefPassSuccess() {
    Engine::Log::Info("OnChefPassSuccess");
    if (auto* handler = FindOne<StarPassHandler>()) handler->OnChefPassPurchased();
    StartCoroutine(FlyOff(chefPassAnimationObjct));
}

void StarPassPurchaseOfferPopUp::OnSuperPassFail() {
    Engine::Log::Error("OnSuperPassFail");
    // A failed super pass purchase closes the popup, while a failed chef pass purchase below
    // leaves it open.
    HideView();
}

void StarPassPurchaseOfferPopUp::OnChefPassFail() { Engine::Log::Error("OnChefPassFail"); }

// The list is taken by value because the routine outlives the call that started it, and the copy
// lives in the coroutine frame across the waits. It must hold at least one object, since closing
// the popup hangs on the last one.
Engine::Routine StarPassPurchaseOfferPopUp::FlyOff(std::vector<Engine::Ref<Engine::Transform>> objects) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        co_await Engine::WaitForSeconds(static_cast<double>(i) * kFlyOffStep);
        const bool last = i + 1 == objects.size();
        std::function<void()> done;
        // Just the last object carries the hide. With two icons the second starts at 0.15 seconds
        // and flies for 0.7, so the popup closes after about 0.85 seconds.
        if (last) done = Engine::BindTo(this, [this] { HideView(); });
        // An object that is already gone has no animation to finish, so its callback is run
        // directly and the popup still closes.
        if (Engine::Transform* object = objects[i].get())
            rewardClaimAnimation(object, std::move(done));
        else if (done)
            done();
    }
}

// Animates a temporary copy and leaves the original icon in place, so the popup can be shown again
// with its icons intact. The copy is a child of the icon, which makes its positions relative to
// it.
void StarPassPurchaseOfferPopUp::rewardClaimAnimation(Engine::Transform* rewardsObj, std::function<void()> action) {
    const auto* source = rewardsObj->gameObject()->GetComponent<Engine::Image>();
    Engine::GameObject* copy = Engine::GameObject::CreateWith<Engine::RectTransform>("RewardCopy", rewardsObj);
    auto* image = copy->AddComponent<Engine::Image>();
    if (source) image->SetSprite(source->sprite());
    // The copy passes over the popup and must not take taps meant for the buttons beneath.
    image->SetRaycastTarget(false);
    static_cast<Engine::RectTransform*>(copy->transform())->SetSizeDelta({90, 90});
    Engine::Transform* t = copy->transform();
    t->SetLocalPosition({0, 60, 0});
    Engine::Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.15f, 2, 1.0f);
    // The copy rises from local y 60 to 150. On completion it is destroyed first, then the action
    // runs, which for the last icon hides the popup.
    Engine::Tweens::LocalMoveY(t, 150, 0.7f)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([object = Engine::Ref<Engine::GameObject>(copy), action = std::move(action)] {
            Engine::Destroy(object);
            if (action) action();
        });
}

// ---- The last chance ----

void StarPassLastChanceView::SetData(const StarPassPlayerData& record, std::function<void()> hideAction) {
    starPassPlayerData_ = record;
    // Stored here and run by HideView, so this has to be set before the view can be closed.
    hideAction_ = std::move(hideAction);
    if (auto* button = _iapButton.get()) {
        const auto* handler = FindOne<StarPassHandler>();
        button->SetData(handler ? handler->GetIAPPurchaseData().PackId() : std::string(),
                        Engine::BindTo(this, &StarPassLastChanceView::OnSuccess),
                        Engine::BindTo(this, &StarPassLastChanceView::OnFail));
    }
    GenerateUIItems();
}

// Tiles destroyed elsewhere come back as null and are skipped. The list is emptied afterwards, so
// a rebuild cannot destroy the same tile twice.
void StarPassLastChanceView::ClearAllRewardUIItem() {
    for (const Engine::Ref<PassUIRewardItem>& tile : passUIRewardItems)
        if (PassUIRewardItem* t = tile.get()) Engine::Destroy(t->gameObject());
    passUIRewardItems.clear();
}

void StarPassLastChanceView::GenerateUIItems() {
    ClearAllRewardUIItem();
    const auto* data = FindOne<StarPassDataHandler>();
    if (!data || !data->HasRecord()) return;
    const std::vector<std::int32_t> free = data->GetUnClaimFreeRewardsIndex();
    const std::vector<std::int32_t> premium = data->GetUnClaimPremiumRewardsIndex();
    Engine::Log::Info("freeReward " + std::to_string(free.size()) + "-------premium " + std::to_string(premium.size()));
    // An owner of the premium track has nothing left to be offered, so the row stays empty.
    if (data->IsPremiumPassPurchased()) return;
    const std::vector<StarPassCardData>& cards = data->Cards();
    for (std::int32_t level : premium) {
        // Levels are zero-based card indexes. With 30 cards, level 29 is the last one shown and
        // level 30 is skipped.
        if (level < 0 || static_cast<std::size_t>(level) >= cards.size()) continue;
        auto* tile = Engine::Instantiate<PassUIRewardItem>(passUIRewardItem, _perent.get(), false);
        // The remaining tiles would come from the same prefab, so the loop stops instead of
        // skipping one.
        if (!tile) break;
        // The tile template is built switched off, so a fresh copy has to be switched on.
        tile->gameObject()->SetActive(true);
        tile->SetRewardItemUI(cards[static_cast<std::size_t>(level)].premiumRewardData);
        passUIRewardItems.emplace_back(tile);
    }
}

void StarPassLastChanceView::ShowView() {
    UI::BaseView::ShowView();
    // The returned handle is what later puts the bar back, so it is kept until one of the hide
    // paths restores it.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), nullptr,
                              {.layer = kTopBarLayer,
                               .clickable = false,
                               .counters = UI::TopBarCounters{.xp = false, .leaf = false},
                               .show = false,
                               .showOnRestore = false});
    Engine::Log::Info("StarPassLastChanceView ShowView");
}

void StarPassLastChanceView::HideView() {
    // Run once: the next step of the end flow follows this hide alone.
    if (auto action = std::exchange(hideAction_, nullptr)) action();
    ResetTopBar(0);
    UI::BaseView::HideView();
}

void StarPassLastChanceView::ResetTopBar(float time) {
    Engine::Log::Info("ResetTopBar " + std::to_string(time));
    // The first request wins until it has run. After a sale the 1.5 second reset is already
    // pending, so the immediate one made by HideView is dropped.
    if (resetPending_) return;
    resetPending_ = true;
    if (time <= 0) {
        ResetTopBarNow();
        return;
    }
    // A delayed call rather than a routine of this view: the sale hides the view, whose
    // routines stop once it is switched off, well before the moment comes.
    Engine::Tweens::DelayedCall(time, Engine::BindTo(this, &StarPassLastChanceView::ResetTopBarNow));
}

void StarPassLastChanceView::ResetTopBarNow() {
    // Cleared so that the next showing of the view can ask for a reset again.
    resetPending_ = false;
    topBar_.Restore();
}

void StarPassLastChanceView::HideWithoutFx() {
    // Goes straight to the restore, so a pending delayed reset cannot keep the bar raised. The
    // stored hide action is not run on this path.
    topBar_.Restore();
    UI::BaseView::HideWithoutFx();
}

void StarPassLastChanceView::OnSuccess() {
    // The chef pass's effects: the premium track with its extra rewards, VIP counted when new.
    if (auto* handler = FindOne<StarPassHandler>()) handler->OnChefPassPurchased();
    // Has to come before HideView: it marks a reset as pending, which keeps the bar up for 1.5
    // seconds. The purchase is applied earlier still, because the hide action may lead to a view
    // that checks whether premium is owned.
    ResetTopBar(1.5f);
    HideView();
}

void StarPassLastChanceView::OnFail() { Engine::Log::Error("iap Fail"); }

// ---- The unclaimed rewards ----

void StarPassUnclaimedRewardView::SetData(const StarPassPlayerData&, std::function<void()> endPass) {
    Engine::Log::Info("StarPassUnclaimedRewardView SetData");
    endPass_ = std::move(endPass);
    // A previous claim switched the button off, so each new set of data switches it on again.
    if (Engine::Button* button = claimButton.get()) button->SetInteractable(true);
    GenerateUIItems();
}

void StarPassUnclaimedRewardView::ClearAllRewardUIItem() {
    for (const Engine::Ref<PassUIRewardItem>& tile : passUIRewardItems)
        if (PassUIRewardItem* t = tile.get()) Engine::Destroy(t->gameObject());
    passUIRewardItems.clear();
}

// Adds one active tile to the row and records it for the next clear. A failed instantiate leaves
// the row as it was.
void StarPassUnclaimedRewardView::AddTile(const Foundation::RewardData& reward) {
    auto* tile = Engine::Instantiate<PassUIRewardItem>(passUIRewardItem, _perent.get(), false);
    if (!tile) return;
    tile->gameObject()->SetActive(true);
    tile->SetRewardItemUI(reward);
    passUIRewardItems.emplace_back(tile);
}

void StarPassUnclaimedRewardView::GenerateUIItems() {
    ClearAllRewardUIItem();
    // Both lists are emptied before the early return, so without a record the claim has no levels
    // to pay.
    freeReward_.clear();
    premium_.clear();
    const auto* data = FindOne<StarPassDataHandler>();
    if (!data || !data->HasRecord()) return;
    const std::vector<StarPassCardData>& cards = data->Cards();
    // The levels are kept as members because the claim pays from these same lists, which ties the
    // payout to what was on show.
    freeReward_ = data->GetUnClaimFreeRewardsIndex();
    premium_ = data->GetUnClaimPremiumRewardsIndex();
    Engine::Log::Info("freeReward " + std::to_string(freeReward_.size()) + "-------starPassCardDataList " +
                      std::to_string(cards.size()));
    for (std::int32_t level : freeReward_)
        if (level >= 0 && static_cast<std::size_t>(level) < cards.size())
            AddTile(cards[static_cast<std::size_t>(level)].freeRewardData);
    // The premium list is filled whether or not the track is owned, so ownership is tested here
    // and again when paying.
    if (data->IsPremiumPassPurchased())
        for (std::int32_t level : premium_)
            if (level >= 0 && static_cast<std::size_t>(level) < cards.size())
                AddTile(cards[static_cast<std::size_t>(level)].premiumRewardData);
    Engine::Log::Info("END ------ freeReward " + std::to_string(freeReward_.size()) + "-------premium " +
                      std::to_string(premium_.size()));
}

void StarPassUnclaimedRewardView::OnClaimButtonClick() {
    Engine::Button* button = claimButton.get();
    // A disabled button means a claim is already running, so a second tap cannot pay again.
    if (button && !button->IsInteractable()) return;
    if (button) button->SetInteractable(false);
    const auto* data = FindOne<StarPassDataHandler>();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* snapshot = FindOne<IStarPassAnalyticsHandler>();
    // A pass already ended has handed its rewards out.
    const bool payable = data && data->HasRecord() && !data->IsPassEnded() && rewards;
    if (payable) {
        const std::vector<StarPassCardData>& cards = data->Cards();
        // Free and premium rewards are gathered separately because the analytics snapshot takes
        // them apart. With free levels 3 and 4 and owned premium level 4, the lists hold two and
        // one, and three rewards are paid.
        std::vector<Foundation::RewardData> free;
        std::vector<Foundation::RewardData> premium;
        for (std::int32_t level : freeReward_)
            if (level >= 0 && static_cast<std::size_t>(level) < cards.size())
                free.push_back(cards[static_cast<std::size_t>(level)].freeRewardData);
        if (data->IsPremiumPassPurchased())
            for (std::int32_t level : premium_)
                if (level >= 0 && static_cast<std::size_t>(level) < cards.size())
                    premium.push_back(cards[static_cast<std::size_t>(level)].premiumRewardData);
        if (snapshot) {
            snapshot->OnSeasonPassFreeRewardsEarnedNsec(free);
            snapshot->OnSeasonPassPremiumRewardsEarnedNsec(premium);
        }
        // Moving empties the free list, so the snapshot above must have read it first.
        std::vector<Foundation::RewardData> collected = std::move(free);
        collected.insert(collected.end(), premium.begin(), premium.end());
        auto* analytics = FindOne<Foundation::AnalyticsManager>();
        for (const Foundation::RewardData& reward : collected) {
            // Premium ones too are counted as free earnings here.
            rewards->AddRewardValue(reward, true, Persistence::CurrencyEarnType::FreeEarn);
            // Resource events are sent for currencies and energy; other rewards are added without
            // one.
            if (analytics && rewards->IsItCurrencyOrEnergy(reward.rewardId.stringId))
                analytics->ResourceEvent_Source(reward, "Feature", "Season Pass");
            FlyReward(*rewards, reward.rewardId.stringId);
        }
    }
    // Taken after the payout and also when nothing was payable.
    if (snapshot) snapshot->CaptureFinalUnclaimedRewardsNsecData(true);
    freeReward_.clear();
    premium_.clear();
    // The pass is ended after the rewards are added, since an ended pass no longer counts as
    // payable above.
    if (auto end = std::exchange(endPass_, nullptr)) end();
    StartCoroutine(HideLater());
}

// Purely visual: the reward has already been added, so a missing flight service costs the
// animation and not the reward.
void StarPassUnclaimedRewardView::FlyReward(const Persistence::RewardDataManager& rewards, const std::string& id) {
    auto* flights = FindOne<UI::IRewardFlights>();
    if (!flights) return;
    if (rewards.IsIdManagedByCharacter(id)) {
        // A gift goes to the stack beside the board while it is shown, else to the play button.
        const auto* mode = FindOne<UI::IGameManagerPlayMode>();
        if (mode && mode->IsInCoreGame())
            flights->PlayCharacterRewardCollectionAnimation(id, transform(), {});
        else
            flights->PlayRewardCollectionAnimation(id, transform(), {});
    } else if (rewards.IsIdManagedByCollection(id)) {
        flights->PlayCollectionPacketAnimation(id, {});
    } else {
        flights->PlayCurrencyCollectAnimation(id, transform()->position(), 5, 0, {}, {});
    }
}

Engine::Routine StarPassUnclaimedRewardView::HideLater() {
    // Waits in real time, so a paused or slowed game clock does not hold the popup open. The
    // button is enabled after the hide, which keeps taps out during the wait.
    co_await Engine::WaitForSecondsRealtime(kHideDelaySeconds);
    HideView();
    if (Engine::Button* button = claimButton.get()) button->SetInteractable(true);
}

}  // namespace Orvyn::Feature::StarPass
