/*
 * Creates the avatars of the player and the bots and animates them from tube to tube. Initialize
 * seats them; a finished or a timed-out order then starts one sequence, which replaces a sequence
 * still running. The sequence sorts the bots by poolPartyRaceData, starts a separate jump routine
 * for each avatar that moves, and waits on a shared counter that each jump lowers when it ends.
 * That data must therefore be up to date before a sequence starts. Avatars left behind sink with
 * their tube or drop into the water spots, and onComplete is called last.
 */
#include "features/pool_party/views/player_view_handler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "engine/assets/sprites.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvyn::Feature::PoolParty {

namespace {

using ViewList = std::vector<Engine::Ref<ParticipantView>>;

// Compares by identity, not by id, so two avatars with equal ids stay distinct.
bool Contains(const ViewList& list, const ParticipantView* view) {
    return std::any_of(list.begin(), list.end(), [view](const auto& each) { return each.get() == view; });
}

void SetShown(ParticipantView* view, bool shown) {
    if (view) view->gameObject()->SetActive(shown);
}

// Settles an avatar on an anchor: at its middle, at its full size.
void SettleOn(Engine::Transform* mover, Engine::Transform* anchor) {
    // The parent is set first because the positions and scale below are relative to it.
    mover->SetParent(anchor, false);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(mover)) rect->SetAnchoredPosition({0, 0});
    mover->SetLocalPosition({0, 0, 0});
    mover->SetLocalScale({1, 1, 1});
}

// Seats go by position in the list. On a tube with 4 anchors, index 4 yields null, and the callers
// treat that avatar as having no seat.
Engine::Transform* AnchorOf(const MileStoneTube* tube, std::size_t i) {
    return tube && i < tube->botPosTransformList.size() ? tube->botPosTransformList[i].get() : nullptr;
}

}  // namespace

Engine::Vector3 PlayerViewHandler::ArcPoint(const Engine::Vector3& start, const Engine::Vector3& end, float u,
                                            float height) {
    // A straight line plus half a sine wave: the extra height is 0 at both ends and full in the
    // middle. From y 0 to y 100 with height 50, u = 0.5 gives 50 + 50 = 100, and u = 1 gives 100
    // again.
    Engine::Vector3 point = start + (end - start) * u;
    point.y += height * std::sin(u * std::numbers::pi_v<float>);
    return point;
}

// ---- Building the avatars ----

void PlayerViewHandler::ClearActiveBotViews() {
    // The player's avatar is destroyed here too, not just the bots, so Initialize can be called
    // repeatedly without leaving doubles.
    if (ParticipantView* player = playerViewInstance_.get()) Engine::Destroy(player->gameObject());
    playerViewInstance_ = {};
    for (const auto& bot : activeBotViews_)
        if (ParticipantView* view = bot.get()) Engine::Destroy(view->gameObject());
    activeBotViews_.clear();
}

Engine::Transform* PlayerViewHandler::Root() {
    // Without a set root the handler's own transform is used and remembered. Jumps are computed in
    // this one space, since the avatars otherwise hang under different tubes.
    if (!viewsRoot) viewsRoot = transform();
    return viewsRoot.get();
}

void PlayerViewHandler::Initialize(const std::vector<Engine::Ref<MileStoneTube>>& tubes,
                                   const std::vector<PoolPartyBotState>& bots) {
    // Old avatars go before the new tube list is stored and new ones are made.
    ClearActiveBotViews();
    mileStoneTubes_ = tubes;
    Engine::Transform* root = Root();
    // Without a source the bots are still created, with null passed as picture and frame.
    const IPoolPartyViewSource* source = FindOne<IPoolPartyViewSource>();
    if (playerTemplate) {
        if (ParticipantView* player = playerTemplate(root)) {
            player->id.clear();
            player->SetParticipant(Engine::Sprites::Get(playerSprite).get());
            playerViewInstance_ = player;
        }
    }
    if (botTemplate) {
        for (const PoolPartyBotState& bot : bots) {
            ParticipantView* view = botTemplate(root);
            // A template that returns nothing adds no entry, so the next bot takes that seat.
            if (!view) continue;
            view->BindBot(bot);
            view->SetParticipant(source ? source->ProfileSprite(bot.botProfileId) : nullptr);
            view->SetFrame(source ? source->FrameSprite(bot.botframeId) : nullptr);
            activeBotViews_.push_back(view);
            view->gameObject()->SetActive(true);
        }
    }
    // The starting tube comes from poolPartyRaceData, not from the arguments, so that must be set
    // beforehand. With 8 tubes, an index of 9 seats everyone on tube 7.
    PlaceViewsAt(ClampToTubes(poolPartyRaceData.currentMileStoneIndex));
}

