/*
 * Drives the event system with injected pointer input and checks which objects are hit and which
 * handlers run, in what order. Tests lay out canvases and world boxes, attach recorders that
 * append "name.event" lines to a shared journal, inject input and then run a frame, which is when
 * the input is delivered. Raycast order can also be asked for directly, without a frame. Because
 * the journal keeps growing through a test, expected lists include earlier lines unless it was
 * cleared in between.
 */
#include "engine/input/event_system.h"

#include <gtest/gtest.h>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "tests/engine/input/pointer_test_support.h"

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;

class EventSystemTest : public PointerTest {
protected:
    // The raycaster component is what lets graphics under this canvas be found by a raycast;
    // sortingOrder decides which overlay canvas is hit first.
    static Canvas* MakeCanvas(const char* name, int sortingOrder) {
        auto* object = GameObject::CreateWith<RectTransform>(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // A 200 x 200 pixel graphic around the centre of an overlay canvas, offset in pixels.
    static Graphic* MakeGraphic(const char* name, Transform* parent, Vector2 offset = {}) {
        auto* object = GameObject::CreateWith<RectTransform>(name, parent);
        // The static cast holds because the object was created with a RectTransform just above; an
        // object with a plain Transform must not come through here.
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta({200, 200});
        rect->SetAnchoredPosition(offset);
        return object->AddComponent<Graphic>();
    }
    // Asks the event system directly and returns the names front to back. No input is injected and
    // no frame runs, so handlers and the journal are untouched.
    std::vector<std::string> Hits(Vector2 position) {
        // Tests change canvases and call this straight away, so the canvases are brought up to
        // date here instead of waiting for a frame.
        Canvas::ForceUpdateCanvases();
        PointerEventData data(eventSystem);
        data.position = position;
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }
};

TEST_F(EventSystemTest, UiGraphicsComeTopMostFirstThenCollidersBehindThem) {
    Canvas* low = MakeCanvas("Low", 0);
    MakeGraphic("LowBack", low->transform());
    MakeGraphic("LowFront", low->transform());  // a later sibling draws on top
    Canvas* high = MakeCanvas("High", 5);
    MakeGraphic("HighTarget", high->transform());
    MakeGraphic("NotATarget", high->transform())->SetRaycastTarget(false);
    auto* group = GameObject::CreateWith<RectTransform>("Group", high->transform());
    group->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Graphic* inGroup = MakeGraphic("InGroup", group->transform());
    // A world sprite with a high sorting order still lies behind overlay canvases.
    GameObject* world = WorldBox("World", 0, 0);
    world->AddComponent<SpriteRenderer>()->SetSortingOrder(100);
    WorldBox("Side", 3, 0);

    // Sorting order 5 beats 0, and within a canvas the later sibling comes first. NotATarget is
    // skipped for its own flag and InGroup for its group's.
    EXPECT_EQ(Hits(Px(0, 0)), (Journal{"HighTarget", "LowFront", "LowBack", "World"}));
    low->SetSortingOrder(10);
    EXPECT_EQ(Hits(Px(0, 0)), (Journal{"LowFront", "LowBack", "HighTarget", "World"}));
    group->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    low->gameObject()->SetActive(false);
    // With Low inactive both its graphics vanish, and InGroup, now blocking, precedes HighTarget
    // because its group is the later sibling.
    EXPECT_EQ(Hits(Px(0, 0)), (Journal{"InGroup", "HighTarget", "World"}));

    // The press goes to the top-most object only; the collider behind the UI gets nothing.
    Record<TapRecorder>(world, "World");
    Record<TapRecorder>(inGroup->gameObject(), "UI");
    InputInjector::Tap(Px(0, 0));
    Frame();
    EXPECT_EQ(journal, (Journal{"UI.Down", "UI.Up", "UI.Click"}));

    // Over UI or not, for the mouse that stays where it is.
    InputInjector::PointerMove(Px(0, 0), InputInjector::kMouse);
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(InputInjector::kMouse));
    InputInjector::PointerMove(Px(3, 0), InputInjector::kMouse);
    Frame();
    // A collider under the mouse does not count as being over UI, although pointerEnter below
    // still names it.
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    EXPECT_EQ(eventSystem->GetPointerEventData(InputInjector::kMouse)->pointerEnter->name(), "Side");
}

TEST_F(EventSystemTest, AGraphicIsHitWhereItIsNow) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Graphic* graphic = MakeGraphic("G", canvas->transform());
    EXPECT_EQ(Hits(Px(0, 0)), (Journal{"G"}));
    // The graphic reaches 100 pixels to each side of its centre, so a shift of 300 takes it clear
    // of the middle of the screen.
    static_cast<RectTransform*>(graphic->transform())->SetAnchoredPosition({300, 0});
    EXPECT_EQ(Hits(Px(0, 0)), (Journal{}));
    EXPECT_EQ(Hits(Px(3, 0)), (Journal{"G"}));
    // The offset of 300 units is now 150 pixels, which is Px(1.5, 0), and the half size shrinks
    // from 100 pixels to 50.
    canvas->SetScaleFactor(0.5f);  // a canvas unit is half a pixel now
    EXPECT_EQ(Hits(Px(3, 0)), (Journal{}));
    EXPECT_EQ(Hits(Px(1.5f, 0)), (Journal{"G"}));
    // Padding that grows the hit area reaches past the rectangle.
    graphic->SetRaycastPadding({-100, -100, -100, -100});
    // Negative padding adds 100 units a side, so the half height is 200 units or 100 pixels. The
    // point lies 90 pixels above the centre: outside the rectangle, inside the padded area.
    EXPECT_EQ(Hits(Px(1.5f, 0.9f)), (Journal{"G"}));
    graphic->SetEnabled(false);
    EXPECT_EQ(Hits(Px(1.5f, 0)), (Journal{}));
}

