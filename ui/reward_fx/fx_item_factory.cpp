/*
 * Turns a request for a flight into work for the animation components: it finds the receiver on
 * screen, wraps the caller's callbacks and starts the flight. The public overloads narrow down to
 * a few private paths, FlyCurrency, FlyReward and FlyTokens, where a missing part is logged and
 * the callbacks run at once, so that a caller waiting on them is not left hanging. Receivers and
 * the reward store are looked up during the call, and again at the landing where a callback needs
 * them, instead of being kept in fields. PlayPathFlight stands apart: it moves the given transform
 * itself and does not run its callback when it cannot start.
 */
#include "ui/reward_fx/fx_item_factory.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "persistence/gifts/i_character_gift_view.h"
#include "persistence/rewards/i_ui_reward_updater.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"
#include "ui/reward_fx/currency_reduction_animation.h"
#include "ui/reward_fx/event_token_collect_animation.h"
#include "ui/reward_fx/event_token_reward_set_animation.h"
#include "ui/reward_fx/i_flight_receivers.h"
#include "ui/reward_fx/reward_collection_animation.h"
#include "ui/reward_fx/reward_target_location.h"

namespace Orvyn::UI {

using Engine::Vector3;

namespace {

constexpr const char* kLog = "FxItemFactory: ";

// Callers may pass nullptr for a callback they don't need; calling an empty std::function would
// throw, so callbacks are run through this check.
void Run(const std::function<void()>& action) {
    if (action) action();
}

// The one-shot form of two callbacks, in order.
std::function<void()> Then(std::function<void()> first, std::function<void()> second) {
    return [first = std::move(first), second = std::move(second)] {
        if (first) first();
        if (second) second();
    };
}

}  // namespace

Engine::Vector2 FxItemFactory::CanvasSize() const {
    if (!_canvasRect) return {0, 0};
    return _canvasRect->rect().size();
}

// ---- Targets ----

Engine::Transform* FxItemFactory::LevelButton() const {
    // A false ml() is treated like a missing bottom bar: both leave the button null and end in the
    // same error.
    const auto* bottomBar = ml() ? FindOne<IBottomBarView>() : nullptr;
    Engine::Transform* button = bottomBar ? bottomBar->LevelButtonTransform() : nullptr;
    if (!button) Engine::Log::Error(std::string(kLog) + "no bottom bar level button to fly to");
    return button;
}

Engine::Transform* FxItemFactory::GetEndTransform(const ComponentId& itemId) const {
    // Takes the address of the list instead of copying it, so FindAll has to return a reference
    // that stays valid through the loop below.
    const auto* targets = ml() ? &FindAll<RewardTargetLocation>() : nullptr;
    if (!targets || targets->empty()) {
        Engine::Log::Error(std::string(kLog) + "no reward target locations to look up \"" + itemId.stringId +
                           "\"; the level button is used");
        return LevelButton();
    }
    // The first match in list order wins when several active markers share an id. Markers on
    // inactive objects are passed over, so a counter on a hidden screen does not attract the
    // flight while a visible one with the same id exists.
    for (const Engine::Ref<RewardTargetLocation>& entry : *targets) {
        const RewardTargetLocation* location = entry.get();
        if (location && location->id.stringId == itemId.stringId && location->gameObject()->activeInHierarchy())
            return location->Target();
    }
    return LevelButton();
}

// Reads the receiver's position once, so a currency flight heads for a fixed point and does not
// follow a counter that moves afterwards. An empty result is what tells FlyCurrency that nothing
// can fly.
std::optional<Vector3> FxItemFactory::EndPointOf(const ComponentId& itemId) const {
    if (const Engine::Transform* end = GetEndTransform(itemId)) return end->position();
    return std::nullopt;
}

// A missing start only moves the departure point to the origin and logs a warning; the flight
// still goes ahead. A missing end, by contrast, cancels it.
Vector3 FxItemFactory::StartOf(const Engine::Transform* itemTransform) {
    if (itemTransform) return itemTransform->position();
    Engine::Log::Warning(std::string(kLog) + "a flight without a start transform starts at the origin");
    return {};
}

// ---- Counters ----

std::optional<std::int32_t> FxItemFactory::StoredValue(const std::string& rewardId) const {
    // The empty result is kept apart from a stored 0: without a store the counter is left as it
    // is, while a stored 0 is shown as 0.
    auto* store = ml() ? FindOne<Persistence::RewardDataManager>() : nullptr;
    if (!store) {
        Engine::Log::Warning(std::string(kLog) + "no reward store; the counter of " + rewardId + " is not raised");
        return std::nullopt;
    }
    return store->GetRewardValue(rewardId);
}

// Only announces a value to whoever listens through the updater and stores nothing; without an
// updater the call does nothing.
void FxItemFactory::RaiseCounter(const std::string& rewardId, std::int32_t value) const {
    if (auto* updater = ml() ? FindOne<Persistence::IUIRewardUpdater>() : nullptr)
        updater->RaiseOnRewardChangeAction(rewardId, value);
}

// Builds the callback for the first landing. It runs long after this call has returned, so the id,
// the fixed value and the caller's action are moved or copied into it and not referenced.
FxItemFactory::Action FxItemFactory::RaiseAfter(Action onFirst, std::string counterId,
                                                std::optional<std::int32_t> fixedValue) {
    // The caller's landing runs even when the factory is gone; only the counter's raise is bound to it.
    auto raise = Engine::BindTo(this, [this, counterId = std::move(counterId), fixedValue] {
        // An empty id marks a flight without a counter, as the ad tokens use. Testing it first
        // also spares such a flight the store lookup and its warning.
        if (counterId.empty()) return;
        // Read at the landing, not at the start: the store holds the granted total by then.
        const std::optional<std::int32_t> value = fixedValue ? fixedValue : StoredValue(counterId);
        // The choice above tests whether fixedValue is present, not whether it is non-zero. A
        // fixed 0 is therefore shown as 0 without reading the store; with no fixed value and 120
        // stored at the landing, 120 is shown.
        if (value) RaiseCounter(counterId, *value);
    });
    // The caller's action goes first, so whatever it adds to the store is already part of the
    // total that the raise reads.
    return [raise = std::move(raise), onFirst = std::move(onFirst)]() mutable {
        Run(onFirst);
        raise();
    };
}

// ---- Currency flights ----

void FxItemFactory::FlyCurrency(const std::string& iconSetId, const std::string& counterId, const Vector3& start,
                                std::optional<Vector3> endPoint, std::int32_t objectCount,
                                std::optional<std::int32_t> fixedValue, Action onFirst, Action onLast) {
    // Built before any check, because the fallback at the end needs the same wrapped callback: the
    // counter has to be raised even when no icon flies.
    Action first = RaiseAfter(std::move(onFirst), counterId, fixedValue);
    CurrencyCollectAnimationHandler* handler = currencyCollectAnimationHandler.get();
    if (!handler) Engine::Log::Error(std::string(kLog) + "no currency collect animation handler");
    if (!endPoint) Engine::Log::Error(std::string(kLog) + "no target for " + iconSetId + "; nothing flies");
    // Both callbacks are passed without a move, since they are still needed here when
    // PlayAnimation returns false. That false has to mean that neither callback has run or will
    // run, or the fallback would run them a second time.
    if (handler && endPoint &&
        handler->PlayAnimation(iconSetId, objectCount, start, Engine::Vector2(endPoint->x, endPoint->y), first, onLast))
        return;
    // Nothing flies: the landing happens at once, so the counter still shows the stored
    // total and the caller's flow (a spend, a hide) goes on.
    Run(first);
    // Keeps the order of a flight, first landing before last, for callers whose last action builds
    // on the first.
    Run(onLast);
}

void FxItemFactory::PlayCurrencyCollectAnimation(const ComponentId& itemId, const Vector3& itemPosition,
                                                 std::int32_t objectCount, float, Action onFirstCoinReached,
                                                 Action onLastCoinReached) {
    // One id serves as icon set, counter and key for the receiver. The unnamed float is the spread
    // value, accepted for the signature and dropped here.
    FlyCurrency(itemId.stringId, itemId.stringId, itemPosition, EndPointOf(itemId), objectCount, std::nullopt,
                std::move(onFirstCoinReached), std::move(onLastCoinReached));
}

void FxItemFactory::PlayCurrencyCollectAnimation(const std::string& itemId, Vector3 itemPosition, int objectCount,
                                                 float spreadValue, std::function<void()> onFirstCoinReached,
                                                 std::function<void()> onLastCoinReached) {
    PlayCurrencyCollectAnimation(ComponentId(itemId), itemPosition, objectCount, spreadValue,
                                 std::move(onFirstCoinReached), std::move(onLastCoinReached));
}

void FxItemFactory::PlayCurrencyCollectAnimationFromCore(const ComponentId& itemId, const Vector3& itemPosition,
                                                         std::int32_t objectCount, float spreadValue,
                                                         Action onFirstCoinReached, Action onLastCoinReached) {
    PlayCurrencyCollectAnimation(itemId, itemPosition, objectCount, spreadValue, std::move(onFirstCoinReached),
                                 std::move(onLastCoinReached));
}

void FxItemFactory::PlayCurrencyCollectAnimation(const ComponentId& itemId, const Vector3& starPos,
                                                 const Vector3& endPos, std::int32_t objectCount, float,
                                                 Action onFirstCoinReached, Action onLastCoinReached) {
    // The end point comes from the caller, so the target markers are not searched; the counter
    // still shows the stored total because no fixed value is given.
    FlyCurrency(itemId.stringId, itemId.stringId, starPos, endPos, objectCount, std::nullopt,
                std::move(onFirstCoinReached), std::move(onLastCoinReached));
}

void FxItemFactory::PlayCurrencyCollectAnimation(const ComponentId& itemId, const Vector3& starPos,
                                                 const Vector3& endPos, std::int32_t currencyValue,
                                                 std::int32_t objectCount, float, Action onFirstCoinReached,
                                                 Action onLastCoinReached) {
    // Both integers have the same type and currencyValue comes first in the parameter list, so
    // swapped arguments would still compile. With currencyValue 250 and objectCount 5, the handler
    // is asked for 5 objects and the counter shows 250.
    FlyCurrency(itemId.stringId, itemId.stringId, starPos, endPos, objectCount, currencyValue,
                std::move(onFirstCoinReached), std::move(onLastCoinReached));
}

void FxItemFactory::PlayCurrencyCollectAnimationWithCustomId(const ComponentId& itemId, const Vector3& itemPosition,
                                                             std::int32_t objectCount, float,
                                                             Action onFirstCoinReached, Action onLastCoinReached,
                                                             const ComponentId& customId) {
    FlyCurrency(customId.stringId, itemId.stringId, itemPosition, EndPointOf(itemId), objectCount, std::nullopt,
                std::move(onFirstCoinReached), std::move(onLastCoinReached));
}

void FxItemFactory::PlayAdTokenCollectAnimation(const Vector3& itemPosition, const Vector3& endPosition,
                                                std::int32_t tokenCount, Action action) {
    // The empty counter id turns the raise off, and the null first action is skipped by Run, which
    // leaves only the caller's action at the last landing.
    FlyCurrency(AD_TOKEN_ANIMATION_ID, std::string(), itemPosition, endPosition, tokenCount, std::nullopt, nullptr,
                std::move(action));
}

// ---- Reward icon flights ----

void FxItemFactory::SetLatestCharacterGift(const std::string& rewardId) const {
    if (auto* gifts = ml() ? FindOne<Persistence::ICharacterGiftView>() : nullptr) gifts->SetLatestGiftReward(rewardId);
}

// The shared gate of the reward icon flights. The two name parameters serve only the error text,
// and the animation is judged first: when both it and the receiver are missing, the message names
// the animation.
void FxItemFactory::FlyReward(RewardCollectionAnimation* animation, const char* animationName,
                              const ComponentId& rewardId, const Vector3& start, const Engine::Transform* end,
                              const char* endName, bool playButton, Action onComplete) {
    if (!animation || !end) {
        Engine::Log::Error(std::string(kLog) + (animation ? "no " + std::string(endName) + " to fly to"
                                                          : "no " + std::string(animationName) +
                                                                " reward collection animation") +
                           "; " + rewardId.stringId + " does not fly");
        // The caller's completion also carries the gift record for some flights, so running it
        // here keeps the gift stack up to date even though nothing was shown.
        Run(onComplete);
        return;
    }
    // The end position is read now, so the icon flies to where the receiver stands at the start.
    animation->PlayRewardCollectionAnimation(rewardId, start, end->position(), std::move(onComplete), playButton);
}

void FxItemFactory::PlayRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform,
                                                  Action endAction) {
    // The main animation supplies both the flight and its end point. Without it the end is null
    // too, and FlyReward then reports the missing animation and completes at once.
    RewardCollectionAnimation* main = rewardCollectionAnimation.get();
    // The caller's end action runs even when the factory is gone; only the gift's record is bound to it.
    Action done = [setGift = Engine::BindTo(this, [this, id = rewardId.stringId] { SetLatestCharacterGift(id); }),
                   endAction = std::move(endAction)]() mutable {
        // The gift is recorded before the end action, so code run by that action already finds the
        // new reward as the latest gift.
        setGift();
        Run(endAction);
    };
    FlyReward(main, "main", rewardId, StartOf(itemTransform), main ? main->RewardAnimationEndTransform() : nullptr,
              "play button", true, std::move(done));
}

