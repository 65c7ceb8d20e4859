#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class TutorialChatView;

// A step's chat line: shows the guide's bubble with its term at its place, kept inside the
// screen's safe area (shrunk uniformly when it is larger than the area).
class ChatDescriptionController : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> _dialogueLocation;
    std::string description;
    // The bubble; the element handler's when not set.
    Engine::Ref<TutorialChatView> chatView;

    void ActivateChatView();
    void DeactivateChatView();

private:
    TutorialChatView* View() const;
    static void KeepInsideSafeArea(TutorialChatView& view);
};

}  // namespace Orvyn::CoreGame