TEST_F(EventSystemTest, DragAndDropBetweenTwoWorldObjects) {
    GameObject* a = WorldBox("A", -2, 0);
    GameObject* b = WorldBox("B", 2, 0);
    auto* aTaps = Record<TapRecorder>(a, "A");
    auto* aDrags = Record<DragRecorder>(a, "A");
    auto* bDrops = Record<DragRecorder>(b, "B");
    Record<TapRecorder>(b, "B");

    InputInjector::PointerDown(Px(-2, 0));
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Down", "A.PotentialDrag"}));
    // The slip is about 8.5 pixels long, so no drag begins and the journal keeps its two lines.
    InputInjector::PointerMove(Px(-2, 0) + Vector2(6, 6));  // under the 10-pixel threshold
    Frame();
    EXPECT_EQ(journal.size(), 2u);
    // Each move gets its own frame so that it gives its own drag event. This first one passes the
    // threshold and yields both BeginDrag and Drag.
    InputInjector::PointerMove(Px(0, 0));
    Frame();
    InputInjector::PointerMove(Px(2, 0));
    Frame();
    InputInjector::PointerUp(Px(2, 0));
    Frame();
    // The release goes to the pressed object A, while the drop goes to B under the pointer. A gets
    // no click after the drag, and EndDrag comes last.
    EXPECT_EQ(journal, (Journal{"A.Down", "A.PotentialDrag", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up", "B.Drop",
                                "A.EndDrag"}));

    // What the handlers were told.
    const PointerEventData& begin = aDrags->events[1];
    // This recorder's list holds PotentialDrag, BeginDrag, Drag, Drag, EndDrag, so index 1 is
    // BeginDrag and index 3 the second Drag. The press position stays where the finger went down.
    EXPECT_EQ(begin.pressPosition, Px(-2, 0));
    EXPECT_EQ(begin.position, Px(0, 0));
    EXPECT_EQ(aDrags->events[3].delta, Px(2, 0) - Px(0, 0));
    const PointerEventData& drop = bDrops->events[0];
    EXPECT_EQ(drop.pointerDrag.get(), a);
    EXPECT_EQ(drop.pointerCurrentRaycast.gameObject.get(), b);
    // Drop is sent before EndDrag, so the drag still counts as running here.
    EXPECT_TRUE(drop.dragging);
    EXPECT_EQ(drop.pointerPressRaycast.gameObject.get(), a);
    EXPECT_EQ(aTaps->events[0].pointerId, 0);
    EXPECT_EQ(aTaps->events[0].enterEventCamera(), camera);
    EXPECT_EQ(eventSystem->GetPointerEventData(0), nullptr);  // a lifted finger is forgotten
}

