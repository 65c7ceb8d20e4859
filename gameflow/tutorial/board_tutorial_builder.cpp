/*
 * Builds the board's tutorials for the reward chest, source cool-down, bubble, storage and XP bar.
 * Each step gets a finder that looks its target up in the scene when called, so no scene object is
 * held from build time and a missing view simply gives no target. The chest, bubble and cool-down
 * finders also change the scene: they switch on the free button they return, and a handler on the
 * step's end switches it off again. Apart from the storage step, each step also gets an action
 * that carries out the tap.
 */
#include "gameflow/tutorial/board_tutorial_builder.h"

#include "board/grid/item_handler.h"
#include "board/guidance/item_info_view.h"
#include "board/guidance/recharge_panel_view.h"
#include "board/items/i_item_frame_handler.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/special_item.h"
#include "economy/storage/storage_mini_view.h"
#include "economy/storage/storage_slot_views.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/tutorial/run_time_tutorial_steps.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "ui/reward_popup/scene_services.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/xp_view.h"

namespace Orvyn::CoreGame {

namespace {

using Tutorials::TutorialType;
using Steps = RunTimeTutorialSteps;

// Name of the child looked up under the XP bar; if no child has it, the step points at the whole
// bar.
constexpr const char* kXpStarName = "Star";

// An empty reference gives nullptr, which the finders below pass on as no target.
Engine::Transform* TransformOf(const Engine::Ref<Engine::Button>& button) {
    return button ? button->transform() : nullptr;
}

void Press(const Engine::Ref<Engine::Button>& button) {
    if (button) button->Press();
}

// The item is selected (the info bar describes it) and the bar's free button shows over its
// paid one; the item set the button's action when it asked for its tutorial.
Engine::Transform* ShowFreeButtonFor(BaseItem* item) {
    // Both the item and the bar are checked before anything changes, so a failed lookup leaves the
    // selection and the free button as they were.
    auto* bar = UI::FindSceneService<ItemInfoView>();
    if (!item || !bar) return nullptr;
    if (auto* frame = UI::FindSceneService<IItemFrameHandler>()) frame->SetSelectedFrame(item);
    bar->SetFreeTutorialButtonState(true);
    return TransformOf(bar->_freeTutorialButton);
}

// Returns the first entry, in the handler's list order, that really is an Item and passes the
// test. A dynamic_cast of null gives null, so empty entries are skipped and the test never sees
// one.
template <class Item, class Test>
Item* FirstOnBoard(ItemType type, Test test) {
    const auto* items = UI::FindSceneService<ItemHandler>();
    if (!items) return nullptr;
    for (const Engine::Ref<BaseItem>& entry : items->GetBoardItemListByType(type))
        if (auto* item = dynamic_cast<Item*>(entry.get()); item && test(*item)) return item;
    return nullptr;
}

// Goes through the button itself, so the tap runs the action the item put there and this code need
// not know it.
void PressFreeButton() {
    if (auto* bar = UI::FindSceneService<ItemInfoView>()) Press(bar->_freeTutorialButton);
}

// The free button is the tutorial's alone: it goes with the step, however the step ended.
void HideFreeButtonAtTheEnd(TapTutotialStep* step) {
    // The bar is looked up again when the step ends, so the handler holds no pointer that could
    // have gone stale.
    step->OnEndStep.Add(step, [] {
        if (auto* bar = UI::FindSceneService<ItemInfoView>()) bar->SetFreeTutorialButtonState(false);
    });
}

void BuildRewardChest(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "RewardChest", TutorialType::RewardChest);
    TapTutotialStep* step = Steps::AddTap(
        tutorial, "FreeOpen",
        [] {
            // Only a chest whose timer has neither started nor run out qualifies. With one
            // counting down, one finished and one untouched, the untouched one is chosen; without
            // such a chest the step has no target.
            return ShowFreeButtonFor(FirstOnBoard<SpecialItem>(ItemType::Special, [](const SpecialItem& chest) {
                return chest.IsTimerItem() && !chest.IsTimerOver() && !chest.IsCountingDown();
            }));
        },
        PressFreeButton, BoardTutorialBuilder::kRewardChestTerm, FtueTutorialBuilder::kChatRise, chat);
    HideFreeButtonAtTheEnd(step);
}

void BuildBubbleBlast(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "BubbleBlast", TutorialType::BubbleBlast);
    TapTutotialStep* step = Steps::AddTap(
        tutorial, "FreePop",
        [] {
            // A bubble that is already opening is passed over for the next one. If none is left,
            // ShowFreeButtonFor gets nullptr and the free button is not switched on.
            return ShowFreeButtonFor(FirstOnBoard<BubbleItem>(
                ItemType::Bubble, [](const BubbleItem& bubble) { return !bubble.IsOpening(); }));
        },
        PressFreeButton, BoardTutorialBuilder::kBubbleBlastTerm, FtueTutorialBuilder::kChatRise, chat);
    HideFreeButtonAtTheEnd(step);
}

