/*
 * Draws a tutorial step's dim, hand, chat bubble and highlighters, and relays highlighter touches
 * to the step waiting for them. A step registers a callback, which also sets the dim, and the
 * matching OnHighlighter method runs it when the touch comes in. The hand methods store the
 * targets in the hand animation, choose which way the hand faces, show it and then start its
 * animation. Visual parts are held by reference and checked on use, so a call whose part is absent
 * skips it.
 */
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "gameflow/tutorial_visuals/tutorial_chat_view.h"
#include "gameflow/tutorial_visuals/tutorial_dim_background.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

namespace {

// Runs the callback kept for one touch event, and does nothing while that slot is empty. A
// callback registered during the call takes effect from the next event.
void Invoke(const TutorialElementHandler::Callback& callback) {
    if (!callback) return;
    // A step may deregister (or register anew) from inside its handler.
    const TutorialElementHandler::Callback copy = callback;
    copy();
}

}  // namespace

// Shows or hides the dim. The alpha counts only when showing: hiding returns before the colour is
// touched, so the dim keeps its last alpha while it is off.
void TutorialElementHandler::SetActivateBackGround(bool on, float alpha) {
    TutorialDimBackground* background = tutorialBackGroundImage.get();
    if (!background) return;
    background->gameObject()->SetActive(on);
    if (!on) return;
    Engine::Color colour = background->color();
    colour.a = alpha;
    background->SetColor(colour);
}

void TutorialElementHandler::ActiveInputBlocker(float alpha) { SetActivateBackGround(true, alpha); }

// Replaces the previous tap callback; the down, up and end-drag slots are separate and keep
// theirs. Unlike the other three registrations, this one can also switch the dim off: passing
// false for background hides a dim that was showing.
void TutorialElementHandler::RegisterOnHighlighterTap(Callback callback, bool background) {
    SetActivateBackGround(background, kStepDimAlpha);
    _highlighterPointerTap = std::move(callback);
}

void TutorialElementHandler::RegisterOnHighligherPointerDown(Callback callback) {
    SetActivateBackGround(true, kStepDimAlpha);
    _highlighterMouseDownAction = std::move(callback);
}

void TutorialElementHandler::RegisterOnHighlighterPointerUp(Callback callback) {
    SetActivateBackGround(true, kStepDimAlpha);
    _highlighterMouseUpAction = std::move(callback);
}

void TutorialElementHandler::RegisterOnHighlighterEndDrag(Callback callback) {
    SetActivateBackGround(true, kStepDimAlpha);
    _highlighterEndDragAction = std::move(callback);
}

// Empties the four slots but leaves the dim as it is, so a step that also wants it gone must call
// SetActivateBackGround(false, ...).
void TutorialElementHandler::DeregisterOnHighlighterActions() {
    _highlighterMouseUpAction = nullptr;
    _highlighterEndDragAction = nullptr;
    _highlighterPointerTap = nullptr;
    _highlighterMouseDownAction = nullptr;
}

void TutorialElementHandler::OnHighlighterClicked() { Invoke(_highlighterPointerTap); }
void TutorialElementHandler::OnHighlighterPointerDown() { Invoke(_highlighterMouseDownAction); }
void TutorialElementHandler::OnHighlighterPointerUp() { Invoke(_highlighterMouseUpAction); }
void TutorialElementHandler::OnHighlighterEndDrag() { Invoke(_highlighterEndDragAction); }

bool TutorialElementHandler::IsTutorialHandActive() const {
    const TutorialHandAnimation* hand = tutorialHandAnimation.get();
    // Reads the state in the hierarchy, so a hand that is switched on under an inactive parent
    // counts as not active.
    return hand && hand->gameObject()->activeInHierarchy();
}

void TutorialElementHandler::ShowHand(bool on) {
    if (TutorialHandAnimation* hand = tutorialHandAnimation.get()) hand->gameObject()->SetActive(on);
}

void TutorialElementHandler::SetActiveTapHand(bool on, Engine::Transform* target) {
    TutorialHandAnimation* hand = tutorialHandAnimation.get();
    if (!hand) return;
    if (!on) {
        ShowHand(false);
        return;
    }
    // The target goes in first because the fade-in places the hand at startPosition. The object is
    // switched on before OnTapAnimation, which starts coroutines on it.
    hand->startPosition = target;
    AdjustHandFlipForTarget(target);
    ShowHand(true);
    hand->OnTapAnimation();
}

void TutorialElementHandler::SetActiveHoldHand(bool on, Engine::Transform* target) { SetActiveTapHand(on, target); }

void TutorialElementHandler::SetActiveDragHand(bool on, Engine::Transform* start, Engine::Transform* end) {
    TutorialHandAnimation* hand = tutorialHandAnimation.get();
    if (!hand) return;
    if (!on) {
        ShowHand(false);
        return;
    }
    hand->startPosition = start;
    hand->endPosition = end;
    // The facing is chosen once, for the point where the drag begins; the end is used only when
    // there is no start.
    AdjustHandFlipForTarget(start ? start : end);
    ShowHand(true);
    hand->PlayHandMove();
}

