#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Orvyn::Persistence {
class RewardDataManager;
}

namespace Orvyn::UI {

class IRewardFlights;

// The flight of one claimed reward leaving a popup or a box: a board item that the character
// gift queue keeps flies to the play button (characterToPlayButton, on screens without the
// gift stack) or to the gift stack; anything else is 5 currency icons to its counter.
class ClaimedRewardFlight {
public:
    ClaimedRewardFlight() = delete;

    static constexpr int IconCount = 5;

    static void Fly(IRewardFlights& flights, const Persistence::RewardDataManager* rewards,
                    const std::string& rewardId, Engine::Transform* from, bool characterToPlayButton);
};

}  // namespace Orvyn::UI
