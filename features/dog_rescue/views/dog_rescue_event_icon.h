#pragma once

#include <string>

#include "contracts/tutorial/i_dog_rescue_tutorial_targets.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "features/dog_rescue/i_dog_rescue_event_views.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame::DogRescue {

// The event's button on the map screen with the time left; a tap opens the play popup. The
// handler shows it while the event runs and hides it at the end.
class DogRescueEventIcon : public KestrunFramework::CustomBehaviour,
                           public IDogRescueEventIcon,
                           public CoreGame::IDogRescueTutorialIcon {
public:
    // Editor-set.
    Engine::Ref<Engine::Text> remainingTimeText;

    void Start() override;
    void OnDestroy() override;

    void ShowIcon() override;
    void HideIcon() override;
    bool IsIconShown() const;
    bool IsActive() const override { return IsIconShown(); }
    void OnIconClick();
    void SetTimerText(const std::string& text);

    Engine::Transform* TutorialTarget() const override { return transform(); }
    void OnTutorialTap() override { OnIconClick(); }
};

}  // namespace Orvyn::MetaGame::DogRescue
