/*
 * Runs one row of the to-do list, from the tap on its button to its removal. A tap checks the
 * balance and, when it suffices, plays the payment flight, hides the popup and asks the task flow
 * to start the task. A row enabled with a completed task plays its removal, then has the flow
 * queue the follow-ups and delete the entry, and destroys itself. inputBlocked_ records whether
 * this row holds the touch block, and removing_ whether OnDisable must put a half-removed row
 * back.
 */
#include "meta/tasks/views/task_view.h"

#include <utility>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "meta/tasks/task_system_interfaces.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::MetaGame::TaskSystem {

namespace {

using Orvyn::TaskSystem::BaseTaskData;

constexpr double kTickDelaySeconds = 0.5;
constexpr double kTickSeconds = 0.4;
// Progress per second: at 4 the slide takes 0.25 seconds, and at 5 the shrink takes 0.2.
constexpr float kSlideRate = 4.0f;
constexpr float kShrinkRate = 5.0f;
constexpr const char* kLog = "[TaskView] ";

// The sprite handler's picture comes first; the id is looked up directly only when the handler is
// absent or has no sprite for it.
Engine::Sprite* ItemSprite(UI::ISpriteHandler* sprites, const std::string& id) {
    if (sprites)
        if (Engine::Sprite* sprite = sprites->GetItemSprite(id)) return sprite;
    return Engine::Sprites::Get(id).get();
}

}  // namespace

void TaskView::Init(const BaseTaskData& task, TaskState state) {
    // Only the address is kept, so the task data has to outlive the row. Task and state are set
    // before the object is activated below, since activation can run OnEnable, which reads both.
    Task = &task;
    taskState = state;
    if (Engine::LocalisedText* text = taskDescriptionText.get()) text->SetTerm(task.description);
    if (Engine::Image* image = taskImage.get()) image->SetSprite(Engine::Sprites::Get(task.sprite).get());
    if (Engine::Text* cost = currencyText.get())
        cost->SetText(Engine::Culture::FormatInteger(task.requiredCurrencyData.quantity));
    gameObject()->SetActive(true);
    auto* sprites = FindOne<UI::ISpriteHandler>();
    for (std::size_t i = 0; i < rewardViewDatas.size(); ++i) {
        const bool shown = i < task.rewardDatas.size();
        if (Engine::Image* image = rewardViewDatas[i].rewardImage.get()) {
            image->gameObject()->SetActive(shown);
            if (shown) image->SetSprite(ItemSprite(sprites, task.rewardDatas[i].rewardId.stringId));
        }
        if (Engine::Text* text = rewardViewDatas[i].rewardText.get()) {
            text->gameObject()->SetActive(shown);
            if (shown) text->SetText("x" + Engine::Culture::FormatInteger(task.rewardDatas[i].quantity));
        }
    }
    if (task.rewardDatas.size() > rewardViewDatas.size())
        Engine::Log::Warning(std::string(kLog) + "the row of " + task.TaskId() + " shows " +
                             std::to_string(rewardViewDatas.size()) + " of its " +
                             std::to_string(task.rewardDatas.size()) + " rewards");
}

void TaskView::OnEnable() {
    if (!Task) return;
    auto* flow = FindOne<ITaskFlow>();
    if (flow && flow->IsEnoughLeafForTask())
        if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
            tutorials->ActiveTutorial(CoreGame::TutorialType::Area);
    if (taskState == TaskState::IN_QUEUE) {
        if (flow) {
            flow->ChangeTaskState(Task->TaskId(), TaskState::NOTCOMPLETED);
            flow->SaveData();
        }
        // The row keeps its own state, so it pops in again at every showing.
        PopIn();
    } else if (taskState == TaskState::COMPLETED) {
        // No other task can be started from the list while this row is leaving; Remove turns the
        // buttons on again at its end.
        if (TodoTaskPopup* list = popup.get()) list->SetIntertactableTaskCompleteButtons(false);
        if (Engine::Button* button = _taskButton.get()) button->gameObject()->SetActive(false);
        StartCoroutine(Remove());
    }
}

// Hiding in the middle of a removal puts the row back whole. taskState is still COMPLETED, so the
// next OnEnable plays the removal again from its start; the flow has not been told anything by
// then.
void TaskView::OnDisable() {
    if (removing_) UndoRemoval();
}

Engine::Transform* TaskView::taskButton() const {
    const Engine::Button* button = _taskButton.get();
    return button ? button->transform() : nullptr;
}

