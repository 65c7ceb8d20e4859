#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "support/shipped_game/scene_taps.h"

// Tapping every button of a shown view at its drawn centre, as a player would, and saying for
// each one the tap missed what it landed on instead.
namespace ButtonWalk {

using namespace SceneTaps;

inline std::string PointText(const Engine::Vector2& point) {
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

// Why a tap at the button's drawn centre did not reach it.
inline std::string WhyNotReached(Engine::Button* button, const Engine::Vector2& point, bool drawn, const Hit& hit) {
    std::string why = "not hit at " + PointText(point);
    if (!drawn) why += " (it draws nothing of its own; its rectangle's centre was tapped)";
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(Engine::Screen::width()) ||
        point.y >= static_cast<float>(Engine::Screen::height()))
        return why + ": off the screen";
    if (!hit.top) return why + ": nothing takes the press there (no hit area)";
    why += ": the press lands on " + PathOf(hit.top);
    if (!hit.clickHandler) return why + ", which passes no click to any button";
    if (hit.clickHandler != button->gameObject()) why += ", whose click goes to " + PathOf(hit.clickHandler);
    return why;
}

// A button in the content of a scroll view lies where the player first scrolls to bring it
// into the view's window, as a player would: the content is moved along the axes it scrolls on
// until the button's centre is inside the window (left where it stands when it already is).
inline void ScrollIntoView(Engine::GameObject* object) {
    auto* scroll = object->GetComponentInParent<Engine::ScrollRect>();
    auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
    if (!scroll || !rect || !scroll->content() || !object->transform()->IsChildOf(scroll->content())) return;
    Engine::RectTransform* window = scroll->viewRect();
    if (!window) return;
    const auto inside = [&] {
        const auto own = rect->GetWorldCorners();
        const auto view = window->GetWorldCorners();
        const Engine::Vector3 centre = (own[0] + own[2]) * 0.5f;
        return centre.x >= view[0].x && centre.x <= view[2].x && centre.y >= view[0].y && centre.y <= view[2].y;
    };
    if (inside()) return;
    const Engine::Vector2 start = scroll->normalizedPosition();
    constexpr int kSteps = 40;
    for (int step = 0; step <= kSteps; ++step) {
        const float at = static_cast<float>(step) / kSteps;
        scroll->SetNormalizedPosition({scroll->horizontal() ? at : start.x, scroll->vertical() ? at : start.y});
        if (inside()) return;
    }
    scroll->SetNormalizedPosition(start);
}

// The buttons tapped so far, and one line for each that the tap did not reach.
struct Walk {
    std::size_t tapped = 0;
    std::vector<std::string> failures;
};

// Taps every live, interactable button under the object at its drawn centre.
inline void WalkButtons(Engine::GameObject* shown, const std::string& where, double dt, Walk& walk) {
    std::vector<std::string>& failures = walk.failures;
    for (Engine::Button* button : shown->GetComponentsInChildren<Engine::Button>(false)) {
        if (!button->IsActive() || !button->IsInteractable()) continue;
        ++walk.tapped;
        ScrollIntoView(button->gameObject());
        std::optional<Engine::Vector2> point = DrawnCentreOf(button->gameObject());
        const bool drawn = point.has_value();
        if (!point) point = RectCentreOf(button->gameObject());
        if (!point) {
            failures.push_back(where + ": " + PathOf(button->gameObject()) + ": has no place on the screen");
            continue;
        }
        const Hit hit = HitAt(*point);
        // A button of its own laid over this one (a lock over a locked button) takes the tap
        // while it shows, by design; it is walked in its own turn.
        if (hit.clickHandler && hit.clickHandler != button->gameObject() &&
            hit.clickHandler->transform()->IsChildOf(button->transform()))
            continue;
        if (!TapReaches(button, *point, dt))
            failures.push_back(where + ": " + PathOf(button->gameObject()) + ": " +
                               WhyNotReached(button, *point, drawn, hit));
    }
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

}  // namespace ButtonWalk
