// The vault in the shipped game, by taps on what is drawn: the food truck tapped on the board
// spends energy, which fills the vault, and its button on the map shows the fill; the button's
// tap opens the popup with the same count; a full free vault's popup comes by itself, cannot be
// closed unclaimed, and its claim flies the gems to the top bar and reopens on the first paid
// vault.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_system.h"
#include "features/bonus_bank/bonus_bank_button.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/bonus_bank/bonus_bank_handler.h"
#include "features/bonus_bank/bonus_bank_popup.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/level_loop.h"

using namespace BoardWalk;
using namespace BootScene;
using namespace SceneTaps;

namespace {

using Orvyn::BonusBankButton;
using Orvyn::Feature::BonusBank::BonusBankDataManager;
using Orvyn::Feature::BonusBank::BonusBankHandler;
using Orvyn::Feature::BonusBank::BonusBankPlayerData;
using Orvyn::Feature::BonusBank::BonusBankPopup;
using Orvyn::Foundation::TaskID;

// The first paid vault of the shipped trades (100 gems, "mz.bonusvault.small"), full, its
// window running for years.
void SaveFullFirstPaidVault() {
    BonusBankPlayerData record;
    record.isFirstRewardClaime = true;
    record.maxRewardCount = 100;
    record.collectedRewardCount = 100;
    record.taskPlayerData.taskID = TaskID::EnergySpend;
    record.taskPlayerData.taskTotalProgress = 100;
    record.taskPlayerData.rewardPlayerData = {"Gem", 10, 0};
    record.endTime = Engine::DateTime(2040, 1, 1, 0, 0, 0);
    ReturningPlayer::WriteGameData(BonusBankDataManager::kDataId, BonusBankDataManager::ToText(record));
}

// The free vault of the shipped trade (5 gems for every 100 energy, 50 at most) holding
// `collected`, `progress` energy towards its next step.
void SaveFreeVault(int collected, int progress) {
    BonusBankPlayerData record;
    record.maxRewardCount = 50;
    record.collectedRewardCount = collected;
    record.taskPlayerData.taskID = TaskID::EnergySpend;
    record.taskPlayerData.taskTotalProgress = 100;
    record.taskPlayerData.taskCurrentProgress = progress;
    record.taskPlayerData.rewardPlayerData = {"Gem", 5, 0};
    ReturningPlayer::WriteGameData(BonusBankDataManager::kDataId, BonusBankDataManager::ToText(record));
}

class BonusBankWalkTest : public BoardWalk::BoardWalkTest {
protected:
    BonusBankHandler* Bank() const { return View<BonusBankHandler>(); }
    BonusBankButton* VaultButton() const { return View<BonusBankButton>(); }
    BonusBankPopup* Popup() const { return View<BonusBankPopup>(); }
    std::string ButtonText() const { return VaultButton()->_progressText->text(); }
};

TEST_F(BonusBankWalkTest, GeneratorTapsOnTheBoardFillTheVaultThatItsButtonShowsAndOpens) {
    nlohmann::json cells = nlohmann::json::object();
    cells["43"] = {{"itemType", 2}, {"data", BootScene::SavedFoodTruck(12)}};
    ReturningPlayer::SaveLevelAndBoard(6, cells);
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    SaveFreeVault(20, 98);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Bank(), nullptr);
    ASSERT_TRUE(Bank()->IsInitComplete());
    ASSERT_TRUE(VaultButton()->IsShown());
    // Drawn where a tap reaches it and no other button of the map.
    ASSERT_TRUE(Drawn("VaultTile"));
    Engine::GameObject* tile = VaultButton()->transform()->Find("Face/VaultTile")->gameObject();
    const auto centre = DrawnCentreOf(tile);
    ASSERT_TRUE(centre);
    EXPECT_EQ(HitAt(*centre).clickHandler, tile) << PathOf(HitAt(*centre).top);
    EXPECT_EQ(ButtonText(), "20/50");

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    const long energy = Purse("Energy");
    TapCell(4, 3);
    TapCell(4, 3);
    TapCell(4, 3);
    Seconds(1);
    ASSERT_EQ(Purse("Energy"), energy - 2) << "the truck's taps spent no energy";
    EXPECT_EQ(Bank()->CollectedRewardCount(), 25);
    EXPECT_EQ(Bank()->CurrentTaskPlayerData().taskCurrentProgress, 0);
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
    EXPECT_EQ(ButtonText(), "25/50");
    EXPECT_FLOAT_EQ(VaultButton()->_fillBar->fillAmount(), 0.5f);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "bonus_bank_button.png"));

    SceneTaps::Click(SceneTaps::ButtonUnder(VaultButton(), "VaultTile"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<BonusBankPopup>(); }, 2.0)) << "the vault's button opened nothing";
    Seconds(1);
    EXPECT_EQ(Popup()->_collectedGemsCount->text(), "25");
    EXPECT_EQ(Popup()->_totalGemsCount->text(), "50");
    EXPECT_EQ(Popup()->SuggestionTerm(), BonusBankPopup::kFillingTerm);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "bonus_bank_filling.png"));
    SceneTaps::Click(SceneTaps::ButtonUnder(Popup(), "OkButton"), kDt);
    EXPECT_TRUE(StepUntil([&] { return !Shown<BonusBankPopup>(); }, 2.0)) << "OK did not close the popup";

    const auto saved = BootScene::ReadGameData(BonusBankDataManager::kDataId);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["collectedRewardCount"], 25);
}

