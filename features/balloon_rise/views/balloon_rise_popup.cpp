/*
 * Draws the milestone road, animates the pending points up it and hands the payment to the view
 * source. SetView gives the rows their milestones, so it has to run before an opening has anything
 * to climb. ShowView then starts a chain after the show effect: the reward animation, the payment,
 * and the speech bubble once the reward is claimed. Until the payment the source still reports the
 * old progress, so the animation keeps its own running totals. Three flags tie the steps together:
 * one blocks the buttons during the climb, one selects the closing text, and one carries a go tap
 * across the hide effect.
 */
#include "features/balloon_rise/views/balloon_rise_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/math/mathf.h"
#include "engine/loop/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::Events::BalloonRise {

namespace {

constexpr const char* kLog = "BalloonRisePopup: ";

// The value of the milestone of a level; 0 for level 0 or none.
std::int32_t ValueOf(const std::vector<RoadMilestone>& road, std::int32_t level) {
    const RoadMilestone* m = IBalloonRiseViewSource::MilestoneOf(road, level);
    return m ? m->value : 0;
}

// The filled part of one row, measured between the previous milestone and its own. With base 100
// and value 300, 150 points give 50 / 200 = 0.25. A span of zero or less counts as full, which
// also avoids dividing by zero.
float Share(std::int32_t points, std::int32_t base, std::int32_t value) {
    if (value <= base) return 1.0f;
    return Engine::Mathf::Clamp01(static_cast<float>(points - base) / static_cast<float>(value - base));
}

}  // namespace

// ---- Filling ----

void BalloonRisePopup::SetView() {
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    if (!source) return;
    if (Engine::LocalisedText* dialog = _dialogText.get()) dialog->SetTerm(kUseEnergyTerm);
    const std::vector<RoadMilestone> road = source->Milestones();
    const std::int32_t lastClaimed = source->LastClaimedMilestoneLevel();
    const std::int32_t progress = source->ProgressPoint();
    const RoadMilestone* current = IBalloonRiseViewSource::MilestoneOf(road, lastClaimed + 1);
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get())
        clock->SetEndTime(source->EventEndTime(), Engine::BindTo(this, [this] { ShowEventEndPopup(); }));

    // Highest first; rows beyond the set leave the road for good.
    std::vector<Engine::Ref<MileStoneView>> kept;
    for (std::size_t i = 0; i < _mileStoneViewList.size(); ++i) {
        MileStoneView* row = _mileStoneViewList[i].get();
        if (!row) continue;
        if (i >= road.size()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        // Mirrors the index, because the road ascends while the rows run from the top down. With
        // five rows and three milestones, row 0 takes road[2], row 2 takes road[0], and rows 3 and
        // 4 are switched off.
        const RoadMilestone& m = road[road.size() - 1 - i];
        row->gameObject()->SetActive(true);
        row->SetMileStoneView(m);
        // Judged by points rather than by the last claimed level; reaching the value exactly
        // counts.
        row->SetClaimState(progress >= m.value);
        kept.push_back(_mileStoneViewList[i]);
    }
    _mileStoneViewList = std::move(kept);

    // Once every milestone is claimed there is no current one, so the label shows the last claimed
    // value as its goal and stays where it is.
    SetScoreText(progress, current ? current->value : ValueOf(road, lastClaimed));
    if (!current) return;
    if (MileStoneView* row = GetMileStoneViewByMileStoneLevel(current->level)) {
        MoveScoreInto(*row);
        if (row->fillBar) row->fillBar->Fill(Share(progress, ValueOf(road, lastClaimed), current->value));
    }
}

// ---- Opening ----

void BalloonRisePopup::ShowView() {
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    if (source) {
        // Both numbers are fixed at opening and carried through to Pay, so points arriving during
        // the animation do not change which rewards this opening gathers. Progress 80 with 50
        // pending gives 130.
        const std::int32_t newPoints = source->ProgressPoint() + source->RemainingPointToAdd();
        const std::int32_t nextLevel = source->LastClaimedMilestoneLevel() + 1;
        // Registered before the show: a popup without an effect completes its show inside it.
        RegisterAfterShowFXAction(
            Engine::BindTo(this, [this, newPoints, nextLevel] { RunOpeningSequence(newPoints, nextLevel); }));
    }
    UI::BaseView::ShowView();
    StartCoroutine(ScrollStep());
}

