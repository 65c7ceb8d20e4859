/*
 * Builds the reward road from the event's stage data and runs a purchase from tap to last
 * animation. Rows are built once per showing and found again by name; later changes only switch
 * their parts on and off. A tap goes through the data manager to AfterPurchase, and
 * CheckForStageComplete then picks the next stage, the finished road or a plain release.
 * currentStage_ is the stage on show and can lag behind the data while a key flies.
 * isAnimationPlaying_ is raised by the purchase callback and must be lowered at the end of each
 * chain, or buying and closing stay blocked.
 */
#include "features/dice_roll/views/dice_roll_reward_road_popup.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/widgets/button.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/views/dice_roll_game_play_view.h"
#include "features/dice_roll/views/dice_roll_road_cell_animation.h"
#include "ui/counters/counter_animation.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr float kRowHeight = 250;
constexpr float kCellWidth = 240;
constexpr float kChestTipPitch = 130;
constexpr Engine::Color kGlowGold{0.99f, 0.78f, 0.20f, 1};
// The background of a cell claimed or affordable.
constexpr Engine::Color kHighlight{1.0f, 0.96f, 0.72f, 1};
constexpr Engine::Color kVeil{0.93f, 0.93f, 0.93f, 0.7f};

// A cell's button carries the reward it buys.
class DiceRollRoadCell : public KestrunFramework::CustomBehaviour {
public:
    // Filled in by Rebuild together with stage and rewardId. The click checks it before use, so a
    // cell without a popup does nothing.
    Engine::Ref<DiceRollRewardRoadPopUp> road;
    std::int32_t stage = 0;
    std::int32_t rewardId = 0;
    void OnClick() {
        if (DiceRollRewardRoadPopUp* popup = road.get()) popup->OnBuyButtonClick(stage, rewardId);
    }
};

}  // namespace

// listening_ keeps a second call from registering the callbacks twice. If no event manager is
// found it stays false, so a later call can still register, while the chest and rows are built
// either way.
void DiceRollRewardRoadPopUp::Init() {
    auto* manager = FindOne<DiceRollEventManager>();
    if (manager && !listening_) {
        listening_ = true;
        // The callbacks hold a Ref and look the popup up on each call, so they do nothing once it
        // no longer resolves.
        Engine::Ref<DiceRollRewardRoadPopUp> self(this);
        manager->RegisterOnTimerTick(this, [self](const std::string& text) {
            auto* p = self.get();
            if (!p || !p->timerText) return;
            // A run over on its record while its dates still run shows its end.
            const auto* data = p->FindOne<DiceRollEventDataManager>();
            p->timerText->SetText(data && data->IsEventOver() ? "Event Ended!" : text);
        });
        manager->RegisterOnEventEnd(this, [self] {
            if (auto* p = self.get(); p && p->timerText) p->timerText->SetText("Event Ended!");
        });
    }
    SetChestRewards();
    Rebuild();
}

// Both callbacks are removed under the same key, this, that Init registered them with. The base
// class is torn down last.
void DiceRollRewardRoadPopUp::OnDestroy() {
    if (listening_)
        if (auto* manager = FindOne<DiceRollEventManager>()) {
            manager->DeRegisterOnTimerTick(this);
            manager->DeRegisterOnEventEnd(this);
        }
    listening_ = false;
    UI::BaseView::OnDestroy();
}

