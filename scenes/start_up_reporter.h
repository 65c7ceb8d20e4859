#pragma once

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class GameManager;

// Writes one log line when the start has ended and says where it went ("the map
// screen" or "the merge board") and after how long, so a run's log shows how far the start
// got; until then it looks once a frame. The time is the start's own, from the main scene's
// load: the first start's language picker waiting for the player is left out.
class StartUpReporter : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kMapScreenLine = "Start-up complete: the map screen";
    static constexpr const char* kMergeBoardLine = "Start-up complete: the merge board";

    Engine::Ref<GameManager> gameManager;

    void Start() override;
    void Update() override;

    bool Reported() const { return _reported; }

private:
    double _startTime = 0;
    bool _reported = false;
};

}  // namespace Orvyn::CoreGame