void BuildSourceCoolDown(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "SourceCoolDown", TutorialType::SourceCoolDown);
    // The generator hands the panel the free recharge when its tutorial runs; the button
    // itself shows only while the step points at it.
    TapTutotialStep* step = Steps::AddTap(
        tutorial, "FreeRecharge",
        []() -> Engine::Transform* {
            auto* panel = UI::FindSceneService<RechargePanelView>();
            if (!panel || !panel->_tutorialFreeButton) return nullptr;
            // Switched on before its transform is returned, so the step points at a visible
            // button. The marker is optional and its absence does not stop the step.
            panel->_tutorialFreeButton->gameObject()->SetActive(true);
            if (panel->_tutorialMarker) panel->_tutorialMarker->SetActive(true);
            return panel->_tutorialFreeButton->transform();
        },
        [] {
            if (auto* panel = UI::FindSceneService<RechargePanelView>()) Press(panel->_tutorialFreeButton);
        },
        BoardTutorialBuilder::kSourceCoolDownTerm, FtueTutorialBuilder::kChatRise, chat);
    step->OnEndStep.Add(step, [] {
        auto* panel = UI::FindSceneService<RechargePanelView>();
        if (panel && panel->_tutorialFreeButton) panel->_tutorialFreeButton->gameObject()->SetActive(false);
    });
}

void BuildStorage(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "Storage", TutorialType::Storage);
    // Unlike the other steps here, this one is given no press action: it gets only a target and a
    // text.
    Steps::AddNonIntrusiveTap(
        tutorial, "EmptySlot",
        []() -> Engine::Transform* {
            auto* bar = UI::FindSceneService<StorageSystem::StorageMiniView>();
            if (!bar) return nullptr;
            // The slot must be both empty and visible. With a full slot, a hidden empty one and a
            // visible empty one, the third is the target.
            for (const auto& slot : bar->storageSlotViewList)
                if (slot && slot->slotData && slot->slotData->IsEmpty && slot->gameObject()->activeInHierarchy())
                    return slot->transform();
            // An empty storage shows its placeholder in the slots' place.
            if (bar->emptyStorageGO && bar->emptyStorageGO->activeInHierarchy())
                return bar->emptyStorageGO->transform();
            // The whole bar is the last resort, so a storage without a free slot still gives the
            // step something to point at.
            return bar->transform();
        },
        BoardTutorialBuilder::kStorageTerm, FtueTutorialBuilder::kChatRise, chat);
}

// The steps are added in the order they play: the bar first, then the popup's collect button. The
// second finder looks for the popup only when called, so the popup need not exist while the
// tutorial is built.
void BuildXp(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    Tutorial* tutorial = Steps::NewTutorial(parent, "XP", TutorialType::XP);
    Steps::AddTap(
        tutorial, "Bar",
        []() -> Engine::Transform* {
            auto* bar = UI::FindSceneService<UI::XpView>();
            if (!bar) return nullptr;
            // The bar's star is what a player taps.
            Engine::Transform* star = bar->transform()->Find(kXpStarName);
            return star ? star : bar->transform();
        },
        [] {
            // Calls the bar's own tutorial entry, since the target is the star or the bar and not
            // a button that could be pressed.
            if (auto* bar = UI::FindSceneService<UI::XpView>()) bar->OnTutorialClick();
        },
        BoardTutorialBuilder::kXpBarTerm, BoardTutorialBuilder::kChatDrop, chat);
    Steps::AddTap(
        tutorial, "Collect",
        []() -> Engine::Transform* {
            auto* popup = UI::FindSceneService<UI::ReputationPopup>();
            return popup ? TransformOf(popup->_collectButton) : nullptr;
        },
        [] {
            if (auto* popup = UI::FindSceneService<UI::ReputationPopup>()) Press(popup->_collectButton);
        },
        // The popup's canvas takes touches before the overlay's: the button stays on it (shown
        // through the highlighter's cut-out) so that the player's tap reaches it.
        BoardTutorialBuilder::kXpCollectTerm, FtueTutorialBuilder::kChatRise, chat, false);
}

}  // namespace

// Meant to be called once for a parent: nothing here checks for tutorials built earlier, so a
// second call would add all five again. A new board tutorial needs its own helper above and a call
// here.
void BoardTutorialBuilder::Build(Engine::Transform* parent, const FtueTutorialBuilder::ChatHooks& chat) {
    BuildRewardChest(parent, chat);
    BuildSourceCoolDown(parent, chat);
    BuildBubbleBlast(parent, chat);
    BuildStorage(parent, chat);
    BuildXp(parent, chat);
}

}  // namespace Orvyn::CoreGame