void DiceRollRewardRoadPopUp::Rebuild() {
    // The old rows go before the data is checked, so without data or a parent the road ends up
    // empty and not stale.
    for (auto& row : rows_)
        if (row) Engine::Destroy(row.get());
    rows_.clear();
    auto* data = FindOne<DiceRollEventDataManager>();
    Engine::Transform* parent = rowsParent.get();
    if (!data || !parent) return;
    const std::vector<DiceRollStagePlayerData>& stages = data->GetAllStageData();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const DiceRollStagePlayerData& stage = stages[i];
        // Rows hang from the parent's top edge, one kRowHeight apart: the first centre is at -125,
        // the second at -375. Each is drawn 230 high, which leaves a gap of 20. RefreshCells,
        // RowOf and AfterPurchase find rows by the name "Stage" plus number, so the name must keep
        // that form.
        Engine::GameObject* row = Node("Stage" + std::to_string(stage.stage), parent, {0.5f, 1},
                                       {0, -kRowHeight / 2 - kRowHeight * static_cast<float>(i)}, {900, kRowHeight - 20});
        Paint(row, {1, 1, 1, 0.35f})->SetRaycastTarget(false);
        Label(Node("Title", row->transform(), {0, 0.5f}, {90, 0}, {160, 80}), "Stage " + std::to_string(stage.stage), 32);
        // The stage's key, which flies to the bar when the stage completes; a tick once it has.
        Picture(Node("Key", row->transform(), {0, 0.5f}, {90, -60}, {60, 60}), "dice_roll/key")->SetRaycastTarget(false);
        Picture(Node("StageTick", row->transform(), {0, 0.5f}, {90, -60}, {56, 56}), "slot_machine/tick")
            ->SetRaycastTarget(false);
        const int shown = ShownCells(stage.rewards.size());
        // Rebuild runs on each showing, so loggedStages_ remembers which stages were already
        // reported and the warning appears once per stage for this popup.
        if (static_cast<int>(stage.rewards.size()) > shown &&
            std::find(loggedStages_.begin(), loggedStages_.end(), stage.stage) == loggedStages_.end()) {
            loggedStages_.push_back(stage.stage);
            Engine::Log::Warning("DiceRollRewardRoadPopUp: stage " + std::to_string(stage.stage) + " holds " +
                                 std::to_string(stage.rewards.size()) + " rewards, the row shows " +
                                 std::to_string(shown) + "; the rest are left out");
        }
        // Cell centres lie at x = 300, 540 and 780. Each cell is 220 wide, so 20 is left between
        // neighbours.
        for (int c = 0; c < shown; ++c) {
            const DiceRollRewardPlayerData& reward = stage.rewards[static_cast<std::size_t>(c)];
            Engine::GameObject* cell = Node("Reward" + std::to_string(reward.id), row->transform(), {0, 0.5f},
                                            {300 + kCellWidth * static_cast<float>(c), 0}, {kCellWidth - 20, kRowHeight - 50});
            // The whole cell takes the tap, so a locked one, its price hidden, says why.
            Paint(cell, UI::Palette::kClear);
            // One handler serves both the whole cell and the price button, so a tap on either
            // reaches OnBuyButtonClick with the same stage and reward id.
            auto* handler = cell->AddComponent<DiceRollRoadCell>();
            handler->road = this;
            handler->stage = stage.stage;
            handler->rewardId = reward.id;
            Clickable(cell, handler, &DiceRollRoadCell::OnClick);
            // The glow is 234 by 214 and the back 220 by 200, so a gold rim of 7 stands out on
            // each side when the glow is on.
            Paint(Node("Glow", cell->transform(), {0.5f, 0.5f}, {0, 0}, {kCellWidth - 6, kRowHeight - 36}), kGlowGold)
                ->SetRaycastTarget(false);
            Paint(Node("Back", cell->transform(), {0.5f, 0.5f}, {0, 0}, {kCellWidth - 20, kRowHeight - 50}), UI::Palette::kWhite)
                ->SetRaycastTarget(false);
            Picture(Node("Icon", cell->transform(), {0.5f, 1}, {0, -55}, {80, 80}), "items/" + reward.reward.rewardId)
                ->SetRaycastTarget(false);
            Label(Node("Amount", cell->transform(), {0.5f, 0.5f}, {0, -10}, {200, 40}), "x" + std::to_string(reward.reward.quantity), 30);
            // A later stage's reward shows through a veil.
            Paint(Stretch("Blur", cell->transform()), kVeil)->SetRaycastTarget(false);
            // The price, the tick and the lock are all created here whatever the reward's state.
            // RefreshCells, reached through SetLayout below, picks which of them show, and looks
            // them up by these names.
            Engine::GameObject* price = Node("BuyButton", cell->transform(), {0.5f, 0}, {0, 35}, {190, 56});
            Paint(price, UI::Palette::kClaimGreen);
            Clickable(price, handler, &DiceRollRoadCell::OnClick);
            Picture(Node("NoteIcon", price->transform(), {0, 0.5f}, {30, 0}, {44, 44}), "items/DiceRoll_Note");
            Label(Node("Cost", price->transform(), {0, 0.5f}, {115, 0}, {120, 50}), std::to_string(reward.cost), 30);
            Engine::GameObject* tick = Node("Claimed", cell->transform(), {0.5f, 0}, {0, 35}, {60, 60});
            Picture(tick, "slot_machine/tick");
            Engine::GameObject* lock = Node("Locked", cell->transform(), {1, 1}, {-26, -26}, {44, 44});
            Picture(lock, "slot_machine/lock");
        }
        rows_.emplace_back(row);
    }
    // The parent grows to hold the rows, with its width kept: four stages give a height of 1000,
    // and the fourth row, centred at -875, ends at -990.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(parent))
        rect->SetSizeDelta({rect->sizeDelta().x, kRowHeight * static_cast<float>(stages.size())});
    SetLayout();
}

