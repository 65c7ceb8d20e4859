#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/energy/energy_view.h"
#include "engine/input/event_system.h"
#include "engine/input/input_injector.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/raycast_result.h"
#include "engine/render/draw_list_builder.h"
#include "gameflow/home/currency_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/leaf_view.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/top_view_counter_element.h"
#include "persistence/gifts/gift_reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/drawn.h"
#include "support/shipped_game/boot_scene.h"
#include "support/signal_watch.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/reward_popup/level_update_reward_popup.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BootScene;
using TestDrawn::DrawnCentreOf;
using Orvyn::Foundation::RewardData;

namespace {

// What the frames showed of the currency icons while a claim ran.
struct FlightsSeen {
    bool drawn = false;
    // Per watched counter: an icon was drawn inside that counter's drawing.
    std::vector<bool> reached;
    // An icon was drawn before (under) one of the covering drawings.
    bool underCover = false;
    // A tap at an icon would have landed on it rather than on what lies below.
    bool iconTakesTaps = false;
};

// Whether a tap at the screen point (top-left origin, as drawn) would land on a flying icon.
bool IconTakesTapAt(const Engine::Vector2& drawn, int screenHeight) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    Engine::PointerEventData pointer(events);
    pointer.position = Engine::Vector2(drawn.x, static_cast<float>(screenHeight) - drawn.y);
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->name().starts_with("Currency Icon");
}

// A returning player on the map screen, with the reward popups and the gift box of the
// shipped main scene.
class RewardClaimSceneTest : public BootTest {
protected:
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    Orvyn::CoreGame::TopView* top = nullptr;

    void SetUp() override {
        BootTest::SetUp();
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(1);
        rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        top = game->FindOne<Orvyn::CoreGame::TopView>();
        ASSERT_NE(rewards, nullptr);
        ASSERT_NE(top, nullptr);
    }

    std::string Shown(const std::string& rewardId) const {
        Engine::Text* text = nullptr;
        if (rewardId == "Coin") text = top->coinView->_amountText.get();
        if (rewardId == "Gem") text = top->gemView->_amountText.get();
        if (rewardId == "Energy")
            if (auto* energy = dynamic_cast<Orvyn::CoreGame::Economy::EnergyView*>(top->energyView.get()))
                text = energy->energyCountText.get();
        if (rewardId == "Leaf") text = top->leafView->_amountText.get();
        return text ? text->text() : "(no counter)";
    }

    // Frames until done (or the limit), looking at every frame's currency icons: whether they
    // were drawn inside each counter's drawing and whether any was drawn under a cover.
    template <class Done>
    static FlightsSeen StepWatchingFlights(const std::vector<std::string>& counters,
                                           const std::vector<std::string>& covers, Done&& done, double limit) {
        FlightsSeen seen;
        seen.reached.assign(counters.size(), false);
        for (double t = 0; t < limit && !done(); t += kDt) {
            const Engine::DrawList frame = Engine::DrawListBuilder::Build();
            std::vector<const Engine::DrawCommand*> counterDrawings(counters.size(), nullptr);
            std::size_t lastCover = 0;
            bool anyCover = false;
            for (std::size_t i = 0; i < frame.commands.size(); ++i) {
                const Engine::DrawCommand& command = frame.commands[i];
                for (std::size_t c = 0; c < counters.size(); ++c)
                    if (command.name == counters[c] && !counterDrawings[c]) counterDrawings[c] = &command;
                for (const std::string& cover : covers)
                    if (command.name == cover) {
                        lastCover = i;
                        anyCover = true;
                    }
            }
            for (std::size_t i = 0; i < frame.commands.size(); ++i) {
                const Engine::DrawCommand& command = frame.commands[i];
                if (!command.name.starts_with("Currency Icon")) continue;
                seen.drawn = true;
                if (anyCover && i < lastCover) seen.underCover = true;
                if (IconTakesTapAt(command.rect.center(), frame.height)) seen.iconTakesTaps = true;
                for (std::size_t c = 0; c < counters.size(); ++c)
                    if (counterDrawings[c] && counterDrawings[c]->rect.Contains(command.rect.center()))
                        seen.reached[c] = true;
            }
            Engine::Step(kDt);
        }
        return seen;
    }