void FxItemFactory::PlayRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                                  std::function<void()> endAction) {
    PlayRewardCollectionAnimation(ComponentId(rewardId), itemTransform, std::move(endAction));
}

void FxItemFactory::PlayRewardCollectionAnimation(const ComponentId& rewardId, const Vector3& startPosition,
                                                  Engine::Transform* endTransform, Action endAction) {
    // No gift is recorded on this path: the caller's end action is handed over unwrapped, and the
    // play button is not asked for.
    FlyReward(rewardCollectionAnimation.get(), "main", rewardId, startPosition, endTransform, "end transform", false,
              std::move(endAction));
}

void FxItemFactory::PlayCharacterRewardCollectionAnimation(const std::string& rewardId, Engine::Transform* itemTransform,
                                                           Action endAction) {
    PlayCharacterRewardCollectionAnimation(ComponentId(rewardId), itemTransform, std::move(endAction));
}

void FxItemFactory::PlayCharacterRewardCollectionAnimation(const ComponentId& rewardId,
                                                           Engine::Transform* itemTransform, Action endAction) {
    // This lookup only supplies the end point. The gift record makes its own lookup at the
    // landing, so no view pointer is held during the flight.
    const auto* giftView = ml() ? FindOne<ICharacterGiftView>() : nullptr;
    // The caller's end action runs even when the factory is gone; only the gift's record is bound to it.
    Action done = [setGift = Engine::BindTo(this, [this, id = rewardId.stringId] { SetLatestCharacterGift(id); }),
                   endAction = std::move(endAction)]() mutable {
        setGift();
        Run(endAction);
    };
    FlyReward(rewardCollectionAnimation.get(), "main", rewardId, StartOf(itemTransform),
              giftView ? giftView->RewardImageTransform() : nullptr, "character gift view", false, std::move(done));
}