class BonusBankUnlockWalkTest : public LevelLoop::LevelLoopTest {
protected:
    BonusBankHandler* Bank() const { return View<BonusBankHandler>(); }
    BonusBankPopup* Popup() const { return View<BonusBankPopup>(); }
    bool Open(const Engine::Component* view) const { return view && view->gameObject()->activeInHierarchy(); }
};

// Level 5 played to its end on the board: the claim reaches the vault's unlock level (6), which
// takes the player from the board to the map, where the vault's popup opens by itself.
TEST_F(BonusBankUnlockWalkTest, ReachingTheUnlockLevelOnTheBoardEndsOnTheMapWithTheVaultsPopup) {
    SaveBoardAtLevel(5);
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NE(Bank(), nullptr);
    EXPECT_FALSE(Bank()->IsFeatureUnlocked());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    ASSERT_NO_FATAL_FAILURE(PutTheOrderedItemsOnTheBoard());
    ASSERT_NO_FATAL_FAILURE(ServeTheLevelsOrders());
    ASSERT_NO_FATAL_FAILURE(ClaimTheLevel());
    EXPECT_TRUE(Bank()->IsFeatureUnlocked());
    ASSERT_TRUE(StepUntil([&] { return game->IsInMeta() && !Board(); }, 8.0))
        << "the unlock left the player on the board";
    // The popups of the new level come one at a time; the vault's is among them.
    bool vault = false;
    for (int guard = 0; guard < 20 && !vault; ++guard) {
        Seconds(0.5);
        vault = Open(Popup());
        if (vault) break;
        ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
        OfferPopups::CloseTheOffers(*game, kDt);
    }
    ASSERT_TRUE(vault) << "the vault's popup did not open on the map";
    Seconds(1);
    EXPECT_EQ(Popup()->SuggestionTerm(), BonusBankPopup::kFillingTerm);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "bonus_bank_unlocked.png"));
}

class BonusBankClaimWalkTest : public ClaimWalk::ClaimWalkTest {
protected:
    BonusBankPopup* Popup() const { return game->FindOne<BonusBankPopup>(); }
};

