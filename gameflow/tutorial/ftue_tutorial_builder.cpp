/*
 * Builds the first tutorial as an inactive chain of steps: taps on two buttons of the heads-up
 * bar, a merge on the board, and a tap on the map button. The bar's buttons are resolved while
 * building, whereas the merge's cells are looked up when its step starts. Visuals hang on the
 * steps' start and end events, and what a start handler turns on, the matching end handler turns
 * off. The chat and lift helpers are public and also serve other tutorial builders.
 */
#include "gameflow/tutorial/ftue_tutorial_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "board/grid/board_manager.h"
#include "board/grid/board_prefabs.h"
#include "board/grid/cell.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/merge_tutorial_step.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial.h"
#include "gameflow/tutorial_visuals/highlighter_size_controller.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"
#include "ui/reward_popup/scene_services.h"

namespace Orvyn::CoreGame {

// Either hook may be empty, and each is registered on its own. The location may be null too; the
// show hook then gets a null transform and has to cope with it.
void FtueTutorialBuilder::ChatWhileShown(TapTutotialStep* step, const ChatHooks& chat, std::string_view term,
                                         Engine::Transform* location) {
    if (chat.show) {
        const Engine::Ref<Engine::Transform> where(location);
        auto show = chat.show;
        // The handler runs long after this call, so it owns copies of the hook and of the text:
        // the string_view and the ChatHooks reference need not live that long.
        step->OnStartStep.Add(step, [show, text = std::string(term), where] { show(text, where.get()); });
    }
    if (chat.hide) step->OnEndStep.Add(step, chat.hide);
}

// Registers a start handler that raises the target and cuts the highlighter to its size, and an
// end handler that undoes both. A null target registers nothing.
void FtueTutorialBuilder::LiftWhileShown(TapTutotialStep* step, Engine::Transform* target) {
    if (!target) return;
    // Reused when present, so a target shared by several steps carries a single TutorialObject.
    // The highlighter controller, in contrast, belongs to the step's own object.
    TutorialObject* lift = target->gameObject()->GetComponent<TutorialObject>();
    if (!lift) lift = target->gameObject()->AddComponent<TutorialObject>();
    lift->sortingLayerTutorial = TutorialOverlayPrefab::kSortingLayer;
    lift->sortingOrderTutorial = TutorialOverlayPrefab::kLiftOrder;
    auto* highlight = step->gameObject()->AddComponent<HighlighterSizeController>();
    highlight->SetHighlighterTransform(target);
    const Engine::Ref<TutorialObject> liftRef(lift);
    const Engine::Ref<HighlighterSizeController> highlightRef(highlight);
    const Engine::Ref<Engine::Transform> where(target);
    // The target's size is measured at each start and not while building, because layout and
    // screen size may have changed since.
    step->OnStartStep.Add(step, [liftRef, highlightRef, where] {
        if (TutorialObject* l = liftRef.get()) l->SetLayer();
        HighlighterSizeController* h = highlightRef.get();
        if (!h) return;
        // The overlay's units are screen pixels: the cut-out is scaled to the target's size.
        if (const auto box = TutorialScreenSpace::ScreenRectOf(where.get()); box && box->width > 0.0f && box->height > 0.0f) {
            // The size is a factor of the highlighter's own size: a target twice kHighlighterSize
            // wide gives 2. With no rectangle, or an empty one, the previous factors stay and the
            // highlighter is still turned on.
            h->_width = box->width / TutorialOverlayPrefab::kHighlighterSize;
            h->_height = box->height / TutorialOverlayPrefab::kHighlighterSize;
        }
        h->ActiveHighlighter();
    });
    // Undone in the reverse order of the start. Each Ref is tested by itself, so a target that has
    // gone does not keep the highlighter on.
    step->OnEndStep.Add(step, [liftRef, highlightRef] {
        if (HighlighterSizeController* h = highlightRef.get()) h->DeactivateHighlighter();
        if (TutorialObject* l = liftRef.get()) l->ResetLayer();
    });
}

namespace {

// The anchor of the bubble while the button's step shows: straight above the button (the
// bubble keeps itself inside the safe area, so near an edge it slides sideways).
Engine::Transform* ChatLocationAbove(Engine::Transform* target) {
    if (!target) return nullptr;
    auto* anchor = Engine::GameObject::CreateWith<Engine::RectTransform>(FtueTutorialBuilder::kChatLocationName, target);
    auto* rect = static_cast<Engine::RectTransform*>(anchor->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, FtueTutorialBuilder::kChatRise});
    return anchor->transform();
}

// The button's name serves both as the suffix of the step's object and as the path looked up under
// the view, so it must match the scene. If it is not found, the step is still added, with a
// warning and no target, and the order of the steps stays the same.
TapTutotialStep* AddStep(Tutorial* tutorial, GameplayView* view, const char* button, const char* term,
                         const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create(std::string("FTUE_") + button, tutorial->transform());
    auto* step = object->AddComponent<TapTutotialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    Engine::Transform* target = view ? view->transform()->Find(button) : nullptr;
    if (!target) Engine::Log::Warning(std::string("FtueTutorialBuilder: no ") + button + " on the heads-up bar");
    step->targetTransform = target;
    FtueTutorialBuilder::LiftWhileShown(step, target);
    FtueTutorialBuilder::ChatWhileShown(step, chat, term, ChatLocationAbove(target));
    tutorial->tutorialSteps.emplace_back(step);
    return step;
}

// The two cells of the board's merge, the dragged one first: the starting board's pair when it
// still holds two equal items, else the first two cells holding the same item that merges on.
std::pair<Cell*, Cell*> MergeCells(const BoardManager& board) {
    // Two cells match only when both exist, both hold an item and the item ids are equal; an empty
    // cell never matches, not even another empty one.
    const auto same = [](const Cell* a, const Cell* b) {
        return a && b && a->BaseItem() && b->BaseItem() && a->BaseItem()->ItemId() == b->BaseItem()->ItemId();
    };
    Cell* from = board.GetSellByRowAndColumn(FtueTutorialBuilder::kMergeFrom.row, FtueTutorialBuilder::kMergeFrom.column);
    Cell* onto = board.GetSellByRowAndColumn(FtueTutorialBuilder::kMergeOnto.row, FtueTutorialBuilder::kMergeOnto.column);
    if (same(from, onto)) return {from, onto};
    Engine::Log::Warning("FtueTutorialBuilder: the starting pair is not on the board; the merge takes another pair");
    // Holds the first cell seen for each item id. The scan runs row by row and stops at the first
    // id met again, so with A, B, B, A in one row the B pair wins.
    std::map<std::string, Cell*> first;
    for (std::int32_t row = 0; row < board.RowCount(); ++row) {
        for (std::int32_t column = 0; column < board.ColumnCount(); ++column) {
            Cell* cell = board.GetSellByRowAndColumn(row, column);
            const BaseItem* item = cell ? cell->BaseItem() : nullptr;
            const BaseItemDataSO* data = item ? item->BaseItemDataSO() : nullptr;
            // An item at its top level, or one that cannot merge, would make a pair the player is
            // unable to merge, so it is left out.
            if (!data || data->IsMaxLevel() || !dynamic_cast<const IMergeableItem*>(item)) continue;
            auto [at, added] = first.emplace(item->ItemId(), cell);
            // The later cell is the one dragged and the earlier one the goal: equal items at row 0
            // and row 3 give a drag from row 3 onto row 0.
            if (!added) return {cell, at->second};
        }
    }
    return {nullptr, nullptr};
}

// The board highlighter's cut-out over both cells of the merge, which also takes the drag: a
// finger leaving it sends the item back.
void PlaceMergeHighlighter(HighlighterSizeController* highlight, Engine::Transform* place, const Cell* from,
                           const Cell* onto) {
    const Engine::Vector3 a = from->transform()->position();
    const Engine::Vector3 b = onto->transform()->position();
    // Done before any projection can fail: the chat location is a child of this object, so the
    // bubble follows the pair even when the size below is not set.
    place->SetPosition((a + b) * 0.5f);
    const auto pa = TutorialScreenSpace::ScreenPointOfWorld(place, a);
    const auto pb = TutorialScreenSpace::ScreenPointOfWorld(place, b);
    // A point one cell to the right of the first cell, used to measure a cell's width in screen
    // pixels at the current camera.
    const auto side = TutorialScreenSpace::ScreenPointOfWorld(place, a + Engine::Vector3(BoardPrefabs::kCellSize, 0, 0));
    if (!pa || !pb || !side) return;
    const float cell = std::fabs(side->x - pa->x) * FtueTutorialBuilder::kMergeHighlightMargin;
    // The centre distance plus one cell covers both cells from edge to edge. With a cell of 120
    // pixels after the margin and centres 100 pixels apart in a row, the cut-out is 220 by 120
    // before the division. The absolute values make the result the same whichever cell is dragged.
    highlight->_width = (std::fabs(pb->x - pa->x) + cell) / TutorialOverlayPrefab::kHighlighterSize;
    highlight->_height = (std::fabs(pb->y - pa->y) + cell) / TutorialOverlayPrefab::kHighlighterSize;
}

// The step is built without cells or target; its start handler fills them in from the board then
// in the scene.
void AddMergeStep(Tutorial* tutorial, const FtueTutorialBuilder::ChatHooks& chat) {
    auto* object = Engine::GameObject::Create("FTUE_Merge", tutorial->transform());
    auto* step = object->AddComponent<MergeTutorialStep>();
    step->_canDataSave = true;
    step->_waitForStartNextStep = FtueTutorialBuilder::kStepDelay;
    // Between the two cells, placed when the step shows; the chat bubble stands above it.
    auto* place = Engine::GameObject::Create("MergePlace", object->transform());
    auto* chatLocation = Engine::GameObject::Create(FtueTutorialBuilder::kChatLocationName, place->transform());
    chatLocation->transform()->SetLocalPosition({0.0f, FtueTutorialBuilder::kMergeChatRise, 0.0f});
    auto* highlight = object->AddComponent<HighlighterSizeController>();
    highlight->_highlighterSpriteRenderer = TutorialHighliterType::BoardHighlighter;
    highlight->SetHighlighterTransform(place->transform());

    const Engine::Ref<MergeTutorialStep> stepRef(step);
    const Engine::Ref<HighlighterSizeController> highlightRef(highlight);
    const Engine::Ref<Engine::Transform> placeRef(place->transform());
    const Engine::Ref<Engine::Transform> chatRef(chatLocation->transform());
    // The board is made anew each time it opens, so its cells are looked up as the step shows.
    step->_onStartStep.Add(step, [stepRef, highlightRef, placeRef, chatRef, show = chat.show] {
        MergeTutorialStep* s = stepRef.get();
        if (!s) return;
        const BoardManager* board = UI::FindSceneService<BoardManager>();
        const auto [from, onto] = board ? MergeCells(*board) : std::pair<Cell*, Cell*>{nullptr, nullptr};
        // Without a pair the step's cells are left untouched, and neither the highlighter nor the
        // chat is shown.
        if (!from || !onto) {
            Engine::Log::Warning("FtueTutorialBuilder: no two equal items on the board to merge");
            return;
        }
        s->_cell1 = from;
        s->_cell2 = onto;
        // The size has to be set before the highlighter is turned on, as in LiftWhileShown. A
        // missing highlighter does not hold back the chat below.
        if (HighlighterSizeController* h = highlightRef.get(); h && placeRef) {
            PlaceMergeHighlighter(h, placeRef.get(), from, onto);
            h->ActiveHighlighter();
        }
        if (show) show(FtueTutorialBuilder::kMergeTerm, chatRef.get());
    });
    // Also runs after a start that found no pair, so both calls may come with nothing shown.
    step->_onEndStep.Add(step, [highlightRef, hide = chat.hide] {
        if (HighlighterSizeController* h = highlightRef.get()) h->DeactivateHighlighter();
        if (hide) hide();
    });
    tutorial->tutorialSteps.emplace_back(step);
}

}  // namespace