void PlayerViewHandler::PlaceViewsAt(std::int32_t tubeIndex) {
    MileStoneTube* tube = Tube(tubeIndex);
    if (!tube) return;
    if (ParticipantView* player = playerViewInstance_.get(); player && tube->playerPosTransform)
        SettleOn(player->transform(), tube->playerPosTransform.get());
    for (std::size_t i = 0; i < activeBotViews_.size(); ++i) {
        ParticipantView* view = activeBotViews_[i].get();
        if (!view) continue;
        Engine::Transform* anchor = AnchorOf(tube, i);
        if (anchor) SettleOn(view->transform(), anchor);
        // A bot without an anchor is hidden but stays in the list, and is shown again if a later
        // placement has a seat for it.
        SetShown(view, anchor != nullptr);
    }
}

MileStoneTube* PlayerViewHandler::Tube(std::int32_t index) const {
    // Out-of-range indices give null, so callers may ask for the tube before the first or after
    // the last and test the result.
    if (index < 0 || index >= static_cast<std::int32_t>(mileStoneTubes_.size())) return nullptr;
    return mileStoneTubes_[static_cast<std::size_t>(index)].get();
}

std::int32_t PlayerViewHandler::ClampToTubes(std::int32_t index) const {
    // With no tubes the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (mileStoneTubes_.empty()) return 0;
    return std::clamp(index, 0, static_cast<std::int32_t>(mileStoneTubes_.size()) - 1);
}

PlayerViewHandler::Classes PlayerViewHandler::Classify() const {
    // The race data decides who stays: a shown bot whose id is still listed moves on, the rest are
    // eliminated, as is a bot with an empty id. With avatars a, b, c and data holding a and c,
    // moving is a, c and eliminated is b. Order is kept, so c takes the second seat on the next
    // tube.
    std::unordered_set<std::string> allowed;
    for (const PoolPartyBotState& bot : poolPartyRaceData.botDataList)
        if (!bot.botId.empty()) allowed.insert(bot.botId);
    Classes classes;
    for (const auto& bot : activeBotViews_) {
        ParticipantView* view = bot.get();
        if (!view) continue;
        if (!view->id.empty() && allowed.contains(view->id))
            classes.moving.push_back(bot);
        else
            classes.eliminated.push_back(bot);
    }
    return classes;
}

void PlayerViewHandler::Forget(ParticipantView* view) {
    // Entries whose avatar no longer exists are swept out as well, so passing null is a plain
    // clean-up.
    std::erase_if(activeBotViews_, [view](const auto& each) { return !each || each.get() == view; });
}

Engine::Vector3 PlayerViewHandler::InRoot(Engine::Transform* transform) {
    Engine::Transform* root = Root();
    if (!root || !transform) return {};
    return root->InverseTransformPoint(transform->position());
}

// ---- The sequences ----

void PlayerViewHandler::OnPlayerCompletedOrder(Action onComplete) {
    // Stopping a sequence also drops its pending onComplete if it had not yet handed it on.
    if (sequence_.IsRunning()) StopCoroutine(sequence_);
    // Here the index already names the tube to land on: with index 3 the avatars jump to tube 3
    // and tube 2 is the one left behind.
    sequence_ = StartCoroutine(AdvanceSequence(ClampToTubes(poolPartyRaceData.currentMileStoneIndex), std::move(onComplete)));
}

void PlayerViewHandler::OnPlayerOrderTimeUp(Action onComplete) {
    if (sequence_.IsRunning()) StopCoroutine(sequence_);
    // Here the index still names the tube the player failed on, so the surviving bots go one
    // further. The target is not clamped: past the last tube there are no seats, and all the bots
    // fall.
    sequence_ =
        StartCoroutine(TimeoutAdvanceSequence(poolPartyRaceData.currentMileStoneIndex + 1, std::move(onComplete)));
}

