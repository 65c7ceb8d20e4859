/*
 * Connects the dog rescue event to the main scene's screens: a bridge component answers the views'
 * questions, and free functions build the popup root, home icon, tutorials and order strip bar. A
 * view's read goes through the bridge to the event handler, then to its progress record or goal
 * list, and comes back as a plain value. Claims, resets and timer subscriptions go the same way to
 * the handler. The bridge keeps no event data of its own, just the timer tokens it must hand back.
 */
#include <map>
#include <string>
#include <vector>

#include "content/orders/views/game_order_view.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"
#include "features/dog_rescue/dog_rescue_event_handler.h"
#include "features/dog_rescue/views/dog_rescue_prefabs.h"
#include "features/dog_rescue/views/i_dog_rescue_view_source.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/dog_rescue_tutorial_builder.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using MetaGame::DogRescue::DogRescueEventGoalData;
using MetaGame::DogRescue::DogRescueEventHandler;
using MetaGame::DogRescue::DogRescuePrefabs;
using MetaGame::DogRescue::IDogRescueViewSource;

// The icon sits in the map overlay's left column, below the advert pass's and the vault's
// buttons and clear of the bottom bar.
constexpr Engine::Vector2 kIconAnchor{0, 1};
// Offset from the top-left corner set by the anchor: 90 to the right and, as y grows upwards, 880
// down.
constexpr Engine::Vector2 kIconPosition{90, -880};

// What the event's views read of the handler and hand back to it.
class DogRescueViewSourceBridge : public KestrunFramework::CustomBehaviour, public IDogRescueViewSource {
public:
    std::int32_t NumberOfGoals() const override {
        const auto* handler = Handler();
        return handler ? handler->GoalCount() : 0;
    }
    // The index is not checked here but passed on to the handler's GoalAt; a null answer reads as
    // a count of 0.
    std::int32_t GoalCountAt(std::int32_t index) const override {
        const DogRescueEventGoalData* goal = Goal(index);
        return goal ? goal->goalCount : 0;
    }
    std::vector<Foundation::RewardData> GoalRewardsAt(std::int32_t index) const override {
        const DogRescueEventGoalData* goal = Goal(index);
        return goal ? goal->rewardDatas : std::vector<Foundation::RewardData>{};
    }
    // 0 stands both for the first reward and for no record, so a caller can't tell the two apart
    // by this value.
    std::int32_t CurrentRewardIndex() const override {
        const auto* record = Record();
        return record ? record->currentRewardIndex : 0;
    }
    std::int32_t CurrentLevel() const override {
        const auto* record = Record();
        return record ? record->currentLevel : 0;
    }
    std::int32_t ActualProgress() const override {
        const auto* record = Record();
        return record ? record->actualProgress : 0;
    }
    bool IsEventComplete() const override {
        const auto* record = Record();
        return record && record->isEventComplete;
    }
    bool IsEventStaredButNotEnded() const override {
        const auto* handler = Handler();
        return handler && handler->IsEventStaredButNotEnded();
    }
    bool IsEventRunning() const override {
        const auto* handler = Handler();
        return handler && handler->IsEventRunning();
    }
    std::string EndTimeString() const override {
        const auto* handler = Handler();
        return handler ? handler->GetEndTimeString() : std::string();
    }
    // Keeps one subscription per owner. The earlier one is dropped first, because overwriting its
    // token in the map would leave the old callback attached with nothing to remove it by. With no
    // handler or a null owner nothing changes, and the call is not retried later.
    void SubscribeTimerTick(const Engine::Object* owner, TimerTick onTick) override {
        auto* handler = Handler();
        if (!handler || !owner) return;
        UnSubscribeTimerTick(owner);
        ticks_[owner] = handler->onTimerTick.Add(owner, std::move(onTick));
    }
    void UnSubscribeTimerTick(const Engine::Object* owner) override {
        const auto found = ticks_.find(owner);
        if (found == ticks_.end()) return;
        // The token is forgotten even when the handler is gone, since there is then no signal left
        // to detach it from.
        if (auto* handler = Handler()) handler->onTimerTick.Remove(found->second);
        ticks_.erase(found);
    }
    // Without a handler the follow-up runs at once, so a caller waiting on it still moves on; an
    // empty one is skipped, as calling it would throw.
    void ClaimRemainingReward(std::function<void()> followUp) override {
        if (auto* handler = Handler())
            handler->ClaimRemainingReward(std::move(followUp));
        else if (followUp)
            followUp();
    }
    void ResetEvent() override {
        if (auto* handler = Handler()) handler->ResetEvent();
    }

private:
    // Looked up on each call instead of being cached, so the bridge holds no pointer that could
    // outlive the handler.
    DogRescueEventHandler* Handler() const { return FindOne<DogRescueEventHandler>(); }
    const MetaGame::DogRescue::DogRescueEventProgressData* Record() const {
        const auto* handler = Handler();
        return handler ? handler->EventProgressData() : nullptr;
    }
    const DogRescueEventGoalData* Goal(std::int32_t index) const {
        const auto* handler = Handler();
        return handler ? handler->GoalAt(index) : nullptr;
    }

    // Owners serve purely as keys here and are never dereferenced; an entry stays until its owner
    // unsubscribes or subscribes again.
    std::map<const Engine::Object*, Engine::Signal<const std::string&>::Token> ticks_;
};

}  // namespace

void AddDogRescueViews(MainSceneParts& parts) {
    Service<DogRescueViewSourceBridge>(parts.services, "DogRescueViewSource");
    // Made when first looked up (see UI::LazyView): by the popup queue when the event opens one.
    UI::LazyView::Add(parts.canvas, "DogRescueUIRoot", DogRescuePrefabs::UIRootViews(), &DogRescuePrefabs::BuildUIRoot);
    if (HomeView* home = parts.homeView)
        DogRescuePrefabs::BuildIcon(home->transform(), kIconAnchor, kIconPosition);
    else
        Engine::Log::Error("GameScenes: no home screen; dog rescue has no icon");
    Engine::GameObject* tutorials = Engine::GameObject::Create("DogRescueTutorials");
    // The hooks are copied as they are now, so AddFeatureViews must have filled them first;
    // earlier, the tutorials would get empty ones.
    DogRescueTutorialBuilder::Build(tutorials->transform(), TutorialChatHooks());
}

void AddDogRescueBar(GameOrderView& strip) {
    // A strip without a scroll rect and a scroll rect without content both end as null, and share
    // the error below.
    Engine::RectTransform* content = strip._scrollRect ? strip._scrollRect->content() : nullptr;
    if (!content) {
        Engine::Log::Error("GameScenes: the order strip has no content; dog rescue has no bar on the board");
        return;
    }
    // Parented to the scrolled content, not the strip itself, so the bar moves along with the
    // orders.
    DogRescuePrefabs::BuildBar(content, DogRescueEventHandler::kTokenTargetId);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
