/*
 * Draws the faces of a daily task row: title, icon, lock, reward panels and, on the running faces,
 * the progress bar. SetData stores the set and index and draws at once; each later SetView reads
 * the task again, so a redraw picks up changed progress or a newly owned premium. Reward panels
 * are destroyed and rebuilt on each draw instead of being updated. The unclaimed face also turns a
 * press of its button into either a claim or a purchase prompt, which it passes on through its two
 * events.
 */
#include "features/daily_tasks/daily_task_row_parts.h"

#include <utility>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_engine_data_so.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::DailyTask {

namespace {

// An empty id and "None" both mean no reward. The quantity isn't checked, so a real id with
// quantity 0 still gets a panel reading "x0".
bool IsShownReward(const Foundation::RewardData& reward) {
    return !reward.rewardId.stringId.empty() && reward.rewardId.stringId != "None";
}

// A running row's bar: "current/total" and its fill.
void ShowProgress(UI::ProgressBarView* bar, const DailyTaskSingleVirtualTask* single) {
    if (!bar || !single) return;
    bar->SetProgress(static_cast<float>(single->Data().taskCurrentProgress),
                     static_cast<float>(single->Data().taskTotalProgress));
}

}  // namespace

// ---- DailyTaskPanelRewardView ----

std::string DailyTaskPanelRewardView::AmountText(std::int32_t quantity) {
    return "x" + Engine::Culture::FormatInteger(quantity);
}

void DailyTaskPanelRewardView::Show(const Foundation::RewardData& reward, const std::string& spriteId) {
    if (Engine::Image* image = _rewardImage.get()) {
        // The picture is sought in three steps: the given sprite id, the sprite handler's picture
        // for the reward, then a sprite named after it, such as "items/coin" for the id "coin". A
        // given id that finds no sprite falls through to the next steps as well.
        Engine::Sprite* sprite = spriteId.empty() ? nullptr : Engine::Sprites::Get(spriteId).get();
        if (!sprite)
            if (auto* sprites = FindOne<UI::ISpriteHandler>())
                sprite = sprites->GetItemSprite(reward.rewardId.stringId);
        if (!sprite) sprite = Engine::Sprites::Get("items/" + reward.rewardId.stringId).get();
        image->SetSprite(sprite);
    }
    if (Engine::Text* amount = _rewardAmount.get()) amount->SetText(AmountText(reward.quantity));
}

// ---- BaseTaskView ----

void BaseTaskView::SetData(DailyTaskVirtualSet& set, std::size_t index) {
    set_ = &set;
    index_ = index;
    SetView();
}

const DailyTaskSingleVirtualTask* BaseTaskView::Task() const {
    const DailyTaskVirtualSet* set = set_.get();
    if (!set || index_ >= set->virtualSingletask.size()) return nullptr;
    return &set->virtualSingletask[index_];
}

// Without a set the premium counts as not owned.
bool BaseTaskView::PremiumOwned() const {
    const DailyTaskVirtualSet* set = set_.get();
    return set && set->IsPremiumPassOwned();
}

// Null when the engine, its data or the entry for the id is missing. Callers must cope with that:
// TitleText falls back to the id's name and SetView hides the icon.
const Foundation::TaskEngineData* BaseTaskView::EngineData(Foundation::TaskID id) {
    const auto* engine = FindOneInLibrary<Foundation::TaskEngine>();
    const Foundation::TaskEngineDataSO* data = engine ? engine->_taskEngineDataSO.get() : nullptr;
    return data ? data->Find(id) : nullptr;
}

std::string BaseTaskView::TitleText(const Foundation::TaskPlayerData& task) {
    const std::string total = Engine::Culture::FormatInteger(task.taskTotalProgress);
    // Without the task engine's texts for the id the task's own name stands in, so the row
    // still reads.
    const Foundation::TaskEngineData* entry = EngineData(task.taskID);
    if (!entry) return std::string(Foundation::TaskIDName(task.taskID)) + " " + total;
    // Prefix "Merge", total 20 and postfix "items" give "Merge 20 items". An empty postfix is
    // skipped so that no space trails.
    std::string title = entry->titlePrefix + " " + total;
    if (!entry->titlePostfix.empty()) title += " " + entry->titlePostfix;
    return title;
}