// Brings the shown stage level with the data and redraws. currentStage_ has to be set first
// because RefreshCells reads it. During a purchase this must wait until the key has landed, or the
// next stage would unlock too early on screen.
void DiceRollRewardRoadPopUp::SetLayout() {
    auto* data = FindOne<DiceRollEventDataManager>();
    if (!data) return;
    currentStage_ = data->GetCurrentStage();
    RefreshKeys();
    RefreshCells();
}

// onFilled runs on each path: the bar receives it when animating, and otherwise it is called
// before returning. The end of the road depends on that, since AllStagesComplete is started from
// it.
void DiceRollRewardRoadPopUp::RefreshKeys(bool animated, std::function<void()> onFilled) {
    auto* data = FindOne<DiceRollEventDataManager>();
    const auto total = data ? static_cast<std::int32_t>(data->GetAllStageData().size()) : 0;
    // The count is held between 0 and the number of stages, so 7 keys on a road of 5 stages read
    // 5/5. Without data the text reads 0/0.
    const std::int32_t keys = data ? std::clamp(data->Key(), 0, total) : 0;
    UI::FillBar* bar = keyFillBar.get();
    // With no stages the bar is set directly, even when animation was asked for.
    if (bar && animated && total > 0) {
        bar->StartFillValue(keyText.get(), keys, static_cast<float>(total), std::move(onFilled), kKeyFillSeconds);
        return;
    }
    if (bar)
        bar->SetFillValue(keyText.get(), static_cast<float>(keys), static_cast<float>(total));
    else if (keyText)
        keyText->SetText(std::to_string(keys) + "/" + std::to_string(total));
    if (onFilled) onFilled();
}

// The tooltip has a view per reward it can show: a chest of more shows the first ones and
// names the rest once.
void DiceRollRewardRoadPopUp::SetChestRewards() {
    UI::RewardToolTipUI* tip = rewardToolTipUI.get();
    const auto* manager = FindOne<DiceRollEventManager>();
    if (!tip || !manager) return;
    const std::vector<Foundation::RewardData> chest = manager->GetChestRewards();
    // ShowView calls this each time, so loggedChest_ limits the warning to one per popup.
    if (chest.size() > tip->_rewardItemViews.size() && !loggedChest_) {
        loggedChest_ = true;
        Engine::Log::Warning("DiceRollRewardRoadPopUp: the chest holds " + std::to_string(chest.size()) +
                             " rewards, its tooltip shows " + std::to_string(tip->_rewardItemViews.size()) +
                             "; the rest are left out");
    }
    tip->SetReward(chest);
    // The rewards shown side by side about the tooltip's middle.
    const std::size_t shown = std::min(chest.size(), tip->_rewardItemViews.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (auto* view = dynamic_cast<Engine::Component*>(tip->_rewardItemViews[i].get()))
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(view->transform())) {
                // Positions are spread evenly about zero: three rewards land at -130, 0 and 130,
                // two at -65 and 65. With an empty chest the loop body is not entered, so shown -
                // 1 is not computed from zero.
                const float x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * kChestTipPitch;
                rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
            }
}

void DiceRollRewardRoadPopUp::OnChestClick() {
    if (UI::RewardToolTipUI* tip = rewardToolTipUI.get()) tip->ShowToolTip(false);
}

