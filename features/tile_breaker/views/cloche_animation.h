#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::TileBreaker {

// The overlay that opens a cleared board's cloche over the event screen: the cloche in its
// look, the gift's rewards (granted already when the last item was found; this only shows
// them) and the claim button, which closes it and runs the completion.
class ClocheAnimation : public KestrunFramework::CustomBehaviour {
public:
    static constexpr int kRewardSlots = 7;
    static constexpr float kSlotStep = 150;
    Engine::Ref<Engine::GameObject> _cloche;
    Engine::Ref<Engine::GameObject> _tapToClaimButton;
    std::vector<Engine::Ref<Engine::GameObject>> _rewardSlots;

    void PlayGiftBoxInAnimation(const TileBreakerGiftRewardData& gift, std::function<void()> onClaimed);
    void OnClaimClicked();
    bool IsShown() const { return gameObject()->activeSelf(); }

private:
    std::function<void()> onClaimed_;
};

}  // namespace Orvyn::Feature::TileBreaker