// Runs alongside the opening sequence. It waits three frames, then jumps to the row being filled
// without animating and lines the character up with the score.
Engine::Routine BalloonRisePopup::ScrollStep() {
    for (int frame = 0; frame < 3; ++frame) co_await Engine::NextFrame{};
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    if (!source) co_return;
    const std::int32_t lastClaimed = source->LastClaimedMilestoneLevel();
    if (MileStoneView* row = GetMileStoneViewByMileStoneLevel(lastClaimed + 1))
        if (UI::ScrollRectEnsureVisible* scroll = scrollRectEnsureVisible.get())
            scroll->CenterOnItemWithoutAnimation(dynamic_cast<Engine::RectTransform*>(row->transform()));
    FollowScore();
    // Standing exactly on the last claimed value means no progress into the next row, so the
    // character sits. A fresh road matches too: 0 points against 0 for level 0.
    if (source->ProgressPoint() == ValueOf(source->Milestones(), lastClaimed))
        if (BalloonRiseCharacter* character = animalObject.get()) character->PlayAnimation(idleSitting, true);
}

void BalloonRisePopup::RunOpeningSequence(std::int32_t newPoints, std::int32_t nextLevel) {
    StartRewardAnimation(Engine::BindTo(this, [this, newPoints, nextLevel] { Pay(newPoints, nextLevel); }));
}

// Reads the total from the source again. With no source nothing is animated, but the completion
// still runs.
void BalloonRisePopup::StartRewardAnimation(std::function<void()> onAnimationComplete) {
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    const std::int32_t newPoints = source ? source->ProgressPoint() + source->RemainingPointToAdd() : 0;
    StartCoroutine(RewardAnimation(newPoints, std::move(onAnimationComplete)));
}

// Climbs one row per pass. With milestones at 100 and 250, progress 80 and 50 pending, the first
// pass fills row 1 while the score counts to 100. The base then becomes 100, and the second pass
// fills row 2 to 30 / 150 = 0.2 and stops at 130.
Engine::Routine BalloonRisePopup::RewardAnimation(std::int32_t newPoints, std::function<void()> onComplete) {
    canAnimalSit = false;
    isAnimationRunning = true;
    co_await Engine::NextFrame{};
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    const std::vector<RoadMilestone> road = source ? source->Milestones() : std::vector<RoadMilestone>{};
    std::int32_t lastPoints = source ? source->ProgressPoint() : 0;
    const std::int32_t lastClaimed = source ? source->LastClaimedMilestoneLevel() : 0;
    MileStoneView* row = GetMileStoneViewByMileStoneLevel(lastClaimed + 1);
    std::int32_t base = ValueOf(road, lastClaimed);
    co_await Engine::WaitForSeconds{0.5f};
    // The loop spends no pending points itself; it normally ends at the break or when the next
    // level has no row.
    while (row && source && source->RemainingPointToAdd() > 0) {
        if (BalloonRiseCharacter* character = animalObject.get()) character->PlayAnimation(flying, true);
        // A copy, because the level and value are still needed after the waits below.
        const RoadMilestone m = row->MileStoneData;
        const std::int32_t target = std::min(newPoints, m.value);
        if (UI::ScrollRectEnsureVisible* scroll = scrollRectEnsureVisible.get())
            scroll->CenterOnItem(dynamic_cast<Engine::RectTransform*>(row->transform()), kScrollSeconds);
        const float end = newPoints < m.value ? Share(newPoints, base, m.value) : 1.0f;
        co_await FillAnimation(row, end, lastPoints, target);
        lastPoints = target;
        if (newPoints < m.value) {
            PlayIdle();
            // Writes the exact total, since FillAnimation may return without touching the label
            // and a curve need not end at 1.
            SetScoreText(newPoints, m.value);
            break;
        }
        row->SetClaimFx();
        base = m.value;
        row = GetMileStoneViewByMileStoneLevel(m.level + 1);
        if (row) {
            if (row->fillBar) row->fillBar->Fill(0);
            MoveScoreInto(*row);
        }
        // Landing exactly on a milestone lets the character sit. With a total of 100 and
        // milestones at 100 and 250, the next pass has a share of 0, moves nothing and goes
        // straight to the seated idle.
        canAnimalSit = newPoints == base;
    }
    // Needed when the loop ran out of rows, as the character would otherwise keep flying. After
    // the break it only repeats the same idle.
    if (source && source->RemainingPointToAdd() > 0) PlayIdle();
    // Cleared before the completion, so the buttons respond again while the payment runs.
    isAnimationRunning = false;
    if (onComplete) onComplete();
}