    // Shows the named reward popup of the scene with the rewards; nullptr when it is missing.
    Orvyn::UI::BaseRewardPopup* ShowRewardPopup(const std::string& which, const std::vector<RewardData>& list) {
        if (which == "RewardCollectionPopup") {
            auto* popup = game->FindOne<Orvyn::UI::RewardCollectionPopup>();
            if (popup) popup->ShowPopup("Update Bonus", list);
            return popup;
        }
        auto* popup = game->FindOne<Orvyn::UI::LevelUpdateRewardPopup>();
        if (popup) popup->ShowPopup(list);
        return popup;
    }

    // Opens the gift box from the play button with the chest; the claim grants it. The box
    // once it can be claimed; nullptr when it cannot.
    Orvyn::UI::GiftBoxAnimation* OpenGiftBox(const std::vector<RewardData>& chest, int& claimed, int& completed) {
        auto* manager = game->FindOne<Orvyn::UI::GiftboxAnimationManager>();
        auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
        if (!manager || !manager->giftboxView || !home) return nullptr;
        manager->PlayGiftboxAnimation(
            Orvyn::Persistence::GiftBoxType::Small,
            static_cast<Engine::RectTransform*>(home->GetPlayButtonTransform()), chest,
            [this, chest, &claimed] {
                ++claimed;
                rewards->AddRewardValue(chest, false);
            },
            [&completed] { ++completed; });
        Orvyn::UI::GiftBoxAnimation* box = manager->giftboxView.get();
        if (!StepUntil([&] { return box->IsClaimInteractable(); }, 5.0)) return nullptr;
        Seconds(0.5);
        return box;
    }
};

// A player taps the reward popup where it is drawn: the tap claims once, the popup closes and
// the counter ends at the stored value.
TEST_F(RewardClaimSceneTest, ATapOnAShownRewardPopupClaimsItAndClosesIt) {
    const std::vector<std::pair<const char*, const char*>> cases = {{"RewardCollectionPopup", "Coin"},
                                                                    {"LevelUpdateRewardPopup", "Gem"}};
    for (const auto& [name, rewardId] : cases) {
        SCOPED_TRACE(name);
        rewards->AddRewardValue(rewardId, 40, false);
        const std::string stored = std::to_string(rewards->GetRewardValue(rewardId));
        ASSERT_NE(Shown(rewardId), stored);
        Orvyn::UI::BaseRewardPopup* popup = ShowRewardPopup(name, {RewardData(rewardId, 40)});
        ASSERT_NE(popup, nullptr);
        int claimed = 0;
        popup->RegisterTapToClaimAction([&] { ++claimed; });
        // A listener added from outside hears the claim once, with what it claimed.
        SignalWatch heard(popup->onClaimed);
        Seconds(1);

        const auto where = DrawnCentreOf(name);
        ASSERT_TRUE(where.has_value());
        Engine::InputInjector::Tap(*where);
        // A second tap while the claim runs changes nothing.
        Seconds(0.1);
        Engine::InputInjector::Tap(*where);
        EXPECT_TRUE(StepUntil([&] { return !popup->gameObject()->activeInHierarchy() && Shown(rewardId) == stored; }, 6.0));
        EXPECT_EQ(claimed, 1);
        EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
        EXPECT_EQ(Shown(rewardId), stored);
        ASSERT_EQ(heard.Count(), 1u);
        EXPECT_EQ(heard.Last().road, Orvyn::Foundation::ClaimEvent::kRewardPopupClaim);
        ASSERT_EQ(heard.Last().rewards.size(), 1u);
        EXPECT_EQ(heard.Last().rewards[0].rewardId.stringId, rewardId);
        EXPECT_EQ(heard.Last().rewards[0].quantity, 40);
        Seconds(1);
    }
}

