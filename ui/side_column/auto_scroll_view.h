#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/side_column/layout_element_with_max_values.h"

namespace Orvyn::UI {

// A column of buttons that slides slowly end to end while it overflows, pausing at the
// ends; any touch stops it and it resumes a while after the release. Its maximum height
// grows on screens taller than 16:9 and shrinks while the merge-mania bar shows.
class AutoScrollView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float pixelsPerSecond = 200;
    float pauseTimeAtEnds = 1;
    float pauseAfterUserInteraction = 3;
    std::vector<Engine::Ref<Engine::Image>> scrollViewImageList;
    std::vector<Engine::Ref<Engine::Behaviour>> scrollViewUIList;
    Engine::Ref<Engine::RectTransform> layoutElementRect;  // the column's own rectangle
    Engine::Ref<LayoutElementWithMaxValues> layoutElementWithMaxValues;
    Engine::Ref<ScrollRectEnsureVisible> scrollRectEnsureVisible;
    Engine::Ref<Engine::Transform> _buttonParentTransform;

    Engine::Transform* ButtonParentTransform() const { return _buttonParentTransform.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetupScrollViewEvents();
    // The entry is this view's: the trigger outlives a view destroyed on its own.
    void AddEventTrigger(Engine::EventTrigger& trigger, Engine::EventTriggerType type, std::function<void()> action);
    void Init();
    // Safe-area width, and its height less the banner advert.
    static Engine::Vector2 GetGameViewSize();
    // Extra height of screens taller than 16:9, scaled to a width of 1080.
    static float GetHeightDifference();
    void OnMergeManiaStateChanged(bool isMergeManiaActive);
    void CheckScrollable();
    void SetActiveScrollViewImages(bool state);
    void FocusOnTrandform(Engine::RectTransform* target);
    void StartAutoScroll();
    void StartAutoScrollHorizontal();
    void OnUserStartInteraction();
    void OnUserEndInteraction();
    void OnAnyChildButtonClick();

    float scrollableMaxHeight() const { return _scrollableMaxHeight; }
    bool isUserInteracting() const { return _isUserInteracting; }
    bool scrollingDown() const { return _scrollingDown; }
    bool isMoving() const { return static_cast<bool>(_moveRoutine); }
    bool isWaitingToResume() const { return static_cast<bool>(_resumeRoutine); }

private:
    float ViewportHeight() const;
    float ContentHeight() const;
    float ViewportWidth() const;
    float ContentWidth() const;
    bool Overflows() const { return ViewportHeight() < ContentHeight(); }
    void StopMove();
    void StopResume();
    Engine::Routine Move(bool vertical);
    Engine::Routine Resume();
    Engine::Routine CheckLater();
    Engine::Routine FocusLater(Engine::Ref<Engine::RectTransform> target);

    Engine::Coroutine _moveRoutine;
    Engine::Coroutine _resumeRoutine;
    float _scrollableMaxHeight = 0;
    bool _isUserInteracting = false;
    bool _scrollingDown = true;
    float _lastContentHeight = 0;
};

}  // namespace Orvyn::UI
