#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/animation/object_animation.h"
#include "meta/animation/object_animation_data.h"
#include "meta/dialogue/background_view_handler.h"
#include "meta/dialogue/character_data_so.h"
#include "meta/dialogue/character_dialogue_ui_animator.h"
#include "meta/dialogue/dialog_chat_view.h"

namespace Engine {
class Transform;
}

namespace Orvyn::MetaGame::DialogSystem {

// One line of a conversation on screen: the speaker's portrait in its frame with the name,
// and the bubble beside it.
class CharacterDialogView : public KestrunFramework::CustomBehaviour {
public:
    CharacterId charecterId = CharacterId::NONE;
    Engine::Ref<Engine::Animator> taskAnimator;
    std::string playInAnimation = "InAnimation";
    Engine::Ref<Engine::Transform> charecterParentTransform;
    Engine::Ref<Engine::Transform> _chatPrafabParentTransform;
    Engine::Ref<BackgroundViewHandler> backgroundImage;
    Engine::Ref<Engine::Text> charactertNameText;
    float delayTime = 0.1f;
    Engine::Ref<Animation::ObjectAnimation> chatAnimation;
    Engine::Ref<Engine::CanvasGroup> chatCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> charecterCanvasGroup;
    Animation::ObjectAnimationData charecterOutAnimationData;

    // What SetView and GenerateChatView made.
    Engine::Ref<CharacterDialogueUIAnimator> portrait;
    Engine::Ref<DialogChatView> chatView;

    // The character's portrait in the expression, the frame's colour and the name. Without
    // the character's asset (null) only the colour is set.
    void SetView(const CharacterDataSO* character, DialogViewColor colour, CharacaterExpression expression);
    // The bubble made from the template under the bubble holder; null when it does not build.
    DialogChatView* GenerateChatView(const Engine::Prefab& bubbleTemplate);
    void DialogueInAnimation();
    // Starts the bubble's in-animation after delayTime seconds.
    void DialogueAnimation();
    // Scales and fades the speaker's frame out.
    void CharecterOutAnimation();

private:
    Engine::Routine PlayChatViewAnimation();
};

}  // namespace Orvyn::MetaGame::DialogSystem
