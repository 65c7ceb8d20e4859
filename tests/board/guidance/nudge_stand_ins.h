#pragma once

// Stand-ins for the order strip and the gift stack beside the board, registered in the scene
// library as those views register themselves. Kept apart from the board's headers: the views'
// seams are declared beside the tutorial's board seams, whose names the board's classes share.

namespace Engine {
class GameObject;
}
namespace Orvyn::KestrunFramework {
class CustomBehaviour;
}

namespace NudgeStandIns {

// A strip whose first order is complete; its serve button is `button`.
void CompletedFirstOrder(Orvyn::KestrunFramework::CustomBehaviour& library, Engine::GameObject* button);
// The gift stack drawn as `box`.
void GiftBox(Orvyn::KestrunFramework::CustomBehaviour& library, Engine::GameObject* box);

}  // namespace NudgeStandIns
