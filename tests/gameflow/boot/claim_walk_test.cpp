#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "boot_scene.h"
#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/packages/package_view.h"
#include "economy/shop/shop_view.h"
#include "economy/storage/storage_mini_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/top_view_counter_element.h"
#include "gameflow/mail/mail_box_view.h"
#include "gameflow/settings/setting_popup.h"
#include "gameflow/shell/community_popup.h"
#include "level_loop.h"
#include "saved_game.h"
#include "scene_taps.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/xp_view.h"

using namespace BootScene;
using namespace SceneTaps;

namespace {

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
        for (Orvyn::CoreGame::Economy::EnergyView* energy : top->GetComponentsInChildren<Orvyn::CoreGame::Economy::EnergyView>(true))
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
            if (at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y && at.y <= corners[2].y) return true;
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
    Orvyn::UI::RewardCollectionPopup* RewardPopup() const { return game->FindOne<Orvyn::UI::RewardCollectionPopup>(); }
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

}  // namespace

// After an update: the player last ran version 1 and is at level 8; version 2 attaches 100
// coins to level 5 (its level-10 gems are not yet earned). The start offers the bonus in the
// reward popup; the tap stores it, flies it to the counter and settles the version, so the
// next start offers nothing.
TEST_F(ClaimWalkTest, TheUpdateBonusIsClaimedByATapAndNotOfferedAgain) {
    SaveLevel(8);
    WriteGameData("VersionDataManager",
                  R"({"lastBuildVersion":1,"totalIapPurchaseNumber":0,"totalRewardedAdWatch":0,"totalAdRevenue":0.0})");
    BootToTheMap();
    Orvyn::UI::RewardCollectionPopup* popup = RewardPopup();
    ASSERT_TRUE(Open(popup)) << "no update bonus offered";
    const long coins = StoredValue("Coin");
    const long gems = StoredValue("Gem");

    ClaimRewardPopup(popup);
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
    EXPECT_EQ(StoredValue("Gem"), gems);
    EXPECT_EQ(ReadGameData("VersionDataManager").value_or(nlohmann::json{})["lastBuildVersion"], 12);
    ExpectFlightsAndCounters({"Coin"}, {"Coin", "Gem"});

    RestartToTheMap();
    EXPECT_FALSE(Open(RewardPopup())) << "the settled update bonus is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
}

// A player at level 4 who was last here four days ago gets the three-day tier (100 coins and
// 20 energy) through the automatic popup queue; the tap stores it and stamps the login, so
// the next start on the same day offers nothing.
TEST_F(ClaimWalkTest, TheWelcomeBackGiftIsClaimedByATapAndNotOfferedAgain) {
    SaveLevel(4);
    WriteGameData("WelcomeBackRewardDataManager", R"({"LastLoginTime":"2026-02-26T00:00:00"})");
    BootToTheMap();
    Orvyn::UI::RewardCollectionPopup* popup = RewardPopup();
    ASSERT_TRUE(Open(popup)) << "no welcome-back gift offered after four days away";
    const long coins = StoredValue("Coin");
    const long energy = StoredValue("Energy");

    ClaimRewardPopup(popup);
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
    EXPECT_EQ(StoredValue("Energy"), energy + 20);
    EXPECT_EQ(ReadGameData("WelcomeBackRewardDataManager").value_or(nlohmann::json{})["LastLoginTime"],
              "2026-03-02T00:00:00");
    ExpectFlightsAndCounters({"Coin", "Energy"}, {"Coin", "Energy"});

    RestartToTheMap();
    EXPECT_FALSE(Open(RewardPopup())) << "the claimed welcome-back gift is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
}

