#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame::NudgeViewTargets {

// The serve button of the strip's first order when that order is complete, else none.
Engine::Transform* FirstOrderCompleteButton();
// The gift stack beside the board while it shows, else none.
Engine::Transform* GiftStack();

}  // namespace Orvyn::CoreGame::NudgeViewTargets