void TaskView::PopIn() {
    Engine::Transform* moving = MovablePerent.get();
    if (!moving) return;
    moving->SetLocalScale(Engine::Vector3(0, 0, 0));
    Engine::Tweens::Scale(moving, Engine::Vector3(1, 1, 1), kPopInSeconds).SetEase(Engine::Ease::OutBack);
}

// Each wait is followed by a check of alive, because the row can be destroyed while the coroutine
// is suspended and its members must not be touched then.
Engine::Routine TaskView::Remove() {
    Engine::Ref<TaskView> alive(this);
    removing_ = true;
    Engine::Transform* moving = MovablePerent.get();
    // Taken before the slide moves the row, so UndoRemoval has a place to return it to.
    restPosition_ = moving ? moving->localPosition() : Engine::Vector3();
    co_await Engine::WaitForSeconds(kTickDelaySeconds);
    if (!alive) co_return;
    BlockInput(true);
    if (Engine::Animator* tick = _animator.get()) {
        tick->gameObject()->SetActive(true);
        tick->Play(kTickState);
    }
    co_await Engine::WaitForSeconds(kTickSeconds);
    if (!alive) co_return;

    for (float t = 0; t < 1.0f;) {
        t += Engine::Time::deltaTime() * kSlideRate;
        // The last step can overshoot, so it is capped: with frames of 0.1 seconds t runs 0.4,
        // 0.8, 1.2, and the curves are read at 0.4, 0.8 and 1, their exact end.
        const float at = t < 1.0f ? t : 1.0f;
        if (Engine::Transform* row = MovablePerent.get())
            row->SetLocalPosition(restPosition_ +
                                  Engine::Vector3(kSlideDistance, 0, 0) * scaleAnimationCurve.Evaluate(at));
        if (Engine::CanvasGroup* group = _cg.get()) group->SetAlpha(1.0f - colorAnimationCurve.Evaluate(at));
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }

    if (TodoTaskPopup* list = popup.get()) {
        co_await list->ArrangeTaskView();
        if (!alive) co_return;
    }

    for (float t = 0; t < 1.0f;) {
        t += Engine::Time::deltaTime() * kShrinkRate;
        const float at = t < 1.0f ? t : 1.0f;
        const Engine::Vector3 one(1, 1, 1);
        transform()->SetLocalScale(one + (Engine::Vector3(0, 0, 0) - one) * scaleAnimationCurve.Evaluate(at));
        co_await Engine::NextFrame{};
        if (!alive) co_return;
    }
    if (TodoTaskPopup* list = popup.get()) list->SetLayoutActive(true);

    // From here the row is gone whatever happens: it is no longer one to put back.
    removing_ = false;
    const BaseTaskData* task = Task;
    // The task manager pays the row's rewards with the removal of its entry, so a grant and
    // the record reach the disk together.
    if (auto* flow = FindOne<ITaskFlow>(); flow && task) {
        flow->SetNextTask(*task);
        flow->DeleteTaskPlayerData(*task);
    }
    BlockInput(false);
    if (TodoTaskPopup* list = popup.get()) {
        // The row is taken off the list before Destroy, which comes last because nothing may use
        // the row after it.
        list->RemoveTaskView(this);
        list->SetIntertactableTaskCompleteButtons(true);
    }
    Destroy(this, true);
}

void TaskView::UndoRemoval() {
    removing_ = false;
    if (Engine::Transform* row = MovablePerent.get()) row->SetLocalPosition(restPosition_);
    if (Engine::CanvasGroup* group = _cg.get()) group->SetAlpha(1.0f);
    transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    if (Engine::Animator* tick = _animator.get()) tick->gameObject()->SetActive(false);
    if (TodoTaskPopup* list = popup.get()) list->SetLayoutActive(true);
    // Does nothing when the row was hidden during the first delay, before the block was taken.
    BlockInput(false);
}

void TaskView::SetInteractable(bool interactable) {
    if (Engine::Button* button = _taskButton.get()) button->SetInteractable(interactable);
}

