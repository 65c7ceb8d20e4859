/*
 * Scatters a row of token images around a start point, then flies them one by one to a target and
 * reports the first landing. PlayCollectAnimation stores the request in members that Burst,
 * FlightSequence and Flight read over later frames, so an instance serves a single call.
 * FlightSequence destroys the object at the end. Arrive and OnDestroy both lead to Complete, which
 * runs the callback at most once.
 */
#include "features/dog_rescue/core_game_event_token_collect_animation.h"

#include <algorithm>
#include <utility>

#include "contracts/shop/i_shop_view.h"
#include "engine/anim/particle_system.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/destroy.h"
#include "engine/ui/image.h"
#include "ui/reward_fx/flight_path.h"

namespace Orvyn::CoreGame::Animation {

using Engine::Vector3;

namespace {

Engine::Transform* TransformOf(const Engine::Ref<Engine::Image>& image) {
    return image ? image->transform() : nullptr;
}

// Share of a phase covered by this frame: 0.02 s of 0.5 s is 0.04. A duration of zero or less
// finishes in one step and avoids the division.
float Step(float seconds) { return seconds > 0 ? Engine::Time::deltaTime() / seconds : 1.0f; }

}  // namespace

// The interface is cast to Behaviour to reach its game object; a shop that is no Behaviour counts
// as closed.
bool CoreGameEventTokenCollectAnimation::IsShopOpen() const {
    if (!ml()) return false;
    const auto* shop = dynamic_cast<const Engine::Behaviour*>(FindOne<CoreGame::IShopView>());
    return shop && shop->gameObject()->activeInHierarchy();
}

void CoreGameEventTokenCollectAnimation::PlayCollectAnimation(const Vector3& startPosition,
                                                              Engine::Transform* endTransform,
                                                              Action onAnimationComplete, std::int32_t count,
                                                              float spread) {
    if (IsShopOpen())
        if (Engine::GameObject* blocker = _tapBlockingGO.get()) blocker->SetActive(true);
    _startPosition = startPosition;
    _endTransform = endTransform;
    _onAnimationComplete = std::move(onAnimationComplete);
    // Each token needs an image, so 8 tokens with 5 images fly as 5. A negative count becomes 0;
    // the callback then runs from OnDestroy.
    _currencyCount = std::clamp(count, 0, static_cast<std::int32_t>(_imageList.size()));
    _spawnRange = std::max(spread, 0.0f);
    for (std::int32_t i = 0; i < _currencyCount; ++i) {
        Engine::Transform* image = TransformOf(_imageList[static_cast<std::size_t>(i)]);
        if (!image) continue;
        image->SetPosition(_startPosition);
        image->gameObject()->SetActive(true);
        // The axes are drawn separately, so the tokens fill a square: a spread of 50 can put one
        // about 71 away, in a corner.
        const float dx = Engine::Random::Range(-_spawnRange, _spawnRange);
        const float dy = Engine::Random::Range(-_spawnRange, _spawnRange);
        StartCoroutine(Burst(i, _startPosition + Vector3(dx, dy, 0)));
    }
    StartCoroutine(FlightSequence());
}

Engine::Routine CoreGameEventTokenCollectAnimation::Burst(std::int32_t index, Vector3 target) {
    const Engine::Ref<Engine::Transform> image(TransformOf(_imageList[static_cast<std::size_t>(index)]));
    const Vector3 start = _startPosition;
    float t = 0;
    // The first frame always moves; the burst ends on the first frame that begins at t >= 1.
    do {
        const float k = _scaleCurve.Evaluate(t);
        if (image) {
            // The position is clamped but the scale is not, so a curve rising above 1 swells the
            // token without pushing it past its target.
            image->SetPosition(Vector3::Lerp(start, target, std::clamp(k, 0.0f, 1.0f)));
            image->SetLocalScale(Vector3(k, k, k));
        }
        t += Step(_spreadAnimationTime);
        co_await Engine::NextFrame{};
    } while (t < 1);
}

Engine::Routine CoreGameEventTokenCollectAnimation::FlightSequence() {
    // This delay has to cover the burst, because a Burst still running would set the same image's
    // position as its Flight.
    co_await Engine::WaitForSeconds(_itemCollectDelay);
    for (std::int32_t i = 0; i < _currencyCount; ++i) {
        StartCoroutine(Flight(i, i == 0));
        co_await Engine::WaitForSeconds(_itemMoveDelay);
    }
    // Destroying the object ends flights still under way, so this wait and the last _itemMoveDelay
    // together must outlast the final flight.
    co_await Engine::WaitForSeconds(kTailSeconds);
    if (Engine::GameObject* blocker = _tapBlockingGO.get()) blocker->SetActive(false);
    Engine::Destroy(gameObject());
}

Engine::Routine CoreGameEventTokenCollectAnimation::Flight(std::int32_t index, bool isFirst) {
    const Engine::Ref<Engine::Transform> image(TransformOf(_imageList[static_cast<std::size_t>(index)]));
    const Vector3 p0 = image ? image->position() : _startPosition;
    float t = 0;
    while (t < 1) {
        // Advanced before the pose is set, so the last pass is clamped to 1 and puts the token
        // exactly on p3.
        t += Step(_moveAnimationTime);
        // The points are read again every frame, so the path follows a target that moves; without
        // a target the token ends where it began.
        const Vector3 p3 = _endTransform ? _endTransform->position() : p0;
        const Vector3 p1 = _mid1 ? _mid1->position() : p0;
        const Vector3 p2 = _mid2 ? _mid2->position() : p3;
        if (image) image->SetPosition(UI::FlightPath::Cubic(p0, p1, p2, p3, std::clamp(t, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
    }
    Arrive(index, isFirst);
}

// Runs for a missing image as well, so the first index completes the animation even with nothing
// to show.
void CoreGameEventTokenCollectAnimation::Arrive(std::int32_t index, bool isFirst) {
    const auto at = static_cast<std::size_t>(index);
    Engine::Transform* image = TransformOf(_imageList[at]);
    if (at < _currencyCollectPS.size())
        if (Engine::ParticleSystem* flash = _currencyCollectPS[at].get()) {
            // The list of places may be shorter than the list of effects; the effect's own
            // transform is moved then.
            Engine::Transform* place = at < _currencyCollectPSTransform.size() && _currencyCollectPSTransform[at]
                                           ? _currencyCollectPSTransform[at].get()
                                           : flash->transform();
            if (image) place->SetPosition(image->position());
            flash->gameObject()->SetActive(true);
            flash->Play();
        }
    if (image) image->gameObject()->SetActive(false);
    if (isFirst) Complete();
}

// The flag is set and the action moved out before the call, so a callback that leads back here
// finds nothing left to run.
void CoreGameEventTokenCollectAnimation::Complete() {
    if (completed_) return;
    completed_ = true;
    Action done = std::move(_onAnimationComplete);
    _onAnimationComplete = nullptr;
    if (done) done();
}

void CoreGameEventTokenCollectAnimation::OnDestroy() {
    // Gone before the first landing (or with no token to fly): the caller still counts it.
    Complete();
}

}  // namespace Orvyn::CoreGame::Animation