// Returns the tutorial still inactive, with its four steps in playing order. A null view does not
// stop the build: the three button steps are then logged and have no target.
Tutorial* FtueTutorialBuilder::Build(Engine::Transform* parent, GameplayView* gameplayView, ChatHooks chat) {
    auto* object = Engine::GameObject::Create("FTUE", parent);
    object->SetActive(false);
    auto* tutorial = object->AddComponent<Tutorial>();
    tutorial->id = KestrunFramework::ComponentId("FTUETutorial");
    tutorial->type = Tutorials::TutorialType::FTUE;
    tutorial->repeatTime = 1;
    tutorial->startSaveData = false;
    tutorial->exitSaveData = true;

    AddStep(tutorial, gameplayView, "TodoButton", kTodoTerm, chat);
    AddStep(tutorial, gameplayView, "ShopButton", kShopTerm, chat);
    // The merge comes before the way back to the map, which leaves the board.
    AddMergeStep(tutorial, chat);
    TapTutotialStep* map = AddStep(tutorial, gameplayView, "MapButton", kMapTerm, chat);
    Engine::Ref<GameplayView> view(gameplayView);
    // The map button's step is the only one here given a tap action: the tap on the overlay has to
    // do the button's work of leaving the board. The view is tested at the tap, as it may be gone
    // by then.
    map->SetOnTapAction([view] {
        if (view) view->OnBackToMapClick();
    });
    return tutorial;
}

}  // namespace Orvyn::CoreGame