void TaskView::OnTaskStartClick() {
    const BaseTaskData* task = Task;
    if (!task) {
        Engine::Log::Warning(std::string(kLog) + "a row without a task was tapped");
        return;
    }
    TodoTaskPopup* list = popup.get();
    // Input and buttons are locked before the balance is looked at. The shortage branch unlocks
    // both itself; the paying branch leaves that to the end of the flight.
    BlockInput(true);
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::StarCollectForTask);
    if (list) list->SetIntertactableTaskCompleteButtons(false);

    const Foundation::RewardData& cost = task->requiredCurrencyData;
    auto* store = Require<Persistence::RewardDataManager>();
    const std::int32_t balance = store ? store->GetRewardValue(cost.rewardId.stringId) : 0;
    // Having exactly the cost is enough: with a cost of 3, a balance of 2 opens the shortage popup
    // and 3 plays the flight. Without a store the balance counts as 0.
    if (balance < cost.quantity) {
        if (list) list->SetIntertactableTaskCompleteButtons(true);
        BlockInput(false);
        if (auto* shortage = FindOne<CoreGame::INotEnoughLeafPopup>()) shortage->ShowView();
        if (auto* analytics = FindOne<IMetaTaskAnalytics>()) analytics->NotEnoughStarPopup_Open(task->TaskId());
    } else {
        PlayPaymentFlight(*task);
    }
    MarkToDoTutorialDone();
    ReportAttempt();
}

// The end of the flight has two parts. The bound part frees the list, hides the popup and starts
// the task once it is hidden; it needs both the row and the popup. The other part unblocks the
// input and needs neither. The task data is held by pointer and must last until StartTask.
void TaskView::PlayPaymentFlight(const BaseTaskData& task) {
    TodoTaskPopup* list = popup.get();
    if (list) list->IsTaskAnimationRunning = true;
    const BaseTaskData* paid = &task;
    // The popup's part only while it lives; the input comes back whatever became of the row.
    auto finish = [own = Engine::BindTo(this,
                                        [this, paid] {
                                            inputBlocked_ = false;
                                            TodoTaskPopup* shown = popup.get();
                                            if (!shown) return;
                                            shown->IsTaskAnimationRunning = false;
                                            shown->HideView([paid] {
                                                if (auto* flow = FindOneInLibrary<ITaskFlow>()) flow->StartTask(*paid);
                                            });
                                            shown->SetIntertactableTaskCompleteButtons(true);
                                        }),
                   blocked = inputBlocked_]() mutable {
        own();
        if (blocked && ml())
            if (auto* blocker = FindOneInLibrary<UI::TouchBlocker>()) blocker->UnblockInput();
    };
    // The block now belongs to finish, which copied the flag above. Clearing it any earlier would
    // copy false and leave the input blocked; leaving it set would let a BlockInput(false) on the
    // row release the block in mid-flight.
    inputBlocked_ = false;
    auto* fx = FindOne<UI::FxItemFactory>();
    // Without the effects the task still starts, just with no flight before it.
    if (!fx) {
        Engine::Log::Warning(std::string(kLog) + "no reward flights; the payment of " + task.TaskId() +
                             " shows no flight");
        finish();
        return;
    }
    // The flight starts where items of this currency normally end, or at the row when there is no
    // such place, and lands on the cost icon.
    const Engine::Transform* leaf = fx->GetEndTransform(task.requiredCurrencyData.rewardId);
    const Engine::Vector3 start = leaf ? leaf->position() : transform()->position();
    Engine::Transform* end = currencyImage ? currencyImage->transform() : transform();
    fx->PlayCurrencyReductionAnimation(task.requiredCurrencyData, start, end, std::move(finish), kItemRotation);
}

void TaskView::MarkToDoTutorialDone() {
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (tutorials && !tutorials->IsTutorialCompleted(CoreGame::TutorialType::ToDo))
        tutorials->SetTutorialState(CoreGame::TutorialType::ToDo, CoreGame::TutorialState::Completed);
}

void TaskView::ReportAttempt() const {
    if (auto* analytics = FindOne<IMetaTaskAnalytics>())
        analytics->AreaTask_Attempt(AreaId(), Task ? Task->TaskId() : "");
}

// Empty without a task flow or before an area has loaded, so an attempt is still reported then,
// with an empty area id.
std::string TaskView::AreaId() const {
    const auto* flow = FindOne<ITaskFlow>();
    const Orvyn::TaskSystem::TaskAreaData* area = flow ? flow->CurrentTaskAreaData() : nullptr;
    return area ? area->areaId.stringId : std::string();
}

void TaskView::BlockInput(bool block) {
    // A row already in the wanted state does nothing, so it releases only a block it took itself.
    // Without a blocker the flag stays as it was, and no release follows later.
    if (block == inputBlocked_) return;
    auto* blocker = FindOne<UI::TouchBlocker>();
    if (!blocker) return;
    inputBlocked_ = block;
    blocker->SetBlockerActive(block);
}

}  // namespace Orvyn::MetaGame::TaskSystem