// The cells and the rows' marks, with the stage shown as current (a purchase's own stage until
// its key has flown).
void DiceRollRewardRoadPopUp::RefreshCells() {
    auto* data = FindOne<DiceRollEventDataManager>();
    if (!data) return;
    const std::int32_t current = currentStage_;
    const std::int32_t notes = data->Notes();
    // While the counter animation owns the text, the balance is not written over it.
    // PlayDiceDeductAnimation's callback clears the flag and calls this method again to write the
    // final number.
    if (noteText && !countingNotes_) {
        noteText->SetText(std::to_string(notes));
        shownNotes_ = notes;
    }
    const std::int32_t keys = data->Key();
    for (const auto& row : rows_) {
        if (!row) continue;
        // Skips the five letters of "Stage" to read the number Rebuild put in the name, so
        // "Stage12" gives 12.
        const std::int32_t stage = std::atoi(row->name().c_str() + 5);
        // A row needs its key earned and must not lie beyond the shown stage. With 2 keys and
        // stage 3 on show, rows 1 and 2 get the tick and row 3 keeps its key.
        const bool done = keys >= stage && stage <= current;
        if (Engine::Transform* tick = row->transform()->Find("StageTick")) tick->gameObject()->SetActive(done);
        if (Engine::Transform* key = row->transform()->Find("Key")) key->gameObject()->SetActive(!done);
        for (auto* cell : row->GetComponentsInChildren<DiceRollRoadCell>(true)) {
            // The cell being bought is already claimed in the data. Skipping it keeps its price
            // visible for the shrink; AfterPurchase clears both ids and refreshes again to reveal
            // the tick.
            if (cell->stage == animatingStage_ && cell->rewardId == animatingReward_) continue;
            // The reward is looked up afresh by stage and id on each refresh, because the cell
            // stores no claim state of its own.
            const DiceRollRewardPlayerData* reward = nullptr;
            for (const DiceRollStagePlayerData& stage : data->GetAllStageData())
                if (stage.stage == cell->stage)
                    for (const DiceRollRewardPlayerData& r : stage.rewards)
                        if (r.id == cell->rewardId) reward = &r;
            const bool claimed = reward && reward->Claimed();
            // A claim outranks the lock, so a claimed reward in a stage after the shown one still
            // shows its tick and no veil.
            const bool locked = cell->stage > current && !claimed;
            // Only the current stage's unclaimed rewards the notes cover glow.
            const bool affordable = !claimed && !locked && cell->stage == current && reward && notes >= reward->cost;
            Engine::Transform* t = cell->transform();
            auto show = [t](const char* part, bool on) {
                if (Engine::Transform* child = t->Find(part)) child->gameObject()->SetActive(on);
            };
            // The price shows on an unlocked, unclaimed cell even when the notes fall short; a
            // cost of 50 with 30 notes gives a price without glow.
            show("BuyButton", !claimed && !locked);
            show("Claimed", claimed);
            show("Locked", locked);
            show("Blur", locked);
            show("Glow", affordable);
            if (Engine::Transform* back = t->Find("Back"))
                if (auto* image = back->gameObject()->GetComponent<Engine::Image>())
                    image->SetColor(claimed || affordable ? kHighlight : UI::Palette::kWhite);
        }
    }
}

// A stage with no row falls back to the first row, so callers can still scroll somewhere. The
// result is null when there are no rows or the first one is gone.
Engine::RectTransform* DiceRollRewardRoadPopUp::RowOf(std::int32_t stage) const {
    for (const auto& row : rows_)
        if (row && row->name() == "Stage" + std::to_string(stage))
            return dynamic_cast<Engine::RectTransform*>(row->transform());
    return rows_.empty() || !rows_.front() ? nullptr : dynamic_cast<Engine::RectTransform*>(rows_.front()->transform());
}

// onDone runs at once when there is nothing to scroll or no time to scroll in; otherwise the
// scroll receives it. A caller's chain therefore goes on without a scroll view, which matters
// because the release of isAnimationPlaying_ hangs on it.
void DiceRollRewardRoadPopUp::CentreOn(std::int32_t stage, float seconds, std::function<void()> onDone) {
    UI::ScrollRectEnsureVisible* scroll = scrollRectEnsureVisible.get();
    Engine::RectTransform* row = RowOf(stage);
    if (!scroll || !row) {
        if (onDone) onDone();
        return;
    }
    if (seconds <= 0) {
        scroll->CenterOnItemWithoutAnimation(row);
        if (onDone) onDone();
        return;
    }
    scroll->CenterOnItem(row, seconds, std::move(onDone));
}

