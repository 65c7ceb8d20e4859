#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::RaveReviews {

// The overlay after a round's reward: a smiley flies from the spawn point to each order that
// now carries smileys, one after the other, and the overlay ends itself a second after the last
// one set off (a flight longer than that is cut short with it). It holds the automatic popups
// until then.
// Shown with no target or no smiley template it plays nothing and stays until it is hidden; the
// handler does not show it for no target.
class RaveReviewGradingView : public UI::BaseView {
public:
    Engine::Prefab animationTemplate;
    Engine::Ref<Engine::Transform> spawnFrom;
    Engine::Ref<Engine::Transform> parentForInstances;
    float moveDurationSeconds = 1.5f;
    float delayBetweenSpawnsSeconds = 0.05f;
    static constexpr float kEndAfterLastStartSeconds = 1.0f;

    void PlaySequentialAnimation(std::vector<Engine::Ref<Engine::Transform>> targetTransforms);
    void AfterShowFxComplete() override;
    void AfterHideFxComplete() override;
    void StopAnimation();
    Engine::Vector3 GetSpawnPosition() const;
    void DestroySpawnedInstances();

    const std::vector<Engine::Ref<Engine::GameObject>>& SpawnedInstances() const { return spawned_; }
    // Where the target is drawn, as a position under `parent` (the two may draw on different
    // canvases).
    static Engine::Vector3 WhereDrawnHere(const Engine::Transform& target, const Engine::Transform& parent);
    bool IsPlaying() const { return routine_.IsRunning(); }

private:
    Engine::Routine PlaySequenceRoutine();
    Engine::Routine MoveOverTime(Engine::Ref<Engine::Transform> mover, Engine::Vector3 destination,
                                 float durationSeconds);

    Engine::Coroutine routine_;
    std::vector<Engine::Ref<Engine::Transform>> targets_;
    std::vector<Engine::Ref<Engine::GameObject>> spawned_;
};

}  // namespace Orvyn::Feature::RaveReviews