TEST_F(EventSystemTest, ATapClicksTheHandlerUpTheParents) {
    struct Case {
        const char* what;
        bool oneFrame;
        Vector2 wobble;  // a small slip of the finger between down and up
    };
    // The slip of (4, -3) is 5 pixels long, under the drag threshold, so all three cases must give
    // the same journal.
    const Case cases[] = {{"down and up in one frame", true, {}}, {"in two frames", false, {}}, {"with a slip", false, {4, -3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject* item = GameObject::Create("Item");
        WorldBox("Body", 1, 1, item->transform());  // the collider is on a child
        auto* taps = Record<TapRecorder>(item, "Item");
        Record<DragRecorder>(item, "Item");
        if (c.oneFrame) {
            InputInjector::Tap(Px(1, 1));
        } else {
            InputInjector::PointerDown(Px(1, 1));
            Frame();
            InputInjector::PointerMove(Px(1, 1) + c.wobble);
            InputInjector::PointerUp(Px(1, 1) + c.wobble);
        }
        Frame();
        // PotentialDrag is sent at the press, before it is known whether the pointer will move, so
        // even a plain tap has it.
        EXPECT_EQ(journal, (Journal{"Item.Down", "Item.PotentialDrag", "Item.Up", "Item.Click"}));
        // The tap recorder holds Down, Up and Click; PotentialDrag went to the drag recorder. The
        // assert guards the indexing below.
        ASSERT_EQ(taps->events.size(), 3u);
        EXPECT_EQ(taps->events[0].pointerCurrentRaycast.gameObject->name(), "Body");
        EXPECT_EQ(taps->events[1].pointerPress.get(), item);  // set once the down handler is known
        EXPECT_EQ(taps->events[2].clickCount, 1);
        EXPECT_FALSE(taps->events[2].dragging);
        // The old item has to be gone before the next round puts another box at the same point.
        Destroy(item);
        Frame();
    }
}

TEST_F(EventSystemTest, ADragOnAParentTakesThePressFromTheChild) {
    // A button inside a scrolling list: the drag belongs to the list, the button loses its click.
    GameObject* list = GameObject::Create("List");
    GameObject* button = WorldBox("Button", 0, 0, list->transform());
    Record<DragRecorder>(list, "List");
    Record<TapRecorder>(button, "Button");

    InputInjector::PointerDown(Px(0, 0));
    Frame();
    InputInjector::PointerMove(Px(0, 0.3f));
    Frame();
    InputInjector::PointerUp(Px(0, 0.3f));
    Frame();
    // Button.Up comes when the drag begins, not at the release, because the dragged object differs
    // from the pressed one. The release is over the button, whose parent handles drops, so the
    // list receives its own drop.
    EXPECT_EQ(journal, (Journal{"Button.Down", "List.PotentialDrag", "List.BeginDrag", "Button.Up", "List.Drag",
                                "List.Drop", "List.EndDrag"}));
}

TEST_F(EventSystemTest, EnterAndExitWalkTheParentsUpToTheCommonOne) {
    GameObject* parent = GameObject::Create("P");
    Record<HoverRecorder>(parent, "P");
    Record<HoverRecorder>(WorldBox("C1", 0, 0, parent->transform()), "C1");
    GameObject* c2 = WorldBox("C2", 2, 0, parent->transform());
    Record<HoverRecorder>(c2, "C2");

    const int mouse = InputInjector::kMouse;
    InputInjector::PointerMove(Px(0, 0), mouse);
    Frame();
    EXPECT_EQ(journal, (Journal{"C1.Enter", "P.Enter"}));
    journal.clear();
    InputInjector::PointerMove(Px(2, 0), mouse);
    Frame();
    // P is a parent of both boxes, so the pointer never leaves it and P gets neither an exit nor a
    // second enter.
    EXPECT_EQ(journal, (Journal{"C1.Exit", "C2.Enter"}));
    journal.clear();
    // A wheel turn over a child reaches the scroll handler up its parents.
    auto* scroll = Record<ScrollRecorder>(parent, "P");
    InputInjector::Scroll(Px(2, 0), {0, -1});
    Frame();
    EXPECT_EQ(journal, (Journal{"P.Scroll"}));
    EXPECT_EQ(scroll->events[0].scrollDelta, Vector2(0, -1));
    journal.clear();
    // The object moves away under a still mouse.
    c2->transform()->SetPosition({5, 0, 0});
    Frame();
    // Exits go out in the order the enters came in, as the usual engine sends them.
    EXPECT_EQ(journal, (Journal{"P.Exit", "C2.Exit"}));
}

TEST_F(EventSystemTest, SwitchingTheSystemOffForgetsPointersAndSelection) {
    GameObject* a = WorldBox("A", 0, 0);
    Record<TapRecorder>(a, "A");
    Record<DragRecorder>(a, "A");
    GameObject* field = GameObject::Create("Field");
    eventSystem->SetSelectedGameObject(field);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), field);

    InputInjector::PointerDown(Px(0, 0));
    Frame();
    InputInjector::PointerMove(Px(0, 1));
    Frame();
    EXPECT_EQ(journal.back(), "A.Drag");
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);  // the press went elsewhere

    eventSystem->SetSelectedGameObject(field);
    // The selection is cleared at once, without waiting for a frame.
    eventSystem->SetEnabled(false);  // all UI input blocked
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    const size_t before = journal.size();
    // These events are used up while the system is off, so the release does not reach A later.
    InputInjector::PointerMove(Px(0, 2));
    InputInjector::PointerUp(Px(0, 2));
    Frame();
    EXPECT_EQ(journal.size(), before);  // no end-drag, no pointer-up: the drag is dropped unseen

    eventSystem->SetEnabled(true);
    InputInjector::Tap(Px(0, 0));
    Frame();
    // Ending in a click shows that no press or drag was left over from before the switch.
    EXPECT_EQ(journal.back(), "A.Click");
}

}  // namespace