// The rows' places are known once the layout has run.
Engine::Routine DiceRollRewardRoadPopUp::CentreAfterLayout() {
    // Three frames pass before the jump, which uses zero seconds and so skips the scroll
    // animation.
    for (int i = 0; i < 3; ++i) co_await Engine::NextFrame{};
    CentreOn(currentStage_, 0, {});
}

// Undoes what an earlier showing may have left behind before the rows are rebuilt. The base class
// then shows the view, and centring starts last because it needs the new rows.
void DiceRollRewardRoadPopUp::ShowView() {
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.counters = UI::TopBarCounters{.xp = false, .leaf = false, .energy = false}});
    // AllStagesComplete shrinks this bar to nothing and CloseAllComplete hides the chest, so both
    // are restored here.
    if (keyBar) keyBar->SetLocalScale({1, 1, 1});
    if (chestObject) chestObject->SetActive(true);
    if (allStageCompletePanel) allStageCompletePanel->SetActive(false);
    isAnimationPlaying_ = false;
    animatingStage_ = animatingReward_ = 0;
    countingNotes_ = false;
    if (const auto* data = FindOne<DiceRollEventDataManager>(); data && data->IsEventOver() && timerText)
        timerText->SetText("Event Ended!");
    if (UI::RewardToolTipUI* tip = rewardToolTipUI.get()) tip->gameObject()->SetActive(false);
    SetChestRewards();
    Rebuild();
    UI::BaseView::ShowView();
    StartCoroutine(CentreAfterLayout());
}

void DiceRollRewardRoadPopUp::AfterHideFxComplete() {
    // Gives back the top bar that ShowView raised, once the hide effect is over and not when
    // hiding starts.
    topBar_.Restore();
    UI::BaseView::AfterHideFxComplete();
}

void DiceRollRewardRoadPopUp::OnBuyButtonClick(std::int32_t stage, std::int32_t rewardId) {
    auto* data = FindOne<DiceRollEventDataManager>();
    // Taps during a purchase's animations are dropped here, before the locked toast can appear.
    if (!data || isAnimationPlaying_) return;
    const DiceRollRewardPlayerData* reward = nullptr;
    for (const DiceRollStagePlayerData& s : data->GetAllStageData())
        if (s.stage == stage)
            for (const DiceRollRewardPlayerData& r : s.rewards)
                if (r.id == rewardId) reward = &r;
    if (!reward || reward->Claimed()) return;
    if (stage > data->GetCurrentStage()) {
        if (auto* toasts = FindOne<UI::ToastMessageManager>())
            toasts->PlayCommonToastMessageAnimation(toasts->MainCanvasCentre(), kLockedToast);
        return;
    }
    // The reward is copied because the pointer leads into the stage data, which the purchase is
    // about to act on.
    const DiceRollRewardPlayerData bought = *reward;
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    // The cost is not compared with the notes here. Nothing plays until the data manager runs the
    // callback, which raises the flag before starting the coroutine so that a further tap is
    // already refused.
    data->OnBuyButtonClick(stage, bought, [self, stage, id = bought.id] {
        DiceRollRewardRoadPopUp* popup = self.get();
        if (!popup) return;
        popup->isAnimationPlaying_ = true;
        popup->StartCoroutine(popup->AfterPurchase(stage, id));
    });
}