std::size_t PlayerViewHandler::JumpOnto(MileStoneTube* tube, const ViewList& moving, float stagger,
                                        std::shared_ptr<int> pending) {
    // The result is how many got a seat; callers treat the entries of `moving` from that index on
    // as left over.
    const std::size_t m = std::min(moving.size(), tube ? tube->botPosTransformList.size() : 0);
    for (std::size_t i = 0; i < m; ++i) {
        // Counted before the routine starts, so the counter can never reach zero while a jump is
        // still to come. With a stagger of 0.1 the jumps begin after 0, 0.1 and 0.2 seconds.
        ++*pending;
        StartCoroutine(Jump(Engine::Ref<Engine::Transform>(moving[i]->transform()), tube->botPosTransformList[i],
                            jumpDuration, jumpHeight, std::max(0.0f, stagger) * static_cast<float>(i), pending));
    }
    return m;
}

Engine::Routine PlayerViewHandler::AdvanceSequence(std::int32_t target, Action onComplete) {
    const std::int32_t index = poolPartyRaceData.currentMileStoneIndex;
    MileStoneTube* previous = Tube(index - 1);
    MileStoneTube* next = Tube(target);
    // Without a tube to land on nothing moves; the screen is still told, so it lets go of
    // the touch blocker.
    if (!next) {
        if (onComplete) onComplete();
        co_return;
    }
    // Tube 0 never sinks. At index 1 the tube left is 0, so the eliminated bots jump into the
    // water spots instead; at index 2 tube 1 sinks with them on it.
    const bool previousSinks = sinkPreviousMilestone && previous && index - 1 > 0;
    Classes classes = Classify();

    auto pending = std::make_shared<int>(0);
    if (ParticipantView* player = playerViewInstance_.get(); player && next->playerPosTransform) {
        ++*pending;
        StartCoroutine(Jump(Engine::Ref<Engine::Transform>(player->transform()), next->playerPosTransform, jumpDuration,
                            jumpHeight, 0, pending));
        // The player lands before the first bot sets off.
        co_await WaitFor(pending);
    }
    if (botStartDelay > 0) co_await Engine::WaitForSeconds(botStartDelay);

    const std::size_t m = JumpOnto(next, classes.moving, botAdvanceStagger, pending);
    co_await WaitFor(pending);
    // Just the bots that found a seat. It is a copy because the sink callback needs it after this
    // routine has ended.
    const ViewList moved(classes.moving.begin(), classes.moving.begin() + static_cast<std::ptrdiff_t>(m));
    // When the tube sinks, bots without a seat stay visible to go down with it; otherwise they are
    // hidden at once.
    if (!previousSinks)
        for (std::size_t i = m; i < classes.moving.size(); ++i) SetShown(classes.moving[i].get(), false);

    // Landing on the last tube (7 of 0 to 7) goes straight on to the reward tube. If none is set,
    // the ordinary ending below applies.
    if (target == static_cast<std::int32_t>(mileStoneTubes_.size()) - 1 && rewardMileStone) {
        co_await RewardSequenceAndFinalSink(target, std::move(onComplete), moved);
        co_return;
    }
    if (sinkStartDelay > 0) co_await Engine::WaitForSeconds(sinkStartDelay);

    if (previousSinks) {
        // The sink outlasts this routine, so the callback holds a Ref and checks that the handler
        // still exists.
        Engine::Ref<PlayerViewHandler> self(this);
        previous->PlaySinkEffect([self, moved, onComplete] {
            if (PlayerViewHandler* handler = self.get()) {
                // Those that did not move on sank with the tube.
                for (const auto& bot : ViewList(handler->activeBotViews_)) {
                    ParticipantView* view = bot.get();
                    if (!view || Contains(moved, view)) continue;
                    // The loop walks a copy of the list because Forget erases from the original.
                    handler->Forget(view);
                    Engine::Destroy(view->gameObject());
                }
            }
            if (onComplete) onComplete();
        });
        co_return;
    }

    // With 5 eliminated bots and 3 water spots, three jump in and shrink while the other two are
    // removed without an animation after those have finished.
    const std::size_t spots = std::min(classes.eliminated.size(), sinkBotSpots.size());
    if (classes.eliminated.empty()) {
        if (onComplete) onComplete();
        co_return;
    }
    for (std::size_t i = 0; i < spots; ++i) {
        ++*pending;
        StartCoroutine(JumpAndShrink(Engine::Ref<Engine::Transform>(classes.eliminated[i]->transform()), sinkBotSpots[i],
                                     pending));
    }
    co_await WaitFor(pending);
    for (std::size_t i = 0; i < classes.eliminated.size(); ++i) {
        ParticipantView* view = classes.eliminated[i].get();
        Forget(view);
        // Those with a water spot destroyed themselves as they shrank.
        if (view && i >= spots) Engine::Destroy(view->gameObject());
    }
    if (onComplete) onComplete();
}

