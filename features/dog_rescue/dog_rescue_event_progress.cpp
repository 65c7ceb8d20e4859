// Dog rescue's tokens, goals, claims and leftovers: the handler's arithmetic.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "features/dog_rescue/dog_rescue_event_handler.h"
#include "features/dog_rescue/i_dog_rescue_analytics_handler.h"
#include "features/dog_rescue/i_dog_rescue_event_views.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/event_kit/leftover_conversion.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/gifts/i_board_item_data_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::MetaGame::DogRescue {

// ---- Goals ----

std::int32_t DogRescueEventHandler::GoalCount() const { return goalSet_ ? goalSet_->GoalCount() : 0; }

const DogRescueEventGoalData* DogRescueEventHandler::GoalAt(std::int32_t index) const {
    return goalSet_ ? goalSet_->GetEventGoalData(index) : nullptr;
}

const DogRescueEventGoalData* DogRescueEventHandler::GetCurrentEventGoalData() const {
    return record_ ? GoalAt(record_->currentLevel) : nullptr;
}

// Goals reached but unclaimed are those from currentRewardIndex up to, not including,
// currentLevel, so index 1 with level 3 means goals 1 and 2 are owed.
bool DogRescueEventHandler::IsRewardRemaining() const { return record_ && record_->IsRewardRemaining(); }

const DogRescueEventGoalData* DogRescueEventHandler::ShownGoal() const {
    return record_ ? GoalAt(record_->currentRewardIndex) : nullptr;
}

std::int32_t DogRescueEventHandler::BarProgress() const {
    const DogRescueEventGoalData* goal = ShownGoal();
    if (!goal) return 0;
    // While rewards are owed, actualProgress belongs to a later goal than the one shown, so it
    // can't be used here. With currentRewardIndex 1, currentLevel 2, a goal 1 of 20 tokens and
    // actualProgress 4, the bar reads 20 of 20 and not 4 of 20.
    return IsRewardRemaining() ? goal->goalCount : record_->actualProgress;
}

// ---- Tokens into goals ----

void DogRescueEventHandler::IncreaseRemainingProgress(std::int32_t tokens) {
    // Tokens only become pending here; no goal moves until AddProgressToEventIfNeeded runs.
    // Without a record, or with zero or a negative count, nothing is stored and no signal is
    // raised.
    if (!record_ || tokens <= 0) return;
    record_->remainToAddProgress += tokens;
    SaveData();
    onProgressChanged.Invoke();
}

void DogRescueEventHandler::AddProgressToEventIfNeeded() {
    // record_ is read straight after IsEventRunning, so that query has to be false whenever no
    // record is held.
    if (!IsEventRunning() || record_->remainToAddProgress <= 0) return;
    // The goal being filled, not the first unclaimed one: with rewards owed they differ, and
    // comparing with the wrong goal would pass a goal without reaching it.
    const DogRescueEventGoalData* filling = GetCurrentEventGoalData();
    if (!filling) return;
    const std::int32_t goalCount = filling->goalCount;
    // Pending tokens and the goal's own progress are weighed together first. A total equal to
    // goalCount counts as reached and takes the branch that advances the level.
    const std::int32_t total = record_->actualProgress + record_->remainToAddProgress;
    IDogRescueEventProgressView* bar = Bar();
    if (total < goalCount) {
        record_->actualProgress = total;
        record_->remainToAddProgress = 0;
        if (bar) bar->UpdateView(record_->actualProgress, goalCount);
    } else {
        IncreaseActualProgress();
        if (bar) {
            // goalCount was copied before the level moved on, so the bar fills up for the goal the
            // player was looking at, even when several goals were passed or a later one is already
            // partly filled.
            bar->UpdateView(goalCount, goalCount);
            bar->ActiveGoButton(IsRewardRemaining());
        }
    }
    // Needed for both branches: IncreaseActualProgress saves after each goal it completes, but
    // returns without saving when it leaves a remainder in the next goal.
    SaveData();
    onProgressChanged.Invoke();
}

