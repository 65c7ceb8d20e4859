/*
 * Drives buttons and toggles with simulated pointer input and checks what their listeners hear, in
 * which order, and how their tints follow their state. Widgets are made by helper methods whose
 * listeners write to a shared journal, so most checks compare that journal with an expected list.
 * Tests run a frame after building widgets and before the first tap. Tint fades need further
 * frames before their final colour can be compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "engine/ui/widgets/toggle_group.h"
#include "tests/engine/ui/widgets/widget_fixture.h"

using namespace Engine;

namespace {

// A widget listener always has an owner, so none outlives what it captured.
template <class Event>
concept ListensWithoutOwner = requires(Event& event) {
    // Satisfied only if a call with a callback and no owner compiles.
    event.AddListener(std::function<void()>{});
};
// Checked when the tests are built: an overload that takes a callback alone would stop compilation
// here.
static_assert(!ListensWithoutOwner<UIEvent<Button>>);

class ButtonTest : public WidgetTest {
protected:
    Button* MakeButton(const std::string& name, Vector2 offset = {}, Transform* parent = nullptr) {
        RectTransform* rect = Panel(name, {200, 100}, offset, parent);
        auto* button = rect->gameObject()->AddComponent<Button>();
        // The button owns its own listener, and being added here it runs before those a test adds
        // later. The name is copied, since the parameter is gone by the time of a click.
        button->onClick.AddListener(button, [this, name] { journal.push_back(name + ".click"); });
        return button;
    }
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverAnInteractableButton) {
    Button* button = MakeButton("Play");
    Frame();

    Tap(At(0, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"Play.click"}));
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject()) << "a press selects it";

    // Released away from it: no click.
    Drag(At(0, 0), {At(0, 300)});
    EXPECT_EQ(journal.size(), 1u);

    // Switched off: no click, and the disabled tint fades in over the fade time.
    button->SetInteractable(false);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr) << "a disabled button gives up the selection";
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // No frame has run since the switch, so the fade has not reached its end, while the state
    // above changed at once.
    EXPECT_NE(button->targetGraphic()->tintColor(), button->colors().disabledColor);
    Frames(7);
    EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors().disabledColor);
    Tap(At(0, 0));
    EXPECT_EQ(journal.size(), 1u);

    // A canvas group above that is not interactable locks it too, and follows at once.
    button->SetInteractable(true);
    // The group sits on the canvas, so it acts on the button from above. The button's own flag
    // stays true throughout; the group alone blocks the click.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    Tap(At(0, 0));
    EXPECT_EQ(journal.size(), 1u);
    Frames(7);
    EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors().disabledColor);
    group->SetInteractable(true);
    // The tint has to fade back before it can be compared. The state needs no such wait.
    Frames(7);
    EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors().normalColor);
    Tap(At(0, 0));
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ButtonTest, PressedTintFadesInWhileHeld) {
    Button* button = MakeButton("Held");
    Frame();
    // Injected by hand instead of with Tap, to look at the button between press and release. The
    // event takes effect in the frame that follows.
    InputInjector::PointerDown(At(0, 0));
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Frames(12);  // past the fade time
    EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors().pressedColor);
    InputInjector::PointerUp(At(0, 0));
    Frame();
    // Released and still selected.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
}

TEST_F(ButtonTest, ListenersDieWithTheirOwnerAndMayRemoveThemselves) {
    Button* button = MakeButton("Shop");
    GameObject* view = GameObject::Create("View");
    int ownerCalls = 0, onceCalls = 0;
    button->onClick.AddListener(view, [&] { ++ownerCalls; });
    // Declared ahead of the listener and captured by reference: the token is known only once
    // AddListener returns, and a copy would still hold 0 at the click.
    UIEvent<Button>::Token once = 0;
    once = button->onClick.AddListener(button, [&] {
        ++onceCalls;
        // Removes itself while the event is going through its listeners; the ones after it must
        // still be called.
        button->onClick.RemoveListener(once);
    });
    // An exception from one listener is logged as an error and does not keep the next from
    // running.
    button->onClick.AddListener(button, [] { throw std::runtime_error("boom"); });
    button->onClick.AddListener(button, [this] { journal.push_back("after throw"); });
    Frame();

    LogCapture log;
    Tap(At(0, 0));
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    EXPECT_EQ(journal, (std::vector<std::string>{"Shop.click", "after throw"}));

    // A second owner that stays alive, to contrast with the view: removing by owner returns the
    // number of listeners dropped, 1 for this one and 0 for the destroyed view.
    GameObject* other = GameObject::Create("Other");
    button->onClick.AddListener(other, [] {});
    Destroy(view);
    Tap(At(0, 0));
    EXPECT_EQ(ownerCalls, 1) << "the owner is gone";
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(button->onClick.RemoveListeners(view), 0u) << "dropped with its owner";
    EXPECT_EQ(button->onClick.RemoveListeners(other), 1u);
    // Three listeners are still there: the journal entry from MakeButton, the throwing one and the
    // one after it.
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(ButtonTest, AClickListenerMayDestroyTheButton) {
    Button* button = MakeButton("Close");
    // Destroys the object that owns both the event and this listener while the event is being
    // raised. The journal listener was added earlier, so the click is recorded first.
    button->onClick.AddListener(button, [button] { Destroy(button->gameObject()); });
    Frame();
    Tap(At(0, 0));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Close.click"}));
}

class ToggleTest : public WidgetTest {
protected:
    Toggle* MakeToggle(const std::string& name, Vector2 offset, ToggleGroup* group) {
        RectTransform* rect = Panel(name, {100, 100}, offset);
        auto* check = Panel(name + " Check", {50, 50}, {}, rect)->gameObject()->GetComponent<Image>();
        // The check lies over the toggle's centre, where the tests tap. Taken out of raycasts, it
        // lets the toggle's own panel receive the pointer.
        check->SetRaycastTarget(false);
        auto* toggle = rect->gameObject()->AddComponent<Toggle>();
        toggle->SetGraphic(check);
        // Without a fade the check's alpha is right immediately after a change, so tests can read
        // it without waiting.
        toggle->SetToggleTransition(Toggle::ToggleTransition::None);
        toggle->SetGroup(group);
        // Added last, so nothing the setters above may raise lands in the journal.
        toggle->onValueChanged.AddListener(toggle,
                                           [this, name](bool on) { journal.push_back(name + (on ? ".on" : ".off")); });
        return toggle;
    }
    // Lets a test compare the states of several toggles in one expectation, in the order given.
    std::vector<bool> States(const std::vector<Toggle*>& toggles) {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
};

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    // The toggles are 100 wide and 200 apart, so a tap at -200, 0 or 200 hits exactly one.
    std::vector<Toggle*> t = {MakeToggle("A", {-200, 0}, group), MakeToggle("B", {0, 0}, group),
                              MakeToggle("C", {200, 0}, group)};
    Frame();
    // The group starts with its first toggle on.
    EXPECT_EQ(States(t), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(t[0]->graphic()->tintColor().a, 1.0f);
    EXPECT_EQ(t[1]->graphic()->tintColor().a, 0.0f);
    // Drops whatever was reported while the group chose its first toggle.
    journal.clear();

    Tap(At(0, 0));
    EXPECT_EQ(States(t), (std::vector<bool>{false, true, false}));
    // The old toggle is switched off, and says so, before the new one reports.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.off", "B.on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), t[1]);
    EXPECT_EQ(t[0]->graphic()->tintColor().a, 0.0f);

    // Clicking the one that is on cannot switch it off.
    journal.clear();
    Tap(At(0, 0));
    EXPECT_EQ(States(t), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(journal, (std::vector<std::string>{"B.on"})) << "it reports that it stayed on";

    // Without notification, the group still keeps one on.
    journal.clear();
    // Silence covers the whole group: B goes off without a report as well.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(t), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(journal.empty());

    // With switching off allowed, all may be off.
    group->SetAllowSwitchOff(true);
    // C is the one that is on, so this click switches it off and the group does not turn another
    // on.
    Tap(At(200, 0));
    EXPECT_EQ(States(t), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // A toggle outside any group flips freely; a disabled one does not flip.
    t[0]->SetGroup(nullptr);
    t[0]->SetInteractable(false);
    Tap(At(-200, 0));
    EXPECT_FALSE(t[0]->isOn());
    t[0]->SetInteractable(true);
    Tap(At(-200, 0));
    // B comes on within the group while A, now outside it, stays on; as a member A would have been
    // switched off.
    Tap(At(0, 0));
    EXPECT_EQ(States(t), (std::vector<bool>{true, true, false})) << "A left the group";
}

}  // namespace
