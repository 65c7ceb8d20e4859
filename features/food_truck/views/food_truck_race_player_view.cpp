/*
 * Drives one racer's lane: SetView fills it in, and UpdateScore takes the truck from the score
 * held in playerScore_ to a new one. A move is a chain: a delayed call first, then a position
 * tween and a label count side by side. The three handles are members so that KillMoves can stop
 * the whole chain. The completion action is handed along the chain and runs when the truck's tween
 * completes, or at once when there is nothing to animate.
 */
#include "features/food_truck/views/food_truck_race_player_view.h"

#include <cmath>
#include <utility>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/food_truck/views/i_food_truck_view_source.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

// The share of the lane covered, held within 0 to 1: a score of 30 with a goal of 120 gives 0.25,
// and 150 gives 1, so a truck does not pass the end marker.
float Fraction(std::int32_t score, std::int32_t raceGoal) {
    // A race without a goal has every truck on the start line.
    if (raceGoal <= 0) return 0.0f;
    // Both casts matter: as integers, 30 / 120 would be 0 and the truck would stay at the start
    // until the goal.
    return Engine::Mathf::Clamp01(static_cast<float>(score) / static_cast<float>(raceGoal));
}

}  // namespace

// The score stored here is where the next UpdateScore starts from, so handing in an already raised
// score leaves that call no distance to animate.
void FoodTruckRacePlayerView::SetView(const PlayerRaceData& playerRaceData) {
    const IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>();
    if (Engine::Image* avatar = _avatar.get(); avatar && source) {
        const std::string id = source->AvatarOf(playerRaceData);
        // An empty id keeps the picture already on the lane.
        if (!id.empty()) avatar->SetSprite(Engine::Sprites::Get(id).get());
    }
    playerScore_ = playerRaceData.playerScore;
    if (playerScore_ == 0 && startPosition) SetTruckX(startPosition->position().x);
    playerID_ = playerRaceData.playerID;
    if (Engine::Text* name = playerName.get()) name->SetText(playerRaceData.playerName);
    if (Engine::Text* score = playerScore.get()) score->SetText(std::to_string(playerRaceData.playerScore));
}

// With a marker unset this returns the truck's present x, so placing it there changes nothing.
// With markers at 100 and 900, a score of 30 out of 120 stands at 300.
float FoodTruckRacePlayerView::TruckXFor(std::int32_t score, std::int32_t raceGoal) const {
    if (!startPosition || !endPosition) return Truck ? Truck->position().x : 0.0f;
    const float start = startPosition->position().x;
    return start + Fraction(score, raceGoal) * (endPosition->position().x - start);
}

void FoodTruckRacePlayerView::SetTruckX(float x) {
    Engine::Transform* truck = Truck.get();
    if (!truck) return;
    Engine::Vector3 position = truck->position();
    position.x = x;
    truck->SetPosition(position);
}

void FoodTruckRacePlayerView::UpdateScore(std::int32_t score, std::int32_t raceGoal, Action onAnimationComplete) {
    // Placed afresh from the old score, because the goal or the markers may have changed since the
    // last drawing; the length of the move is measured from here.
    SetTruckX(TruckXFor(playerScore_, raceGoal));
    if (score > playerScore_) {
        if (Engine::Animator* anim = animator.get(); anim && !_animationName.empty()) anim->Play(_animationName);
    }
    if (score >= raceGoal) {
        if (IFoodTruckViewSource* source = FindOne<IFoodTruckViewSource>()) source->OnPlayerReachedGoal(playerID_);
    }
    const std::int32_t old = playerScore_;
    // Stored before the move starts, so a move cut short still leaves the next call starting from
    // this score.
    playerScore_ = score;
    ShowTruckProgressAnimation(old, score, raceGoal,
                               [this, score, onAnimationComplete = std::move(onAnimationComplete)] {
                                   if (Engine::Text* label = playerScore.get()) label->SetText(std::to_string(score));
                                   if (onAnimationComplete) onAnimationComplete();
                               });
}

void FoodTruckRacePlayerView::ShowTruckProgressAnimation(std::int32_t oldScore, std::int32_t newScore,
                                                         std::int32_t raceGoal, Action action) {
    // A chain still running would go on writing the truck's x and the label against the new one.
    KillMoves();
    Engine::Transform* truck = Truck.get();
    Engine::Vector3 target = truck ? truck->position() : Engine::Vector3{};
    if (startPosition && endPosition)
        target = Engine::Vector3::Lerp(startPosition->position(), endPosition->position(), Fraction(newScore, raceGoal));
    // The action runs before this method returns here, so callers must be ready for it inside
    // their own call.
    if (oldScore == newScore || !truck) {
        SetTruckX(target.x);
        if (action) action();
        return;
    }
    // A distance of 384 pixels gives 384 / 192 = 2 seconds.
    const float seconds = MoveSeconds(Engine::Vector3::Distance(truck->position(), target));
    if (Engine::Text* label = playerScore.get()) label->SetText(std::to_string(oldScore));
    // The lambda is mutable so that the action can be moved out of its capture; otherwise
    // std::move would only copy it.
    auto start = [this, oldScore, newScore, targetX = target.x, seconds, action = std::move(action)]() mutable {
        Engine::Transform* moving = Truck.get();
        // The truck may be gone after the pause; the action still runs, so whoever counts on it is
        // not left waiting.
        if (!moving) {
            if (action) action();
            return;
        }
        move_ = Engine::Tweens::MoveX(moving, targetX, seconds).OnComplete(Engine::BindTo(this, [action = std::move(action)] {
            if (action) action();
        }));
        count_ = Engine::Tweens::Virtual(static_cast<float>(oldScore), static_cast<float>(newScore), seconds,
                                         Engine::BindTo(this, [this](float value) {
                                             // The cast drops the fraction, so 14.9 reads as 14;
                                             // the exact final score is written by UpdateScore's
                                             // callback.
                                             if (Engine::Text* label = playerScore.get())
                                                 label->SetText(std::to_string(static_cast<std::int32_t>(value)));
                                         }))
                     .SetTarget(this);
    };
    delay_ = Engine::Tweens::DelayedCall(kMoveDelaySeconds, Engine::BindTo(this, std::move(start)), true);
}

void FoodTruckRacePlayerView::KillMoves() {
    delay_.Kill();
    move_.Kill();
    count_.Kill();
}

void FoodTruckRacePlayerView::OnDestroy() { KillMoves(); }

}  // namespace Orvyn::Events::FoodTruckEvent
