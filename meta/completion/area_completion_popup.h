#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "meta/completion/skeletal_character_popup_animation.h"
#include "meta/completion/translate_object.h"
#include "meta/tasks/task_system_interfaces.h"
#include "ui/views/base_view.h"

namespace Orvyn::MetaGame {

// The celebration of a completed area, shown at the task system's onAreaCompleted after the
// last chest's claim (its scene subscribes it, Listen): the restored area's picture, the
// celebration text with its animation, an effect, a character sliding in to act, and two
// sounds; the analytics hear of the area. Tapping to continue hides it and plays the area's
// completion reveal with the back key off, then gives the map back (its collider, the top bar
// and the home view) and offers the rate-us popup, whose close opens the to-do popup that
// leads on to the next area. The back key never closes it. The character, the effect and the
// text animator may each be missing.
class AreaCompletionPopup : public UI::BaseView {
public:
    // The text animator's state played at the show.
    static constexpr const char* kTextInAnimation = "In_Animation";

    Engine::Ref<SkeletalCharacterPopupAnimation> characterPopupAnimation;
    Engine::Ref<TranslateObject> characterTranslateObject;
    Engine::Ref<Engine::ParticleSystem> _effect;
    Engine::Ref<Engine::Animator> completeFontAnimator;
    Engine::Ref<Engine::Image> _areaCompleteImage;

    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;
    void ShowView() override;
    void HideView() override;
    void OnBack() override {}
    void OnTapToContinueClicked();
    // Shows at each of the task flow's onAreaCompleted while this popup lives.
    void Listen(TaskSystem::ITaskFlow& tasks);

    // The area celebrated by the last show; empty before.
    const std::string& AreaId() const { return areaId_; }

private:
    // The task system's current area; without the task system, the area on the map.
    std::string CurrentAreaId() const;
    void PlayCharacter();
    void OnCompletionSequenceEnd();

    std::string areaId_;
};

}  // namespace Orvyn::MetaGame