// Spends the pending tokens goal by goal. With goals of 10, 20 and 30, actualProgress 4 and 30
// pending: goal 0 needs 6 (24 left), goal 1 needs 20 (4 left), goal 2 needs 30, so it ends at
// currentLevel 2 with actualProgress 4 and nothing pending. Tokens beyond the last goal stay in
// remainToAddProgress.
void DogRescueEventHandler::IncreaseActualProgress() {
    const std::int32_t goals = GoalCount();
    while (record_->currentLevel < goals) {
        const DogRescueEventGoalData* goal = GoalAt(record_->currentLevel);
        // The floor of 0 covers progress already above the goal's count; a negative need would add
        // tokens at the subtraction below.
        const std::int32_t need = std::max(goal->goalCount - record_->actualProgress, 0);
        if (record_->remainToAddProgress < need) {
            record_->actualProgress += record_->remainToAddProgress;
            record_->remainToAddProgress = 0;
            return;
        }
        record_->remainToAddProgress -= need;
        // Sent when the goal is reached, before any claim, and before currentLevel rises, so the
        // index reported is that of the goal just filled, counted from 0.
        if (auto* analytics = Analytics()) analytics->DogRescue_Reward_Claimed(GameLevel(), record_->currentLevel);
        record_->currentLevel += 1;
        record_->actualProgress = 0;
        // Last goal reached. The hours left are cut to whole hours, 5.9 being sent as 5, and the
        // completed record is saved before EndEvent starts, because that flow may wait on a claim
        // popup.
        if (record_->currentLevel == goals) {
            if (auto* analytics = Analytics())
                analytics->DogRescue_RemainingTime(
                    GameLevel(), static_cast<std::int32_t>(std::trunc((eventEndTime_ - Now()).TotalHours())));
            record_->isEventComplete = true;
            SaveData();
            EndEvent();
            return;
        }
        SaveData();
        if (record_->remainToAddProgress <= 0) return;
    }
}

// ---- Claims ----

namespace {

// The rewards of the goals from .. to - 1, each a copy of id and quantity only.
std::vector<Foundation::RewardData> RewardsOf(const DogRescueEventGoalDataSO& set, std::int32_t from, std::int32_t to) {
    std::vector<Foundation::RewardData> rewards;
    // The range is clamped to the goal set, so a from at or past to gives an empty list. From 1 to
    // 3 collects the rewards of goals 1 and 2.
    for (std::int32_t index = std::max(from, 0); index < std::min(to, set.GoalCount()); ++index)
        for (const Foundation::RewardData& reward : set.eventGoalDatas[static_cast<std::size_t>(index)].rewardDatas)
            rewards.emplace_back(reward.rewardId, reward.quantity);
    return rewards;
}

}  // namespace

