#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/execute_events.h"
#include "engine/input/input_injector.h"
#include "engine/input/pointer_event_data.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/core/ref.h"
#include "engine/ui/widgets/button.h"
#include "support/drawn.h"

// Taps and looks on the shipped scenes, as a player makes them: positions come from what is
// drawn, taps go in through the input injector and the event system.
namespace SceneTaps {

// The button on the named object anywhere under the root.
inline Engine::Button* ButtonUnder(Engine::Component* root, const std::string& name) {
    if (!root) return nullptr;
    for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

using TestDrawn::Drawn;
using TestDrawn::DrawnCentreOf;

// The same for one object, whatever its name shares with others: the object is drawn under a
// name no other object has for the one frame built.
inline std::optional<Engine::Vector2> DrawnCentreOf(Engine::GameObject* object) {
    const std::string name = object->name();
    object->SetName(name + "\x1f" + std::to_string(object->GetInstanceID()));
    std::optional<Engine::Vector2> centre = TestDrawn::DrawnCentreOf(object->name());
    object->SetName(name);
    return centre;
}

// The centre of the object's rectangle on the screen (overlay canvases), drawn or not.
inline std::optional<Engine::Vector2> RectCentreOf(Engine::GameObject* object) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    return Engine::RectTransformUtility::WorldToScreenPoint(nullptr, middle);
}

// What a press at the point lands on: the top-most object under it and the click handler
// that would take the click (nullptr for either when there is none).
struct Hit {
    Engine::GameObject* top = nullptr;
    Engine::GameObject* clickHandler = nullptr;
};
inline Hit HitAt(const Engine::Vector2& point) {
    Hit hit;
    Engine::EventSystem* system = Engine::EventSystem::current();
    if (!system) return hit;
    Engine::PointerEventData data(system);
    data.position = point;
    std::vector<Engine::RaycastResult> results;
    system->RaycastAll(data, results);
    if (results.empty()) return hit;
    hit.top = results.front().gameObject.get();
    if (hit.top) hit.clickHandler = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hit.top);
    return hit;
}

// The object's path from its root, to name it in a failure.
inline std::string PathOf(const Engine::GameObject* object) {
    if (!object) return "nothing";
    std::string path = object->name();
    for (const Engine::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// Where a player taps the object: the centre of its drawing, else of its rectangle (so that
// an object that draws nothing to hit shows as a tap that does nothing).
inline std::optional<Engine::Vector2> TapPointOf(Engine::GameObject* object) {
    if (!object) return std::nullopt;
    std::optional<Engine::Vector2> point = DrawnCentreOf(object);
    return point ? point : RectCentreOf(object);
}

// Taps the object where it is drawn, through the injector and the event system, and runs the
// frame that delivers the tap.
inline void TapOn(Engine::GameObject* object, double dt) {
    ASSERT_NE(object, nullptr);
    const std::optional<Engine::Vector2> point = TapPointOf(object);
    ASSERT_TRUE(point.has_value()) << PathOf(object) << " has no place on the screen";
    Engine::InputInjector::Tap(*point);
    Engine::Step(dt);
}
inline void TapOn(Engine::Component* component, double dt) { TapOn(component ? component->gameObject() : nullptr, dt); }

// A player's tap on the button (for steps that are not themselves under test): it fails the
// test when the tap would land on something else.
inline void Click(Engine::Button* button, double dt) {
    ASSERT_NE(button, nullptr);
    const std::optional<Engine::Vector2> point = TapPointOf(button->gameObject());
    ASSERT_TRUE(point.has_value()) << PathOf(button->gameObject()) << " has no place on the screen";
    const Hit hit = HitAt(*point);
    ASSERT_EQ(hit.clickHandler, button->gameObject())
        << "a tap on " << PathOf(button->gameObject()) << " lands on " << PathOf(hit.top);
    Engine::InputInjector::Tap(*point);
    Engine::Step(dt);
}

// Taps the point through the injector and runs the frame that delivers it; whether the
// button's click listeners ran. Its own listeners are set aside for the tap, so that what it
// would do (close the view, open a page, grant a reward) does not disturb the walk.
inline bool TapReaches(Engine::Button* button, const Engine::Vector2& point, double dt) {
    const Engine::Ref<Engine::Button> handle(button);
    auto own = button->onClick;
    button->onClick.RemoveAllListeners();
    bool clicked = false;
    button->onClick.AddListener(button, [&clicked] { clicked = true; });
    Engine::InputInjector::Tap(point);
    Engine::Step(dt);
    if (Engine::Button* alive = handle.get()) alive->onClick = own;
    return clicked;
}

}  // namespace SceneTaps
