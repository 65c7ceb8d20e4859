#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/food_truck/food_truck_event_player_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Events::FoodTruckEvent {

// One lane of the race view: a racer's picture, name and score, and the truck that stands between
// the start and end markers in proportion to the score. Each opening of the race view moves the
// truck from the score drawn last time to the new one, after a short pause, at a pace of one
// second per world unit, and counts the score label up with it.
class FoodTruckRacePlayerView : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // The pause before a truck starts moving (on the real clock, whatever the game's time scale).
    static constexpr float kMoveDelaySeconds = 0.83f;
    // The popup canvas is drawn in screen pixels; the main camera shows ten world units over the
    // 1920-pixel height, so a truck's move lasts its distance in those units, not in pixels (a
    // full lane in pixels would take minutes).
    static constexpr float kPixelsPerWorldUnit = 192.0f;

    // Editor-set.
    std::string _animationName;
    Engine::Ref<Engine::Image> _avatar;
    Engine::Ref<Engine::Text> playerName;
    Engine::Ref<Engine::Text> playerScore;
    Engine::Ref<Engine::Transform> Truck;
    Engine::Ref<Engine::Transform> startPosition;
    Engine::Ref<Engine::Transform> endPosition;
    Engine::Ref<Engine::Animator> animator;

    PlayerID GetPlayerID() const { return playerID_; }
    void SetPlayerID(PlayerID id) { playerID_ = id; }
    std::int32_t PlayerScore() const { return playerScore_; }
    void SetPlayerScore(std::int32_t score) { playerScore_ = score; }

    // The racer's picture (the manager's bot profile image at its index), name and score; a
    // racer at 0 has its truck put back on the start line.
    void SetView(const PlayerRaceData& playerRaceData);
    // Draws the truck at the score shown last, reports a racer at the goal to the manager, then
    // moves to the new score; the action runs when the move (or, without a change, the jump) ends.
    void UpdateScore(std::int32_t score, std::int32_t raceGoal, Action onAnimationComplete);
    void ShowTruckProgressAnimation(std::int32_t oldScore, std::int32_t newScore, std::int32_t raceGoal,
                                    Action action);

    // Where the truck's x stands for a score: start.x + clamp01(score / goal) × (end.x − start.x).
    float TruckXFor(std::int32_t score, std::int32_t raceGoal) const;
    // A move of that many canvas pixels lasts this many seconds.
    static float MoveSeconds(float pixels) { return pixels / kPixelsPerWorldUnit; }

    void OnDestroy() override;

private:
    void SetTruckX(float x);
    void KillMoves();

    PlayerID playerID_ = PlayerID::You;
    std::int32_t playerScore_ = 0;
    Engine::TweenHandle delay_;
    Engine::TweenerHandle<float> move_;
    Engine::TweenerHandle<float> count_;
};

}  // namespace Orvyn::Events::FoodTruckEvent