Engine::Routine PlayerViewHandler::RewardSequenceAndFinalSink(std::int32_t last, Action onComplete, ViewList moved) {
    MileStoneTube* finish = rewardMileStone.get();
    auto pending = std::make_shared<int>(0);
    if (ParticipantView* player = playerViewInstance_.get(); player && finish && finish->playerPosTransform) {
        ++*pending;
        StartCoroutine(Jump(Engine::Ref<Engine::Transform>(player->transform()), finish->playerPosTransform, jumpDuration,
                            jumpHeight, 0, pending));
    }
    // Starting from the current list drops avatars that were destroyed since the last landing.
    ViewList winners;
    for (const auto& bot : activeBotViews_)
        if (bot && Contains(moved, bot.get())) winners.push_back(bot);
    // No wait after the player's jump and no stagger: the player and the winners leap together.
    const std::size_t m = JumpOnto(finish, winners, 0, pending);
    co_await WaitFor(pending);
    for (std::size_t i = m; i < winners.size(); ++i) SetShown(winners[i].get(), false);
    // Nobody waits for this sink, so the completed screen opens while the tube is still going
    // down. With last = 7 it is tube 6 that sinks, taking along the bots still on it.
    if (MileStoneTube* left = Tube(last - 1)) left->PlaySinkEffect(nullptr);
    if (showRaceCompleted) showRaceCompleted();
    if (onComplete) onComplete();
}

Engine::Routine PlayerViewHandler::TimeoutAdvanceSequence(std::int32_t target, Action onComplete) {
    MileStoneTube* next = Tube(target);
    const std::int32_t old = poolPartyRaceData.currentMileStoneIndex;
    Classes classes = Classify();
    auto pending = std::make_shared<int>(0);
    // The player is not among the jumpers: after a time-up just the surviving bots advance.
    const std::size_t m = JumpOnto(next, classes.moving, botAdvanceStagger, pending);
    co_await WaitFor(pending);
    if (sinkStartDelay > 0) co_await Engine::WaitForSeconds(sinkStartDelay);

    // Bots that should have moved but found no seat fall along with the eliminated ones.
    ViewList fallers = classes.eliminated;
    for (std::size_t i = m; i < classes.moving.size(); ++i)
        if (!Contains(fallers, classes.moving[i].get())) fallers.push_back(classes.moving[i]);

    // From tube 1 on the failed tube itself sinks: failing at index 2 sends the survivors to tube
    // 3, and tube 2 goes down with the player and the fallers. Their avatars are destroyed after
    // it has left the screen.
    if (old > 0) {
        MileStoneTube* tube = Tube(old);
        if (!tube) {
            if (onComplete) onComplete();
            co_return;
        }
        Engine::Ref<PlayerViewHandler> self(this);
        tube->PlaySinkEffect([self, fallers, onComplete] {
            if (PlayerViewHandler* handler = self.get()) {
                if (ParticipantView* player = handler->playerViewInstance_.get())
                    Engine::Destroy(player->gameObject());
                handler->playerViewInstance_ = {};
                for (const auto& faller : fallers) {
                    ParticipantView* view = faller.get();
                    handler->Forget(view);
                    if (view) Engine::Destroy(view->gameObject());
                }
            }
            if (onComplete) onComplete();
        });
        co_return;
    }

    // Failing on the first tube: the player falls into the water with the rest.
    if (ParticipantView* player = playerViewInstance_.get(); player && sinkPlayerSpot) {
        ++*pending;
        StartCoroutine(JumpAndShrink(Engine::Ref<Engine::Transform>(player->transform()), sinkPlayerSpot, pending));
    }
    // As in the advance, fallers beyond the number of water spots are destroyed without a jump.
    const std::size_t spots = std::min(fallers.size(), sinkBotSpots.size());
    for (std::size_t i = 0; i < spots; ++i) {
        ++*pending;
        StartCoroutine(JumpAndShrink(Engine::Ref<Engine::Transform>(fallers[i]->transform()), sinkBotSpots[i], pending));
    }
    co_await WaitFor(pending);
    for (std::size_t i = 0; i < fallers.size(); ++i) {
        ParticipantView* view = fallers[i].get();
        Forget(view);
        if (view && i >= spots) Engine::Destroy(view->gameObject());
    }
    if (onComplete) onComplete();
}