TEST_F(BonusBankClaimWalkTest, AFullFreeVaultComesByItselfAndItsClaimFliesTheGemsToTheTopBar) {
    ReturningPlayer::SaveLevelAndBoard(6, nlohmann::json::object());
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    SaveFreeVault(50, 0);
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    // What the start queued before the vault goes first.
    for (int i = 0; i < 3 && !Open(Popup()); ++i) {
        if (Open(RewardPopup())) {
            ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
        }
        StepUntil([&] { return Open(Popup()); }, 3.0);
    }
    ASSERT_TRUE(Open(Popup())) << "the full free vault's popup did not come";
    Seconds(1);
    EXPECT_EQ(Popup()->_collectedGemsCount->text(), "50");
    EXPECT_EQ(Popup()->SuggestionTerm(), BonusBankPopup::kFullTerm);
    EXPECT_FALSE(Popup()->_closeButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "bonus_bank_full.png"));
    Popup()->OnBack();
    Seconds(0.5);
    ASSERT_TRUE(Open(Popup())) << "the back key closed a full free vault";

    const std::int32_t gems = StoredValue("Gem");
    TapOn(ButtonUnder(Popup(), "FreeClaimButton"), kDt);
    EXPECT_EQ(StoredValue("Gem"), gems + 50) << "the claim did not pay at once";
    const auto saved = BootScene::ReadGameData(BonusBankDataManager::kDataId);
    ASSERT_TRUE(saved);
    EXPECT_TRUE((*saved)["isFirstRewardClaime"].get<bool>()) << "the claim was not saved with its grant";
    // The vault's claim animation plays before the gems fly.
    ASSERT_TRUE(StepUntil([&] { return InFlight(); }, 3.0)) << "no gems flew";
    ASSERT_NO_FATAL_FAILURE(ExpectFlightsAndCounters({"Gem"}, {"Gem"}));

    // It reopens on the first paid vault, empty.
    ASSERT_TRUE(StepUntil([&] { return Open(Popup()); }, 3.0)) << "the popup did not reopen on the next vault";
    Seconds(1);
    EXPECT_EQ(Popup()->_collectedGemsCount->text(), "0");
    EXPECT_EQ(Popup()->_totalGemsCount->text(), "100");
    EXPECT_EQ(Popup()->SuggestionTerm(), BonusBankPopup::kFillingTerm);
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "bonus_bank_next.png"));
}

// The full paid vault is bought through the store stand-in by its popup's price button: the
// gems are paid and saved with the next trade chosen, fly to the top bar, and the popup reopens
// on the second paid vault.
TEST_F(BonusBankClaimWalkTest, AFullPaidVaultIsBoughtByItsPriceButtonThroughTheStore) {
    ReturningPlayer::SaveLevelAndBoard(6, nlohmann::json::object());
    ReturningPlayer::SavePurse({.coins = 500, .gems = 20, .energy = 100});
    SaveFullFirstPaidVault();
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    for (int i = 0; i < 3 && !Open(Popup()); ++i) {
        if (Open(RewardPopup())) {
            ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
        }
        StepUntil([&] { return Open(Popup()); }, 2.0);
    }
    if (!Open(Popup())) {
        auto* button = game->FindOne<BonusBankButton>();
        ASSERT_NE(button, nullptr);
        TapOn(ButtonUnder(button, "VaultTile"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Open(Popup()); }, 2.0)) << "the vault's button opened nothing";
    }
    Seconds(1);
    EXPECT_EQ(Popup()->SuggestionTerm(), BonusBankPopup::kFullTerm);
    ASSERT_TRUE(Popup()->_IapClaimButton->gameObject()->activeInHierarchy()) << "no price button on a paid vault";
    EXPECT_EQ(Popup()->_IapClaimButton->PackageId(), "mz.bonusvault.small");
    EXPECT_TRUE(Popup()->_timer->gameObject()->activeInHierarchy()) << "no countdown of the claim window";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("boot") / "bonus_bank_paid.png"));

    const long gems = StoredValue("Gem");
    TapOn(Popup()->_IapClaimButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return StoredValue("Gem") == gems + 100; }, 5.0)) << "the purchase paid no gems";
    const auto saved = BootScene::ReadGameData(BonusBankDataManager::kDataId);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["iapPurchaseCount"], 1);
    ASSERT_TRUE(StepUntil([&] { return InFlight(); }, 3.0)) << "no gems flew";
    ASSERT_NO_FATAL_FAILURE(ExpectFlightsAndCounters({"Gem"}, {"Gem"}));
    ASSERT_TRUE(StepUntil([&] { return Open(Popup()); }, 3.0)) << "the popup did not reopen on the next vault";
    Seconds(1);
    EXPECT_EQ(Popup()->_totalGemsCount->text(), "200");
    EXPECT_EQ(Popup()->_collectedGemsCount->text(), "0");
}

}  // namespace
