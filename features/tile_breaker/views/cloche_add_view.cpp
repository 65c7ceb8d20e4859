/*
 * Plays the cloche's entrance as one coroutine and then hands control on through the stored
 * action. ShowView sets the look, hides the cloche for the opening delay and starts PlaceRoutine,
 * which takes about 1.22 seconds in all. placing_ is true from that call until just before the
 * view hides.
 */
#include "features/tile_breaker/views/cloche_add_view.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"

namespace Orvyn::Feature::TileBreaker {

void ClocheAddView::SetClocheSprite(ClocheType clocheType) {
    if (Engine::Image* dish = clocheButtomImage.get()) dish->SetColor(TileBreakerPrefabs::ClocheColour(clocheType));
}

void ClocheAddView::ShowView(ClocheType clocheType, Engine::Vector3 place, std::function<void()> action) {
    SetClocheSprite(clocheType);
    _onClocheOutComplete = std::move(action);
    if (Engine::GameObject* cloche = _clocheTransform.get()) cloche->SetActive(false);
    placing_ = true;
    UI::BaseView::ShowView();
    StartCoroutine(PlaceRoutine(place));
}

Engine::Routine ClocheAddView::PlaceRoutine(Engine::Vector3 place) {
    // The view or the cloche may be destroyed during a wait, so both are held as Ref and tested
    // again before they are used.
    Engine::Ref<ClocheAddView> alive(this);
    co_await Engine::WaitForSeconds(kAppearDelaySeconds);
    if (!alive) co_return;
    Engine::Ref<Engine::GameObject> cloche = _clocheTransform;
    if (cloche) {
        cloche->SetActive(true);
        const Engine::Vector3 start = cloche->transform()->position();
        // It drops in, grows to its size, then flies to its place and shrinks to the row's.
        for (float t = 0; t < kInSeconds && alive && cloche; t += Engine::Time::deltaTime()) {
            const float s = std::min(1.0f, t / kInSeconds);
            cloche->transform()->SetLocalScale({s, s, 1});
            co_await Engine::NextFrame{};
        }
        for (float t = 0; t < kFlightSeconds && alive && cloche; t += Engine::Time::deltaTime()) {
            const float p = std::min(1.0f, t / kFlightSeconds);
            // Fast at first, then slowing: at p = 0.5 eased is 0.75 and the scale 0.55; the flight
            // ends at scale 0.4.
            const float eased = 1 - (1 - p) * (1 - p);
            cloche->transform()->SetPosition(start + (place - start) * eased);
            const float s = 1 - 0.6f * eased;
            cloche->transform()->SetLocalScale({s, s, 1});
            co_await Engine::NextFrame{};
        }
        if (alive && cloche) {
            cloche->SetActive(false);
            // The start is read from the transform at each showing, so without this the next
            // flight would begin in the row, at the small size.
            cloche->transform()->SetPosition(start);
            cloche->transform()->SetLocalScale({1, 1, 1});
        }
    }
    co_await Engine::WaitForSeconds(kLandingPauseSeconds);
    if (!alive) co_return;
    placing_ = false;
    UI::BaseView::HideView();
    // Moved to a local first, so an action that calls ShowView again can store its own. It runs
    // even when there was no cloche to fly.
    if (std::function<void()> action = std::move(_onClocheOutComplete)) action();
}

}  // namespace Orvyn::Feature::TileBreaker
