/*
 * Lays out a box's rewards, plays one idle pass over them and hands them over on the claim.
 * SetRewardView fixes the state that the later steps use up: plain rewards and card packs go into
 * separate lists, each matched by index with a list of views. On the claim, AnimateReward runs
 * once per pack opening and is re-entered through the flight's callback until no pack is left.
 * Release then sends off the plain rewards and runs the stored action last. SetRewardView
 * therefore has to come before the claim, and the matched lists must change together.
 */
#include "ui/gift_box/giftbox_reward_animation.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_event_game_play_view.h"
#include "ui/reward_popup/claimed_reward_flight.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/i_reward_flights.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::UI {

namespace {

// The two opening waits run back to back, so the first slot moves about 1.45 s after the layout.
constexpr double kIdleFirstWait = 1.0;
constexpr double kIdleSecondWait = 0.45;
// Doubles as the gap between slots and the delay from a slot's idle animation to its particles.
constexpr double kIdleStagger = 0.2;

}  // namespace

// The values are indices into _giftboxRewards, and position i in the result belongs to reward i:
// with three rewards, reward 0 goes to slot 4 and reward 2 to slot 6. Each filled case returns
// exactly rewardCount entries, which is what lets SetRewardView index both lists with one counter.
std::vector<std::size_t> GiftboxRewardAnimation::SlotsFor(std::size_t rewardCount) {
    switch (rewardCount) {
        case 1: return {5};
        case 2: return {1, 2};
        case 3: return {4, 5, 6};
        case 4: return {0, 1, 2, 3};
        case 5: return {0, 1, 2, 3, 5};
        case 6: return {0, 1, 2, 3, 4, 6};
        case 7: return {0, 1, 2, 3, 4, 5, 6};
        default: return {};
    }
}

void GiftboxRewardAnimation::SetRewardView(const std::vector<Foundation::RewardData>& rewardDatas) {
    _normalReward.clear();
    _normalRewardViews.clear();
    _collectionPacket.clear();
    _collectionPacketViews.clear();
    _packetsToOpen.clear();
    // An idle pass still waiting from an earlier layout would otherwise go on and animate the new
    // slots out of step with the new pass.
    if (_idle) StopCoroutine(_idle);
    _idle = {};
    _rewardDatas = rewardDatas;

    const std::vector<std::size_t> slots = SlotsFor(rewardDatas.size());
    // A wrong count lays nothing out; the slots of an earlier box do not linger either.
    for (const auto& slot : _giftboxRewards)
        if (GiftboxReward* view = slot.get()) view->HideView();
    if (slots.empty()) {
        Engine::Log::Warning(WrongCountMessage);
        return;
    }
    // Without the reward store no reward can be recognised as a pack, so all of them go to the
    // plain list and fly out in Release.
    const Persistence::RewardDataManager* rewards = FindSceneService<Persistence::RewardDataManager>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Engine::Ref<GiftboxReward>& slot = _giftboxRewards[slots[i]];
        const Foundation::RewardData& reward = rewardDatas[i];
        // An empty slot reference only skips the display. The reward is still listed below, so it
        // is still handed over on the claim.
        if (GiftboxReward* view = slot.get()) {
            view->ShowView();
            view->SetRewardData(reward);
        }
        if (rewards && rewards->IsIdManagedByCollection(reward.rewardId.stringId)) {
            _collectionPacket.push_back(reward);
            _collectionPacketViews.push_back(slot);
            _packetsToOpen.push_back(reward.quantity);
        } else {
            _normalReward.push_back(reward);
            _normalRewardViews.push_back(slot);
        }
    }
    _idle = StartCoroutine(Idle());
}

Engine::Routine GiftboxRewardAnimation::Idle() {
    co_await Engine::WaitForSeconds(kIdleFirstWait);
    co_await Engine::WaitForSeconds(kIdleSecondWait);
    // A single pass, not a loop. Three rewards use slots 4, 5 and 6, which start at about 1.45,
    // 1.65 and 1.85 s; inactive slots are skipped without costing any wait.
    for (std::size_t i = 0; i < SlotCount; ++i) {
        GiftboxReward* view = _giftboxRewards[i].get();
        if (!view || !view->gameObject()->activeSelf()) continue;
        view->PlayRewardIdleAnimation();
        co_await Engine::WaitForSeconds(kIdleStagger);
        // Fetched again because the view may have been destroyed during the wait, which would
        // leave the earlier pointer dangling.
        if (GiftboxReward* still = _giftboxRewards[i].get()) still->PlayParticle();
    }
}