Engine::Routine BalloonRisePopup::FillAnimation(MileStoneView* row, float end, std::int32_t lastPoints,
                                                std::int32_t target) {
    // The row is held by a handle and looked up again each frame, so the animation stops if the
    // row goes away.
    Engine::Ref<MileStoneView> held(row);
    const float start = row->Fill();
    const float d = std::fabs(end - start);
    // Besides skipping a fill with nothing to move, this keeps d from being zero in the divisions
    // below.
    if (d < 1e-5f) co_return;
    const std::int32_t value = row->MileStoneData.value;
    const bool curved = _animationCurve.length() > 0;
    float covered = 0;
    while (MileStoneView* filling = held.get()) {
        // Speed is constant, so time grows with distance: a whole row takes 2 seconds, a fifth of
        // one 0.4. Capping at d makes the last step land on a ratio of exactly 1.
        covered = std::min(covered + kFillSpeed * Engine::Time::deltaTime(), d);
        // An empty curve means a linear fill.
        const float t = Engine::Mathf::Clamp01(curved ? _animationCurve.Evaluate(covered / d) : covered / d);
        if (filling->fillBar) filling->fillBar->Fill(start + (end - start) * t);
        // The cast drops the fraction: from 80 to 100 at t = 0.37 the label reads 87.
        SetScoreText(static_cast<std::int32_t>(static_cast<float>(lastPoints) +
                                               static_cast<float>(target - lastPoints) * t),
                     value);
        FollowScore();
        // Tested after drawing, so the final position is shown before the routine ends.
        if (covered >= d) break;
        co_await Engine::NextFrame{};
    }
}

// ---- Paying ----

void BalloonRisePopup::Pay(std::int32_t newPoints, std::int32_t nextLevel) {
    auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    if (!source) {
        SetDialog();
        return;
    }
    const std::vector<RoadMilestone> road = source->Milestones();
    std::vector<Foundation::RewardData> reached;
    // Collects upwards from the first unclaimed level and stops at the first milestone out of
    // reach or past the end. With values 100, 200, 300 and 400, nextLevel 2 and 320 points, levels
    // 2 and 3 are collected.
    for (std::int32_t level = nextLevel;; ++level) {
        const RoadMilestone* m = IBalloonRiseViewSource::MilestoneOf(road, level);
        if (!m || newPoints < m->value) break;
        reached.insert(reached.end(), m->rewards.begin(), m->rewards.end());
    }
    const std::vector<Foundation::RewardData> rewards = Persistence::RewardDataUtility::MergeSameRewardDatas(reached);
    // Also true when the reached milestones carry no rewards. This path calls UpdatePoint itself,
    // while the path below goes through GiveReward instead.
    if (rewards.empty()) {
        source->CheckForEndEvent();
        source->UpdatePoint();
        SetDialog();
        return;
    }
    // Called before the reward popup opens, so it does not wait for the tap; the tap only
    // refreshes the widget and the bubble.
    source->GiveReward(rewards);
    source->CheckForEndEvent();
    auto claimed = Engine::BindTo(this, [this] {
        if (auto* widget = FindOne<IBalloonRiseProgressView>()) widget->UpdateView();
        SetDialog();
    });
    if (auto* popup = FindOne<UI::RewardCollectionPopup>()) {
        popup->RegisterTapToClaimAction(claimed);
        popup->ShowPopup(kRewardTitleTerm, rewards);
    } else {
        // With no reward popup there is no tap to wait for, so the follow-up runs at once.
        claimed();
    }
}

