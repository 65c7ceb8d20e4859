/*
 * Runs a popup through its show and its claim. ShowRewards fills the pooled widgets and leaves
 * them at scale 0 until AfterShowFxComplete pops them in. Claim sorts the rewards into two pairs
 * of parallel lists; AnimateReward then runs once per pack opening until none is left, and
 * FlyRewards sends off the rest and ends in OnAnimationComplete. _rewardDatas and _rewardViews are
 * matched by index, though the pool may be longer or shorter than the list. _isClaiming stays set
 * from the accepted tap until OnAnimationComplete, across the waits between.
 */
#include "ui/reward_popup/base_reward_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/claimed_reward_flight.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::UI {

void BaseRewardPopup::RegisterTapToClaimAction(Action tapToClaimAction) { _tapToClaimAction = std::move(tapToClaimAction); }

void BaseRewardPopup::AfterShowFxComplete() {
    BaseView::AfterShowFxComplete();
    RewardsInAnimation();
}

void BaseRewardPopup::GenerateRewardView(int count) {
    if (count <= 0) return;
    if (!_rewardViewTemplate) {
        Engine::Log::Error(name() + ": no reward widget template; " + std::to_string(count) +
                           " rewards have no widget");
        return;
    }
    Engine::Transform* parent = _rewardViewParent ? _rewardViewParent->transform() : transform();
    for (int i = 0; i < count; ++i) {
        auto* view = Engine::Instantiate<RewardItemView>(_rewardViewTemplate, parent);
        // Stopping here leaves the pool shorter than the reward list, which is why the later steps
        // go by the smaller size or test the index.
        if (!view) return;
        _rewardViews.emplace_back(view);
    }
}

void BaseRewardPopup::ShowRewards(std::vector<Foundation::RewardData> rewardDatas,
                                  const std::function<void(std::size_t, const Foundation::RewardData&)>& setData) {
    ++_showCount;
    // Subtracted as signed ints, so a surplus of widgets gives a negative count and builds
    // nothing: 5 rewards with 3 widgets build 2, while 2 rewards with 3 widgets give -1.
    GenerateRewardView(static_cast<int>(rewardDatas.size()) - static_cast<int>(_rewardViews.size()));
    _rewardDatas = std::move(rewardDatas);
    const std::size_t shown = std::min(_rewardDatas.size(), _rewardViews.size());
    for (std::size_t i = 0; i < shown; ++i) {
        setData(i, _rewardDatas[i]);
        if (RewardItemView* view = _rewardViews[i].get()) view->ShowView();
    }
    // Has to follow ShowView, which sets the image's scale to 1; RewardItemView::SetData takes
    // that image from the widget's own object, so zeroing first would be undone.
    SetRewardScaleToZero();
    // Claim switches the grid off, so a reused popup needs it on again to lay out its widgets.
    if (Engine::GridLayoutGroup* grid = gridLayout.get()) grid->SetEnabled(true);
    BaseView::ShowView();
}

void BaseRewardPopup::SetRewardScaleToZero() {
    for (const auto& entry : _rewardViews)
        if (RewardItemView* view = entry.get()) view->transform()->SetLocalScale(Engine::Vector3(0, 0, 0));
}