// The mail box, opened from the home screen's mail button: the first mail's claim button
// shows its rewards in the reward popup (500 coins, 20 gems, 50 energy); the tap there stores
// them and closes the popup, and after a restart the mail is gone from the box.
TEST_F(ClaimWalkTest, AMailIsClaimedByTapsAndIsGoneAfterARestart) {
    WriteSampleMails();
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    auto* mail = game->FindOne<Orvyn::CoreGame::MailBoxView>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(mail, nullptr);
    TapOn(ButtonUnder(home, "MailButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(mail));
    ASSERT_TRUE(mail->claimButton && mail->claimButton->activeInHierarchy()) << "the mail box offers no rewarded mail";
    ASSERT_TRUE(mail->currentMail.has_value());
    const std::string claimed = mail->currentMail->Id;
    const long coins = StoredValue("Coin");
    const long gems = StoredValue("Gem");
    const long energy = StoredValue("Energy");

    TapOn(mail->claimButton.get(), kDt);
    Seconds(1.5);
    EXPECT_FALSE(Open(mail));
    ClaimRewardPopup(RewardPopup());
    EXPECT_EQ(StoredValue("Coin"), coins + 500);
    EXPECT_EQ(StoredValue("Gem"), gems + 20);
    EXPECT_EQ(StoredValue("Energy"), energy + 50);
    ExpectFlightsAndCounters({"Coin", "Gem", "Energy"}, {"Coin", "Gem", "Energy"});

    RestartToTheMap();
    mail = game->FindOne<Orvyn::CoreGame::MailBoxView>();
    TapOn(ButtonUnder(game->FindOne<Orvyn::CoreGame::HomeView>(), "MailButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(mail));
    EXPECT_TRUE(!mail->currentMail || mail->currentMail->Id != claimed) << "the claimed mail is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 500);
}

// The community popup, opened from the settings: the first tap on the social network's button
// pays its 10 gems and flies them to the counter; after a restart the button reads "Claimed"
// and a tap pays nothing more.
TEST_F(ClaimWalkTest, ACommunityRewardIsClaimedByATapAndPaidOnce) {
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    auto* settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    auto* community = game->FindOne<Orvyn::CoreGame::CommunityPopup>();
    ASSERT_NE(community, nullptr);
    TapOn(ButtonUnder(home, "SettingsButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(settings));
    TapOn(ButtonUnder(settings, "CommunityButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(community));
    const long gems = StoredValue("Gem");

    TapOn(community->socialLikeButton.get(), kDt);
    bool flew = InFlight();
    for (double t = 0; t < 1.0; t += kDt) {
        Engine::Step(kDt);
        flew = flew || InFlight();
    }
    EXPECT_TRUE(flew) << "no reward flew to its counter";
    EXPECT_EQ(StoredValue("Gem"), gems + 10);
    EXPECT_EQ(community->socialRewardAmount->text(), "Claimed");
    ExpectFlightsAndCounters({"Gem"}, {"Gem"});
    TapOn(ButtonUnder(community, "Close"), kDt);
    Seconds(1.5);
    EXPECT_FALSE(Open(community));

    RestartToTheMap();
    community = game->FindOne<Orvyn::CoreGame::CommunityPopup>();
    TapOn(ButtonUnder(game->FindOne<Orvyn::CoreGame::HomeView>(), "SettingsButton"), kDt);
    Seconds(1.5);
    TapOn(ButtonUnder(game->FindOne<Orvyn::CoreGame::SettingPopup>(), "CommunityButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(community));
    EXPECT_EQ(community->socialRewardAmount->text(), "Claimed");
    TapOn(community->socialLikeButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(StoredValue("Gem"), gems + 10) << "the community reward was paid twice";
}

// A player whose experience bar is full (10 points of 10 at level 1) taps the bar's star: the
// level-up popup offers level 1's rewards (50 coins, 20 energy); Collect stores them and the
// new level, flies them, and closes the popup; after a restart the popup has nothing to
// collect.
TEST_F(ClaimWalkTest, TheLevelUpRewardsAreCollectedByTapsAndNotOfferedAgain) {
    SaveFullExperienceBar();
    BootToTheMap();
    auto* popup = game->FindOne<Orvyn::UI::ReputationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(Top(), nullptr);
    TapOn(ButtonUnder(Top()->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(popup)) << "the experience bar's star does not open the level-up popup";
    ASSERT_TRUE(popup->_collectButton && popup->_collectButton->IsInteractable());

    TapOn(popup->_collectButton.get(), kDt);
    const Followed claim = FollowClaim(popup);
    ASSERT_TRUE(claim.closed) << "the level-up popup stays after Collect";
    EXPECT_TRUE(claim.flew) << "no reward flew to its counter";
    EXPECT_EQ(StoredValue("XP Level"), 2);
    EXPECT_EQ(StoredValue("XP Point"), 0);
    EXPECT_EQ(StoredValue("Coin"), 300);
    EXPECT_EQ(StoredValue("Energy"), 120);
    ExpectFlightsAndCounters({"Coin", "Energy"}, {"Coin", "Energy"});

    RestartToTheMap();
    popup = game->FindOne<Orvyn::UI::ReputationPopup>();
    TapOn(ButtonUnder(Top()->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(popup));
    EXPECT_FALSE(popup->_collectButton->IsInteractable()) << "the collected level is offered again";
    EXPECT_EQ(StoredValue("XP Level"), 2);
    EXPECT_EQ(StoredValue("Coin"), 300);
}

namespace {

// The economy's purchases as a player pays for them with taps: an order served, an item taken
// to the storage bar and back, a package and the free daily deal bought in the shop, energy
// bought for gems; every change read back from the saved files.
class EconomyClaimWalkTest : public LevelLoop::LevelLoopTest {
protected:
    using ShopView = Orvyn::CoreGame::Economy::ShopView;

    template <class T>
    T* View() const {
        return game->FindOne<T>();
    }
    template <class T>
    bool Shown() const {
        T* view = View<T>();
        return view && view->gameObject()->activeInHierarchy();
    }
    // A player at level 8 (the shop's packages and daily deals open) with a full purse.
    static void SaveRichPlayer() {
        WriteGameData("CoreGamePlayDataManager",
                      R"({"levelData":{"levelNo":8,"servedOrderIdList":[]},"boardData":{},"storageData":null,)"
                      R"("welcomeBackDayOrderData":null,"welcomeBackSessionOrderData":null})");
        WriteGameData("RewardDataManager",
                      R"({"sync":{"Currency":{"Coin":5000,"Gem":200,"Leaf":0},)"
                      R"("EnergySystemEnergy":{"Energy":50},"Experience":{"XP Level":1,"XP Point":0}}})");
    }
    // On the map with the start's update bonus (a level-8 player's) claimed.
    void ToTheMap() {
        BootToTheMap();
        auto* bonus = View<Orvyn::UI::RewardCollectionPopup>();
        if (bonus && bonus->gameObject()->activeInHierarchy()) {
            TapOn(ButtonUnder(bonus, "TapToClaim"), kDt);
            ASSERT_TRUE(StepUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 5.0));
            Seconds(2);
        }
    }
    // A board item's flight as a single reward holds a tap blocker until it lands.
    void WaitForTheFlight() {
        const auto blocker = [] { return MainRoot("Canvas")->transform()->Find("Fx/RewardFx/TapBlocker"); };
        ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
        Seconds(0.5);
    }
    void Drag(const Engine::Vector2& from, const Engine::Vector2& to) {
        Engine::InputInjector::PointerDown(from);
        Engine::Step(kDt);
        for (int step = 1; step <= 12; ++step) {
            Engine::InputInjector::PointerMove(from + (to - from) * (static_cast<float>(step) / 12.0f));
            Engine::Step(kDt);
        }
        Engine::InputInjector::PointerUp(to);
        Engine::Step(kDt);
    }
    static std::vector<std::string> SavedStorageIds() {
        std::vector<std::string> ids;
        const auto record = ReadGameData("CoreGamePlayDataManager");
        if (!record || !(*record)["storageData"].is_object()) return ids;
        for (const auto& entry : (*record)["storageData"]["storageData"]["storageSlotDatas"])
            ids.push_back(entry["itemId"]);
        return ids;
    }
};

}  // namespace

// The first level's ready card is served by a tap on its button: it pays its leaves, which the
// saved store holds, and the saved level lists the order as served. A pizza dragged onto the
// storage bar leaves the board and is saved in the storage; a tap on its slot puts it back.
TEST_F(EconomyClaimWalkTest, AnOrderIsPaidAndAnItemGoesToStorageAndBack) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    const long leaves = Reward("Leaf");
    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
    ASSERT_TRUE(card) << "no card is ready to serve";
    const std::string orderId = card->order->OrderId();
    Click(card->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";
    Seconds(1);
    EXPECT_GT(Reward("Leaf"), leaves) << "the order paid nothing";
    EXPECT_EQ(StoredValue("Leaf"), Reward("Leaf"));
    const auto level = ReadGameData("CoreGamePlayDataManager");
    ASSERT_TRUE(level.has_value());
    EXPECT_NE((*level)["levelData"]["servedOrderIdList"].dump().find(orderId), std::string::npos) << level->dump();

    auto* bar = View<Orvyn::CoreGame::StorageSystem::StorageMiniView>();
    ASSERT_NE(bar, nullptr);
    std::optional<std::pair<int, int>> pizza;
    for (int row = 0; row < 12 && !pizza; ++row)
        for (int column = 0; column < 12 && !pizza; ++column)
            if (Board()->GetSellByRowAndColumn(row, column) && IdAt(row, column) == "1_Pizza") pizza = {row, column};
    ASSERT_TRUE(pizza) << "no pizza left on the board";
    const auto barPoint = DrawnCentreOf(bar->gameObject());
    ASSERT_TRUE(barPoint.has_value());
    Drag(ScreenOf(pizza->first, pizza->second), *barPoint);
    Seconds(0.5);
    EXPECT_TRUE(CellAt(pizza->first, pizza->second)->IsEmpty());
    EXPECT_EQ(SavedStorageIds(), (std::vector<std::string>{"1_Pizza"}));

    const auto slot = DrawnCentreOf(bar->storageSlotViewList.at(0)->gameObject());
    ASSERT_TRUE(slot.has_value());
    Engine::InputInjector::Tap(*slot);
    Seconds(1);
    EXPECT_TRUE(SavedStorageIds().empty()) << "the tapped item stayed in the storage";
    EXPECT_NE(ReadGameData("CoreGamePlayDataManager")->dump().find("1_Pizza"), std::string::npos)
        << "the pizza is not back on the saved board";
}

// In the shop a package is bought for its coins (its day's stock drops to 1, saved) and the free
// daily deal is taken (sold out, saved); the energy counter's popup sells energy for gems. After
// a restart on the same day the saved purse and stocks are what the taps left.
TEST_F(EconomyClaimWalkTest, APackageADealAndEnergyAreBoughtByTaps) {
    SaveRichPlayer();
    ToTheMap();
    Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Shown<ShopView>()) << "the shop button does not open the shop";
    auto* shop = View<ShopView>();
    auto* packages = shop->_packageView.get();
    ASSERT_TRUE(packages && packages->gameObject()->activeInHierarchy());
    shop->_scrollRectEnsureVisible->CenterOnItemWithoutAnimation(
        static_cast<Engine::RectTransform*>(packages->transform()));
    Seconds(0.3);
    auto* package = packages->_packageItemViews[0].get();
    ASSERT_TRUE(package->gameObject()->activeInHierarchy());
    const std::string packageId = package->Data().packageId.stringId;
    const auto price = package->Data().purchasePrice;
    const long coins = StoredValue(price.rewardId.stringId);
    Click(package->_currencyBasedPurchaseButton->_button.get(), kDt);
    WaitForTheFlight();
    EXPECT_EQ(StoredValue(price.rewardId.stringId), coins - price.quantity);
    EXPECT_EQ(package->_remainStockText->text(), "1 left");

    shop->SetScrollToDailyDealForTutorial();
    Seconds(0.3);
    auto* deals = View<Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler>();
    ASSERT_NE(deals, nullptr);
    auto* free = shop->_dailyDealView->baseShopItems[0].get();
    const auto reward = deals->currentDealsInfo[0].rewardData;
    const long before = Reward(reward.rewardId.stringId);
    Click(ButtonUnder(free, "PurchaseButton"), kDt);
    WaitForTheFlight();
    EXPECT_EQ(Reward(reward.rewardId.stringId), before + reward.quantity);
    EXPECT_EQ(StoredValue(reward.rewardId.stringId), before + reward.quantity) << "the free deal is not saved";
    EXPECT_TRUE(free->_outOfStockGO->activeInHierarchy());
    // The free deal is drawn at random each day and pays coins more often than not, so the
    // purse the restart must find counts it where it pays the package's currency.
    const long purse = coins - price.quantity +
                       (reward.rewardId.stringId == price.rewardId.stringId ? static_cast<long>(reward.quantity) : 0);
    Click(ButtonUnder(shop, "CloseButton"), kDt);
    Seconds(1);

    const long gems = StoredValue("Gem");
    const long energy = StoredValue("Energy");
    Click(ButtonUnder(View<Orvyn::CoreGame::Economy::EnergyView>(), "EnergyView"), kDt);
    Seconds(1);
    auto* popup = View<Orvyn::CoreGame::Economy::EnergyPurchaseView>();
    ASSERT_TRUE(Shown<Orvyn::CoreGame::Economy::EnergyPurchaseView>());
    const long price10 = std::stol(popup->_gemsButtonText->text());
    const long pack = std::stol(popup->_energyByGemText->text());
    Click(ButtonUnder(popup, "GemsButton"), kDt);
    Seconds(2);
    EXPECT_EQ(StoredValue("Gem"), gems - price10);
    EXPECT_EQ(StoredValue("Energy"), energy + pack);

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(1);
    EXPECT_EQ(StoredValue("Gem"), gems - price10);
    EXPECT_EQ(StoredValue(price.rewardId.stringId), purse);
    const std::string bought = Engine::PlayerPrefs::GetString("PackagePurchaseData", "");
    EXPECT_NE(bought.find(R"({"itemId":")" + packageId + R"(","purchaseCount":1})"), std::string::npos) << bought;
    EXPECT_NE(Engine::PlayerPrefs::GetString("DailyDeals", "").find(R"("remainStock":0)"), std::string::npos);
    EXPECT_FALSE(View<Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler>()->IsFreeDealAvailable());
}
