#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/helpers/top_bar_raise.h"

namespace Orvyn::Feature::TileBreaker {

// The overlay that opens a cleared board's cloche over the event screen: the cloche flies in
// from the screen's own, in its look, with the gift's rewards (granted already when the last
// item was found; this only shows them) and the claim button, which takes taps once the cloche
// has opened. The claim flies the rewards to the top bar, raised over the overlay meanwhile,
// then closes it and runs the completion.
class ClocheAnimation : public KestrunFramework::CustomBehaviour {
public:
    static constexpr int kRewardSlots = 7;
    static constexpr float kSlotStep = 150;
    static constexpr float kFlyInSeconds = 0.45f;
    // The cloche's opening after it has landed, before the claim takes taps.
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr int kCurrencyFlightObjects = 5;
    static constexpr float kBetweenRewardsSeconds = 0.2f;
    static constexpr float kAfterFlightsSeconds = 1.0f;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _cloche;
    Engine::Ref<Engine::GameObject> _tapToClaimButton;
    std::vector<Engine::Ref<Engine::GameObject>> _rewardSlots;

    // `start` is the world position the cloche flies in from.
    void PlayGiftBoxInAnimation(const TileBreakerGiftRewardData& gift, Engine::Vector3 start,
                                std::function<void()> onClaimed);
    void OnClaimClicked();
    bool IsShown() const { return gameObject()->activeSelf(); }
    // The claim takes taps: the cloche has flown in and opened, and no claim is under way.
    bool IsClaimable() const { return opened_ && !claiming_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine InRoutine(Engine::Vector3 start);
    Engine::Routine ClaimRoutine();
    void SetClaimInteractable(bool on);

    std::function<void()> onClaimed_;
    std::vector<Foundation::RewardData> rewards_;
    Engine::Vector3 rest_{};
    bool restKnown_ = false;
    bool opened_ = false;
    bool claiming_ = false;
    UI::TopBarRestore topBar_;
};

}  // namespace Orvyn::Feature::TileBreaker