void BaseTaskView::SetView() {
    const DailyTaskSingleVirtualTask* single = Task();
    if (!single) return;
    BuildRewardPanels();
    const Foundation::TaskPlayerData& data = single->Data();
    if (Engine::Image* icon = _taskIcon.get()) {
        const Foundation::TaskEngineData* entry = EngineData(data.taskID);
        Engine::Sprite* sprite = entry && !entry->icon.empty() ? Engine::Sprites::Get(entry->icon).get() : nullptr;
        icon->SetSprite(sprite);
        // No picture rather than a blank tile.
        icon->SetEnabled(sprite != nullptr);
    }
    if (Engine::Text* title = _taskTitle.get()) title->SetText(TitleText(data));
    // The lock follows ownership alone, not the task's type: a face that has a lockObject shows it
    // until the premium is owned.
    if (Engine::GameObject* lock = lockObject.get()) lock->SetActive(!PremiumOwned());
}

void BaseTaskView::BuildRewardPanels() {
    const DailyTaskSingleVirtualTask* single = Task();
    if (!single) {
        Engine::Log::Error("Sigle Virual Class is null");
        return;
    }
    for (const Engine::Ref<DailyTaskPanelRewardView>& panel : listOfDailyTaskPanelRewardView)
        if (DailyTaskPanelRewardView* view = panel.get()) Destroy(view->gameObject());
    // The list must hold the new panels alone, because a claim matches them to the paid rewards by
    // index.
    listOfDailyTaskPanelRewardView.clear();

    // (reward, sprite id) in the order the claim's payout animates them.
    std::vector<std::pair<Foundation::RewardData, std::string>> shown;
    // A task worth 50 coins and 10 stars gives coins at index 0 and stars at index 1. If its own
    // reward is "None", the stars move up to index 0.
    const Foundation::RewardData reward(single->Data().rewardPlayerData);
    if (IsShownReward(reward)) shown.emplace_back(reward, std::string());
    // The star panel follows the premium pass: its premium picture and amount once it is owned.
    if (single->starReward.quantity >= 1) {
        const bool premium = PremiumOwned();
        shown.emplace_back(single->StarReward(premium), premium ? starPassPremiumIcon : starPassIcon);
    }
    for (const auto& [entry, sprite] : shown) {
        auto* panel = Engine::Instantiate<DailyTaskPanelRewardView>(_dailyTaskPanelRewardView, _perent.get());
        // A panel that can't be made is skipped, so the list can end up shorter than the rewards
        // shown; code that indexes it has to check its size.
        if (!panel) continue;
        panel->gameObject()->SetActive(true);
        panel->Show(entry, sprite);
        listOfDailyTaskPanelRewardView.emplace_back(panel);
    }
}

// ---- The faces ----

void RunningTaskView::SetView() {
    BaseTaskView::SetView();
    ShowProgress(_progressBarView.get(), Task());
}

void PremiumRuningTask::SetView() {
    BaseTaskView::SetView();
    const DailyTaskSingleVirtualTask* single = Task();
    // The base has already returned early without a task; this check keeps the activate prompt
    // untouched in that case too.
    if (!single) return;
    ShowProgress(_progressBarView.get(), single);
    if (Engine::GameObject* prompt = ActivateButton.get()) prompt->SetActive(!PremiumOwned());
}

// Handles the button for every kind of task, not just premium ones. A premium task without the
// premium owned raises the purchase event; a normal task, or a premium one with it owned, raises
// the claim event.
void UnClaimTaskView::ClaimPremiumTask() {
    const DailyTaskSingleVirtualTask* single = Task();
    // Only a premium task waits for the pass; the others claim at once.
    const bool needsPass = single && single->dailyTaskType == DailyTaskType::PremiumTask && !PremiumOwned();
    Engine::Log::Info(std::string("!DailyTaskManager.IsPremiumTaskPurchased ") + (needsPass ? "True" : "False"));
    if (needsPass) {
        // The button is left on here, so the player can press it again to claim after buying.
        onIAPButtonClick.Invoke();
        return;
    }
    // Switched off before the event, because the row's claim handler switches it back on when
    // nothing was paid. In the other order this line would undo that and leave the button dead.
    if (Engine::Button* button = _button.get()) button->SetInteractable(false);
    onClaimButtonClick.Invoke();
}

}  // namespace Orvyn::Feature::DailyTask
