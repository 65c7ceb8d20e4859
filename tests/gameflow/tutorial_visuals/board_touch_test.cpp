/*
 * Sends hand-made pointer events to the tutorial's board handlers and checks what reaches the
 * board: layer and mask changes, drag calls, selections and second taps. The scripted mover and
 * frame write down what they are told instead of acting on it. Build places them in the scene with
 * one cell and its item and then enables the highlighter, so it comes first in the fixture's
 * tests. The relay passes drags on to the mover and turns a press and release without a drag into
 * a tap on the framed item.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/log.h"
#include "engine/input/pointer_event_data.h"
#include "gameflow/tutorial_visuals/tutorial_board_touch.h"
#include "tutorial_visuals_scene.h"

using namespace TutorialVisualsScene;

namespace {

using Calls = std::vector<std::string>;

// The cell is taken from the parent transform, so an item has to be created as a child of its cell
// object, as Build does.
class ScriptedItem : public Orvyn::KestrunFramework::CustomBehaviour, public IBaseItem {
public:
    Orvyn::Persistence::ItemType type = Orvyn::Persistence::ItemType::None;
    int secondClicks = 0;
    Orvyn::Persistence::ItemType ItemType() const override { return type; }
    int level() const override { return 1; }
    Engine::Transform* cellTransform() const override { return transform()->parent(); }
    void OnPointerSecondClick() override { ++secondClicks; }
};

class ScriptedCell : public Orvyn::KestrunFramework::CustomBehaviour, public ITutorialCell {
public:
    Engine::Ref<ScriptedItem> item;
    // Gives null once the Ref is reset, which is how the tests empty a cell.
    IBaseItem* baseItem() const override { return item.get(); }
};

// The board's mover and its registry in one, writing what it is told.
class ScriptedMover : public Orvyn::KestrunFramework::CustomBehaviour, public IBoardItemMoverInput, public IItemMoverHandler {
public:
    Calls calls;
    // One object is both registry and mover. The getter is const but returns a mutable interface,
    // hence the cast.
    IBoardItemMoverInput* GetBoardItemMover() const override { return const_cast<ScriptedMover*>(this); }
    void OnPointerDown(Engine::PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { calls.push_back("up"); }
    void OnBeginDrag(Engine::PointerEventData& e) override { calls.push_back("begin " + At(e)); }
    void OnDrag(Engine::PointerEventData& e) override { calls.push_back("drag " + At(e)); }
    void OnEndDrag(Engine::PointerEventData& e) override { calls.push_back("end " + At(e)); }
    void SetDragLayer(Engine::LayerMask pick, Engine::LayerMask drop) override {
        // Masks are written as raw bit values, so 1 << 12 appears as 4096.
        calls.push_back("masks " + std::to_string(pick.value) + " " + std::to_string(drop.value));
    }
    void ResetMask() override { calls.push_back("reset masks"); }

    static std::string At(const Engine::PointerEventData& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," + std::to_string(static_cast<int>(e.position.y));
    }
};

class ScriptedFrame : public Orvyn::KestrunFramework::CustomBehaviour, public ITutorialItemFrameHandler {
public:
    Engine::Ref<ScriptedItem> framed;
    // Keeps the selections in order, so a repeated or unwanted one shows in the size.
    std::vector<IBaseItem*> selected;
    IBaseItem* currentFramedItem() const override { return framed.get(); }
    void SetSelectedFrame(IBaseItem* item) override { selected.push_back(item); }
};

class BoardTouchTest : public TutorialVisualsTest {
protected:
    ScriptedMover* mover = nullptr;
    ScriptedFrame* frame = nullptr;
    ScriptedCell* cell = nullptr;
    ScriptedItem* item = nullptr;
    Engine::GameObject* dropPlace = nullptr;
    Engine::GameObject* highlighter = nullptr;
    TutorialItemMovementHandler* relay = nullptr;
    Calls events;

    void Build() {
        BuildTutorialScene([&] {
            auto* services = Engine::GameObject::Create("Board Services");
            mover = services->AddComponent<ScriptedMover>();
            frame = services->AddComponent<ScriptedFrame>();
            auto* cellObject = Engine::GameObject::Create("Cell 3,4");
            cell = cellObject->AddComponent<ScriptedCell>();
            item = Engine::GameObject::Create("Item", cellObject->transform())->AddComponent<ScriptedItem>();
            // The item and the drop place start on different layers, 8 and 9, so a reset that
            // mixed them up would be noticed.
            item->gameObject()->SetLayer(8);
            cell->item = item;
            dropPlace = Engine::GameObject::Create("Drop Cell");
            dropPlace->SetLayer(9);
        });
        highlighter = Mask(TutorialHighliterType::BoardHighlighter)->gameObject();
        relay = highlighter->GetComponent<TutorialItemMovementHandler>();
        relay->_onMouseDown.Add(relay, [this] { events.push_back("mouse down"); });
        relay->_onMouseUp.Add(relay, [this] { events.push_back("mouse up"); });
        relay->_onTap.Add(relay, [this] { events.push_back("tap"); });
        relay->_onEndDrag.Add(relay, [this] { events.push_back("end drag"); });
        highlighter->SetActive(true);  // enabling takes the board's mover
    }

    // A null `over` means the pointer is over no object, as when it has left the highlighter.
    Engine::PointerEventData Pointer(Engine::Vector2 at, Engine::GameObject* over) const {
        Engine::PointerEventData data;
        data.position = at;
        data.pointerCurrentRaycast.gameObject = over;
        return data;
    }
};

}  // namespace

TEST(TutorialItemLayerControllerLayerOf, IsTheHighestSetBit) {
    // An empty mask gives 0, the same as a mask with bit 0 alone. -1 has all 32 bits set, so its
    // sign bit gives 31.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {1 << 5, 5}, {(1 << 5) | (1 << 12), 12}, {-1, 31}};
    for (const auto& [bits, layer] : cases) {
        Engine::LayerMask mask;
        mask.value = bits;
        EXPECT_EQ(TutorialItemLayerController::LayerOf(mask), layer) << bits;
    }
}

TEST_F(BoardTouchTest, TheItemAndItsDropPlaceMoveToTheDragLayerAndBack) {
    Build();
    auto* controller = overlay->AddComponent<TutorialItemLayerController>();
    controller->_dragLayerMask.value = 1 << 12;
    // The highest bit here is 13, yet the drop place is expected on layer 12: both objects take
    // the layer of the drag mask. The mover gets both masks whole, and this one reads 4096 + 8192
    // = 12288.
    controller->_dropLayerMask.value = (1 << 12) | (1 << 13);
    controller->_dropPlace = dropPlace;
    controller->SetCellTransform(cell->transform());

    controller->SetItemLayer();
    EXPECT_EQ(item->gameObject()->layer(), 12);
    EXPECT_EQ(dropPlace->layer(), 12);
    EXPECT_EQ(mover->calls, Calls{"masks 4096 12288"});

    // Each object returns to the layer it had when SetItemLayer was called, not to a common
    // default.
    controller->ResetItemLayer();
    EXPECT_EQ(item->gameObject()->layer(), 8);
    EXPECT_EQ(dropPlace->layer(), 9);
    EXPECT_EQ(mover->calls, (Calls{"masks 4096 12288", "reset masks"}));

    // A cell emptied meanwhile, or a transform that is no cell: nothing moves, the mover
    // still gets its masks, and a reset touches nothing.
    cell->item.reset();
    controller->_dropPlace.reset();
    controller->SetItemLayer();
    controller->ResetItemLayer();
    EXPECT_EQ(item->gameObject()->layer(), 8);
    // The capture has to exist before the call that logs. The drop cell has no cell component, so
    // setting it gives a warning with its name.
    Engine::LogCapture log;
    controller->SetCellTransform(dropPlace->transform());
    EXPECT_TRUE(log.Contains("Drop Cell is not a board cell", Engine::LogLevel::Warning));
    controller->SetItemLayer();
    EXPECT_EQ(mover->calls.back(), "masks 4096 12288");
}

TEST_F(BoardTouchTest, ADragOverTheHighlighterReachesTheMoverAndLeavingItPutsTheItemBack) {
    Build();
    auto down = Pointer({100, 200}, highlighter);
    relay->OnPointerDown(down);
    relay->OnBeginDrag(down);
    auto over = Pointer({120, 210}, highlighter);
    relay->OnDrag(over);
    // Off the highlighter the drag ends where it began, so the item cannot drop elsewhere.
    auto away = Pointer({600, 900}, nullptr);
    // OnDrag changes the event it is given: (600, 900) becomes the point where the drag began. The
    // data goes in by reference, so the test can read the new position back.
    relay->OnDrag(away);
    EXPECT_EQ(away.position, Engine::Vector2(100, 200));
    auto end = Pointer({100, 200}, nullptr);
    relay->OnEndDrag(end);
    EXPECT_FALSE(relay->isDragging);
    relay->OnPointerUp(end);

    // The point (600, 900) never reaches the mover, which gets two ends, both at the starting
    // point. It gets no "up" either, although the relay still reports the mouse up.
    EXPECT_EQ(mover->calls, (Calls{"down", "begin 100,200", "drag 120,210", "end 100,200", "end 100,200"}));
    EXPECT_EQ(events, (Calls{"mouse down", "end drag", "mouse up"}));
    EXPECT_TRUE(frame->selected.empty());  // a drag is no tap
}

TEST_F(BoardTouchTest, ATapSelectsTheFramedItemAgainAndGivesGeneratorsTheirSecondTap) {
    Build();
    // Nothing framed: only the release is reported.
    auto tap = Pointer({100, 200}, highlighter);
    relay->OnPointerDown(tap);
    relay->OnPointerUp(tap);
    EXPECT_EQ(events, (Calls{"mouse down", "mouse up"}));

    // Source and Special items get one second click and Simple ones none, while all three are
    // selected again and report a tap.
    const std::vector<std::pair<Orvyn::Persistence::ItemType, int>> cases = {
        {Orvyn::Persistence::ItemType::Source, 1}, {Orvyn::Persistence::ItemType::Special, 1},
        {Orvyn::Persistence::ItemType::Simple, 0}};
    for (const auto& [type, secondClicks] : cases) {
        // The rows share one item, frame and relay, so the records are cleared each time.
        // Otherwise Special would read 2 clicks, one of them left from Source.
        events.clear();
        frame->selected.clear();
        item->secondClicks = 0;
        item->type = type;
        frame->framed = item;
        relay->OnPointerDown(tap);
        relay->OnPointerUp(tap);
        EXPECT_EQ(frame->selected, std::vector<IBaseItem*>{item}) << static_cast<int>(type);
        EXPECT_EQ(item->secondClicks, secondClicks) << static_cast<int>(type);
        // The tap is reported before the mouse up of the same release.
        EXPECT_EQ(events, (Calls{"mouse down", "tap", "mouse up"}));
    }
}

TEST_F(BoardTouchTest, TheSelectionHandlerFramesTheItemOfItsCell) {
    Build();
    auto* selection = overlay->AddComponent<TutorialItemSelectionHandler>();
    selection->SetTransform(cell->transform());
    selection->SelectItem();
    EXPECT_EQ(frame->selected, std::vector<IBaseItem*>{item});

    // The handler looks up the item when SelectItem runs, not when the transform is set. The size
    // staying at 1 shows that an empty cell leads to no call on the frame, not even with null.
    cell->item.reset();
    selection->SelectItem();
    EXPECT_EQ(frame->selected.size(), 1u);
}
