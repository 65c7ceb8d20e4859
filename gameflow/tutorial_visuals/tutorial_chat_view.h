/*
 * Declares the bubble's view, whose references and animation names are set from outside.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class LocalisedText;
class SkeletonAnimation;
}  // namespace Engine

namespace Orvyn::UI {
class SafeArea;
}

namespace Orvyn::CoreGame {

// The guide character's chat bubble: a localised line and the character's animation.
class TutorialChatView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::LocalisedText> chatdialogText;
    Engine::Ref<Engine::SkeletonAnimation> _characterAnim;
    // Played once, while idelAnimation loops; an empty name turns that animation off.
    std::string inAnimation = "in";
    std::string idelAnimation = "idle";
    // The area the bubble is kept in; ChatDescriptionController falls back to the screen's safe
    // area when this or its panel is missing.
    Engine::Ref<UI::SafeArea> safeArea;

    void SetChatText(std::string_view term);
    void PlayInAnimation();
    void PlayIdelAnimation();
    void PlayCharacterAnimation();

private:
    void Play(const std::string& animation, bool loop);
};

}  // namespace Orvyn::CoreGame
