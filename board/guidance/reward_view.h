#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// One reward offered on the reward selection popup: its picture, the highlight of the chosen
// one, and the info button of the reward's chain.
class RewardView : public KestrunFramework::CustomBehaviour {
public:
    using TapAction = std::function<void(RewardView*)>;

    static constexpr const char* kInfoPopupLocation = "DogRescueRewardView";

    // ---- Set by the builder ----
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Engine::GameObject> _greenBG;

    void Show(const std::string& rewardId, TapAction onTap);
    void OnRewardClick();
    void OnInfoClick();
    void SetGreenBG(bool on);

    const std::string& RewardId() const { return _rewardId; }
    bool IsHighlighted() const { return _greenBG && _greenBG->activeSelf(); }

private:
    std::string _rewardId;
    TapAction _onTap;
};

}  // namespace Orvyn::CoreGame
