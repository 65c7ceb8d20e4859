#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/dialogue/character_data_so.h"

namespace Engine {
class Transform;
}

namespace Orvyn::MetaGame::DialogSystem {

// A character's portrait: turns an expression into the looping animation of its skeleton.
// No art exists, so the skeleton's clips only pace the portrait; `characterPicture` draws the
// glyph of the expression that plays. Portraits are made inside line views and invite icons,
// after the scene library has been filled, so none is in it.
class CharacterDialogueUIAnimator : public KestrunFramework::CustomBehaviour {
public:
    static constexpr double kInAnimationDelay = 0.1;

    Engine::Ref<Engine::SkeletonAnimation> characterSkeletonAnimator;
    Engine::Ref<Engine::Image> characterPicture;
    std::vector<CharacterExpressionSkeletalAnimationInfo> characterExpressionSkeletalAnimationInfos;
    std::string inAnimationID;
    std::string outAnimationID;
    CharacterDataSO characterData;

    // The character's portrait template built under the parent (as the editor's template
    // would be instantiated), inactive skeleton included; call OnShowExpression once.
    static CharacterDialogueUIAnimator* Instantiate(const CharacterDataSO& character, Engine::Transform* parent);

    void InitCharacterAnimator(const CharacterDataSO& character);
    // The expression's looping animation, or DEFAULT's where it has no entry.
    void OnShowExpression(CharacaterExpression expression);
    void PlayInAnimation();
    void PlayOutAnimation();
    // Seconds of the skeleton's animation of that name; 0 without a skeleton or such an animation.
    float GetAnimationTime(std::string_view animationName) const;

    // The animation on track 0, or empty.
    std::string CurrentAnimation() const;

private:
    const CharacterExpressionSkeletalAnimationInfo* Find(CharacaterExpression expression) const;
    void Show(const CharacterExpressionSkeletalAnimationInfo& info, bool loop);
    Engine::Routine InRoutine();
};

}  // namespace Orvyn::MetaGame::DialogSystem
