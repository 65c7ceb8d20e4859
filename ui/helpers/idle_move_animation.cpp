/*
 * Moves and scales an object along the config's curves between a start and an end position. Awake
 * captures the positions, Init starts the motion at once or after a random delay, and Cycle writes
 * the transform each frame. The _delay and _cycle handles keep at most one pending start and one
 * running cycle.
 */
#include "ui/helpers/idle_move_animation.h"

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"

namespace Orvyn::UI {

void IdleMoveAnimation::Awake() {
    if (!SpriteObject) SpriteObject = transform();
    _startPos = SpriteObject->localPosition();
    _endPosition = _startPos + Offset;
    _scale = transform()->localScale();
}

void IdleMoveAnimation::Init() {
    if (isDelayApplicable) {
        // An assigned random source takes precedence over the shared one.
        Engine::RandomSource& source = random ? *random : Engine::Random::Source();
        if (_delay) StopCoroutine(_delay);
        _delay = StartCoroutine(DelayedStart(source.Range(0.0f, 2.0f)));
    } else {
        StartAnimation();
    }
}

Engine::Routine IdleMoveAnimation::DelayedStart(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Cleared before starting, as this routine is about to end and must not be stopped through an
    // old handle.
    _delay = {};
    StartAnimation();
}

void IdleMoveAnimation::StartAnimation() {
    // Two cycles at once would both write the same transform.
    if (_cycle) StopCoroutine(_cycle);
    _cycle = {};
    if (!config) {
        Engine::Log::Warning("IdleMoveAnimation: no config; the object stays still");
        return;
    }
    _cycle = StartCoroutine(Cycle());
}

void IdleMoveAnimation::StopAnimation() {
    if (_cycle) StopCoroutine(_cycle);
    // A delay left pending would start the motion again after the stop.
    if (_delay) StopCoroutine(_delay);
    _cycle = {};
    _delay = {};
}

void IdleMoveAnimation::SetStartPosition() {
    if (SpriteObject) _startPos = SpriteObject->localPosition();
}

void IdleMoveAnimation::SetOffset() {
    if (!SpriteObject) return;
    // Follows SetStartPosition: record the start, move the object, then call this. From (0,0,0) to
    // (0,10,0) the offset becomes (0,10,0), and the object is put back at its start.
    Offset = SpriteObject->localPosition() - _startPos;
    _endPosition = _startPos + Offset;
    SpriteObject->SetLocalPosition(_startPos);
}

Engine::Routine IdleMoveAnimation::Cycle() {
    do {
        float i = 0;
        // A time of 2 s gives a rate of 0.5, so a 0.016 s frame adds 0.008. A time of zero or less
        // ends the pass after one step.
        const float rate = config && config->time > 0 ? 1.0f / config->time : Engine::Mathf::Infinity;
        while (i < 1) {
            // Checked each frame because either may disappear while the routine waits.
            if (!config || !SpriteObject) co_return;
            i += rate * Engine::Time::deltaTime();
            const float f = config->moveCurve.Evaluate(i);
            // Unclamped, so a curve value of 1.1 carries the object a tenth of the way past its
            // end position.
            SpriteObject->SetLocalPosition(Engine::Vector3::LerpUnclamped(_startPos, _endPosition, f));
            _scale.x = config->scaleCurveX.Evaluate(i);
            _scale.y = config->scaleCurveY.Evaluate(i);
            if (!isIgnoreScale) SpriteObject->SetLocalScale(_scale);
            co_await Engine::NextFrame{};
        }
    } while (config && config->isLooping);
    _cycle = {};
}

}  // namespace Orvyn::UI