// Works in two stages: a check now whether anything is owed, then a claim step that does the
// paying, either at the popup's turn in the queue or at once. The follow-up runs on every path,
// including those that pay nothing.
void DogRescueEventHandler::ClaimRemainingReward(std::function<void()> followUp) {
    if (!record_ || !goalSet_ ||
        RewardsOf(*goalSet_, record_->currentRewardIndex, record_->currentLevel).empty()) {
        if (record_ && goalSet_ && record_->IsRewardRemaining()) {
            // Reached goals that pay nothing are claimed all the same.
            record_->currentRewardIndex = std::min(record_->currentLevel, goalSet_->GoalCount());
            SaveData();
            onProgressChanged.Invoke();
        }
        if (followUp) followUp();
        return;
    }
    auto claim = Engine::BindTo(this, [this, followUp] {
        auto* popup = FindOne<UI::RewardCollectionPopup>();
        // Read again at the popup's turn: another claim may have paid these goals meanwhile.
        const std::int32_t from = record_ && goalSet_ ? record_->currentRewardIndex : 0;
        const std::int32_t to = record_ && goalSet_ ? std::min(record_->currentLevel, goalSet_->GoalCount()) : 0;
        std::vector<Foundation::RewardData> rewards =
            Persistence::RewardDataUtility::MergeSameRewardDatas(goalSet_ ? RewardsOf(*goalSet_, from, to) : std::vector<Foundation::RewardData>{});
        if (rewards.empty()) {
            // The popup had its turn in the queue but won't be shown, so the queue is told that it
            // has closed.
            if (auto* queue = FindOne<UI::IAutoPopupHandler>(); queue && popup) queue->OnPopupClose(popup);
            if (followUp) followUp();
            return;
        }
        // After the popup's claim animation (at once without a popup): the bar moves on to the
        // goal being filled, then the caller's step.
        auto claimed = Engine::BindTo(this, [this, followUp] {
            if (IDogRescueEventProgressView* bar = Bar()) {
                const DogRescueEventGoalData* goal = GetCurrentEventGoalData();
                bar->UpdateView(ActualProgress(), goal ? goal->goalCount : 0);
                bar->ActiveGoButton(IsRewardRemaining());
            }
            if (followUp) followUp();
        });
        // Registered before ShowPopup below, so the tap that claims finds the action in place;
        // without a popup the same step is called directly at the end.
        if (popup) popup->RegisterTapToClaimAction(claimed);
        if (auto* analytics = Analytics()) {
            // After the event the last rewards close its snapshot.
            if (!IsEventRunning()) {
                analytics->OnDogRescueRewardsEarnedNsec(rewards);
                analytics->CaptureFinalUnclaimedRewardsNsecData();
            } else {
                analytics->OnDogRescueRewardsEarnedNsec(rewards);
            }
        }
        // The index moves on and is saved before the grant and before claimed can run. A second
        // claim queued behind this one then finds from equal to to and pays nothing, and claimed
        // reads IsRewardRemaining with these goals already settled.
        record_->currentRewardIndex = to;
        SaveData();
        if (auto* store = FindOne<Persistence::RewardDataManager>())
            EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), rewards, !popup,
                                              kResourceItemTypeLiveOps, EVENT_NAME);
        else
            Engine::Log::Error("DogRescueEventHandler: no RewardDataManager; the goal rewards are not paid");
        onProgressChanged.Invoke();
        if (popup)
            popup->ShowPopup(EVENT_NAME, rewards);
        else
            claimed();
    });
    // Both the queue and the popup are needed to wait for a turn. Otherwise the claim runs inside
    // this call, and the follow-up may have finished before ClaimRemainingReward returns.
    auto* queue = FindOne<UI::IAutoPopupImmediateQueue>();
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    if (queue && popup)
        queue->AddImmediateNextInAutoPopupList(popup, claim);
    else
        claim();
}

// ---- Leftovers ----

void DogRescueEventHandler::OnCoreGamePlayStart() { ReplaceEventItem(); }

// Decides from the record whether token items on hand are leftovers, converts them, clears the
// record's flag and then pays and shows the result.
void DogRescueEventHandler::ReplaceEventItem() {
    if (!dogRescueEventDataSO) return;
    // A record of the current window stands for itself; with the event switched off no record
    // is held, and a token item then has no event to count for: it is converted too.
    DogRescueEventProgressData* record = record_;
    if (!record)
        if (DogRescueDataManager* store = Store()) record = store->GetEventProgressData();
    // Token items are kept only for a held record that has started and doesn't have
    // canReplaceEventItem set. A started record with the flag set still converts, since its items
    // date from before it.
    if (record_ && !record_->canReplaceEventItem && record_->isEventStart) return;
    const std::vector<Foundation::RewardData> rewards =
        EventKit::LeftoverConversion(EventKit::LeftoverPlaces::FromLibrary())
            .Convert(dogRescueEventDataSO->dogRescueRewardConversionDataList);
    // Cleared even when the conversion found nothing. Otherwise the next board start would convert
    // tokens earned in the event now running.
    if (record && record->canReplaceEventItem) {
        record->canReplaceEventItem = false;
        // unsavedRecord_ lives in the handler and not in the store, so there is nothing to save
        // for it.
        if (DogRescueDataManager* store = Store(); store && record != &unsavedRecord_) store->Save();
    }
    if (rewards.empty()) return;
    // Paid before the popup is queued, so the payment doesn't depend on the popup getting its
    // turn.
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), rewards, false,
                                          kResourceItemTypeLiveOps, EVENT_NAME);
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (popup && queue)
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, rewards] {
                                      // Looked up again because the queue may run this later, when
                                      // the popup found above may be gone.
                                      if (auto* shown = FindOne<UI::RewardCollectionPopup>())
                                          shown->ShowPopup(EVENT_NAME, rewards);
                                  }));
    SaveData();
}

// ---- The token balance ----