void FxItemFactory::PlayMiniGridGiftRewardCollectionAnimation(const ComponentId& rewardId,
                                                              Engine::Transform* itemTransform, Action endAction) {
    // Used for the end point only and deliberately left out of the callback below, because the
    // view could be destroyed while the icon is in the air.
    const auto* giftView = ml() ? FindOne<IMiniGridGiftView>() : nullptr;
    // The caller's end action runs even when the factory is gone; only the gift's record is bound to it.
    auto setGift = Engine::BindTo(this, [this, id = rewardId.stringId] {
        // Runs at the landing, so both ml() and the view are checked afresh; if either has gone,
        // the record is skipped and the caller's action still runs.
        if (!ml()) return;
        if (auto* view = FindOne<IMiniGridGiftView>()) view->SetLatestGiftReward(id);
    });
    Action done = [setGift = std::move(setGift), endAction = std::move(endAction)]() mutable {
        setGift();
        Run(endAction);
    };
    FlyReward(miniGridRewardCollectionAnimation.get(), "mini-grid", rewardId, StartOf(itemTransform),
              giftView ? giftView->GiftTransform() : nullptr, "mini-grid gift view", false, std::move(done));
}

void FxItemFactory::PlayMiniGridRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* itemTransform,
                                                          Action endAction) {
    const auto* icon = ml() ? FindOne<IMiniGridCoreIcon>() : nullptr;
    // Flies to the icon and not to the gift view, so the caller's action is passed on as it is,
    // with no gift to record.
    FlyReward(miniGridRewardCollectionAnimation.get(), "mini-grid", rewardId, StartOf(itemTransform),
              icon ? icon->IconTransform() : nullptr, "mini-grid icon", false, std::move(endAction));
}

