/*
 * Checks the dropdown's pop-up list and the event trigger's entries through simulated taps, drags
 * and scrolling. The dropdown tests open the list with a tap, look up its rows and its blocker in
 * the scene by name, and follow a choice through to the value, the caption and the listener. The
 * trigger test puts the trigger on the same object as a scroll view, so one drag has to serve
 * both.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer_event_data.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/engine/ui/widgets/widget_fixture.h"

using namespace Engine;

namespace {

// Corners 0 and 2 are opposite, so their midpoint is the centre even if the rectangle is turned.
// The transform must be a RectTransform, as the cast does not check. The result is passed straight
// to Tap, which relies on world units being screen pixels on this canvas.
Vector2 Centre(const Transform* t) {
    const auto corners = static_cast<const RectTransform*>(t)->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

class DropdownTest : public WidgetTest {
protected:
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    // Values reported by the dropdown, in order. It stays empty when a list closes without a
    // choice.
    std::vector<int> values;

    void SetUp() override {
        // Must come first: the panel below is built on what the widget fixture sets up.
        WidgetTest::SetUp();
        RectTransform* rect = Panel("Dropdown", {300, 60}, {0, 200});
        caption = Stretch(Rect("Label", {}, {}, rect))->gameObject()->AddComponent<Text>();
        dropdown = rect->gameObject()->AddComponent<Dropdown>();
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Small", "Medium", "Large"});
        // Added after the options, so filling the dropdown cannot leave an entry in the values.
        dropdown->onValueChanged.AddListener(dropdown, [this](int v) { values.push_back(v); });
        Frame();
    }
    // Call it only while the list is open, since the list is used without a null check. Index 0 is
    // the first option, which is child 1 because the hidden template is child 0.
    Transform* Row(int index) const {
        Transform* content = dropdown->list()->transform()->Find("Viewport/Content");
        return content ? content->GetChild(index + 1) : nullptr;  // after the template
    }
    // Null while no list is open. It hangs directly under the canvas, not under the dropdown.
    Transform* Blocker() const { return canvas->transform()->Find("Blocker"); }
};

TEST_F(DropdownTest, AListOpensOnClickAndClosesOnAChoice) {
    EXPECT_EQ(caption->text(), "Small");
    Tap(At(0, 200));
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->list();
    EXPECT_EQ(list->name(), "Dropdown List");
    EXPECT_EQ(list->transform()->parent(), dropdown->transform());
    ASSERT_NE(list->GetComponent<ScrollRect>(), nullptr);
    Transform* content = list->transform()->Find("Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_NE(content->Find("Item"), nullptr);
    EXPECT_FALSE(content->Find("Item")->gameObject()->activeSelf()) << "the row template stays hidden";
    // Three toggles for four children: the search passes over inactive objects, so the template is
    // not counted.
    const auto toggles = content->gameObject()->GetComponentsInChildren<Toggle>();
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_EQ(toggles[2]->gameObject()->name(), "Item 2: Large");
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    // Opening moves the selection to the row of the current value, and closing hands it back to
    // the dropdown.
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), toggles[0]->gameObject());
    // The list hangs below the dropdown, drawn over the canvas.
    EXPECT_LT(Centre(Row(0)).y, 960.0f + 200.0f - 30.0f);
    ASSERT_NE(Blocker(), nullptr);

    Tap(Centre(Row(2)));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Large");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_EQ(dropdown->transform()->Find("Dropdown List"), nullptr);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), dropdown->gameObject());

    // The chosen row again: no change, the list closes.
    Tap(At(0, 200));
    Tap(Centre(Row(2)));
    // Still the single entry from the first choice: picking the current value raises no event.
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, AClickOutsideClosesTheListAndReachesNothingBelow) {
    // Placed far from the list, so the first tap on it falls outside and meets the blocker
    // instead.
    auto* below = Panel("Below", {200, 200}, {0, -500})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    below->onClick.AddListener(below, [&] { ++clicks; });
    Frame();
    Tap(At(0, 200));
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(At(0, -500));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(values.empty());
    // The blocker went away with the list, so the same tap now reaches the button.
    Tap(At(0, -500));
    EXPECT_EQ(clicks, 1);

    // Values from code are clamped and shown.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Large");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(DropdownTest, OpensUpwardsWithoutRoomBelow) {
    // The centre is now 60 above the screen's bottom and the lower edge 30, too little for the
    // rows. The first row must then lie above the upper edge at 90.
    static_cast<RectTransform*>(dropdown->transform())->SetAnchoredPosition({0, -900});
    Tap(At(0, -900));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_GT(Centre(Row(0)).y, 960.0f - 900.0f + 30.0f);
    // Switching the dropdown off closes its list.
    dropdown->gameObject()->SetActive(false);
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_FALSE(dropdown->IsExpanded());
}

class EventTriggerTest : public WidgetTest {};

TEST_F(EventTriggerTest, EntriesReceiveTheirEventsBesideAScrollView) {
    RectTransform* view = Panel("Scroll View", {400, 400});
    RectTransform* content = Panel("Content", {400, 1200}, {0, -400}, view);
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    // With no limits and no glide after release, the content moves by the drag alone and its final
    // position can be computed exactly.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    auto* trigger = view->gameObject()->AddComponent<EventTrigger>();
    std::vector<Vector2> positions;
    // Builds a callback that journals the given name and the pointer's position. The name is
    // captured by value because it is a parameter of the outer lambda, which has returned by the
    // time an event arrives.
    auto note = [&](const char* what) {
        return [&, what](BaseEventData& data) {
            // Recorded before the cast is checked, so the journal shows the event even if its data
            // is of another type.
            journal.push_back(what);
            auto* pointer = dynamic_cast<PointerEventData*>(&data);
            ASSERT_NE(pointer, nullptr);
            positions.push_back(pointer->position);
        };
    };
    trigger->AddEntry(EventTriggerType::BeginDrag, trigger, note("BeginDrag"));
    trigger->AddEntry(EventTriggerType::EndDrag, trigger, note("EndDrag"));
    trigger->AddEntry(EventTriggerType::PointerDown, trigger, note("PointerDown"));
    trigger->AddEntry(EventTriggerType::PointerUp, trigger, note("PointerUp"));
    trigger->AddEntry(EventTriggerType::Scroll, trigger, note("Scroll"));
    trigger->AddEntry(EventTriggerType::PointerClick, trigger, note("PointerClick"));
    // A second entry of one kind runs after the first; one that adds entries does not
    // disturb the walk.
    trigger->AddEntry(EventTriggerType::PointerDown, trigger, [&](BaseEventData&) {
        journal.push_back("PointerDown2");
        // An entry added during a press is first called at the next press. That is why "Late" is
        // missing from the drag's journal and appears once after the tap, though the tap adds
        // another. The size check keeps the list from growing without end.
        if (trigger->triggers().size() < 10) trigger->AddEntry(EventTriggerType::PointerDown, trigger, note("Late"));
    });
    Frame();

    Drag(At(0, 0), {At(0, 50), At(0, 150)});
    // The trigger is both the press and the drag handler, so the press survives the drag:
    // pointer-up and click come at the release, before the end of the drag.
    EXPECT_EQ(journal, (std::vector<std::string>{"PointerDown", "PointerDown2", "BeginDrag", "PointerUp", "PointerClick",
                                                 "EndDrag"}));
    EXPECT_EQ(positions.front(), At(0, 0));
    // The content moves by 100, not 150: the first step to 50 starts the drag, and movement counts
    // from there to 150.
    EXPECT_NEAR(content->anchoredPosition().y, -400.0f + 100.0f, 1e-3f) << "the scroll view dragged as well";

    journal.clear();
    // One scroll step raises its own entry and none of the press or drag entries.
    InputInjector::Scroll(At(0, 0), {0, -2});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Scroll"}));

    journal.clear();
    Tap(At(0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"PointerDown", "PointerDown2", "Late", "PointerUp", "PointerClick"}));
}

}  // namespace