// ---- The speech bubble ----

void BalloonRisePopup::SetDialog() {
    StartBubbleLoop();
    // Outside the end state the bubble keeps the term it already has, normally the one from
    // SetView.
    if (!isEndViewSet) return;
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    const bool allClaimed = source && source->IsAllMileStoneClaimed();
    // A missing source counts as not everything claimed and gets the try-harder text.
    if (Engine::LocalisedText* dialog = _dialogText.get()) dialog->SetTerm(allClaimed ? kMadeItTerm : kTryHarderTerm);
}

void BalloonRisePopup::StartBubbleLoop() {
    Engine::GameObject* bubble = _dialogParent.get();
    if (!bubble) return;
    // Any earlier loop is stopped first, so two sequences never scale the same bubble.
    StopBubbleLoop();
    Engine::Transform* t = bubble->transform();
    t->SetLocalScale({0, 0, 1});
    Engine::Ref<Engine::Transform> held(t);
    // One round lasts 0.5 + 4 + 0.25 + 4 = 8.75 seconds and repeats until it is killed.
    sequence = Engine::Tweens::Sequence()
                   .Append(Engine::Tweens::Scale(t, 1.0f, kBubbleGrowSeconds).SetEase(Engine::Ease::OutBack))
                   .AppendInterval(kBubbleHoldSeconds)
                   .Append(Engine::Tweens::Scale(t, 0.0f, kBubbleShrinkSeconds))
                   .AppendInterval(kBubbleHoldSeconds)
                   .AppendCallback([held] {
                       if (Engine::Transform* shrunk = held.get()) shrunk->SetLocalScale({0, 0, 1});
                   })
                   .SetLoops(-1)
                   .SetTarget(t);
}

void BalloonRisePopup::StopBubbleLoop() {
    if (sequence.IsActive()) sequence.Kill();
    sequence = Engine::SequenceHandle();
}

bool BalloonRisePopup::IsBubbleLooping() const { return sequence.IsActive(); }

// The bubble loop has no end of its own, so it is stopped here. The bubble is left at zero scale
// and stays hidden until SetDialog starts a new loop.
void BalloonRisePopup::OnDisable() {
    StopBubbleLoop();
    if (Engine::GameObject* bubble = _dialogParent.get()) bubble->transform()->SetLocalScale({0, 0, 1});
    UI::BaseView::OnDisable();
}

// ---- The end and the reset ----

void BalloonRisePopup::ShowEventEndPopup() {
    // Set before the show, because the opening sequence ends in SetDialog, which chooses its text
    // by this flag.
    isEndViewSet = true;
    const auto* source = ml() ? FindOne<IBalloonRiseViewSource>() : nullptr;
    // With every milestone claimed the clock is left alone; a missing source is treated as
    // milestones left.
    if (!(source && source->IsAllMileStoneClaimed()))
        if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) {
            // Kept at zero until the next window's SetView: no restart when the popup shows.
            clock->StopTimer();
            clock->ResetTimer();
            // The action SetView gave this clock is this very method.
            clock->RemoveAction();
            clock->SetTimerEndText(kEndedClockTerm);
        }
    if (_goButton) _goButton->SetActive(false);
    if (!IsShowing()) ShowView();
}

// Resets only the flags and the go button; the rows, score and clock are filled again by SetView.
void BalloonRisePopup::ResetView() {
    canAnimalSit = true;
    isEndViewSet = false;
    if (_goButton) _goButton->SetActive(true);
    isAnimationRunning = false;
}

// ---- Buttons ----

void BalloonRisePopup::OnBack() {
    if (isAnimationRunning) return;
    UI::BaseView::OnBack();
}

void BalloonRisePopup::OnCloseButtonClick() {
    if (isAnimationRunning) return;
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
    HideView();
}