void FxItemFactory::PlayMSBRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* transform,
                                                     Action raiseonRewardStackItemCountChange) {
    // Shares the mini-grid flight along with its fallback: without the mini-grid animation or its
    // icon, the callback runs at once.
    PlayMiniGridRewardCollectionAnimation(rewardId, transform, std::move(raiseonRewardStackItemCountChange));
}

void FxItemFactory::PlayMSBGiftRewardCollectionAnimation(const ComponentId& rewardId, Engine::Transform* transform,
                                                         Action action) {
    PlayMiniGridRewardCollectionAnimation(rewardId, transform, std::move(action));
}

void FxItemFactory::PlayTileBreakerRewardCollectionAnimation(const ComponentId& rewardId,
                                                             Engine::Transform* itemTransform, Action endAction) {
    // The tile-breaker screen has its own animation and receiver, so a missing mini-grid or main
    // animation does not affect this flight.
    const auto* icon = ml() ? FindOne<ITileBreakerCoreIcon>() : nullptr;
    FlyReward(tileBreakerRewardCollectionAnimation.get(), "tile-breaker", rewardId, StartOf(itemTransform),
              icon ? icon->hammerImageTransForm() : nullptr, "tile-breaker icon", false, std::move(endAction));
}

void FxItemFactory::PlayRewardCollectionAnimation(const std::string& eventId, const Foundation::RewardData& rewardData,
                                                  Engine::Transform* itemTransform, Action action) {
    // The caller's action runs even when the factory is gone; only the gift's record is bound to it.
    auto setGift = Engine::BindTo(this, [this, eventId, rewardId = rewardData.rewardId.stringId] {
        // Whether the event manages the reward is asked at the landing and not at the start, so
        // the answer reflects the store as the caller's action left it. Without a store the reward
        // does not count as managed, and no gift is recorded.
        if (!ml()) return;
        const auto* store = FindOne<Persistence::RewardDataManager>();
        if (store && store->IsRewardManagedByEvent(eventId, rewardId)) SetLatestCharacterGift(rewardId);
    });
    Action done = [setGift = std::move(setGift), action = std::move(action)]() mutable {
        // The order is the reverse of the other gift flights: the action runs first because the
        // gift step below reads the store.
        Run(action);
        setGift();
    };
    FlyReward(rewardCollectionAnimation.get(), "main", rewardData.rewardId, StartOf(itemTransform), LevelButton(),
              "level button", true, std::move(done));
}