void BaseRewardPopup::RewardsInAnimation() {
    const std::size_t shown = std::min(_rewardDatas.size(), _rewardViews.size());
    for (std::size_t i = 0; i < shown; ++i) {
        RewardItemView* view = _rewardViews[i].get();
        if (!view) continue;
        view->transform()->SetLocalScale(Engine::Vector3(0, 0, 0));
        // The delay grows with the index: the third widget (i = 2) starts after 0.10 s and reaches
        // full size at 0.35 s.
        Engine::Tweens::Scale(view->transform(), Engine::Vector3(1, 1, 1), PopInSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(static_cast<float>(i) * PopInStagger);
    }
}

void BaseRewardPopup::Claim() {
    if (_isClaiming) return;
    _isClaiming = true;
    Foundation::ClaimEvent claimed;
    claimed.road = Foundation::ClaimEvent::kRewardPopupClaim;
    // Copied before the animation starts, because OnAnimationComplete empties _rewardDatas.
    claimed.rewards = _rewardDatas;
    FilterReward();
    AnimateReward();
    // With the grid off, the widgets still waiting keep their places as the others hide.
    if (Engine::GridLayoutGroup* grid = gridLayout.get()) grid->SetEnabled(false);
    onClaimed.Invoke(claimed);
}

// Splits _rewardDatas, in order, into packs and everything else. Without a reward store no id can
// be recognised as a pack, so all rewards count as normal ones.
void BaseRewardPopup::FilterReward() {
    _normalReward.clear();
    _normalRewardViews.clear();
    _collectionPacket.clear();
    _collectionPacketViews.clear();
    const Persistence::RewardDataManager* rewards = GetRewardDataManager();
    for (std::size_t i = 0; i < _rewardDatas.size(); ++i) {
        const Foundation::RewardData& reward = _rewardDatas[i];
        // A reward beyond the pool gets an empty reference, so that both lists of a pair keep
        // equal length and one index fits both.
        const Engine::Ref<RewardItemView> view = i < _rewardViews.size() ? _rewardViews[i] : Engine::Ref<RewardItemView>();
        if (rewards && rewards->IsIdManagedByCollection(reward.rewardId.stringId)) {
            _collectionPacket.push_back(reward);
            _collectionPacketViews.push_back(view);
        } else {
            _normalReward.push_back(reward);
            _normalRewardViews.push_back(view);
        }
    }
}

// One round opens one pack, and the end of its view calls this method again. With pack A of
// quantity 2 and pack B of quantity 1 the rounds open A, A and B, and the fourth call finds no
// pack and starts FlyRewards.
void BaseRewardPopup::AnimateReward() {
    if (!IsAnyCollectionPacketInReward()) {
        StartCoroutine(FlyRewards());
        return;
    }
    // Held as a copy, because RemoveCollectionReward may erase the entry the id came from while
    // the id is still needed below.
    const std::string packId = GetCollectionPacketId();
    // Counted off before its view is asked for: a factory without a pack view calls back at
    // once, and the next round must see the next pack, not this one again.
    if (Persistence::RewardDataManager* rewards = GetRewardDataManager()) rewards->SubtractRewardValue(packId, 1, false);
    RemoveCollectionReward(packId);
    IRewardFlights* flights = GetFxItemFactory();
    if (!flights) {
        Engine::Log::Error(name() + ": no reward fly factory; the pack \"" + packId + "\" is opened without its view");
        AnimateReward();
        return;
    }
    flights->PlayCollectionPacketAnimation(packId, Engine::BindTo(this, &BaseRewardPopup::AnimateReward));
}

std::string BaseRewardPopup::GetCollectionPacketId() const {
    return _collectionPacket.empty() ? std::string() : _collectionPacket.front().rewardId.stringId;
}

void BaseRewardPopup::RemoveCollectionReward(const std::string& reward) {
    for (std::size_t i = 0; i < _collectionPacket.size(); ++i) {
        if (_collectionPacket[i].rewardId.stringId != reward) continue;
        // A pack entry of quantity 0 or less counts as its last opening, so the claim ends.
        if (--_collectionPacket[i].quantity > 0) return;
        // The last opening hides the widget and erases the same index from both lists, which keeps
        // them aligned.
        if (RewardItemView* view = _collectionPacketViews[i].get()) view->HideView();
        _collectionPacket.erase(_collectionPacket.begin() + static_cast<std::ptrdiff_t>(i));
        _collectionPacketViews.erase(_collectionPacketViews.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// Widgets and services are looked up anew in each round, since the routine is suspended between
// rounds and no raw pointer is carried across the wait.
Engine::Routine BaseRewardPopup::FlyRewards() {
    for (std::size_t i = 0; i < _normalReward.size(); ++i) {
        RewardItemView* view = i < _normalRewardViews.size() ? _normalRewardViews[i].get() : nullptr;
        if (view) view->HideView();
        if (IRewardFlights* flights = GetFxItemFactory()) {
            ClaimedRewardFlight::Fly(*flights, GetRewardDataManager(), _normalReward[i].rewardId.stringId,
                                     view ? view->transform() : nullptr, CharacterRewardFliesToPlayButton());
        } else {
            Engine::Log::Error(name() + ": no reward fly factory; \"" + _normalReward[i].rewardId.stringId +
                               "\" does not fly");
        }
        // Also waits after the last reward, so three rewards finish about 0.6 s after the first
        // one leaves.
        co_await Engine::WaitForSeconds(FlyInterval);
    }
    OnAnimationComplete();
}

void BaseRewardPopup::OnAnimationComplete() {
    // Lowered before the action runs, so that a popup shown again from the action can be claimed.
    _isClaiming = false;
    // Taken before it runs, so that an action which shows the popup again keeps the new
    // action and rewards, and the new popup stays open.
    Action action = std::exchange(_tapToClaimAction, {});
    _rewardDatas.clear();
    // If the action shows the popup again, the count goes from, say, 1 to 2 and HideView is
    // skipped; if it stays at 1, the popup hides.
    const std::uint64_t showsBefore = _showCount;
    if (action) action();
    if (_showCount != showsBefore) return;
    HideView();
}

Persistence::RewardDataManager* BaseRewardPopup::GetRewardDataManager() const {
    return FindOne<Persistence::RewardDataManager>();
}

IRewardFlights* BaseRewardPopup::GetFxItemFactory() const { return FindOne<IRewardFlights>(); }

IPlayModeSource* BaseRewardPopup::GetGameManager() const { return FindOne<IPlayModeSource>(); }

}  // namespace Orvyn::UI
