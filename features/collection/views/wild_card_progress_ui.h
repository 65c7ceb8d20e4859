#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Collections {

class CollectionManager;
class WildCardUseView;
class WildCardWonView;

// The wild-card bar and counter of the collection screen. Opening the screen moves the points
// of repeated cards into the bar one portion at a time; each full bar becomes a wild card, and
// once nothing waits the won view shows how many wild cards the run added.
//
// The counter keeps the count it shows as a number: the won view's counts come from it and the
// record, never from reading the label back.
class WildCardProgressUI : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // A whole bar width per second.
    static constexpr float kFillSpeed = 1.0f;
    static constexpr float kCountSeconds = 0.5f;

    // Editor-set.
    Engine::Ref<UI::UIPerfectFillSmooth> _uIPerfectFill;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Text> _wildCardCountText;
    Engine::Ref<Engine::Transform> wildCard;
    // Found in the library when unset.
    Engine::Ref<WildCardWonView> wonView;
    Engine::Ref<WildCardUseView> useView;

    // Bar, progress and counter from the record, at once.
    void SetView();
    void UpdateWildCardCount();
    // Moves the waiting points into the bar; the action runs once nothing waits (kept for the
    // calls without one).
    void CheckForRemainAddPoints(Action onComplete = {});
    void AnimateFillBar(std::int32_t oldPoints, Action onFillEnd);
    void DoWildCardPunchAnimation();
    void OnBarClick();
    void OnCardClick();

    // The count the counter shows.
    std::int32_t ShownWildCardCount() const { return _shownWildCardCount; }

private:
    CollectionManager* Manager();
    void ShowCount(std::int32_t count);
    void ShowProgress(std::int32_t points, std::int32_t cost);

    Action _onFillBarAnimationComplete;
    std::int32_t _shownWildCardCount = 0;
};

}  // namespace Orvyn::Collections