// ---- Token and reward-set flights ----

Engine::Transform* FxItemFactory::GetEndTransformForMergeMania() const {
    // Returns null without logging. FlyTokens reports the missing receiver by name, so other
    // callers of this lookup have to handle null themselves.
    const auto* bar = ml() ? FindOne<IMergeManiaEventBarView>() : nullptr;
    return bar ? bar->goalImageTransform() : nullptr;
}

Engine::Transform* FxItemFactory::GetEndTransformForLeaderBoard() const {
    const auto* icon = ml() ? FindOne<ILeaderBoardMetaIcon>() : nullptr;
    return icon ? icon->IconTransform() : nullptr;
}

void FxItemFactory::FlyTokens(Engine::Transform* end, const char* receiverName, const Vector3& itemPosition,
                              Engine::Sprite* image, std::int32_t tokenCount, Action action) {
    // The receiver is checked before the template is copied. Nothing here destroys a copy, so one
    // made without a receiver would stay under the factory unplayed.
    if (!end) {
        Engine::Log::Error(std::string(kLog) + "no " + receiverName + "; the tokens do not fly");
        Run(action);
        return;
    }
    // Every call gets its own copy, so two token flights can overlap without overwriting each
    // other's target, image or callback.
    auto* copy = PlainInstantiate<EventTokenCollectAnimation>(eventTokenCollectAnimation, transform());
    if (!copy) {
        Run(action);
        return;
    }
    // The receiver is passed as a transform and not as a point, unlike in the currency and reward
    // icon flights.
    copy->PlayCollectAnimation(itemPosition, end, std::move(action), image, tokenCount);
}