// The gift box opens over the map screen; once it can be claimed, a tap on the box claims it:
// the caller grants, the counters end at the stored values and the overlay closes.
TEST_F(RewardClaimSceneTest, ATapOnTheOpenGiftBoxClaimsIt) {
    const std::vector<RewardData> chest = {RewardData("Energy", 7), RewardData("Leaf", 12)};
    int claimed = 0, completed = 0;
    Orvyn::UI::GiftBoxAnimation* box = OpenGiftBox(chest, claimed, completed);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(claimed, 0);
    SignalWatch heard(box->onClaimed);

    const auto where = DrawnCentreOf("Bottom");
    ASSERT_TRUE(where.has_value());
    Engine::InputInjector::Tap(*where);
    ASSERT_TRUE(StepUntil([&] { return claimed > 0; }, 1.0));
    const std::string energy = std::to_string(rewards->GetRewardValue("Energy"));
    const std::string leaf = std::to_string(rewards->GetRewardValue("Leaf"));
    EXPECT_TRUE(StepUntil(
        [&] { return !box->gameObject()->activeInHierarchy() && Shown("Energy") == energy && Shown("Leaf") == leaf; },
        8.0));
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
    EXPECT_EQ(Shown("Energy"), energy);
    EXPECT_EQ(Shown("Leaf"), leaf);
    ASSERT_EQ(heard.Count(), 1u) << "one event for the claim";
    EXPECT_EQ(heard.Last().road, Orvyn::Foundation::ClaimEvent::kGiftBoxClaim);
    ASSERT_EQ(heard.Last().rewards.size(), 2u);
    EXPECT_EQ(heard.Last().rewards[0].rewardId.stringId, "Energy");
    EXPECT_EQ(heard.Last().rewards[1].quantity, 12);
}

// The icons of a claim fly into the counters of their rewards on the top bar, and every frame
// draws them above the popup or the gift box that they leave; they never take a tap from
// what lies under them.
TEST_F(RewardClaimSceneTest, ClaimedRewardsFlyAboveThePopupIntoTheirCounters) {
    struct Case {
        const char* popup;
        const char* rewardId;
        const char* counter;
    };
    const std::vector<Case> popups = {{"RewardCollectionPopup", "Coin", "CoinView"},
                                      {"LevelUpdateRewardPopup", "Gem", "GemView"},
                                      {"RewardCollectionPopup", "XP Point", "Star"}};
    for (const auto& [name, rewardId, counter] : popups) {
        SCOPED_TRACE(rewardId);
        rewards->AddRewardValue(rewardId, 40, false);
        Orvyn::UI::BaseRewardPopup* popup = ShowRewardPopup(name, {RewardData(rewardId, 40)});
        ASSERT_NE(popup, nullptr);
        Seconds(1);
        const auto where = DrawnCentreOf(name);
        ASSERT_TRUE(where.has_value());
        Engine::InputInjector::Tap(*where);
        const FlightsSeen seen = StepWatchingFlights({counter}, {name, "Panel", "Icon"},
                                                     [] { return false; }, 3.0);
        EXPECT_TRUE(seen.drawn);
        EXPECT_TRUE(seen.reached[0]) << "no icon reached the counter";
        EXPECT_FALSE(seen.underCover) << "an icon was drawn under the popup";
        EXPECT_FALSE(seen.iconTakesTaps);
    }

    SCOPED_TRACE("gift box");
    int claimed = 0, completed = 0;
    Orvyn::UI::GiftBoxAnimation* box = OpenGiftBox({RewardData("Energy", 7), RewardData("Leaf", 12)}, claimed, completed);
    ASSERT_NE(box, nullptr);
    const auto where = DrawnCentreOf("Bottom");
    ASSERT_TRUE(where.has_value());
    Engine::InputInjector::Tap(*where);
    const FlightsSeen seen = StepWatchingFlights({"EnergyView", "LeafView"}, {"Bottom", "Top", "Icon"},
                                                 [&] { return completed > 0; }, 8.0);
    EXPECT_TRUE(seen.drawn);
    EXPECT_TRUE(seen.reached[0]) << "no icon reached the energy counter";
    EXPECT_TRUE(seen.reached[1]) << "no icon reached the leaf counter";
    EXPECT_FALSE(seen.underCover) << "an icon was drawn under the gift box";
    EXPECT_FALSE(seen.iconTakesTaps);
}

}  // namespace
