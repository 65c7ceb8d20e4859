/*
 * Runs the gift box from the chest's icon to the end of its claim, in a scene built by hand on top
 * of the reward popup fixture. The manager gets a chest type and rewards, fills the slots and
 * flies the box in; the claim then opens packs one after another, sends the other rewards flying
 * and closes the box. Scripted views, the fixture's flights and the callbacks write to one shared
 * journal, so a test can check the order of events across objects. Claim is clicked only after
 * enough frames for the fly-in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "foundation/analytics/analytics_manager.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/gift_box/giftbox_reward.h"
#include "ui/gift_box/giftbox_reward_animation.h"
#include "ui/gift_box/i_event_game_play_view.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_popup/reward_popup_scene.h"

using namespace RewardPopupScene;
using Orvyn::Persistence::GiftBoxType;
using Orvyn::UI::GiftboxReward;
using Orvyn::UI::GiftboxRewardAnimation;

namespace {

// Stands in for the top bar and turns each call into a journal line. The callbacks passed to show
// and hide are dropped, so nothing that waits for them would go on.
class ScriptedTopView : public CustomBehaviour, public Orvyn::UI::ITopView {
public:
    // Must be set before the first call on the view, since calling an empty std::function throws.
    // SetUp fills it right after adding the component.
    std::function<void(const std::string&)> note;
    // Packs the flags into one short string in argument order, so {true, false} gives "10" and a
    // journal line shows which button differs.
    static std::string Bits(std::initializer_list<bool> values) {
        std::string bits;
        for (bool value : values) bits += value ? '1' : '0';
        return bits;
    }
    void ShowTopBar(std::function<void()>) override { note("top.ShowTopBar"); }
    void HideTopBar(std::function<void()>) override { note("top.HideTopBar"); }
    void SetTopBarButtons(bool a, bool b, bool c, bool d, bool e) override {
        note("top.SetTopBarButtons " + Bits({a, b, c, d, e}));
    }
    void SetTopBarPlusButtons(bool a, bool b, bool c, bool d) override {
        note("top.SetTopBarPlusButtons " + Bits({a, b, c, d}));
    }
    void SetCanvasLayer(int value, bool isClickable) override {
        note("top.SetCanvasLayer " + std::to_string(value) + (isClickable ? " clickable" : " not clickable"));
    }
    void ResetCanvasLayer() override { note("top.ResetCanvasLayer"); }
};

// Keeps the resource events the analytics entry point sends.
class RecordingDesignAnalytics : public Platform::DesignAnalyticsService {
public:
    std::vector<std::string> resources;
    void Initialize() override {}
    void DesignEvent(std::string_view, std::optional<float>, const Platform::AnalyticsFields&, bool) override {}
    void ProgressionEvent(const Platform::ProgressionEventData&) override {}
    void ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        // The line reads flow, currency, amount, item type, item id, with single spaces between
        // them. The amount is cut to a whole number, so 1.9 would be recorded as 1.
        resources.push_back(std::string(flow == Platform::ResourceFlow::Sink ? "sink " : "source ") +
                            std::string(currency) + " " + std::to_string(static_cast<int>(amount)) + " " +
                            std::string(itemType) + " " + std::string(itemId));
    }
    void BusinessEvent(const Platform::BusinessEventData&) override {}
    void AdEvent(Platform::AdAction, Platform::AdType, std::string_view, std::string_view) override {}
    void AdImpression(const Platform::AdImpressionData&) override {}
};

class ScriptedEventView : public CustomBehaviour, public Orvyn::UI::IEventGamePlayView {
public:
    bool open = false;
    bool IsGamePlayViewActive() const override { return open; }
};

class GiftBoxTest : public RewardPopupSceneTest {
protected:
    Orvyn::UI::GiftboxAnimationManager* manager = nullptr;
    Orvyn::UI::GiftBoxAnimation* box = nullptr;
    GiftboxRewardAnimation* layout = nullptr;
    ScriptedTopView* top = nullptr;
    ScriptedEventView* miniGrid = nullptr;
    Engine::RectTransform* chestIcon = nullptr;
    // Shared with the platform services, which receive it in SetUp, while the test keeps this
    // handle to read the recorded events.
    std::shared_ptr<RecordingDesignAnalytics> analytics = std::make_shared<RecordingDesignAnalytics>();

    void SetUp() override {
        RewardPopupSceneTest::SetUp();
        // The recorder is registered before the scene is built, so it is already in place when the
        // AnalyticsManager component is created.
        Platform::Services::SetDesignAnalytics(analytics);
        BuildScene([this] {
            AddRewardServices();
            auto* services = Engine::GameObject::Create("GiftServices");
            top = services->AddComponent<ScriptedTopView>();
            top->note = [this](const std::string& line) { Journal(line); };
            miniGrid = services->AddComponent<ScriptedEventView>();
            services->AddComponent<Orvyn::Foundation::AnalyticsManager>();
            BuildGiftBox();
        });
        StartRewardStore();
    }

    void TearDown() override {
        // The scene goes first and the services are reset after it, so objects being torn down
        // still find the services they were built with.
        RewardPopupSceneTest::TearDown();
        Platform::Services::Reset();
    }

    Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector3 at = {}) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        object->transform()->SetLocalPosition(at);
        // The cast holds because the object was created with a RectTransform as its transform.
        return static_cast<Engine::RectTransform*>(object->transform());
    }

    // Builds the overlay, its seven reward slots and the manager, and wires the fields by hand.
    // The overlay ends up inactive, as the opening is expected to switch it on. The manager sits
    // on an object of its own, so it stays active while the box is closed.
    void BuildGiftBox() {
        chestIcon = Rect("ChestIcon", canvas->transform(), {-200, -300, 0});
        auto* overlay = Rect("GiftBox", canvas->transform())->gameObject();
        auto* overlayCanvas = overlay->AddComponent<Engine::Canvas>();
        overlayCanvas->SetOverrideSorting(true);
        // Opening the box is expected to set the top bar's canvas to 21, one above this order;
        // changing the value here changes that journal line.
        overlayCanvas->SetSortingOrder(20);
        box = overlay->AddComponent<Orvyn::UI::GiftBoxAnimation>();
        box->_canvas = overlayCanvas;
        auto* flying = Rect("Box", overlay->transform());
        box->objectToAnimate = flying;
        box->_giftBoxButtom = Rect("Bottom", flying)->gameObject()->AddComponent<Engine::Image>();
        box->_giftBoxTop = Rect("Top", flying)->gameObject()->AddComponent<Engine::Image>();
        // Start, middle and end lie at different points, so a box that never left the chest's icon
        // could not pass the check on its final position.
        box->midTransform = Rect("Mid", overlay->transform(), {-100, 100, 0});
        box->endTransform = Rect("End", overlay->transform(), {0, 0, 0});
        box->giftboxInAnimationTime = 0.4f;
        box->_tapToClaimButton = Rect("Claim", overlay->transform())->gameObject()->AddComponent<Engine::Button>();
        box->_tapToContinueGO = Rect("TapToContinue", overlay->transform())->gameObject();
        auto* rewardsObject = Rect("Rewards", overlay->transform())->gameObject();
        layout = rewardsObject->AddComponent<GiftboxRewardAnimation>();
        box->_giftboxRewardAnimation = layout;
        for (std::size_t i = 0; i < GiftboxRewardAnimation::SlotCount; ++i) {
            auto* slot = Rect("Slot" + std::to_string(i), rewardsObject->transform())->gameObject();
            auto* reward = slot->AddComponent<GiftboxReward>();
            reward->rewardImage = Rect("Icon", slot->transform())->gameObject()->AddComponent<Engine::Image>();
            reward->rewardCount = TextChild("Count", slot->transform());
            reward->puzzleMasterMultiplierText = TextChild("Multiplier", slot->transform());
            reward->energyCapPlusText = TextChild("Plus", slot->transform());
            layout->_giftboxRewards[i] = reward;
        }
        overlay->SetActive(false);
        manager = Engine::GameObject::Create("GiftboxAnimationManager")->AddComponent<Orvyn::UI::GiftboxAnimationManager>();
        manager->giftboxView = box;
        // Medium is left out on purpose: the test for a chest type without art needs a type that
        // has no entry here.
        manager->giftBoxSpriteDatas = {{GiftBoxType::Small, Engine::Sprites::Get("gift_box/small_top"),
                                        Engine::Sprites::Get("gift_box/small_bottom")},
                                       {GiftBoxType::Large, Engine::Sprites::Get("gift_box/large_top"),
                                        Engine::Sprites::Get("gift_box/large_bottom")}};
    }

    // Reads each slot's own active flag, so the result does not depend on whether the overlay
    // around the slots is active. The indices come back in ascending order.
    std::vector<std::size_t> ActiveSlots() const {
        std::vector<std::size_t> active;
        for (std::size_t i = 0; i < GiftboxRewardAnimation::SlotCount; ++i)
            if (layout->_giftboxRewards[i]->gameObject()->activeSelf()) active.push_back(i);
        return active;
    }
    // Returns the journal lines that start with the prefix, each cut at the first " [" so that
    // bracketed detail does not matter: "a [b]" becomes "a". A line without brackets is kept
    // whole, and the empty prefix matches every line.
    std::vector<std::string> Lines(const std::string& prefix = "") const {
        std::vector<std::string> lines;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(0, line.find(" [")));
        return lines;
    }
    // Goes through the manager as the game would, with callbacks that put "claimed" and
    // "completed" in the journal.
    void Open(const std::vector<RewardData>& rewardDatas, GiftBoxType type = GiftBoxType::Small) {
        manager->PlayGiftboxAnimation(type, chestIcon, rewardDatas, Callback("claimed"), Callback("completed"));
    }
};

TEST_F(GiftBoxTest, RewardCountChoosesTheSlots) {
    // The index is the number of rewards and the entry lists the slots that must be on. Three
    // rewards, for example, use slots 4, 5 and 6. The first and last entries, for 0 and 8 rewards,
    // are out of range and switch every slot off.
    const std::vector<std::vector<std::size_t>> expected = {
        {}, {5}, {1, 2}, {4, 5, 6}, {0, 1, 2, 3}, {0, 1, 2, 3, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 5, 6}, {}};
    box->gameObject()->SetActive(true);
    for (std::size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE(n);
        std::vector<RewardData> rewardDatas;
        for (std::size_t i = 0; i < n; ++i) rewardDatas.emplace_back("Coin", static_cast<int>(i + 1));
        Engine::LogCapture log;
        // The same layout is filled again on each pass, so slots left over from the previous count
        // must be switched off: going from one reward to two has to clear slot 5.
        layout->SetRewardView(rewardDatas);
        EXPECT_EQ(ActiveSlots(), expected[n]);
        const bool wrong = n == 0 || n > GiftboxRewardAnimation::SlotCount;
        EXPECT_EQ(log.Contains("Enter reward Count between 1-7"), wrong);
        EXPECT_EQ(layout->NormalRewards().size(), wrong ? 0u : n);
        // Rewards fill the slots in order.
        if (!wrong) {
            // The rewards carry the amounts 1 to n, so the last slot in use must read "x" and n.
            // The guard matters, since back() on the empty lists is undefined.
            EXPECT_EQ(layout->_giftboxRewards[expected[n].back()]->rewardCount->text(), "x" + std::to_string(n));
        }
    }
}

TEST_F(GiftBoxTest, SlotShowsTheBoostOrTheAmount) {
    struct Case {
        RewardData reward;
        std::string count;
        std::string multiplier;  // empty: hidden
        std::string plus;
        std::string sprite;
        float turn;
    };
    // The third value is the boost's duration. 3600 is shown as "1h", while -1 and -2 are shown as
    // end dates one day apart. Without a duration the slot shows the plain amount.
    const Case cases[] = {
        {RewardData("EnergyCapBoost", 2, -1), "Till 10 Mar", "", "+2", "reward_popup/Energy", 0},
        {RewardData("EnergyCapBoost", 2, -2), "Till 11 Mar", "", "+2", "reward_popup/Energy", 0},
        {RewardData("PuzzleMaster2x", 2, 3600), "1h", "2x", "", "reward_popup/PuzzleMaster2x", 35},
        {RewardData("Gem", 25), "x25", "", "", "reward_popup/Gem", 0},
    };
    box->gameObject()->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.rewardId.stringId);
        layout->SetRewardView({c.reward});
        // A single reward goes to slot 5, so all cases share one slot. Each case thus also checks
        // that the one before left nothing behind: the gem has to undo the 35 degree turn and hide
        // the "2x".
        const GiftboxReward* slot = layout->_giftboxRewards[5].get();
        EXPECT_EQ(slot->rewardCount->text(), c.count);
        EXPECT_EQ(slot->puzzleMasterMultiplierText->gameObject()->activeSelf(), !c.multiplier.empty());
        if (!c.multiplier.empty()) {
            EXPECT_EQ(slot->puzzleMasterMultiplierText->text(), c.multiplier);
        }
        EXPECT_EQ(slot->energyCapPlusText->gameObject()->activeSelf(), !c.plus.empty());
        if (!c.plus.empty()) {
            EXPECT_EQ(slot->energyCapPlusText->text(), c.plus);
        }
        EXPECT_EQ(slot->rewardImage->sprite()->name(), c.sprite);
        EXPECT_NEAR(slot->rewardImage->transform()->localEulerAngles().z, c.turn, 1e-3);
    }
}

TEST_F(GiftBoxTest, OpensClaimsPacksFirstThenReleasesAndCloses) {
    const std::vector<RewardData> chest = {RewardData("Pack_1", 2), RewardData("Coin", 10), RewardData("Gem", 3)};
    Open(chest);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->IsClaimInteractable());
    EXPECT_EQ(ActiveSlots(), (std::vector<std::size_t>{4, 5, 6}));
    EXPECT_EQ(Lines("top."), (std::vector<std::string>{"top.SetCanvasLayer 21 not clickable",
                                                        "top.SetTopBarButtons 11111",
                                                        "top.SetTopBarPlusButtons 0000", "top.ShowTopBar"}));
    EXPECT_EQ(box->_giftBoxTop->sprite()->name(), "gift_box/small_top");
    Frames(15);
    EXPECT_TRUE(box->IsClaimInteractable());
    // The box has flown in from the chest's icon.
    EXPECT_NEAR(box->objectToAnimate->position().x, box->endTransform->position().x, 1e-3);
    // The back key must not close the box while its rewards are unclaimed.
    PressBack();
    EXPECT_TRUE(box->gameObject()->activeSelf());

    // Cleared so that the later comparison of the whole journal covers only what follows the
    // claim.
    journal.clear();
    analytics->resources.clear();
    box->OnClaimClicked();
    EXPECT_FALSE(box->IsClaimInteractable());
    EXPECT_FALSE(box->_tapToContinueGO->activeSelf());
    // Of the two packs granted, the first is opened and deducted within the click, leaving one.
    // The second is deducted only once the first pack's view closes.
    EXPECT_EQ(rewards->GetRewardValue("Pack_1"), 1);
    EXPECT_EQ(analytics->resources, (std::vector<std::string>{"sink Pack_1 1 Feature Meta Gift Box"}));
    flights->ClosePackView();
    EXPECT_EQ(rewards->GetRewardValue("Pack_1"), 0);
    // The pack's slot, number 4, goes off once its last pack is being opened; coin and gem wait in
    // theirs.
    EXPECT_EQ(ActiveSlots(), (std::vector<std::size_t>{5, 6}));
    // Closing the last pack releases the remaining rewards, so their timing is measured from here.
    flights->ClosePackView();
    const double released = Engine::Time::time();
    for (int i = 0; i < 60 && !Journaled("completed"); ++i) Engine::Step(kDt);

    // The order matters: packs come before flights, and the top bar is restored before the
    // completion callback. Both flights say x5 although the rewards are 10 coins and 3 gems, so
    // that number is not the amount.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"claimed", "pack Pack_1", "pack Pack_1", "fly currency Coin x5 spread 0",
                                        "fly currency Gem x5 spread 0", "top.ResetCanvasLayer",
                                        "top.SetTopBarPlusButtons 1111", "completed"}));
    ASSERT_EQ(flights->flightTimes.size(), 2u);
    // Flights start 0.1 s apart and completion follows 1 s after the last one. Events happen only
    // on frame steps, hence the tolerance of one frame.
    EXPECT_NEAR(flights->flightTimes[1] - flights->flightTimes[0], 0.1, kDt + 1e-6);
    EXPECT_NEAR(Engine::Time::time() - flights->flightTimes[1], 1.0, kDt + 1e-6);
    EXPECT_LT(flights->flightTimes[0] - released, kDt + 1e-6);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(backHandler->GetBackListCount(), 0);

    // The chest's record is untouched: a second opening shows the same pack count.
    ASSERT_EQ(chest[0].quantity, 2);
    // The opening counts packs down to zero, so it has to do that on its own data. If it changed
    // the caller's list, this second opening would show fewer than two packs.
    Open(chest);
    ASSERT_EQ(layout->CollectionPackets().size(), 1u);
    EXPECT_EQ(layout->CollectionPackets()[0].quantity, 2);
}

TEST_F(GiftBoxTest, PacksWhoseOpeningCompletesAtOnceAreEachOpenedOnce) {
    // Here a pack's completion arrives while the call that opens it is still running, so the step
    // to the next pack is entered again from inside itself. Two packs must still give exactly two
    // deductions and a single release of the coin.
    flights->packsCompleteAtOnce = true;
    Open({RewardData("Pack_1", 2), RewardData("Coin", 10)});
    Frames(15);
    box->OnClaimClicked();
    for (int i = 0; i < 60 && !Journaled("completed"); ++i) Engine::Step(kDt);
    EXPECT_EQ(rewards->GetRewardValue("Pack_1"), 0);
    EXPECT_TRUE(Journaled("completed"));
    EXPECT_EQ(flights->flightTimes.size(), 1u);
}

TEST_F(GiftBoxTest, WrongCountStillOpensAndCompletesAfterASecond) {
    Open({});
    Frames(15);
    box->OnClaimClicked();
    const double claimed = Engine::Time::time();
    for (int i = 0; i < 60 && !Journaled("completed"); ++i) Engine::Step(kDt);
    // With no rewards there is nothing to fly, yet the closing wait of 1 s still applies, and
    // completion must come or the caller would be left waiting.
    EXPECT_NEAR(Engine::Time::time() - claimed, 1.0, kDt + 1e-6);
    EXPECT_TRUE(flights->flightTimes.empty());
}

TEST_F(GiftBoxTest, ChestTypeWithoutArtKeepsTheLastArt) {
    // The large chest is opened first to leave its art on the box. The capture starts afterwards,
    // so the error can only come from the second opening.
    Open({RewardData("Coin", 1)}, GiftBoxType::Large);
    Engine::LogCapture log;
    Open({RewardData("Coin", 1)}, GiftBoxType::Medium);
    EXPECT_TRUE(log.Contains("no sprites for the chest type 2", Engine::LogLevel::Error));
    EXPECT_EQ(box->_giftBoxTop->sprite()->name(), "gift_box/large_top");
}

// A gift-queue item flies to the play button wherever the board's gift stack is not on
// screen: the map, the dig board, or an open event screen.
TEST_F(GiftBoxTest, GiftQueueItemsFlyByScreen) {
    struct Case {
        bool meta, mineBoard, eventView;
        std::string flight;
    };
    const Case cases[] = {{false, false, false, "fly to gift stack Wood_1"},
                          {true, false, false, "fly to play button Wood_1"},
                          {false, true, false, "fly to play button Wood_1"},
                          {false, false, true, "fly to play button Wood_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.meta) + std::to_string(c.mineBoard) + std::to_string(c.eventView));
        playMode->meta = c.meta;
        playMode->mineBoard = c.mineBoard;
        miniGrid->open = c.eventView;
        // The flags are set before each opening, since the same box and manager serve all four
        // cases. Each flag is tried alone, so any single one must be enough to redirect the
        // flight.
        Open({RewardData("Wood_1", 1)});
        Frames(15);
        journal.clear();
        box->OnClaimClicked();
        Frames(30);
        EXPECT_EQ(Lines("fly"), (std::vector<std::string>{c.flight}));
    }
}

}  // namespace