void FxItemFactory::PlayMergeManiaTokenCollectAnimation(const Vector3& itemPosition, Engine::Sprite* image,
                                                        std::int32_t tokenCount, Action action) {
    FlyTokens(GetEndTransformForMergeMania(), "merge-mania bar", itemPosition, image, tokenCount, std::move(action));
}

void FxItemFactory::PlayLeaderBoardTokenCollectAnimation(const Vector3& itemPosition, Engine::Sprite* image,
                                                         std::int32_t tokenCount, Action action) {
    FlyTokens(GetEndTransformForLeaderBoard(), "leaderboard icon", itemPosition, image, tokenCount, std::move(action));
}

void FxItemFactory::PlayEventRewardSetAnimation(Engine::Transform* itemEndPosition, Engine::Sprite* image,
                                                const std::string& rewardQuantity, Action onAnimationCompleteAction,
                                                Action onAnimationStartAction) {
    // The copy holds the callbacks and the target of one showing, so a second reward set can start
    // while the first is still waiting or flying.
    auto* copy = PlainInstantiate<EventTokenRewardSetAnimation>(_eventTokenRewardSetAnimation, transform());
    if (!copy) {
        // Without a copy the start action still runs before the completion, as in a full showing,
        // so a caller that prepares something in the first can rely on it in the second.
        Run(Then(std::move(onAnimationStartAction), std::move(onAnimationCompleteAction)));
        return;
    }
    // The completion is passed before the start action here, the opposite of the order in which
    // they run. Both have the same type, so a swap would compile unnoticed.
    copy->PlayCollectAnimation(itemEndPosition, std::move(onAnimationCompleteAction), std::move(onAnimationStartAction),
                               image, rewardQuantity);
}

// ---- Spend flight ----

void FxItemFactory::PlayCurrencyReductionAnimation(const Foundation::RewardData& itemId, const Vector3& startPosition,
                                                   Engine::Transform* endPosition, Action action, float itemRotation) {
    const std::string& currency = itemId.rewardId.stringId;
    // Read before the flight starts, because the caller may spend in its action. With 100 stored
    // and a price of 30 the counter shows 70; a read after the spend would find 70 and show 40.
    const std::optional<std::int32_t> stored = StoredValue(currency);
    CurrencyReductionAnimation* reduction = currencyReductionAnimation.get();
    if (!reduction) {
        Engine::Log::Error(std::string(kLog) + "no currency reduction animation; the spend of " + currency +
                           " completes at once");
        // The counter is lowered before the action runs, so a value that the action itself
        // announces comes last and stays on show. Without a store there is no base to subtract
        // from, and the counter is left alone.
        if (stored) RaiseCounter(currency, *stored - itemId.quantity);
        Run(action);
        return;
    }
    reduction->PlayReductionAnimation(itemId, startPosition, endPosition, std::move(action), itemRotation);
    // Uses the amount read at the top, so the result is the same even if the store was charged in
    // the meantime.
    if (stored) RaiseCounter(currency, *stored - itemId.quantity);
}

// ---- Others ----

void FxItemFactory::PlayRewardValueAnimation(const ComponentId& itemId, std::int32_t newValue) {
    // Nothing flies here and the store is not read: the given value goes straight to the counters.
    RaiseCounter(itemId.stringId, newValue);
}

