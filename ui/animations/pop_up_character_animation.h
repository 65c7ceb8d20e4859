#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "ui/animations/curve_pop_up_effect.h"

namespace Orvyn::UI {

// The view rises vertically while a character slides in horizontally from the side; both go
// back on hide. One curve drives both. The view moves only along y (its x and z become 0)
// and the character only along x (at its own y, z 0).
class PopUpCharacterAnimation : public CurvePopUpEffect {
public:
    Engine::Ref<Engine::GameObject> ViewObject;
    Engine::Vector3 startPos{0, -930, 0};
    Engine::AnimationCurve yCurve;
    Engine::Ref<Engine::GameObject> characterObject;
    Engine::Vector3 startposCharacter{-860, -20, 0};
    // The two objects' own positions, read when the component wakes.
    Engine::Vector3 endPos{0, 0, 0};
    Engine::Vector3 endposCharacter{0, 0, 0};

    void Awake() override;

protected:
    bool CanStart() const override { return ViewObject && characterObject; }
    const Engine::AnimationCurve& Curve() const override { return yCurve; }
    void Apply(bool show, float progress, float factor) override;
};

}  // namespace Orvyn::UI
