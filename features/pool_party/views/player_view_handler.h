#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "features/pool_party/views/i_pool_party_view_source.h"
#include "features/pool_party/views/mile_stone_tube.h"
#include "features/pool_party/views/participant_view.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::PoolParty {

// The avatars of the race screen and the three sequences of a race: the advance after a served
// order (everyone still in jumps to the next tube, the eliminated fall into the water or sink
// with the tube left behind), the finish (the winners jump onto the finish and the race-completed
// popup opens) and the failure after a timed-out order (the bots that pass jump on, the player
// falls). Works on the race screen's copy of the race.
class PlayerViewHandler : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    // Makes one avatar under the parent (the editor's templates).
    using AvatarFactory = std::function<ParticipantView*(Engine::Transform* parent)>;

    // Editor-set.
    AvatarFactory playerTemplate;
    AvatarFactory botTemplate;
    Engine::Ref<MileStoneTube> rewardMileStone;
    Engine::Ref<Engine::Transform> viewsRoot;
    float jumpDuration = 0.6f;
    float jumpHeight = 40;
    float sinkDuration = 0.6f;
    float botStartDelay = 0.2f;
    float sinkStartDelay = 0.2f;
    float botAdvanceStagger = 0.06f;
    bool sinkPreviousMilestone = true;
    std::string playerSprite;
    Engine::Ref<Engine::Transform> sinkPlayerSpot;
    std::vector<Engine::Ref<Engine::Transform>> sinkBotSpots;
    // Opens the race-completed popup at the end of the finish.
    Action showRaceCompleted;

    // The screen's copy of the race (the screen sets it).
    PoolPartyRaceState poolPartyRaceData;

    // Rebuilds every avatar on the copy's tube.
    void Initialize(const std::vector<Engine::Ref<MileStoneTube>>& tubes, const std::vector<PoolPartyBotState>& bots);
    // The advance (and, onto the last tube, the finish); `onComplete` once all have landed.
    void OnPlayerCompletedOrder(Action onComplete);
    // The failure; `onComplete` once the player has fallen.
    void OnPlayerOrderTimeUp(Action onComplete);

    std::int32_t currentMileStoneIndex() const { return poolPartyRaceData.currentMileStoneIndex; }
    std::int32_t previousMileStoneIndex() const { return poolPartyRaceData.currentMileStoneIndex - 1; }
    ParticipantView* PlayerView() const { return playerViewInstance_.get(); }
    const std::vector<Engine::Ref<ParticipantView>>& ActiveBotViews() const { return activeBotViews_; }
    bool IsSequenceRunning() const { return sequence_.IsRunning(); }

    // One jump along an arc `height` above the straight line, peaking half way.
    static Engine::Vector3 ArcPoint(const Engine::Vector3& start, const Engine::Vector3& end, float u, float height);

private:
    struct Classes {
        std::vector<Engine::Ref<ParticipantView>> moving;
        std::vector<Engine::Ref<ParticipantView>> eliminated;
    };

    void ClearActiveBotViews();
    Engine::Transform* Root();
    void PlaceViewsAt(std::int32_t tubeIndex);
    MileStoneTube* Tube(std::int32_t index) const;
    std::int32_t ClampToTubes(std::int32_t index) const;
    Classes Classify() const;
    void Forget(ParticipantView* view);
    Engine::Vector3 InRoot(Engine::Transform* transform);

    Engine::Routine AdvanceSequence(std::int32_t target, Action onComplete);
    Engine::Routine TimeoutAdvanceSequence(std::int32_t target, Action onComplete);
    Engine::Routine RewardSequenceAndFinalSink(std::int32_t last, Action onComplete,
                                               std::vector<Engine::Ref<ParticipantView>> moved);
    // The jumps count `pending` down as they land; the waits poll it once a frame.
    Engine::Routine Jump(Engine::Ref<Engine::Transform> mover, Engine::Ref<Engine::Transform> target, float duration,
                         float height, float delay, std::shared_ptr<int> pending);
    Engine::Routine JumpAndShrink(Engine::Ref<Engine::Transform> mover, Engine::Ref<Engine::Transform> target,
                                  std::shared_ptr<int> pending);
    static Engine::Routine WaitFor(std::shared_ptr<int> pending);
    // The moving avatars' staggered jumps onto the tube's anchors; returns how many jumped.
    std::size_t JumpOnto(MileStoneTube* tube, const std::vector<Engine::Ref<ParticipantView>>& moving, float stagger,
                         std::shared_ptr<int> pending);

    std::vector<Engine::Ref<MileStoneTube>> mileStoneTubes_;
    Engine::Ref<ParticipantView> playerViewInstance_;
    std::vector<Engine::Ref<ParticipantView>> activeBotViews_;
    Engine::Coroutine sequence_;
};

}  // namespace Orvyn::Feature::PoolParty
