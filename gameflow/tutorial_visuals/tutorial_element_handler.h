#pragma once

#include <functional>
#include <vector>

#include "board/guidance/i_tutorial_hand_state.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/tutorial_visuals/tutorial_highliter_type.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

class TutorialChatView;
class TutorialDimBackground;
class TutorialHandAnimation;
class TutorialHighlighterMask;

// The one service tutorial steps call to draw a step: the dim, the hand, the highlighter
// cut-outs and the chat bubble, and the relay of touches on a highlighter to the step that
// waits for them.
class TutorialElementHandler : public KestrunFramework::CustomBehaviour,
                               public ITutorialElementHandler,
                               public ITutorialHandState {
public:
    using Callback = std::function<void()>;
    static constexpr float kStepDimAlpha = 0.8f;

    Engine::Ref<TutorialHandAnimation> tutorialHandAnimation;
    Engine::Ref<TutorialDimBackground> tutorialBackGroundImage;
    Engine::Ref<TutorialChatView> tutorialChatView;
    std::vector<HighlighterData> highlighterDatas;
    float handSidePaddingWorld = 0.1f;

    void SetActivateBackGround(bool on, float alpha) override;
    void ActiveInputBlocker(float alpha);

    void RegisterOnHighlighterTap(Callback callback, bool background) override;
    void RegisterOnHighligherPointerDown(Callback callback) override;
    void RegisterOnHighlighterPointerUp(Callback callback) override;
    void RegisterOnHighlighterEndDrag(Callback callback) override;
    void DeregisterOnHighlighterActions() override;

    // Called by the input on the highlighter objects.
    void OnHighlighterClicked();
    void OnHighlighterPointerDown();
    void OnHighlighterPointerUp();
    void OnHighlighterEndDrag();

    void SetActiveTapHand(bool on, Engine::Transform* target) override;
    void SetActiveHoldHand(bool on, Engine::Transform* target) override;
    void SetActiveDragHand(bool on, Engine::Transform* start, Engine::Transform* end) override;

    void StopTutorialFourceFully() override;
    bool IsTutorialHandActive() const override;
    // The first mask of that type; nullptr when there is none.
    TutorialHighlighterMask* GetHighlighterTransformByType(TutorialHighliterType type) const;

    // Mirrors the hand when it would leave the screen on the right but fits on the left, and
    // sets it above its target when it would leave the screen at the bottom (a button of a
    // bottom bar) but fits above: hanging below, it would also cover the button's name.
    void AdjustHandFlipForTarget(const Engine::Transform* target);

    bool HasTapAction() const { return static_cast<bool>(_highlighterPointerTap); }
    bool HasPointerDownAction() const { return static_cast<bool>(_highlighterMouseDownAction); }
    bool HasPointerUpAction() const { return static_cast<bool>(_highlighterMouseUpAction); }
    bool HasEndDragAction() const { return static_cast<bool>(_highlighterEndDragAction); }

private:
    void ShowHand(bool on);
    // The hand's size in screen pixels: the union of its graphics, each side else half a
    // world unit.
    Engine::Vector2 HandScreenSize() const;
    float WorldToScreenWidth(float world) const;

    Callback _highlighterMouseUpAction;
    Callback _highlighterEndDragAction;
    Callback _highlighterPointerTap;
    Callback _highlighterMouseDownAction;
    Engine::Vector3 _initialHandScale;
    bool _hasCachedInitialScale = false;
    // The hand picture's pivot as built: its fingertip.
    Engine::Vector2 _initialHandPivot;
    bool _hasCachedHandPivot = false;
};

}  // namespace Orvyn::CoreGame