void GiftboxRewardAnimation::PlayRewardCollectionAnimation(Action onAnimationComplete) {
    // Replaces an action stored earlier through SetOnRewardClaimed; both share the one member.
    _onRewardClaimed = std::move(onAnimationComplete);
    AnimateReward();
}

void GiftboxRewardAnimation::AnimateReward() {
    // The end of the pack rounds, and also the direct way to Release for a box without packs.
    if (_collectionPacket.empty()) {
        StartCoroutine(Release());
        return;
    }
    // A copy, because the entry it comes from may be erased below while the id is still needed for
    // the log and the flight.
    const std::string packId = _collectionPacket.front().rewardId.stringId;
    // Counted off before its view is asked for: a factory without a pack view calls back at
    // once, and the next round must see the next pack, not this one again.
    if (auto* rewards = FindSceneService<Persistence::RewardDataManager>()) rewards->SubtractRewardValue(packId, 1, false);
    if (auto* analytics = FindSceneService<Foundation::AnalyticsManager>())
        analytics->ResourceEvent_Sink(packId, 1.0f, AnalyticsItemType, AnalyticsItemId);
    // A pack entry of quantity 0 or less counts as its last opening, so the release ends.
    if (--_packetsToOpen.front() <= 0) {
        // A pack of quantity 2 counts down to 1 on the first round and keeps its view, then
        // reaches 0 on the second, where the view is hidden before that last opening plays.
        if (GiftboxReward* view = _collectionPacketViews.front().get()) view->HideView();
        // The three lists are matched by index, so the front entry has to leave all of them at
        // once.
        _collectionPacket.erase(_collectionPacket.begin());
        _collectionPacketViews.erase(_collectionPacketViews.begin());
        _packetsToOpen.erase(_packetsToOpen.begin());
    }
    IRewardFlights* flights = FindSceneService<IRewardFlights>();
    if (!flights) {
        Engine::Log::Error("GiftboxRewardAnimation: no reward fly factory; the pack \"" + packId +
                           "\" is opened without its view");
        // No callback will come, so the next round is started here. This round has already taken
        // one opening off, which is why the recursion ends.
        AnimateReward();
        return;
    }
    // The next round waits for this callback, so packs open one after another rather than
    // together.
    flights->PlayCollectionPacketAnimation(packId, Engine::BindTo(this, &GiftboxRewardAnimation::AnimateReward));
}

Engine::Routine GiftboxRewardAnimation::Release() {
    for (std::size_t i = 0; i < _normalReward.size(); ++i) {
        // The first reward leaves at once. Three rewards leave at about 0, 0.1 and 0.2 s, and the
        // completion follows at about 1.2 s.
        if (i > 0) co_await Engine::WaitForSeconds(ReleaseInterval);
        // Looked up after the wait, so a view destroyed in the meantime reads as null; the reward
        // then flies without a start transform.
        GiftboxReward* view = i < _normalRewardViews.size() ? _normalRewardViews[i].get() : nullptr;
        if (IRewardFlights* flights = FindSceneService<IRewardFlights>()) {
            ClaimedRewardFlight::Fly(*flights, FindSceneService<Persistence::RewardDataManager>(),
                                     _normalReward[i].rewardId.stringId, view ? view->transform() : nullptr,
                                     CharacterRewardFliesToPlayButton());
        } else {
            Engine::Log::Error("GiftboxRewardAnimation: no reward fly factory; \"" + _normalReward[i].rewardId.stringId +
                               "\" does not fly");
        }
        // Hidden only after the flight has been given the view's transform.
        if (view) view->HideView();
    }
    co_await Engine::WaitForSeconds(CompletionDelay);
    // The member is emptied before the call, so the action runs once per claim and may itself
    // store a new action without having it wiped afterwards.
    Action done = std::exchange(_onRewardClaimed, {});
    if (done) done();
}

bool GiftboxRewardAnimation::CharacterRewardFliesToPlayButton() const {
    // A missing source, or one that reports neither mode, does not settle the answer; the checks
    // below still follow.
    if (const IPlayModeSource* game = FindSceneService<IPlayModeSource>())
        if (game->IsInMeta() || game->IsInMineBoardGameplay()) return true;
    if (!ml()) return false;
    for (const auto& view : FindAll<IEventGamePlayView>())
        if (view && view->IsGamePlayViewActive()) return true;
    return false;
}

}  // namespace Orvyn::UI
