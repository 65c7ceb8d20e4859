/*
 * Moves a boat between steps and rocks it at rest, with one coroutine for each.
 * PlayBoatMoveAnimation stores the target and starts MoveSequence, which runs three timed phases
 * through RunPhase and then hands over to the idle loop. Both coroutines write the same local
 * position and scale, so a move stops the idle before it starts.
 */
#include "features/wave_rush/views/boat.h"

#include "engine/loop/time.h"
#include "engine/scene/transform.h"

namespace Orvyn::Feature::WaveRush {

// With distance 300, speed 100 and an anticipation of 0.5 this gives 3 + 2 * 0.5 = 4 seconds. A
// speed of zero or less leaves just the two anticipations, matching the zero-length move phase in
// MoveSequence.
float Boat::MoveSeconds(float distance) const {
    return (boatSpeed > 0 ? distance / boatSpeed : 0.0f) + 2 * boatAnticipationTime;
}

void Boat::SetBoatPosition(const Engine::Vector3& position, const Engine::Vector3& laneStart) {
    targetPosition = position;
    defaultPosition = laneStart;
    transform()->SetLocalPosition(position);
    transform()->SetLocalScale({1, 1, 1});
}

void Boat::PlayBoatMoveAnimation(const Engine::Vector3& target) {
    // Compares with the stored target, not with where the boat is drawn, so asking again for the
    // same step starts no new move.
    if (Engine::Vector3::Distance(targetPosition, target) <= 1.0f) {
        PlayBoatIdleAnimation();
        return;
    }
    StopIdle();
    if (move_.IsRunning()) StopCoroutine(move_);
    targetPosition = target;
    moving_ = true;
    move_ = StartCoroutine(MoveSequence());
}

void Boat::PlayBoatIdleAnimation() {
    StopIdle();
    StopMovePS();
    if (!gameObject()->activeInHierarchy()) return;
    idle_ = StartCoroutine(BoatIdleAnimation(defaultPosition, targetPosition));
}

void Boat::StopMovePS() { StopAll(movePS); }

void Boat::StopIdle() {
    if (idle_.IsRunning()) StopCoroutine(idle_);
    idle_ = {};
    StopAll(idlePS);
}

void Boat::PlayAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& effects) {
    for (const auto& effect : effects)
        if (effect) effect->Play();
}

void Boat::StopAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& effects) {
    for (const auto& effect : effects)
        if (effect) effect->Stop();
}

Engine::Routine Boat::RunPhase(Phase phase) {
    // Each phase starts from where the last one left the boat. A position curve value of 0 keeps
    // it there, 1 puts it on the target, and a negative value draws it back.
    const Engine::Vector3 start = transform()->localPosition();
    const Engine::Vector3 target = targetPosition;
    float t = 0;
    // A phase of no length ends at once, where its curves put the boat at t = 1.
    if (phase.seconds <= 0) t = 1;
    while (true) {
        if (t >= 1 && phase.seconds > 0) break;
        // The step is not clamped: from t = 0.9 a step of 0.2 evaluates the curves at 1.1, and the
        // loop ends after that frame has been shown.
        if (phase.seconds > 0) t += Engine::Time::deltaTime() / phase.seconds;
        const float p = phase.position->Evaluate(t);
        transform()->SetLocalPosition(start + (target - start) * p);
        transform()->SetLocalScale({phase.scaleX->Evaluate(t), phase.scaleY->Evaluate(t), phase.scaleZ->Evaluate(t)});
        if (phase.seconds <= 0) break;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine Boat::MoveSequence() {
    PlayAll(movePS);
    const Phase pre{boatAnticipationTime, &boatMovePreAnticipationCurve, &boatMovePreAnticipationScaleCurveX,
                    &boatMovePreAnticipationScaleCurveY, &boatMovePreAnticipationScaleCurveZ};
    co_await RunPhase(pre);
    // Measured after the first anticipation, which may have shifted the boat. Drawn back by 30
    // from a target 300 away, it travels 330, and the duration grows to keep the speed.
    const float distance = Engine::Vector3::Distance(transform()->localPosition(), targetPosition);
    const Phase move{boatSpeed > 0 ? distance / boatSpeed : 0.0f, &boatMoveCurve, &boatMoveScaleCurveX,
                     &boatMoveScaleCurveY, &boatMoveScaleCurveZ};
    co_await RunPhase(move);
    const Phase post{boatAnticipationTime, &boatMovePostAnticipationCurve, &boatMovePostAnticipationScaleCurveX,
                     &boatMovePostAnticipationScaleCurveY, &boatMovePostAnticipationScaleCurveZ};
    co_await RunPhase(post);
    StopMovePS();
    moving_ = false;
    move_ = {};
    PlayBoatIdleAnimation();
}

Engine::Routine Boat::BoatIdleAnimation(Engine::Vector3 start, Engine::Vector3 end) {
    while (true) {
        PlayAll(idlePS);
        const Engine::Vector3 endScale = transform()->localScale();
        float t = 0;
        while (t < 1 && boatIdleTime > 0) {
            t += Engine::Time::deltaTime() / boatIdleTime;
            transform()->SetLocalPosition(start + (end - start) * boatIdleCurve.Evaluate(t));
            const float s = boatIdleScaleCurve.Evaluate(t);
            transform()->SetLocalScale({endScale.x * s, endScale.y * s, endScale.z * s});
            co_await Engine::NextFrame{};
        }
        StopAll(idlePS);
        // Restored before the next loop, so a scale curve that ends away from 1 does not shrink
        // the boat loop after loop.
        transform()->SetLocalScale(endScale);
        // With no idle time the inner loop never waits for a frame, so without this return the
        // outer loop would spin forever.
        if (boatIdleTime <= 0) co_return;
    }
}

}  // namespace Orvyn::Feature::WaveRush
