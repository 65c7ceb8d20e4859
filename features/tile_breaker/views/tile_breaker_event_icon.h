#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::Feature::TileBreaker {

// The event's button on the map screen: the countdown to the end while the event runs, else to
// its start (whose end runs the manager's Init); the hammer badge while it runs and hammers are
// held. A tap opens the announcement during the announcement window, else the event screen.
class TileBreakerEventIcon : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    Engine::Ref<Engine::GameObject> _hammerBadge;
    Engine::Ref<Engine::Text> _hammerCountText;

    void OnEnable() override;
    void OnDisable() override;
    void ShowButton();
    void HideButton();
    void SetIcon();
    void SetHammerText(std::int32_t count);
    void OnButtonClick();
    bool IsShown() const { return gameObject()->activeSelf(); }

private:
    std::uint64_t listening_ = 0;
};

}  // namespace Orvyn::Feature::TileBreaker
