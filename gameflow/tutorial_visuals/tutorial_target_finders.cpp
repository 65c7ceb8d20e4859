/*
 * Looks up tutorial targets in the running scene and passes them to listeners. Most finders follow
 * one path: find a scene service, pick a view from it, then call Assign with the view's transform
 * and, where a tap should do something, an action. MergeManiaTutorialHelper works beside them with
 * its own signal and also forwards layer changes and clicks to the event bar. Nothing found is
 * kept, so each call searches again.
 */
#include "gameflow/tutorial_visuals/tutorial_target_finders.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ui/reward_popup/scene_services.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"

namespace Orvyn::CoreGame {

IBaseOrderView* TutorialTargets::FirstCompletedOrderView(const IGameOrderStrip* strip) {
    if (!strip) return nullptr;
    // Strip order decides between several completed orders, and null entries are skipped.
    for (IBaseOrderView* view : strip->orderViews())
        if (view && view->IsOrderComplete()) return view;
    return nullptr;
}

// Listeners get the transform first and the action second. A null target sends neither, and an
// empty action sends only the transform, so action listeners are not called at all.
void TutorialTargetFinder::Assign(Engine::Transform* target, TutorialAction action) {
    if (!target) {
        Engine::Log::Warning(name() + ": no target to assign");
        return;
    }
    onAssignTransform.Invoke(target);
    if (action) onAssignButtonClickActionAction.Invoke(std::move(action));
}

void TutorialOrderCompleteButtonFinder::SetGoButton() {
    IBaseOrderView* view = TutorialTargets::FirstCompletedOrderView(UI::FindSceneService<IGameOrderStrip>());
    if (!view) {
        Engine::Log::Warning("TutorialOrderCompleteButtonFinder: no completed order");
        return;
    }
    // The action may run long after this call. It holds a Ref and looks the view up when clicked,
    // so a view destroyed in the meantime turns the click into nothing instead of a call through a
    // dangling pointer.
    Engine::Ref<IBaseOrderView> handle(view);
    Assign(view->CompleteButtonTransform(), [handle] {
        if (IBaseOrderView* order = handle.get()) order->OnCompleteClicked();
    });
}

void TutorialOrderCompleteButtonFinder::SetOrderItemButton() {
    IGameOrderStrip* strip = UI::FindSceneService<IGameOrderStrip>();
    IBaseOrderView* view = strip ? strip->GetTutorialOrderView() : nullptr;
    if (!view) {
        Engine::Log::Warning("TutorialOrderCompleteButtonFinder: no tutorial order");
        return;
    }
    const std::vector<Engine::Transform*> items = view->orderItems();
    if (items.empty() || !items.front()) {
        Engine::Log::Warning("TutorialOrderCompleteButtonFinder: the tutorial order has no items");
        return;
    }
    // Only a view that is also a component has a transform to scroll to; any other view skips the
    // scrolling but is still assigned. The strip is asked to focus before listeners receive the
    // item.
    if (auto* component = dynamic_cast<Engine::Component*>(view)) strip->FocusOnOrder(component->transform());
    TutorialAction action;
    // For None and LongOrder the action stays empty, so Assign sends just the item's transform.
    if (tutorialOrderType == TutorialOrderType::Crockeries || tutorialOrderType == TutorialOrderType::KitchenEquipment) {
        Engine::Ref<IBaseOrderView> handle(view);
        action = [handle] {
            // Index 0 matches items.front(), the item handed out as the target; the two must
            // change together.
            if (IBaseOrderView* order = handle.get()) order->OnTutorialItemClick(0);
        };
    }
    Assign(items.front(), std::move(action));
}

void TutorialTaskCompleteButtonFinder::SetGoButton() {
    ITaskView* task = UI::FindSceneService<ITaskView>();
    if (!task) {
        Engine::Log::Warning("TutorialTaskCompleteButtonFinder: no task view");
        return;
    }
    Engine::Ref<ITaskView> handle(task);
    Assign(task->taskButton(), [handle] {
        if (ITaskView* view = handle.get()) view->OnTaskStartClick();
    });
}

void InfoPopupSlotFinderByIndex::SetOrderItemButton() {
    IInfoPopup* popup = UI::FindSceneService<IInfoPopup>();
    // A missing popup and an index without a row both end up as a null row and share the warning
    // below.
    IInfoHolder* row = popup ? popup->GetObtainInfoHolderByIndex(_index) : nullptr;
    if (!row) {
        Engine::Log::Warning("InfoPopupSlotFinderByIndex: no row " + std::to_string(_index));
        return;
    }
    Engine::Ref<IInfoHolder> handle(row);
    Assign(row->rowTransform(), [handle] {
        if (IInfoHolder* holder = handle.get()) holder->OnInfoButtonClick();
    });
}

void ItemTransformFindByItemType::AssignTargetTransform() {
    const IBoardItemHandler* items = UI::FindSceneService<IBoardItemHandler>();
    if (!items) return;
    // The first non-null item wins and the search ends there, even when its cell transform is
    // null; Assign then logs that case. No action goes with it, so only the transform is sent.
    for (IBaseItem* item : items->GetBoardItemListByType(itemType)) {
        if (!item) continue;
        Assign(item->cellTransform(), nullptr);
        return;
    }
    Engine::Log::Warning("ItemTransformFindByItemType: no board item of type " +
                         std::to_string(static_cast<int>(itemType)));
}

void ItemTransformFindByItemType::AssignTargetTransformForTimerSpecialItem() {
    const IBoardItemHandler* items = UI::FindSceneService<IBoardItemHandler>();
    if (!items) return;
    for (IBaseItem* item : items->GetBoardItemListByType(itemType)) {
        // An item must be non-null, of the Special type and a timer item to be chosen. Unlike the
        // search above, finding none is not logged.
        if (!item || item->ItemType() != Persistence::ItemType::Special || !item->IsTimerItem()) continue;
        Assign(item->cellTransform(), nullptr);
        return;
    }
}

// The backup of the old sorting lives in the TutorialObject, not here, so ResetLayer can simply
// look the bar up again. Without a bar or its object both calls do nothing.
void MergeManiaTutorialHelper::SetLayer() {
    const IMergeManiaEventBarView* bar = UI::FindSceneService<IMergeManiaEventBarView>();
    if (TutorialObject* target = bar ? bar->tutorialObject() : nullptr) target->SetLayer();
}

void MergeManiaTutorialHelper::ResetLayer() {
    const IMergeManiaEventBarView* bar = UI::FindSceneService<IMergeManiaEventBarView>();
    if (TutorialObject* target = bar ? bar->tutorialObject() : nullptr) target->ResetLayer();
}

void MergeManiaTutorialHelper::AssignMergeBarTransform() {
    const IMergeManiaEventBarView* bar = UI::FindSceneService<IMergeManiaEventBarView>();
    Engine::Transform* view = bar ? bar->barTransform() : nullptr;
    if (!view || view->childCount() == 0) {
        Engine::Log::Warning("MergeManiaTutorialHelper: no merge-mania bar");
        return;
    }
    // Listeners get the bar's first child, not the bar itself, which is why a bar without children
    // is turned away above.
    _assignMergeBarTransform.Invoke(view->GetChild(0));
}

// Reaches the bar through the scene, so a listener can be bound to this helper without knowing the
// bar.
void MergeManiaTutorialHelper::OnMergeBarClick() {
    if (IMergeManiaEventBarView* bar = UI::FindSceneService<IMergeManiaEventBarView>()) bar->OnMergeBarClick();
}

}  // namespace Orvyn::CoreGame