void FxItemFactory::PlayCollectionPacketAnimation(const ComponentId& rewardId, Action onAnimationComplete) {
    auto* view = ml() ? FindOne<IPacketUnlockView>() : nullptr;
    if (!view) {
        Engine::Log::Error(std::string(kLog) + "no packet unlock view; the pack " + rewardId.stringId +
                           " is not shown");
        // The completion normally waits for the view to hide. With no view there is no hide to
        // wait for, so it runs now.
        Run(onAnimationComplete);
        return;
    }
    view->ShowView(rewardId.stringId);
    // Handed over only after ShowView has returned, so the callback is not yet registered while
    // the view is opening.
    view->RegisterAfterHideFXAction(std::move(onAnimationComplete));
}

void FxItemFactory::PlayCollectionPacketAnimation(const std::string& rewardId, Action onAnimationComplete) {
    PlayCollectionPacketAnimation(ComponentId(rewardId), std::move(onAnimationComplete));
}

// The icon set is handed on at once and not kept here. If the handler is missing, the data is
// dropped and has to be added again later.
void FxItemFactory::AddCurrencyAnimationData(const CurrencyAnimationTemplate& currencyAnimationData) {
    if (CurrencyCollectAnimationHandler* handler = currencyCollectAnimationHandler.get()) {
        handler->AddCurrencyAnimationData(currencyAnimationData);
        return;
    }
    Engine::Log::Error(std::string(kLog) + "no currency collect animation handler; the icon set for " +
                       currencyAnimationData.currencyId.stringId + " is not registered");
}

// ---- Path flights ----

void FxItemFactory::PlayPathFlight(Engine::Transform* moving, Engine::Transform* end, const PathFlight& path,
                                   Action arrived) {
    // Returns without running the callback, unlike the other flights, so a caller must not leave a
    // grant or an unlock to `arrived` alone.
    if (!moving || !end) return;
    StartCoroutine(FlyAlongPath(moving, end, path, std::move(arrived)));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait. Being static, it uses no factory fields, and the
// Ref handles let it notice when either object has gone.
Engine::Routine FxItemFactory::FlyAlongPath(Engine::Ref<Engine::Transform> moving, Engine::Ref<Engine::Transform> end,
                                            PathFlight path, Action arrived) {
    // Start point and scale are captured once, so each frame is computed from the same base and
    // rounding does not build up.
    const Vector3 start = moving->position();
    const Vector3 s0 = moving->localScale();
    const Vector3 big{1.5f, 1.5f, 1.0f};
    float t = 0;
    while (t < 1) {
        // Speed is in flights per second: 1.5 gives about 0.67 seconds. The last step may pass 1,
        // for example from 0.99 to 1.01, so both curves can be evaluated slightly beyond their
        // end.
        t += Engine::Time::deltaTime() * path.speed;
        // Either object may be destroyed during the wait for the next frame, so both are checked
        // before use in each pass. Leaving here skips `arrived`.
        if (!moving || !end) co_return;
        const Vector3 target = end->position();
        // The end is read anew in each frame, so the icon follows a receiver that moves. The clamp
        // stops a curve that overshoots from carrying the icon behind its start or past the
        // target.
        const float d = Engine::Mathf::Clamp01(path.speedCurve.Evaluate(t));
        // The height factor multiplies the whole y coordinate, not just the distance covered: at y
        // 4 a factor of 1.2 gives 4.8, and at y 0 it changes nothing. The curve has to end at 1
        // for the icon to land on the receiver.
        moving->SetPosition({start.x + (target.x - start.x) * d,
                             (start.y + (target.y - start.y) * d) * path.heightCurve.Evaluate(t),
                             start.z + (target.z - start.z) * d});
        // Growth is finished at t 0.5. From a scale of 1, t 0.25 gives a factor of 0.5 and so 1.25
        // in x and y; from 0.5 onwards the scale stays at 1.5.
        moving->SetLocalScale(s0 + (big - s0) * Engine::Mathf::Clamp01(2 * t));
        co_await Engine::NextFrame{};
    }
    // One more frame has passed since the last move, so the icon is checked again. The receiver is
    // not, because its position is no longer needed.
    if (moving && arrived) arrived();
}

}  // namespace Orvyn::UI