Engine::Routine DiceRollRewardRoadPopUp::AfterPurchase(std::int32_t stage, std::int32_t rewardId) {
    // Marks the cell before the first refresh, so RefreshCells leaves its price in place.
    animatingStage_ = stage;
    animatingReward_ = rewardId;
    // Must come before RefreshCells. It raises countingNotes_; otherwise the refresh would write
    // the new balance and set shownNotes_ to it, and the count would start where it should end.
    PlayDiceDeductAnimation();
    RefreshCells();
    Engine::Transform* parent = rowsParent.get();
    Engine::Transform* cell =
        parent ? parent->Find("Stage" + std::to_string(stage) + "/Reward" + std::to_string(rewardId)) : nullptr;
    // Held as Refs because the coroutine gives up control during the shrink, and the cell may be
    // gone when it resumes.
    Engine::Ref<Engine::Transform> price(cell ? cell->Find("BuyButton") : nullptr);
    Engine::Ref<Engine::Transform> tick(cell ? cell->Find("Claimed") : nullptr);
    iconRise_ = DiceRollRoadCellAnimation::RiseIcon(cell ? cell->Find("Icon") : nullptr, transform());
    if (Engine::Transform* p = price.get()) {
        if (auto* button = p->gameObject()->GetComponent<Engine::Button>()) button->SetInteractable(false);
        const auto shrink = DiceRollRoadCellAnimation::ShrinkAway(p);
        while (shrink.IsActive()) co_await Engine::NextFrame{};
    }
    // With the mark cleared, this refresh hides the price and shows the tick. The price gets its
    // full scale back only afterwards, so it does not pop up again for a moment.
    animatingStage_ = animatingReward_ = 0;
    RefreshCells();
    if (Engine::Transform* p = price.get()) p->SetLocalScale({1, 1, 1});
    tickSpin_ = DiceRollRoadCellAnimation::SpinTickIn(tick.get());
    // The icon may still be rising and the tick spinning here. The stage check starts anyway, and
    // ReleaseWhenCellDone waits for both.
    CheckForStageComplete();
}

void DiceRollRewardRoadPopUp::PlayDiceDeductAnimation() {
    const auto* data = FindOne<DiceRollEventDataManager>();
    auto* counter = FindOne<UI::CounterAnimation>();
    Engine::Text* text = noteText.get();
    if (!data || !text) return;
    // Without a counter, or with the text not on screen, the balance is written directly and no
    // count is left pending.
    if (!counter || !text->gameObject()->activeInHierarchy()) {
        shownNotes_ = data->Notes();
        text->SetText(std::to_string(shownNotes_));
        return;
    }
    // The count starts from the number shown.
    const std::int32_t from = shownNotes_;
    // The target is stored before the count starts: from 120 shown to a balance of 90, the text
    // runs 120 to 90 while shownNotes_ is already 90.
    shownNotes_ = data->Notes();
    countingNotes_ = true;
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    counter->PlayCounterAnimationBasedOnTimeNew(text, from, shownNotes_, [self] {
        if (DiceRollRewardRoadPopUp* popup = self.get()) {
            // Cleared first, or the refresh would skip the note text.
            popup->countingNotes_ = false;
            popup->RefreshCells();
        }
    });
}

// Buying, close and back wait for the cell too, when its stage goes on.
Engine::Routine DiceRollRewardRoadPopUp::ReleaseWhenCellDone() {
    while (CellAnimationsPlaying()) co_await Engine::NextFrame{};
    isAnimationPlaying_ = false;
}

// Compares the stage on show with the data's current stage to see what the purchase changed. A
// higher number means a stage was completed; an unchanged one is either the finished road or a
// stage with rewards still to buy.
void DiceRollRewardRoadPopUp::CheckForStageComplete() {
    auto* data = FindOne<DiceRollEventDataManager>();
    if (!data) {
        isAnimationPlaying_ = false;
        return;
    }
    const std::int32_t next = data->GetCurrentStage();
    const auto total = static_cast<std::int32_t>(data->GetAllStageData().size());
    // The row is taken before currentStage_ moves on, so the key leaves from the completed stage:
    // with 2 on show and 3 in the data, it flies from row 2.
    Engine::Transform* row = RowOf(currentStage_);
    Engine::Ref<Engine::Transform> from(row ? row->Find("Key") : nullptr);
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    if (currentStage_ < next) {
        StartCoroutine(KeyFlight(from, [self, next] {
            DiceRollRewardRoadPopUp* popup = self.get();
            if (!popup) return;
            // The shown stage advances only when the key lands. The refresh after it unlocks the
            // next row before the list scrolls there.
            popup->currentStage_ = next;
            popup->RefreshKeys(true);
            popup->RefreshCells();
            popup->CentreOn(next, kScrollSeconds, [self] {
                if (DiceRollRewardRoadPopUp* done = self.get()) {
                    // Once the scroll ends the layout is read from the data again, and only then
                    // may the popup be released.
                    done->SetLayout();
                    done->StartCoroutine(done->ReleaseWhenCellDone());
                }
            });
        }));
    } else if (data->Key() >= total && data->IsEventCompleted()) {
        // Nothing on this path releases the popup early; the flag stays up through the panel and
        // the chest until FinishCompletedRoad.
        StartCoroutine(KeyFlight(from, [self] {
            DiceRollRewardRoadPopUp* popup = self.get();
            if (!popup) return;
            popup->RefreshCells();
            // The bar shows its last key before it shrinks away.
            popup->RefreshKeys(true, [self] {
                if (DiceRollRewardRoadPopUp* full = self.get()) full->StartCoroutine(full->AllStagesComplete());
            });
        }));
    } else {
        StartCoroutine(ReleaseWhenCellDone());
    }
}