void BalloonRisePopup::OnInfoButtonClick() {
    if (isAnimationRunning) return;
    if (MetaGame::EventKit::EventInfoPopup* info = _balloonRiseEventInfoPopup.get()) info->ShowView();
}

void BalloonRisePopup::OnGoButtonClick() {
    if (isAnimationRunning) return;
    const auto* mode = FindOne<UI::IPlayModeSource>();
    // Only noted here, since the merge game starts after the hide effect. Outside the meta, or
    // without a mode source, go simply closes the popup.
    hideForGo_ = mode && mode->IsInMeta();
    HideView();
}

void BalloonRisePopup::AfterHideFxComplete() {
    if (hideForGo_) {
        // Cleared before the call, so one go tap starts the game once and a later plain close does
        // not.
        hideForGo_ = false;
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
    }
    UI::BaseView::AfterHideFxComplete();
}

// ---- The road ----

MileStoneView* BalloonRisePopup::GetMileStoneViewByMileStoneLevel(std::int32_t mileStoneLevel) const {
    // Searches by level, not by index, because the list runs from the highest milestone down. A
    // level above the top one gives null, which is how the climb knows the road has ended.
    for (const auto& row : _mileStoneViewList)
        if (MileStoneView* view = row.get(); view && view->MileStoneData.level == mileStoneLevel) return view;
    return nullptr;
}

void BalloonRisePopup::PlayIdle() {
    if (BalloonRiseCharacter* character = animalObject.get())
        character->PlayAnimation(canAnimalSit ? idleSitting : idleFlying, true);
}

void BalloonRisePopup::MoveScoreInto(MileStoneView& row) {
    Engine::Transform* score = scoreTextParent.get();
    if (!score || !row.fillBar) return;
    // Over the whole bar, not the fill's own rectangle, which is as wide as the fill.
    Engine::Transform* bar = row.fillBar->transform()->parent();
    // If the fill has no parent, the label goes into the fill itself.
    score->SetParent(bar ? bar : row.fillBar->transform(), false);
    score->SetLocalPosition({0, 0, 0});
    FollowScore();
}

void BalloonRisePopup::FollowScore() {
    Engine::Transform* score = scoreTextParent.get();
    Engine::Transform* character = animalObjectParent.get();
    if (!score || !character) return;
    Engine::Vector3 at = character->position();
    // Only the height is taken, in world space, so the character keeps its own x and z whatever
    // parent the label has.
    at.y = score->position().y;
    character->SetPosition(at);
}

void BalloonRisePopup::SetScoreText(std::int32_t points, std::int32_t value) {
    if (Engine::Text* label = scoreText.get())
        label->SetText(Engine::Culture::FormatInteger(points) + "/" + Engine::Culture::FormatInteger(value));
}

// ---- Opening from elsewhere ----

void BalloonRisePopup::QueueEventEndPopup(const KestrunFramework::CustomBehaviour& from) {
    if (!ml()) return;
    auto* popup = from.FindOne<BalloonRisePopup>();
    if (!popup) {
        Engine::Log::Warning(std::string(kLog) + "no popup to show the end in");
        return;
    }
    if (auto* sdk = from.FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    // The opening may run much later from the queue, so it holds a handle and checks it before
    // use.
    Engine::Ref<BalloonRisePopup> held(popup);
    auto open = [held] {
        if (BalloonRisePopup* shown = held.get()) shown->ShowEventEndPopup();
    };
    // Without a queue the end state opens immediately.
    if (auto* queue = from.FindOne<Persistence::IAutoPopupHandler>())
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), open);
    else
        open();
}

// Goes through the ordinary ShowView, so a button tap also animates and pays whatever points are
// pending.
void BalloonRisePopup::OpenFrom(const KestrunFramework::CustomBehaviour& from, bool reportManualView) {
    if (!ml()) return;
    if (reportManualView)
        if (auto* sdk = from.FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* popup = from.FindOne<BalloonRisePopup>())
        popup->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no popup to open");
}

}  // namespace Orvyn::Events::BalloonRise
