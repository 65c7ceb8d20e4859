#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/game/i_board_manager.h"

namespace Engine {
class Camera;
}

namespace Orvyn::CoreGame {

class GameManager;

// One visit to the merge board: cloned from its template behind the transition curtain,
// built in a fixed order with two short waits, and destroyed again when the player leaves
// for the map screen. While it lives, the level manager's level changes reach the game
// manager's fan-out.
class CoreGamePlayManager : public KestrunFramework::CustomBehaviour, public IBoardManager {
public:
    using Action = std::function<void()>;

    // Before the camera is fitted, in scaled seconds.
    static constexpr float kCameraFitDelay = 0.1f;
    // After the board is built, in unscaled seconds: the order strip goes to the info bar.
    static constexpr float kOrderStripDelay = 0.2f;

    // ---- Set by the scene builder ----
    KestrunFramework::ComponentId CoreGameId;
    // The board's screen-space canvases, which render through the merge-board camera.
    std::vector<Engine::Ref<Engine::Canvas>> _canvas;

    // Builds the visit and calls the action when the board is ready.
    void Init(Action onBoardReady);
    // Ends the visit: the level callback goes, the board exit fan-out runs, and the board
    // root is destroyed with its whole hierarchy.
    void SelfDestroy() override;
    void SetCameraInCanvas();
    // The player is on the board now: the board's two notifications lose their saved data.
    void ClearCoreGameNotificationData();

    Engine::Camera* GamePlayCamera() const;

private:
    void FitCamera(Action onBoardReady);
    void BuildBoard(Action onBoardReady);
    void QueueEntryPopups();
    Engine::Routine WaitThen(float seconds, Action action);
    GameManager* Manager() const;
    void Trace(const char* call) const;
};

}  // namespace Orvyn::CoreGame
