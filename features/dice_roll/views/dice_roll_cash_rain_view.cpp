/*
 * Makes a rain's notes up front, inactive, and lets them go one by one. Show fills the pool and
 * starts a short delay, then Rain moves random notes from the pool to the falling list until the
 * time is up, waits out the grace and calls Finish. Finish pays, then either hides the view or
 * leaves that to the reward view's after-hide action. HideView hands the amount to the caller's
 * callback, and finished_ shuts off counting from Finish until the next Show.
 */
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/destroy.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

std::string Seconds(int s) { return std::to_string(std::max(0, s)) + "s"; }

// Also drops references whose object is already gone, so the list sheds dead entries whenever a
// note leaves.
template <class T>
void Forget(std::vector<Engine::Ref<T>>& list, const T* one) {
    list.erase(std::remove_if(list.begin(), list.end(), [one](const Engine::Ref<T>& each) { return !each || each.get() == one; }),
               list.end());
}

}  // namespace

Engine::RandomSource& DiceRollCashRainView::Random() const { return random ? *random : Engine::Random::Source(); }

Engine::Vector2 DiceRollCashRainView::SkyBounds() const {
    const Engine::RectTransform* area = sky ? sky.get() : dynamic_cast<const Engine::RectTransform*>(transform());
    if (!area) return {0, 0};
    return {area->rect().width / 2, area->rect().height / 2};
}
// With a half width of 540 and a margin of 0.15 this is 2 * 540 * 0.15 - 540 = -378, and MaxX
// gives 378.
float DiceRollCashRainView::MinX() const { return 2 * SkyBounds().x * horizontalMargin - SkyBounds().x; }
float DiceRollCashRainView::MaxX() const { return SkyBounds().x - 2 * SkyBounds().x * horizontalMargin; }
float DiceRollCashRainView::StartY() const { return SkyBounds().y - 2 * SkyBounds().y * verticalTopMargin; }

void DiceRollCashRainView::DestroyNotes() {
    for (auto* list : {&notePool_, &spawnedNotes_}) {
        for (const auto& note : *list)
            if (note) Engine::Destroy(note->gameObject());
        list->clear();
    }
}

void DiceRollCashRainView::Show(std::function<void(std::int32_t)> onComplete) {
    onComplete_ = std::move(onComplete);
    DestroyNotes();
    releaseTimes_.clear();
    Engine::Transform* parent = sky ? static_cast<Engine::Transform*>(sky.get()) : transform();
    Engine::Ref<DiceRollCashRainView> self(this);
    made_ = 0;
    for (const NoteType& kind : noteTypes) {
        const int low = std::max(0, kind.minSpawnCount);
        // The upper bound is exclusive, so the + 1 makes the maximum reachable: 3 to 5 gives 3, 4
        // or 5. A maximum below the minimum counts as the minimum.
        const int count = Random().Range(low, std::max(low, kind.maxSpawnCount) + 1);
        for (int i = 0; i < count && kind.noteTemplate; ++i) {
            Engine::GameObject* object = Engine::Instantiate(kind.noteTemplate, parent, false);
            auto* note = object ? object->GetComponent<DiceRollCashRainNote>() : nullptr;
            if (!note) {
                Engine::Log::Error("DiceRollCashRainView: the note template \"" + kind.noteTemplate.address() +
                                   "\" has no falling note; it is left out");
                if (object) Engine::Destroy(object);
                // Further copies of the same template would fail the same way, so the loop goes on
                // to the next kind.
                break;
            }
            // Switched off while it waits in the pool; the activation in ReleaseOne then runs
            // OnEnable with owner and random set.
            object->SetActive(false);
            object->transform()->SetLocalPosition({0, 0, 0});
            note->owner = self;
            note->random = random;
            notePool_.emplace_back(note);
        }
    }
    made_ = static_cast<int>(notePool_.size());
    released_ = 0;
    remainingNotesToSpawn_ = made_;
    nextSpawnTime_ = 0;
    // 32 notes in 16 seconds give a mean gap of 0.5; with no notes the division by zero is
    // avoided.
    timeBetweenSpawns_ = made_ > 0 ? spawnDuration / static_cast<float>(made_) : spawnDuration;
    if (clockText) clockText->SetText(Seconds(static_cast<int>(spawnDuration)));
    if (clockPanel) clockPanel->SetActive(true);
    notes_ = 0;
    if (noteCountText) noteCountText->SetText("0");
    finished_ = false;
    ShowView();
    if (start_.IsRunning()) StopCoroutine(start_);
    start_ = StartCoroutine(StartAfterDelay());
}

Engine::Routine DiceRollCashRainView::StartAfterDelay() {
    co_await Engine::WaitForSecondsRealtime(kStartDelay);
    if (rain_.IsRunning()) StopCoroutine(rain_);
    rain_ = StartCoroutine(Rain());
}

Engine::Routine DiceRollCashRainView::Rain() {
    // The frame times, not the clock, decide the end.
    float elapsed = 0;
    // The first pass adds no frame time, so the first note goes at exactly 0.
    bool first = true;
    while (true) {
        if (!first) elapsed += Engine::Time::deltaTime();
        first = false;
        if (elapsed >= spawnDuration) break;
        if (clockText) clockText->SetText(Seconds(static_cast<int>(spawnDuration - elapsed)));
        if (remainingNotesToSpawn_ > 0 && elapsed >= nextSpawnTime_) {
            ReleaseOne(elapsed);
            // A gap of 0.5 becomes 0.4 to 0.6. It counts from the actual release, so a slow frame
            // delays the later notes instead of dropping several at once, and some may still be in
            // the pool when time runs out.
            nextSpawnTime_ = elapsed + timeBetweenSpawns_ * Random().Range(0.8f, 1.2f);
        }
        co_await Engine::NextFrame{};
    }
    if (clockText) clockText->SetText(Seconds(0));
    // Notes still falling can be caught in the grace.
    co_await Engine::WaitForSeconds(kGraceSeconds);
    Finish();
}