// One key from the completed row to the bar; its row shows the tick once it has left.
Engine::Routine DiceRollRewardRoadPopUp::KeyFlight(Engine::Ref<Engine::Transform> from, std::function<void()> onLanded) {
    Engine::Transform* start = from.get();
    Engine::Transform* end = keyBar.get();
    // If either end is missing the flight is skipped, but onLanded below still runs so the
    // sequence can go on.
    if (start && end) {
        Engine::GameObject* key = Node(kFlyingKey, transform(), {0.5f, 0.5f}, {0, 0}, {80, 80});
        Picture(key, "dice_roll/key")->SetRaycastTarget(false);
        key->transform()->SetPosition(start->position());
        start->gameObject()->SetActive(false);
        Engine::Tweens::Move(key->transform(), end->position(), kKeyFlightSeconds).SetEase(Engine::Ease::InOutQuad);
        // Waits exactly as long as the move takes, then removes the flying key and punches the
        // bar.
        co_await Engine::WaitForSeconds(kKeyFlightSeconds);
        Engine::Destroy(key);
        if (Engine::Transform* bar = keyBar.get())
            Engine::Tweens::PunchScale(bar, {0.2f, 0.2f, 0.2f}, 0.25f, 2, 1.0f);
    }
    if (onLanded) onLanded();
}

