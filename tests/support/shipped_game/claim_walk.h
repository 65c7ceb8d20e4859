#pragma once

// Claims on the shipped scenes as a player makes them: the tap that claims, the reward icons
// seen in flight to the top bar's counters, and the counters read against the saved store.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "economy/energy/energy_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/top_view_counter_element.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/saved_game.h"
#include "support/shipped_game/scene_taps.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace ClaimWalk {

using namespace BootScene;
using namespace SceneTaps;

// A returning player on the map screen, claiming with taps what the shipped scenes offer.
class ClaimWalkTest : public SavedGameBootTest {
protected:
    Orvyn::CoreGame::TopView* Top() const { return game->FindOne<Orvyn::CoreGame::TopView>(); }
    // The top bar's counter of the reward and the text of its number; none without one.
    std::pair<Engine::Component*, Engine::Text*> Counter(const std::string& rewardId) const {
        Orvyn::CoreGame::TopView* top = Top();
        if (!top) return {};
        for (Orvyn::CoreGame::TopViewCounterElement* counter :
             top->GetComponentsInChildren<Orvyn::CoreGame::TopViewCounterElement>(true))
            if (counter->ShownRewardId() == rewardId) return {counter, counter->_amountText.get()};
        for (Orvyn::CoreGame::Economy::EnergyView* energy :
             top->GetComponentsInChildren<Orvyn::CoreGame::Economy::EnergyView>(true))
            if (energy->id.stringId == rewardId) return {energy, energy->energyCountText.get()};
        return {};
    }
    // The number the top bar's counter of the reward shows; "" when there is no such counter.
    std::string CounterText(const std::string& rewardId) const {
        Engine::Text* text = Counter(rewardId).second;
        return text ? text->text() : "";
    }
    // Where the reward icons in flight have been seen, frame by frame.
    std::vector<Engine::Vector2> flightSamples;
    // A reward icon is in flight; its place is noted.
    bool InFlight() {
        auto* fx = game->FindOne<Orvyn::UI::FxItemFactory>();
        if (!fx) return false;
        bool flying = false;
        for (Engine::Image* image : fx->GetComponentsInChildren<Engine::Image>(false))
            if (image->IsActive() && image->gameObject()->name() != "TapBlocker") {
                flying = true;
                if (auto at = RectCentreOf(image->gameObject())) flightSamples.push_back(*at);
            }
        return flying;
    }
    // Some icon in flight reached the reward's counter on the top bar.
    bool FlewTo(const std::string& rewardId) const {
        Engine::Component* counter = Counter(rewardId).first;
        auto* rect = counter ? dynamic_cast<Engine::RectTransform*>(counter->transform()) : nullptr;
        if (!rect) return false;
        const auto corners = rect->GetWorldCorners();
        for (const Engine::Vector2& at : flightSamples)
            if (at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y && at.y <= corners[2].y)
                return true;
        return false;
    }
    bool Open(Engine::Behaviour* view) const { return view && view->gameObject()->activeInHierarchy(); }

    // Follows a claim until the view closes (five seconds at most): whether it closed and
    // whether a flight was seen on the way.
    struct Followed {
        bool closed = false;
        bool flew = false;
    };
    Followed FollowClaim(Engine::Behaviour* view) {
        Followed claim;
        claim.flew = InFlight();
        claim.closed = StepUntil(
            [&] {
                claim.flew = claim.flew || InFlight();
                return !Open(view);
            },
            5.0);
        return claim;
    }

    // Taps the reward popup's claim area and follows the claim to its end: the popup closes
    // and a flight is seen on the way.
    void ClaimRewardPopup(Orvyn::UI::RewardCollectionPopup* popup) {
        ASSERT_TRUE(Open(popup));
        TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
        const Followed claim = FollowClaim(popup);
        ASSERT_TRUE(claim.closed) << "the tap on the reward popup did not claim: the popup stays";
        EXPECT_TRUE(claim.flew) << "no reward flew to its counter";
    }
    // The flights reach the counters of the rewards paid, and once they have landed each
    // counter shows the saved value.
    void ExpectFlightsAndCounters(std::initializer_list<const char*> paid, std::initializer_list<const char*> shown) {
        ASSERT_TRUE(StepUntil([&] { return !InFlight(); }, 5.0)) << "the flights never landed";
        for (const char* id : paid) EXPECT_TRUE(FlewTo(id)) << "no " << id << " flew to its counter";
        Seconds(1);
        for (const char* id : shown) EXPECT_EQ(CounterText(id), std::to_string(StoredValue(id))) << id;
    }
    Orvyn::UI::RewardCollectionPopup* RewardPopup() const {
        return game->FindOne<Orvyn::UI::RewardCollectionPopup>();
    }
    void BootToTheMap() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
    }
    void RestartToTheMap() {
        Restart();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(3);
    }
};

}  // namespace ClaimWalk
