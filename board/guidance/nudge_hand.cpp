/*
 * Moves, scales and fades the pointing hand with coroutines that run side by side. OnTapAnimation
 * starts a fade and a slide together; once the fade is done it starts an endless press loop and,
 * through nextAnimation, the Tapping loop that keeps the hand on its target. The curved drag is a
 * separate path: CurvedDrag leads into Release and then FadeOut, which calls currentAnimation if
 * one is set. The routines share one transform and one image, and the press loops end only when
 * they are stopped, as DeActivateHand and OnDisable do.
 */
#include "board/guidance/nudge_hand.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"

namespace Orvyn::CoreGame {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

std::optional<Engine::Vector3> NudgeHand::ScreenPointOf(const Engine::Transform* target) {
    if (!target) return std::nullopt;
    const Engine::Vector3 world = target->position();
    const Engine::Canvas* canvas = target->gameObject()->GetComponentInParent<Engine::Canvas>();
    // On an overlay canvas a world position is already in screen pixels, so it is returned as it
    // is. The root canvas is asked because a target may sit on a nested one.
    if (canvas && canvas->rootCanvas()->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) return world;
    const Engine::Camera* camera = canvas ? canvas->rootCanvas()->worldCamera() : nullptr;
    if (!camera) camera = Engine::Camera::main();
    if (!camera) return std::nullopt;
    Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // The camera's z is a depth, which means nothing on the hand's flat canvas.
    screen.z = 0.0f;
    return screen;
}

Engine::Vector3 NudgeHand::RestPoint() const {
    return {static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f, 0.0f};
}

void NudgeHand::Place(const Engine::Vector3& point) {
    if (Engine::Transform* moving = handTransform.get()) moving->SetPosition(point);
}

void NudgeHand::ShowSprite(size_t index) {
    // The index is recorded even when there is no image or sprite to show it with, so ShownSprite
    // follows the routines either way.
    _shown = index;
    Engine::Image* image = hand.get();
    if (image && index < hands.size()) image->SetSprite(hands[index].get());
}

void NudgeHand::SetAlpha(float alpha) {
    Engine::Image* image = hand.get();
    if (!image) return;
    Engine::Color colour = image->color();
    colour.a = alpha;
    image->SetColor(colour);
}

void NudgeHand::PlayParticles() {
    if (Engine::ParticleSystem* particles = tapPs.get()) particles->Play();
}

void NudgeHand::OnDisable() { StopAllCoroutines(); }

void NudgeHand::OnTapAnimation(bool doubleTapEnable) {
    HandIn(doubleTapEnable);
    // Setting this after HandIn is early enough: FadeIn waits at least one frame before it reads
    // nextAnimation.
    nextAnimation = Engine::BindTo(this, [this] { HandTapAnimation(); });
}

void NudgeHand::DeActivateHand() {
    // The routines stop before the hand is moved, so none of them can place it again after it is
    // back at rest.
    StopAllCoroutines();
    tapAnimation = {};
    moveAnimation = {};
    gameObject()->SetActive(false);
    Place(RestPoint());
}

void NudgeHand::HandIn(bool doubleTapEnable) {
    StartCoroutine(FadeIn(doubleTapEnable));
    StartCoroutine(SlideIn());
}

void NudgeHand::HandOut() { StartCoroutine(FadeOut()); }

void NudgeHand::HandTapAnimation() {
    // Only one Tapping loop may run, since two would both place the same transform.
    if (tapAnimation) StopCoroutine(tapAnimation);
    tapAnimation = StartCoroutine(Tapping());
}

void NudgeHand::HandMoveAnimationNew(bool ismove) {
    if (ismove) {
        StartCoroutine(SlideIn());
    } else if (const auto target = TargetPoint()) {
        Place(*target);
    }
}

void NudgeHand::HandMoveWithCurve() { StartCoroutine(CurvedDrag()); }

Engine::Routine NudgeHand::FadeIn(bool doubleTapEnable) {
    ShowSprite(0);
    if (Engine::Transform* moving = handTransform.get()) {
        moving->SetLocalRotation(Engine::Quaternion::identity());
        // The hand starts 1.4 times its size and shrinks to 1.0 as it fades in: at half progress
        // the scale is 1.2 and the alpha 0.5. At the default handInOutSpeed of 3 this takes about
        // a third of a second. The rotation is reset because FadeOut leaves the hand tilted.
        moving->SetLocalScale({1.4f, 1.4f, 1.4f});
    }
    SetAlpha(0.0f);
    float p = 0.0f;
    while (p < 1.0f) {
        co_await Engine::NextFrame{};
        p += Engine::Time::deltaTime() * handInOutSpeed;
        const float c = Clamp01(p);
        const float scale = 1.4f - 0.4f * c;
        if (Engine::Transform* moving = handTransform.get()) moving->SetLocalScale({scale, scale, scale});
        SetAlpha(c);
    }
    // The press loop runs beside this routine and only changes the sprite and plays the particles,
    // so it does not clash with Tapping, which only moves the hand.
    if (doubleTapEnable)
        StartCoroutine(DoublePress());
    else
        StartCoroutine(SinglePress());
    co_await Engine::WaitForSeconds(2.0f * tappingspeed);
    if (nextAnimation) {
        // The call goes through a copy, so the running function stays alive even if it gives
        // nextAnimation a new value.
        Action next = nextAnimation;
        next();
    }
}

// From the rest point onto the target in half a second; the target's place is read each
// frame, so a target that moves meanwhile is still reached.
Engine::Routine NudgeHand::SlideIn() {
    const Engine::Vector3 from = RestPoint();
    float q = 0.0f;
    Place(from);
    while (q < 1.0f) {
        co_await Engine::NextFrame{};
        q += 2.0f * Engine::Time::deltaTime();
        // The clamp makes the last step land exactly on the target, however long the frame was.
        // While there is no target point the hand stays where it is and time runs on.
        if (const auto target = TargetPoint()) Place(from + (*target - from) * Clamp01(q));
    }
}

Engine::Routine NudgeHand::SinglePress() {
    ShowSprite(0);
    co_await Engine::WaitForSeconds(tappingspeed);
    // With the default tappingspeed of 0.3 a round lasts 0.9 seconds: 0.3 pressed, then 0.6 open.
    while (true) {
        ShowSprite(1);
        PlayParticles();
        co_await Engine::WaitForSeconds(tappingspeed);
        ShowSprite(0);
        co_await Engine::WaitForSeconds(2.0f * tappingspeed);
    }
}

Engine::Routine NudgeHand::DoublePress() {
    // Each press takes one tappingspeed, half open and half pressed. At 0.3 the pair lasts 0.6
    // seconds, and with the one-second rest a round lasts 1.6.
    const float half = tappingspeed * 0.5f;
    while (true) {
        for (int press = 0; press < 2; ++press) {
            ShowSprite(0);
            co_await Engine::WaitForSeconds(half);
            ShowSprite(1);
            PlayParticles();
            co_await Engine::WaitForSeconds(half);
        }
        ShowSprite(0);
        co_await Engine::WaitForSeconds(1.0f);
    }
}

Engine::Routine NudgeHand::Tapping() {
    int move = 0;
    while (true) {
        const Engine::Transform* moving = handTransform.get();
        if (!moving) co_return;
        // Each round starts from where the hand is now, so it glides to a target that has moved
        // and stays put on one that has not.
        const Engine::Vector3 from = moving->position();
        float r = 0.0f;
        while (r < 1.0f) {
            r = std::min(1.0f, r + Engine::Time::deltaTime() * speed);
            if (const auto target = TargetPoint()) Place(from + (*target - from) * r);
            // The last step does not wait here. A long frame can bring r to 1 at once, so both
            // branches below must wait, or the outer loop would spin without ever giving the frame
            // back.
            if (r < 1.0f) co_await Engine::NextFrame{};
        }
        move = (move + 1) % 3;
        if (move == 0)
            co_await Engine::NextFrame{};
        else
            co_await Engine::WaitForSeconds(tappingspeed);
    }
}

Engine::Routine NudgeHand::CurvedDrag() {
    float u = 0.0f;
    while (u < 1.0f) {
        co_await Engine::NextFrame{};
        u += Engine::Time::deltaTime() * speed;
        const auto from = ScreenPointOf(startPosition.get());
        const auto to = ScreenPointOf(endPosition.get());
        // Progress has already advanced, so a drag that loses an endpoint still ends on time
        // instead of waiting for it.
        if (!from || !to) continue;
        Engine::Vector3 point = *from + (*to - *from) * u;
        // The curve lifts the hand off the straight line by up to 100 pixels per unit: a value of
        // 0.5 raises it by 50.
        point.y += 100.0f * animationCurve.Evaluate(u);
        Place(point);
    }
    StartCoroutine(Release());
}

Engine::Routine NudgeHand::Release() {
    ShowSprite(1);
    co_await Engine::WaitForSeconds(tappingspeed);
    ShowSprite(0);
    HandOut();
}

Engine::Routine NudgeHand::FadeOut() {
    float p = 0.0f;
    while (p < 1.0f) {
        co_await Engine::NextFrame{};
        p += Engine::Time::deltaTime() * handInOutSpeed;
        const float c = Clamp01(p);
        if (Engine::Transform* moving = handTransform.get()) {
            // FadeIn's scaling in reverse, with a tilt: at half progress the hand is turned 12.5
            // degrees, scaled to 1.2 and half transparent. The object stays active afterwards;
            // only DeActivateHand switches it off.
            moving->SetLocalEulerAngles({0.0f, 0.0f, 25.0f * c});
            const float scale = 1.0f + 0.4f * c;
            moving->SetLocalScale({scale, scale, scale});
        }
        SetAlpha(1.0f - c);
    }
    if (moveAnimation) StopCoroutine(moveAnimation);
    moveAnimation = {};
    if (currentAnimation) {
        Action again = currentAnimation;
        again();
    }
}

}  // namespace Orvyn::CoreGame
