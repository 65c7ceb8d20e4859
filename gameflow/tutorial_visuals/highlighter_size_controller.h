/*
 * Holds the settings of a main cut-out and an optional second one, which ActiveHighlighter reads
 * when it is called.
 */
#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/tutorial_visuals/tutorial_highliter_type.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class TutorialHighlighterMask;

// Places a highlighter cut-out (and optionally a second one) over a step's target.
class HighlighterSizeController : public KestrunFramework::CustomBehaviour {
public:
    TutorialHighliterType _highlighterSpriteRenderer = TutorialHighliterType::UiHighlighter;
    Engine::Ref<Engine::Sprite> _sprite;
    // Used directly as the mask's local x and y scale, so 1 is the sprite's unscaled size and not
    // one pixel.
    float _width = 1.0f;
    float _height = 1.0f;
    Engine::Ref<Engine::Transform> _highlighterTargetTransform;
    Engine::Vector2 _offset;
    // None leaves the second cut-out out, and the other _fake fields are then not read.
    TutorialHighliterType _fakeHighlighter = TutorialHighliterType::None;
    Engine::Ref<Engine::Transform> _fakeHighlighterTransform;
    float _fakeWidth = 1.0f;
    float _fakeHeight = 1.0f;
    Engine::Vector2 _fakeOffset;
    // Set by ActiveHighlighter, null when no mask has the wanted type; DeactivateHighlighter hides
    // this one.
    Engine::Ref<TutorialHighlighterMask> highlighterSpriteMask;

    void ActiveHighlighter();
    void DeactivateHighlighter();
    // Only stores the target: a mask already shown does not move until the next ActiveHighlighter.
    void SetHighlighterTransform(Engine::Transform* target) { _highlighterTargetTransform = target; }
    void SetFakeHighlighterTransform(Engine::Transform* target) { _fakeHighlighterTransform = target; }

private:
    static void Place(TutorialHighlighterMask* mask, const Engine::Transform* target, Engine::Vector2 offset, float width,
                      float height);
};

}  // namespace Orvyn::CoreGame
