/*
 * Drives a button on a world object and two dropdown helpers with injected pointer input and
 * stepped frames. The button tests note each event in a journal and compare its order. The
 * dropdown tests set a value first, open a list and then read the scroll position, where 1 is the
 * top and 0 the bottom. One helper works on the dropdown's own list a frame after it opens, the
 * other on a hand-built list as soon as that is enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/engine/input/pointer_test_support.h"
#include "tests/engine/ui/widgets/widget_fixture.h"
#include "ui/helpers/dropdown_scrollers.h"
#include "ui/helpers/world_input_button.h"

using Engine::GameObject;
using Engine::RectTransform;

namespace {

struct WorldButtonTest : PointerTest {};

struct DropdownScrollersTest : WidgetTest {
    Engine::Dropdown* dropdown = nullptr;
    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* rect = Panel("Language", {300, 60}, {0, 600});
        dropdown = rect->gameObject()->AddComponent<Engine::Dropdown>();
        std::vector<std::string> options;
        for (int i = 0; i < 10; ++i) options.push_back("Option " + std::to_string(i));
        dropdown->AddOptions(options);
        dropdown->SetListHeight(200);
        Frame();
    }
};

}  // namespace

TEST_F(WorldButtonTest, PressReleaseAndClickRaiseTheirEventsInOrder) {
    GameObject* box = WorldBox("Chest", 0, 0);
    auto* button = box->AddComponent<Orvyn::UI::WorldInputButton>();
    button->onPointerDownEvent.AddListener(button, [this] { journal.push_back("down"); });
    button->onPointerUpEvent.AddListener(button, [this] { journal.push_back("up"); });
    button->onClickEvent.AddListener(button, [this] { journal.push_back("click"); });
    // Injected input is handled when a frame runs, so each injection is followed by a Frame before
    // the journal is read.
    Engine::InputInjector::Tap(Px(0, 0));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));

    // Pressed on the object and released off it: no click.
    journal.clear();
    // Press, move and release each get a frame of their own, so the button sees the pointer leave
    // before it comes up. The up event is still raised for the object that was pressed.
    Engine::InputInjector::PointerDown(Px(0, 0));
    Frame();
    Engine::InputInjector::PointerMove(Px(4, 4));
    Frame();
    Engine::InputInjector::PointerUp(Px(4, 4));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));

    // Events with nothing bound are fine.
    WorldBox("Bare", 3, 0)->AddComponent<Orvyn::UI::WorldInputButton>();
    Engine::InputInjector::Tap(Px(3, 0));
    Frame();
}

TEST_F(DropdownScrollersTest, AClickOpensTheListAndAFrameLaterShowsAndSelectsTheChosenOption) {
    // The value is set before the list opens, because the helper reads it to choose the row to
    // show.
    dropdown->SetValue(4);
    auto* focused = dropdown->gameObject()->AddComponent<Orvyn::UI::FocusedDropdown>();
    EXPECT_EQ(focused->dropdown.get(), dropdown);
    Engine::InputInjector::Tap(At(0, 600));
    // This frame handles the tap and opens the list. The helper scrolls and selects one frame
    // later, so the Frame below is needed before either result is read.
    Engine::Step(1.0 / 60.0);
    ASSERT_TRUE(dropdown->IsExpanded());
    auto* scroll = dropdown->list()->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Frame();
    // Option 4 of 10: 1 - 4 / 9.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 4.0f / 9.0f, 1e-3f);
    Engine::Transform* content = dropdown->list()->transform()->Find("Viewport/Content");
    const auto toggles = content->gameObject()->GetComponentsInChildren<Engine::Toggle>();
    // The count makes index 4 stand for option 4; one more toggle in the content would shift the
    // rows.
    ASSERT_EQ(toggles.size(), 10u);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), toggles[4]->gameObject());
}

TEST_F(DropdownScrollersTest, TheListScrollsToTheSelectedItemWhenItOpens) {
    // A list laid out as the editor's template is: Viewport / Content / Item rows of 40
    // in a content of 400 under a viewport of 200.
    dropdown->SetValue(3);
    RectTransform* list = Rect("List", {300, 200}, {}, dropdown->transform());
    // Off until the scroll rect has its viewport and content, since the helper scrolls when the
    // list is enabled.
    list->gameObject()->SetActive(false);
    RectTransform* viewport = Stretch(Rect("Viewport", {}, {}, list));
    viewport->gameObject()->AddComponent<Engine::Image>();
    RectTransform* content = Rect("Content", {0, 400}, {}, viewport);
    content->SetPivot({0.5f, 1});
    content->SetRectValues({0, 1}, {1, 1}, {0, 0}, {0, 400});
    // One item is enough: it gives the row height of 40, and the content's height is set by hand
    // rather than by ten rows.
    Rect("Item", {300, 40}, {}, content);
    auto* scroll = list->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    list->gameObject()->AddComponent<Orvyn::UI::CustomDropDownScrollToSelected>();
    list->gameObject()->SetActive(true);
    // 40 x 3 / (400 - 200) = 0.6 down from the top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-3f);

    // Switching the list off and on stands for opening it again. Row 9 would be 40 x 9 / 200 = 1.8
    // down, which is held at 1 and so gives position 0.
    list->gameObject()->SetActive(false);
    dropdown->SetValue(9);
    list->gameObject()->SetActive(true);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f) << "past the end: the bottom";
}