void DiceRollCashRainView::ReleaseOne(float elapsed) {
    if (notePool_.empty()) return;
    const int pick = Random().Range(0, static_cast<int>(notePool_.size()));
    Engine::Ref<DiceRollCashRainNote> note = notePool_[static_cast<std::size_t>(pick)];
    notePool_.erase(notePool_.begin() + pick);
    // Counted down even for a note that has been destroyed, so the counter stays in step with the
    // pool.
    --remainingNotesToSpawn_;
    if (!note) return;
    note->transform()->SetLocalPosition({Random().Range(MinX(), MaxX()), StartY(), 0});
    spawnedNotes_.push_back(note);
    ++released_;
    releaseTimes_.push_back(elapsed);
    note->gameObject()->SetActive(true);
}

void DiceRollCashRainView::AddNotes(DiceRollCashRainNote* note) {
    if (!note || finished_) return;
    notes_ += note->noteValue;
    if (noteCountText) noteCountText->SetText(std::to_string(notes_));
    // The note's position and value are read while it still exists; OnTap destroys it after this
    // method returns.
    PlayValueText(note->transform()->localPosition(), note->noteValue);
    RemoveSpawnedNote(note);
}

void DiceRollCashRainView::RemoveSpawnedNote(DiceRollCashRainNote* note) { Forget(spawnedNotes_, note); }

// The label hangs on the sky and not on the note, which is destroyed right after the press.
void DiceRollCashRainView::PlayValueText(const Engine::Vector3& localAt, int value) {
    using UI::PopupParts::Label;
    using UI::PopupParts::Node;
    Engine::Transform* parent = sky ? static_cast<Engine::Transform*>(sky.get()) : transform();
    Engine::GameObject* copy = Node("CashRainValue", parent, {0.5f, 0.5f}, {0, 0}, {200, 80});
    Engine::Text* text = Label(copy, "+" + std::to_string(value), 56, {}, {.colour = {1, 0.95f, 0.4f, 1}});
    Engine::Transform* t = copy->transform();
    t->SetLocalPosition(localAt + Engine::Vector3{0, 50 + 20, 0});
    t->SetLocalScale({0, 0, 0});
    auto sequence = Engine::Tweens::Sequence();
    sequence.Append(Engine::Tweens::Scale(t, 1.1f, 0.15f));
    sequence.Append(Engine::Tweens::PunchScale(t, {0.165f, 0.165f, 0.165f}, 0.15f, 2, 1));
    sequence.Join(Engine::Tweens::LocalMoveY(t, t->localPosition().y + 140, 0.7f).SetEase(Engine::Ease::OutCubic));
    sequence.Join(Engine::Tweens::Fade(text, 0, 0.35f).SetDelay(0.4f).SetEase(Engine::Ease::InExpo));
    // The label can go with the view before the sequence ends, so the callback checks a reference.
    Engine::Ref<Engine::GameObject> held(copy);
    sequence.OnComplete([held] {
        if (held) Engine::Destroy(held.get());
    });
}

void DiceRollCashRainView::Finish() {
    finished_ = true;
    if (clockPanel) clockPanel->SetActive(false);
    auto* data = FindOne<DiceRollEventDataManager>();
    if (notes_ < 1) {
        // A payout of nothing is still reported, since the payout is what ends the saved
        // mini-game.
        if (data) data->PayMiniGame(0);
        HideView();
        return;
    }
    const std::int32_t caught = notes_;
    const auto* manager = FindOne<DiceRollEventManager>();
    const std::int32_t multiplier =
        manager && !manager->AvailableMultipliers().empty() ? std::max(1, manager->CurrentMultiplier().value) : 1;
    // 12 caught at a multiplier of 5 makes notes_ 60, which is paid and later passed to
    // onComplete_; the reward view is given the 12.
    notes_ = caught * multiplier;
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnNotesEarned(IDiceRollSnapshotSink::NoteSource::CashGrab, notes_);
    // Paid before the reward shows, the saved game cleared in the same write.
    if (data) data->PayMiniGame(notes_);
    DiceRollRewardView* reward = rewardView.get();
    if (!reward) {
        HideView();
        return;
    }
    Engine::Ref<DiceRollCashRainView> self(this);
    reward->ResetAfterHideFXAction();
    reward->RegisterAfterHideFXAction([self] {
        if (auto* view = self.get()) view->HideView();
    });
    reward->Show(caught);
}

void DiceRollCashRainView::HideView() {
    UI::BaseView::HideView();
    finished_ = true;
    // Emptied before the call, so a second hide reports nothing and a callback that calls Show
    // again can store a new one.
    if (auto done = std::exchange(onComplete_, {})) done(notes_);
}

void DiceRollCashRainView::OnDisable() {
    // Stopping the rain here means a view disabled midway does not reach Finish and pays nothing,
    // which leaves the saved game in place.
    if (rain_.IsRunning()) StopCoroutine(rain_);
    if (start_.IsRunning()) StopCoroutine(start_);
    UI::BaseView::OnDisable();
}

}  // namespace Orvyn::Feature::DiceRollEvent