std::int32_t DogRescueEventHandler::GetT1ValueByLevel(std::int32_t level) {
    // With the cap the shift is at most 29, giving 536870912, which fits the 32-bit result. Level
    // 4 gives 8.
    level = std::min(level, 30);
    if (level <= 1) return 1;
    return std::int32_t{1} << (level - 1);
}

namespace {

// The level after the id's last "_", for an id the catalogue does not hold; 1 without one.
std::int32_t LevelOfId(const std::string& id) {
    // An id ending in "_7" gives 7. No underscore, nothing after it, trailing letters as in "_7b",
    // or a number too large for 32 bits all give 1. A negative number is passed on, and
    // GetT1ValueByLevel then counts it as level 1.
    const std::size_t cut = id.rfind('_');
    if (cut == std::string::npos || cut + 1 >= id.size()) return 1;
    std::int32_t level = 1;
    const char* first = id.data() + cut + 1;
    const char* last = id.data() + id.size();
    const auto [end, error] = std::from_chars(first, last, level);
    if (error != std::errc() || end != last) return 1;
    return level;
}

}  // namespace

// Sums in 64 bits and caps at the end, so large stacks can't wrap round. Tokens already put into a
// goal (actualProgress) aren't part of the balance.
std::int32_t DogRescueEventHandler::GetDogTokenT1Balance() const {
    std::int64_t balance = record_ ? record_->remainToAddProgress : 0;
    if (!dogRescueEventDataSO) return static_cast<std::int32_t>(balance);
    const EventKit::LeftoverConversion places(EventKit::LeftoverPlaces::FromLibrary());
    const auto* catalogue = FindOne<Persistence::IBoardItemDataHandler>();
    for (const Foundation::EventItemConversionData& row : dogRescueEventDataSO->dogRescueRewardConversionDataList) {
        const std::string& id = row.eventItemId.stringId;
        const std::int32_t count = places.Count(id);
        if (count <= 0) continue;
        const std::optional<Persistence::BoardItemInfo> info = catalogue ? catalogue->GetItemInfo(id) : std::nullopt;
        // Three level-4 items add 3 * 8 = 24; with 5 tokens pending the balance is 29. The
        // catalogue's level is preferred, and the id's suffix is read when the catalogue is absent
        // or doesn't know the item.
        balance += static_cast<std::int64_t>(count) * GetT1ValueByLevel(info ? info->level : LevelOfId(id));
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX));
}

// ---- Deferred action ----

void DogRescueEventHandler::RestartDeferredAction(std::function<void()> action) {
    StopDeferredAction();
    deferredRunning_ = true;
    deferred_ = StartCoroutine(DeferredRoutine(std::move(action)));
}

void DogRescueEventHandler::StopDeferredAction() {
    // The handle is used only while the flag says a routine is waiting; both are then reset
    // together.
    if (deferredRunning_) StopCoroutine(deferred_);
    deferredRunning_ = false;
    deferred_ = {};
}

Engine::Routine DogRescueEventHandler::DeferredRoutine(std::function<void()> action) {
    // The handler can be destroyed while the routine is suspended, so this reference is tested
    // after each wait before any member is touched.
    const Engine::Ref<DogRescueEventHandler> alive(this);
    while (true) {
        // On the board the board's own panel stays on the back stack; elsewhere nothing may.
        // Looked up at every check: the back stack may go with its scene while the routine waits.
        const auto covered = [this] {
            const auto* back = FindOne<UI::BackHandler>();
            // Without a back handler the screen counts as free, so the action isn't held up for
            // good.
            if (!back) return false;
            return IsCoreGamePlay() ? back->BackListCount() > 1 : back->IsAnyPopupOpen();
        };
        while (covered()) {
            co_await Engine::NextFrame{};
            if (!alive) co_return;
        }
        co_await Engine::WaitForSeconds(static_cast<float>(kDeferredActionWaitSeconds));
        if (!alive) co_return;
        // Checked again after the pause, since one popup may close and another open within it. If
        // the screen is covered again, the whole wait starts over.
        if (!covered()) break;
    }
    // State is cleared before the action runs, so the action may itself call
    // RestartDeferredAction: its stop step then leaves this routine alone, and nothing here wipes
    // the new wait afterwards.
    deferredRunning_ = false;
    deferred_ = {};
    if (action) action();
}

}  // namespace Orvyn::MetaGame::DogRescue
