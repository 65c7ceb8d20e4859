/*
 * Plays the hand's fade-in, tap, drag and fade-out as coroutines. Each start first calls
 * ResetHand, which stops whatever is running, and then fades the hand in. Two stored functions
 * chain the parts: nextAnimation runs when the fade-in ends, currentAnimation when the fade-out
 * ends. A drag sets currentAnimation to start itself again, which makes it loop; a tap clears it
 * and repeats inside its own coroutine.
 */
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "gameflow/tutorial_visuals/tutorial_screen_space.h"

namespace Orvyn::CoreGame {

namespace {

std::string VectorText(const Engine::Vector3& v) {
    return Engine::Culture::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

}  // namespace

// An index past the end of hands leaves the present picture in place.
void TutorialHandAnimation::ShowSprite(size_t index) {
    Engine::Image* image = hand.get();
    if (!image || index >= hands.size()) return;
    image->SetSprite(hands[index].get());
}

void TutorialHandAnimation::SetAlpha(float alpha) {
    Engine::Image* image = hand.get();
    if (!image) return;
    Engine::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
}

void TutorialHandAnimation::PlayParticles() {
    if (Engine::ParticleSystem* particles = tapPs.get()) particles->Play();
}

void TutorialHandAnimation::StopParticles() {
    if (Engine::ParticleSystem* particles = tapPs.get()) particles->Stop();
}

// Goes through screen pixels because target and hand may live in different spaces, and keeps the
// hand's own z. On failure it returns false and the hand stays where it was.
bool TutorialHandAnimation::PlaceAt(const Engine::Transform* target) {
    Engine::Transform* moving = handTransform.get();
    if (!moving || !target) return false;
    const auto screen = TutorialScreenSpace::ScreenPointOf(target);
    if (!screen) return false;
    const auto world = TutorialScreenSpace::ScreenToWorldOf(moving, *screen, moving->position().z);
    if (!world) return false;
    moving->SetPosition(*world);
    return true;
}

bool TutorialHandAnimation::PlaceBetween(float t, bool curved) {
    Engine::Transform* moving = handTransform.get();
    if (!moving) return false;
    const auto from = TutorialScreenSpace::ScreenPointOf(startPosition.get());
    const auto to = TutorialScreenSpace::ScreenPointOf(endPosition.get());
    if (!from || !to) return false;
    Engine::Vector3 screen = *from + (*to - *from) * t;
    if (curved) screen.y += 100.0f * animationCurve.Evaluate(t);
    const auto world = TutorialScreenSpace::ScreenToWorldOf(moving, screen, moving->position().z);
    if (!world) return false;
    moving->SetPosition(*world);
    return true;
}

// Undoes what an interrupted animation left in pose, tilt and size. The two stored functions and
// the alpha are not touched: the starters set the functions afterwards and the fade-in sets the
// alpha.
void TutorialHandAnimation::ResetHand() {
    StopParticles();
    StopAllCoroutines();
    tapAnimation = {};
    moveAnimation = {};
    ShowSprite(0);
    if (Engine::Transform* moving = handTransform.get()) {
        moving->SetLocalRotation(Engine::Quaternion::identity());
        // Only the sign of x survives, so a mirrored hand stopped at -1.4 returns to -1 and stays
        // mirrored.
        const float s = moving->localScale().x < 0.0f ? -1.0f : 1.0f;
        moving->SetLocalScale({s, 1.0f, 1.0f});
    }
}

void TutorialHandAnimation::HandIn() {
    ResetHand();
    StartCoroutine(HandInAnimation());
}

void TutorialHandAnimation::HandOut() {
    ResetHand();
    StartCoroutine(HandOutAnimation());
}

void TutorialHandAnimation::OnTapAnimation() {
    ResetHand();
    // A drag played earlier leaves its restart here; kept, it would begin the drag again after the
    // tap's fade-out.
    currentAnimation = nullptr;
    nextAnimation = Engine::BindTo(this, [this] { tapAnimation = StartCoroutine(TappingLoop()); });
    StartCoroutine(HandInAnimation());
}

void TutorialHandAnimation::PlayHandMove() { StartMoveLoop(false); }

void TutorialHandAnimation::PlayHandMoveWithCurve() { StartMoveLoop(true); }

// The curved flag is captured by both functions, so each round repeats the same kind of path.
void TutorialHandAnimation::StartMoveLoop(bool curved) {
    ResetHand();
    currentAnimation = Engine::BindTo(this, [this, curved] { StartMoveLoop(curved); });
    nextAnimation = Engine::BindTo(this, [this, curved] { moveAnimation = StartCoroutine(MoveRoutine(curved)); });
    StartCoroutine(HandInAnimation());
}

void TutorialHandAnimation::OnStopTapping() {
    StopParticles();
    ShowSprite(0);
    // Stops just the tapping loop through its own handle, so that it can't change the picture
    // during the fade-out.
    if (tapAnimation) StopCoroutine(tapAnimation);
    tapAnimation = {};
    StartCoroutine(HandOutAnimation());
}

Engine::Routine TutorialHandAnimation::HandInAnimation() {
    Engine::Transform* moving = handTransform.get();
    if (!moving) co_return;
    PlaceAt(startPosition.get());
    Engine::Log::Info("handTransform.localScale" + VectorText(moving->localScale()));
    const Engine::Vector3 start = moving->localScale();
    float t = 0.0f;
    moving->SetLocalScale(start * 1.4f);
    SetAlpha(0.0f);
    while (t < 1.0f) {
        co_await Engine::NextFrame{};
        // The transform may be gone after a wait, so it is fetched again each frame and the
        // routine ends if it is.
        moving = handTransform.get();
        if (!moving) co_return;
        t += Engine::Time::deltaTime() * handInOutSpeed;
        // The last frame can overshoot: t 1.05 would shrink the hand to 0.98 of its size, while
        // the cap ends it at exactly 1.
        const float c = std::min(t, 1.0f);
        PlaceAt(startPosition.get());
        moving->SetLocalScale(start * (1.4f - 0.4f * c));
        SetAlpha(c);
    }
    ShowSprite(0);
    co_await Engine::WaitForSeconds(tappingspeed);
    ShowSprite(1);
    PlayParticles();
    co_await Engine::WaitForSeconds(2.0 * tappingspeed);
    if (nextAnimation) {
        // Called through a copy, so the running function stays alive even if nextAnimation is
        // assigned meanwhile.
        auto next = nextAnimation;
        next();
    }
}

// Has no exit of its own: OnStopTapping or ResetHand ends it. At a tappingspeed of 0.3 one open
// and pressed cycle lasts 0.6 seconds.
Engine::Routine TutorialHandAnimation::TappingLoop() {
    while (true) {
        ShowSprite(0);
        co_await Engine::WaitForSeconds(tappingspeed);
        ShowSprite(1);
        PlayParticles();
        co_await Engine::WaitForSeconds(tappingspeed);
    }
}

// The hand travels in the pressed pose left by the fade-in, holds it briefly at the end, opens,
// and then fades out.
Engine::Routine TutorialHandAnimation::MoveRoutine(bool curved) {
    float t = 0.0f;
    PlaceBetween(0.0f, curved);
    while (t < 1.0f) {
        co_await Engine::NextFrame{};
        t += Engine::Time::deltaTime() * speed;
        // Uncapped, a straight move at t 1.02 would land 2% of the path beyond the end.
        PlaceBetween(curved ? t : std::min(t, 1.0f), curved);
    }
    co_await Engine::NextFrame{};
    ShowSprite(1);
    co_await Engine::WaitForSeconds(tappingspeed);
    ShowSprite(0);
    Engine::Routine out = HandOutAnimation();
    co_await out;
}

// Halfway through, the hand is tilted 12.5 degrees, 1.2 times its starting size and half
// transparent.
Engine::Routine TutorialHandAnimation::HandOutAnimation() {
    Engine::Transform* moving = handTransform.get();
    if (!moving) co_return;
    const Engine::Vector3 start = moving->localScale();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await Engine::NextFrame{};
        moving = handTransform.get();
        if (!moving) co_return;
        t += Engine::Time::deltaTime() * handInOutSpeed;
        const float c = std::min(t, 1.0f);
        moving->SetLocalEulerAngles({0.0f, 0.0f, 25.0f * c});
        moving->SetLocalScale(start * (1.0f + 0.4f * c));
        SetAlpha(1.0f - c);
    }
    // When MoveRoutine is waiting on this fade-out, it has no steps left after it, so stopping it
    // here skips nothing.
    if (moveAnimation) StopCoroutine(moveAnimation);
    moveAnimation = {};
    if (currentAnimation) {
        // StartMoveLoop assigns currentAnimation while this call runs, so the copy keeps the
        // executing function alive.
        auto again = currentAnimation;
        again();
    }
}

}  // namespace Orvyn::CoreGame