// Hides what a step can show. The touch callbacks stay registered; DeregisterOnHighlighterActions
// clears them.
void TutorialElementHandler::StopTutorialFourceFully() {
    SetActivateBackGround(false, 0.0f);
    if (TutorialChatView* chat = tutorialChatView.get()) chat->gameObject()->SetActive(false);
    ShowHand(false);
    for (const HighlighterData& data : highlighterDatas)
        if (TutorialHighlighterMask* mask = data.transform.get()) mask->gameObject()->SetActive(false);
}

// With duplicate types the first entry decides, even if its mask reference is empty: the result is
// then nullptr and later entries are not tried.
TutorialHighlighterMask* TutorialElementHandler::GetHighlighterTransformByType(TutorialHighliterType type) const {
    for (const HighlighterData& data : highlighterDatas)
        if (data.tutorialHighliterType == type) return data.transform.get();
    return nullptr;
}

// Measures a world length in pixels by projecting the hand's position and a point that far along
// world x. If they land at 400 and 450, the result is 50. It is 0 without a hand or when either
// point can't be projected.
float TutorialElementHandler::WorldToScreenWidth(float world) const {
    const TutorialHandAnimation* hand = tutorialHandAnimation.get();
    if (!hand) return 0.0f;
    const Engine::Transform* at = hand->transform();
    const auto a = TutorialScreenSpace::ScreenPointOfWorld(at, at->position());
    const auto b = TutorialScreenSpace::ScreenPointOfWorld(at, at->position() + Engine::Vector3(world, 0.0f, 0.0f));
    if (!a || !b) return 0.0f;
    return std::fabs(b->x - a->x);
}

Engine::Vector2 TutorialElementHandler::HandScreenSize() const {
    const TutorialHandAnimation* hand = tutorialHandAnimation.get();
    if (!hand) return {};
    std::optional<Engine::Rect> all;
    for (const Engine::Graphic* graphic : hand->gameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
        const auto box = TutorialScreenSpace::ScreenRectOf(graphic->transform());
        if (!box) continue;
        // Grows the union by one box: x ranges 100 to 180 and 150 to 240 give 100 to 240, a width
        // of 140.
        all = all ? Engine::Rect::MinMaxRect(std::min(all->xMin(), box->xMin()), std::min(all->yMin(), box->yMin()),
                                             std::max(all->xMax(), box->xMax()), std::max(all->yMax(), box->yMax()))
                  : *box;
    }
    // Width and height fall back separately, so a union with a width but no height keeps its
    // width.
    const float fallback = WorldToScreenWidth(0.5f);
    return {all && all->width > 0.0f ? all->width : fallback, all && all->height > 0.0f ? all->height : fallback};
}

void TutorialElementHandler::AdjustHandFlipForTarget(const Engine::Transform* target) {
    TutorialHandAnimation* hand = tutorialHandAnimation.get();
    if (!target || !hand) return;
    const auto point = TutorialScreenSpace::ScreenPointOf(target);
    const int screenWidth = Engine::Screen::width();
    // Without a screen point or a valid screen width nothing is written, so the hand keeps the
    // facing of the previous call.
    if (!point || screenWidth <= 0) return;
    Engine::Transform* handRoot = hand->transform();
    // Cached before the first write below, so later calls start from the scale as built and not
    // from one already mirrored.
    if (!_hasCachedInitialScale) {
        _initialHandScale = handRoot->localScale();
        _hasCachedInitialScale = true;
    }
    const float pixels = static_cast<float>(screenWidth);
    const Engine::Vector2 size = HandScreenSize();
    const float padding = WorldToScreenWidth(handSidePaddingWorld);
    const float w = size.x * 0.5f / pixels;
    const float p = padding / pixels;
    const float x = point->x / pixels;
    // On a screen 1000 wide, a target at 950 with a hand 200 wide and padding 10 gives x 0.95, w
    // 0.1 and p 0.01. The right side reaches 1.06 and the left 0.84, so the hand is mirrored. A
    // hand that fits on neither side is not.
    const bool mirror = x - w - p >= 0.0f && x + w + p > 1.0f;
    // Hanging from its fingertip, the picture reaches its whole height below the target.
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    // With y up, a target at 50, a hand 200 high and padding 10 reach down to -160 and up to 260,
    // so on a screen at least 260 high the hand goes above.
    const bool fromAbove = screenHeight > 0.0f && point->y - size.y - padding < 0.0f &&
                           point->y + size.y + padding <= screenHeight;
    const float magnitude = std::fabs(_initialHandScale.x);
    handRoot->SetLocalScale({mirror ? -magnitude : magnitude, _initialHandScale.y, _initialHandScale.z});
    // From above, the picture stands on its fingertip instead of hanging from it. It is moved,
    // not turned over, so a placeholder's label still reads the right way up.
    if (auto* picture = dynamic_cast<Engine::RectTransform*>(hand->handTransform.get())) {
        // Without the cached pivot a second call from above would flip an already flipped value:
        // 0.9 becomes 0.1, then 0.9 again.
        if (!_hasCachedHandPivot) {
            _initialHandPivot = picture->pivot();
            _hasCachedHandPivot = true;
        }
        picture->SetPivot({_initialHandPivot.x, fromAbove ? 1.0f - _initialHandPivot.y : _initialHandPivot.y});
    }
}

}  // namespace Orvyn::CoreGame
