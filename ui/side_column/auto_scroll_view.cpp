/*
 * Slides a scroll rect back and forth by coroutine and gives way to the user's input. At most one
 * Move and one Resume are tracked, and their handles double as the state that other methods test,
 * so they are cleared whenever a routine is stopped. Input stops both; a release starts Resume,
 * which after its pause starts Move again. The direction outlives such a stop, so sliding carries
 * on the way it was going. Separately, the column's height cap is worked out once from the
 * screen's shape and then adjusted from that stored value.
 */
#include "ui/side_column/auto_scroll_view.h"

#include <cmath>

#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "ui/layout/i_game_ad_manager.h"
#include "ui/layout/safe_area_utility.h"

namespace Orvyn::UI {

void AutoScrollView::Awake() {
    if (!layoutElementRect) layoutElementRect = dynamic_cast<Engine::RectTransform*>(transform());
    SetupScrollViewEvents();
    Init();
}

void AutoScrollView::OnEnable() {
    if (Overflows()) StartAutoScroll();
}

void AutoScrollView::OnDisable() {
    StopAllCoroutines();
    // isMoving, isWaitingToResume and CheckLater read these handles, so they must not outlast the
    // stopped routines.
    _moveRoutine = {};
    _resumeRoutine = {};
    // A touch cut off by disabling may never report its release; left set, the flag would hold the
    // next Move in its waiting loop.
    _isUserInteracting = false;
    _scrollingDown = true;
}

void AutoScrollView::SetupScrollViewEvents() {
    if (!scrollRect) return;
    Engine::GameObject* object = scrollRect->gameObject();
    // An existing trigger is reused, so entries set up by others on the same object stay in place.
    Engine::EventTrigger* trigger = object->GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<Engine::EventTrigger>();
    auto start = Engine::BindTo(this, &AutoScrollView::OnUserStartInteraction);
    auto end = Engine::BindTo(this, &AutoScrollView::OnUserEndInteraction);
    AddEventTrigger(*trigger, Engine::EventTriggerType::BeginDrag, start);
    AddEventTrigger(*trigger, Engine::EventTriggerType::EndDrag, end);
    AddEventTrigger(*trigger, Engine::EventTriggerType::PointerDown, start);
    AddEventTrigger(*trigger, Engine::EventTriggerType::PointerUp, end);
    AddEventTrigger(*trigger, Engine::EventTriggerType::Scroll, start);
}

void AutoScrollView::AddEventTrigger(Engine::EventTrigger& trigger, Engine::EventTriggerType type,
                                     std::function<void()> action) {
    trigger.AddEntry(type, this, [action = std::move(action)](Engine::BaseEventData&) { action(); });
}

void AutoScrollView::Init() {
    // Zero means not yet computed. Without this test a second call would add the extra height
    // again, because maxHeight already includes it after the first. Awake and
    // OnMergeManiaStateChanged both call this, and whichever comes first does the work.
    if (_scrollableMaxHeight != 0 || !layoutElementWithMaxValues) return;
    _scrollableMaxHeight = layoutElementWithMaxValues->maxHeight + GetHeightDifference();
    layoutElementWithMaxValues->maxHeight = _scrollableMaxHeight;
}

Engine::Vector2 AutoScrollView::GetGameViewSize() {
    const Engine::Rect safe = SafeAreaUtility::GetSafeArea();
    return {safe.width, safe.height - BannerAdHeight()};
}

// A safe area of 1080 x 2400 without a banner gives 2400 - 1920 = 480. A 1440 x 3200 one scales to
// 2400 and gives the same 480, while a banner of 150 on the first leaves 2250 and gives 330. Wider
// screens, such as 3:4, scale to less than 1920 and give 0.
float AutoScrollView::GetHeightDifference() {
    const Engine::Vector2 size = GetGameViewSize();
    // Guards the divisions below against a zero width or height, as when the banner takes up the
    // whole height.
    if (size.x <= 0 || size.y <= 0) return 0;
    if (std::fabs(size.x / size.y - 0.5625f) < 0.01f) return 0;
    const float scaled = size.y * 1080.0f / size.x;
    return scaled >= 1920.0f ? scaled - 1920.0f : 0.0f;
}

void AutoScrollView::OnMergeManiaStateChanged(bool isMergeManiaActive) {
    Init();
    if (!layoutElementWithMaxValues) return;
    // Both cases start from the stored height, so repeated notifications don't add up: with 1000
    // stored, the cap only switches between 820 and 1000.
    layoutElementWithMaxValues->maxHeight = isMergeManiaActive ? _scrollableMaxHeight - 180 : _scrollableMaxHeight;
}

void AutoScrollView::CheckScrollable() {
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(CheckLater());
}

Engine::Routine AutoScrollView::CheckLater() {
    co_await Engine::WaitForSeconds(0.2);
    const float content = ContentHeight();
    // Several checks may be pending at once; the first to see a new height handles it and the
    // others end here. The remembered height starts at 0, so content that is still empty also ends
    // here.
    if (content == _lastContentHeight) co_return;
    _lastContentHeight = content;
    const bool overflows = Overflows();
    SetActiveScrollViewImages(overflows);
    if (scrollRect) scrollRect->SetVertical(overflows);
    if (overflows) {
        // StartAutoScroll restarts the routine with its opening delay, so a slide already running
        // is left alone.
        if (!_moveRoutine && !_isUserInteracting) StartAutoScroll();
    } else {
        StopMove();
    }
}

void AutoScrollView::SetActiveScrollViewImages(bool state) {
    for (const auto& image : scrollViewImageList)
        if (Engine::Image* i = image.get()) i->SetEnabled(state);
    for (const auto& ui : scrollViewUIList)
        if (Engine::Behaviour* b = ui.get()) b->SetEnabled(state);
}

// Centres the target at once and again 0.2 seconds later, and only when the column overflows.
void AutoScrollView::FocusOnTrandform(Engine::RectTransform* target) {
    if (!Overflows()) return;
    StopMove();
    if (scrollRectEnsureVisible) scrollRectEnsureVisible->CenterOnItemWithoutAnimation(target);
    StartCoroutine(FocusLater(Engine::Ref<Engine::RectTransform>(target)));
    // Acts like a held touch: a Resume still pending finds it set and starts nothing. The column
    // then stays on the target until OnUserEndInteraction or OnDisable clears the flag.
    _isUserInteracting = true;
}

Engine::Routine AutoScrollView::FocusLater(Engine::Ref<Engine::RectTransform> target) {
    co_await Engine::WaitForSecondsRealtime(0.2);
    // The target is held as a Ref and tested again because it may have gone during the wait.
    if (scrollRectEnsureVisible && target) scrollRectEnsureVisible->CenterOnItemWithoutAnimation(target.get());
}

void AutoScrollView::StartAutoScroll() {
    StopResume();
    StopMove();
    _moveRoutine = StartCoroutine(Move(true));
}

void AutoScrollView::StartAutoScrollHorizontal() {
    StopResume();
    StopMove();
    _moveRoutine = StartCoroutine(Move(false));
}

void AutoScrollView::OnUserStartInteraction() {
    _isUserInteracting = true;
    StopMove();
    StopResume();
}

void AutoScrollView::OnUserEndInteraction() {
    _isUserInteracting = false;
    // A drag can end with both EndDrag and PointerUp; cancelling the earlier wait keeps a single
    // Resume pending, timed from the last of them.
    StopResume();
    _resumeRoutine = StartCoroutine(Resume());
}

// Leaves no touch held but a fresh pause running, so a click delays the sliding just as a touch
// and release would.
void AutoScrollView::OnAnyChildButtonClick() {
    OnUserStartInteraction();
    OnUserEndInteraction();
}

void AutoScrollView::StopMove() {
    if (_moveRoutine) StopCoroutine(_moveRoutine);
    _moveRoutine = {};
}

void AutoScrollView::StopResume() {
    if (_resumeRoutine) StopCoroutine(_resumeRoutine);
    _resumeRoutine = {};
}

Engine::Routine AutoScrollView::Resume() {
    co_await Engine::WaitForSeconds(pauseAfterUserInteraction);
    // Must come before StartAutoScroll, whose StopResume would otherwise stop this very routine
    // while it is running.
    _resumeRoutine = {};
    if (!_isUserInteracting) StartAutoScroll();
}

// Runs until it is stopped from outside. Normalized position 1 is the start of the downward pass
// and 0 its end.
Engine::Routine AutoScrollView::Move(bool vertical) {
    co_await Engine::WaitForSeconds(vertical ? 2.0 : 0.5);
    while (true) {
        while (_isUserInteracting) co_await Engine::NextFrame{};
        const float overflow = vertical ? ContentHeight() - ViewportHeight() : ContentWidth() - ViewportWidth();
        if (overflow > 0 && scrollRect) {
            // Turns pixels into a share of the scroll range. With 200 pixels a second, an overflow
            // of 400 and a frame of 0.02 seconds, the step is 200 / 400 * 0.02 = 0.01. The test
            // above keeps the divisor positive.
            const float step = pixelsPerSecond / overflow * Engine::Time::deltaTime();
            auto get = [this, vertical] {
                return vertical ? scrollRect->verticalNormalizedPosition() : scrollRect->horizontalNormalizedPosition();
            };
            auto set = [this, vertical](float v) {
                if (vertical)
                    scrollRect->SetVerticalNormalizedPosition(v);
                else
                    scrollRect->SetHorizontalNormalizedPosition(v);
            };
            if (_scrollingDown) {
                // The scroll rect is tested before get() on each round, since get() dereferences
                // it and it may have gone while the routine was suspended.
                while (scrollRect && get() > 0 && !_isUserInteracting) {
                    set(get() - step);
                    co_await Engine::NextFrame{};
                }
                // The last step can pass the end, for example from 0.004 to -0.006, so the
                // position is set to it exactly.
                if (scrollRect) set(0);
            } else {
                while (scrollRect && get() < 1 && !_isUserInteracting) {
                    set(get() + step);
                    co_await Engine::NextFrame{};
                }
                if (scrollRect) set(1);
            }
        }
        // Reached even when nothing overflows, so the outer loop still waits between rounds
        // instead of spinning; the direction flips then too.
        co_await Engine::WaitForSeconds(pauseTimeAtEnds);
        _scrollingDown = !_scrollingDown;
    }
}

// These four getters give 0 when a rectangle is missing. Without a scroll rect Overflows therefore
// compares 0 < 0 and is false.
float AutoScrollView::ViewportHeight() const {
    Engine::RectTransform* view = scrollRect ? scrollRect->viewRect() : nullptr;
    return view ? view->rect().height : 0.0f;
}
float AutoScrollView::ContentHeight() const {
    Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    return content ? content->rect().height : 0.0f;
}
float AutoScrollView::ViewportWidth() const {
    Engine::RectTransform* view = scrollRect ? scrollRect->viewRect() : nullptr;
    return view ? view->rect().width : 0.0f;
}
float AutoScrollView::ContentWidth() const {
    Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    return content ? content->rect().width : 0.0f;
}

}  // namespace Orvyn::UI