Engine::Routine DiceRollRewardRoadPopUp::AllStagesComplete() {
    if (Engine::Transform* bar = keyBar.get())
        Engine::Tweens::Scale(bar, 0.0f, kBarShrinkSeconds).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitForSeconds(kBarShrinkSeconds);
    if (Engine::GameObject* panel = allStageCompletePanel.get()) panel->SetActive(true);
    // The close button stays off while the panel grows, so the panel cannot be closed halfway
    // through its entrance.
    if (Engine::Button* close = allStageCompleteCloseButton.get()) close->SetInteractable(false);
    if (Engine::GameObject* panel = allStageCompletePanel.get()) {
        // The scale is zeroed in the same step that activates the panel, so it grows from nothing.
        panel->transform()->SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(panel->transform(), 1.0f, kPanelInSeconds).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::WaitForSeconds(kPanelInSeconds);
    if (Engine::Button* close = allStageCompleteCloseButton.get()) close->SetInteractable(true);
    // Without the panel the chest plays at once.
    if (!allStageCompletePanel) StartCoroutine(CloseAllComplete());
}

void DiceRollRewardRoadPopUp::OnAllStageCompleteCloseButtonClick() {
    Engine::Button* close = allStageCompleteCloseButton.get();
    // The button is switched off on the first press and checked here, so a second press does not
    // start CloseAllComplete again.
    if (close && !close->IsInteractable()) return;
    if (close) close->SetInteractable(false);
    StartCoroutine(CloseAllComplete());
}

Engine::Routine DiceRollRewardRoadPopUp::CloseAllComplete() {
    if (Engine::GameObject* panel = allStageCompletePanel.get()) {
        Engine::Tweens::Scale(panel->transform(), 0.0f, kPanelOutSeconds).SetEase(Engine::Ease::InBack);
        co_await Engine::WaitForSeconds(kPanelOutSeconds);
        panel->SetActive(false);
    }
    // The standing chest is hidden before the gift box plays.
    if (Engine::GameObject* chest = chestObject.get()) chest->SetActive(false);
    const auto* manager = FindOne<DiceRollEventManager>();
    const std::vector<Foundation::RewardData> chestRewards = manager ? manager->GetChestRewards()
                                                                     : std::vector<Foundation::RewardData>{};
    // The popup's own chest animation is preferred, with one found in the scene as the fallback.
    UI::GiftBoxAnimation* box = chestAnimation ? chestAnimation.get() : FindOne<UI::GiftBoxAnimation>();
    // With no rewards, which includes a missing event manager, or no gift box, the road finishes
    // at once so the popup is not left blocked.
    if (chestRewards.empty() || !box) {
        FinishCompletedRoad();
        co_return;
    }
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    // The data manager granted the chest with the last purchase: the claim grants nothing more.
    box->PlayGiftBoxInAnimation(chestRewards, dynamic_cast<Engine::RectTransform*>(chestObject ? chestObject->transform() : transform()),
                                {}, [self] {
                                    if (DiceRollRewardRoadPopUp* popup = self.get()) popup->FinishCompletedRoad();
                                });
}

// The road is done: it hides, then the board screen goes and the announcement shows its
// completed layout.
void DiceRollRewardRoadPopUp::FinishCompletedRoad() {
    // Earlier after-hide actions are dropped so that only this ending runs. It has to be
    // registered before HideView below.
    ResetAfterHideFXAction();
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    RegisterAfterHideFXAction([self] {
        DiceRollRewardRoadPopUp* popup = self.get();
        if (!popup) return;
        if (auto* board = popup->FindOne<IDiceRollBoardScreen>())
            if (UI::BaseView* screen = board->AsBaseView(); screen && screen->IsActive()) screen->HideView();
        if (auto* announcement = popup->FindOne<IDiceRollAnnouncementPopup>()) announcement->ShowEndLayout();
    });
    // The last release of a completed road, made before hiding.
    isAnimationPlaying_ = false;
    HideView();
}

void DiceRollRewardRoadPopUp::OnCloseButtonClick() {
    if (isAnimationPlaying_) return;
    auto* data = FindOne<DiceRollEventDataManager>();
    auto* manager = FindOne<DiceRollEventManager>();
    // Simply hides while the event runs, when the road is completed, or when a manager is missing.
    // Only an ended, uncompleted run goes on to the give-up path.
    if (!data || !manager || !data->IsEventOver() || data->IsEventCompleted()) {
        HideView();
        return;
    }
    // After the end: leaving gives the run up, asked first while dice or an affordable reward are left.
    Engine::Ref<DiceRollRewardRoadPopUp> self(this);
    // Shared by both ways out below: handed to the confirmation, or called directly. It gives the
    // run up first, then hides the board if it is active, then the road.
    auto giveUp = [self] {
        DiceRollRewardRoadPopUp* road = self.get();
        if (!road) return;
        if (auto* m = road->FindOne<DiceRollEventManager>()) m->GiveUpOnEndedEvent();
        if (auto* board = road->FindOne<IDiceRollBoardScreen>())
            if (UI::BaseView* screen = board->AsBaseView(); screen && screen->IsActive()) screen->HideView();
        road->HideView();
    };
    UI::ReConfirmationPopup* confirmation = LeaveConfirmation();
    // Either reason is enough to ask: no dice but an affordable reward still brings the question.
    // If no confirmation popup can be found, the run is given up without asking.
    if ((data->HasSufficientDice(1) || data->CanUserBuyAnyRewardFromCurrentStage()) && confirmation) {
        // The board's confirmation, drawn over the road.
        if (auto* over = confirmation->GetComponent<Engine::Canvas>(); over && _canvas)
            over->SetSortingOrder(_canvas->sortingOrder() + 1);
        confirmation->ShowPopup(manager->eventData ? manager->eventData->leaveConfirmationTextWhenEnoughDice : "",
                                giveUp);
        return;
    }
    giveUp();
}

// The popup belongs to the board's view, so the result is null when there is no board, when its
// view is of another type, or when none is assigned.
UI::ReConfirmationPopup* DiceRollRewardRoadPopUp::LeaveConfirmation() const {
    auto* board = FindOne<IDiceRollBoardScreen>();
    auto* screen = board ? dynamic_cast<DiceRollGamePlayView*>(board->AsBaseView()) : nullptr;
    return screen ? screen->leaveConfirmation.get() : nullptr;
}

}  // namespace Orvyn::Feature::DiceRollEvent