// ---- The building blocks ----

Engine::Routine PlayerViewHandler::WaitFor(std::shared_ptr<int> pending) {
    while (*pending > 0) co_await Engine::NextFrame{};
}

// Each way through must reach the decrement at the end, even with no mover or root, or the
// sequence in WaitFor would wait forever. The counter is shared, so it outlives a sequence that
// was stopped.
Engine::Routine PlayerViewHandler::Jump(Engine::Ref<Engine::Transform> mover, Engine::Ref<Engine::Transform> target,
                                        float duration, float height, float delay, std::shared_ptr<int> pending) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    Engine::Transform* root = Root();
    if (mover && root) {
        // Reparenting keeps the world position, so the avatar does not jump visibly and no longer
        // follows the tube it leaves. The start is measured after this.
        if (mover->parent() != root) mover->SetParent(root, true);
        const Engine::Vector3 start = InRoot(mover.get());
        // Without a target the avatar hops and comes down where it stood.
        const Engine::Vector3 end = target ? InRoot(target.get()) : start;
        float elapsed = 0;
        // The mover is tested on each pass because it may be destroyed between frames. A duration
        // of 0 skips the loop and lands at once.
        while (mover && elapsed < duration) {
            elapsed += Engine::Time::deltaTime();
            const float u = std::clamp(elapsed / duration, 0.0f, 1.0f);
            mover->SetPosition(root->TransformPoint(ArcPoint(start, end, u, height)));
            co_await Engine::NextFrame{};
        }
        if (mover) {
            // Sets the exact landing point; SettleOn then attaches the avatar to the anchor, which
            // corrects for a target that moved during the flight.
            mover->SetPosition(root->TransformPoint(end));
            if (target) SettleOn(mover.get(), target.get());
        }
    }
    --*pending;
}

Engine::Routine PlayerViewHandler::JumpAndShrink(Engine::Ref<Engine::Transform> mover,
                                                 Engine::Ref<Engine::Transform> target, std::shared_ptr<int> pending) {
    // The jump gets a counter of its own, so its decrement does not release the waiting sequence
    // before the shrink is done. Jump and shrink take sinkDuration each: 0.5 means about one
    // second in all.
    auto jumped = std::make_shared<int>(1);
    co_await Jump(mover, target, sinkDuration, jumpHeight, 0, jumped);
    if (mover) {
        // Shrinking starts from the scale the avatar has after landing, so it does not snap to
        // another size first.
        const Engine::Vector3 from = mover->localScale();
        float elapsed = 0;
        while (mover && elapsed < sinkDuration) {
            elapsed += Engine::Time::deltaTime();
            const float u = std::clamp(elapsed / sinkDuration, 0.0f, 1.0f);
            mover->SetLocalScale(from * (1.0f - u));
            co_await Engine::NextFrame{};
        }
        if (mover) {
            mover->SetLocalScale({0, 0, 0});
            // The avatar removes itself here, which is why the sequences destroy just those
            // without a water spot.
            Engine::Destroy(mover->gameObject());
        }
    }
    --*pending;
}

}  // namespace Orvyn::Feature::PoolParty
