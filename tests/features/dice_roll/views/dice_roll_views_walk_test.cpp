// The dice roll's screens in the shipped game, by taps on what is drawn, on the walks' clock
// (the shipped run 1, 27 February to 9 March 2026, holds it). A player with a run saved mid-way
// meets the start popup with the intro tutorial's hand on its button, which leads to the board
// screen and the roll tutorial; a tap on the roll button, under a scripted die, shows the die's
// face, hops the token tile by tile past a vault (which sprays its notes) onto a tile of notes,
// and the counters end at the totals the record was credited with, the icon caps holding. The
// event's button on the map, with its dice badge, opens the board again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "features/bonus_bank/bonus_bank_popup.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/views/dice_roll_announcement_popup.h"
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"
#include "features/dice_roll/views/dice_roll_event_button.h"
#include "features/dice_roll/views/dice_roll_game_play_view.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_mystery_card_view.h"
#include "features/dice_roll/views/dice_roll_offer_view.h"
#include "features/dice_roll/views/dice_roll_reward_road_popup.h"
#include "features/dice_roll/views/dice_roll_reward_view.h"
#include "features/dice_roll/views/dice_roll_road_cell_animation.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"
#include "support/screenshot_folder.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/profile_edit_view.h"
#include "gameflow/settings/profile_item_ui.h"
#include "gameflow/settings/setting_popup.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/store_sheet.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/views/lazy_view.h"

using namespace BoardWalk;
using namespace Orvyn::Feature::DiceRollEvent;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;

namespace {

// Past the shipped unlock level (3).
constexpr int kLevel = 6;

void Screenshot(const std::string& name) {
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("dice_roll") / (name + ".png")));
}

// A die that always shows one face; every other draw takes the lowest value.
class ScriptedDie : public Engine::RandomSource {
public:
    explicit ScriptedDie(int face) : face_(face) {}
    int Range(int minInclusive, int maxExclusive) override {
        return std::clamp(face_, minInclusive, std::max(minInclusive, maxExclusive - 1));
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }

private:
    int face_;
};

class DiceRollViewsWalkTest : public BoardWalkTest {
protected:
    void SetUp() override {
        BoardWalkTest::SetUp();
        diceRollOff = false;
    }
    static void SaveRecord(int dice, int notes, int tile, bool over = false, int miniGame = 0) {
        nlohmann::json record{{"id", 1},           {"dice", dice},       {"notes", notes},
                              {"announced", true}, {"intorduced", true}, {"completed", false},
                              {"over", over},      {"playerTile", tile}, {"currentMultiplier", 1},
                              {"currentRunningMiniGame", miniGame}};
        WriteGameData(DiceRollDataManager::kDataId, record.dump());
    }
    static nlohmann::json Record() {
        return ReadGameData(DiceRollDataManager::kDataId).value_or(nlohmann::json::object());
    }
    DiceRollGamePlayView* Screen() const { return View<DiceRollGamePlayView>(); }
    void OpenTheScreenByTheButton() {
        auto* button = View<DiceRollEventButton>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Drawn("DiceRollIcon")) << "the map shows no dice roll button";
        TapOn(ButtonUnder(button, "DiceRollIcon"), kDt);
        ASSERT_TRUE(StepUntil([&] { return Screen() && Screen()->IsActive(); }, 5.0)) << "the button opened no board";
        ASSERT_TRUE(StepUntil([&] { return !Screen()->IsAnimationPlaying(); }, 5.0)) << "the board's show never ended";
    }
    void MetAllTutorials() {
        for (const auto tutorial : {TutorialType::DiceRollIntro, TutorialType::DiceRollButton, TutorialType::DiceRollRewardRoad})
            alsoCompleted.push_back(tutorial);
    }
    // The reward view's collect, once it wakes; then the board's spray ends the mini-game.
    void CollectTheMiniGamesReward(const std::string& shot) {
        DiceRollRewardView* reward = Screen()->miniGameReward.get();
        ASSERT_TRUE(StepUntil([&] { return reward->IsActive() && reward->CanCollect(); }, 8.0)) << "no reward view";
        Screenshot(shot);
        TapOn(ButtonUnder(reward, "CollectButton"), kDt);
        ASSERT_TRUE(StepUntil([&] { return !Screen()->IsAnimationPlaying(); }, 8.0)) << "the mini-game never ended";
        Seconds(2);
    }
};

}  // namespace

TEST_F(DiceRollViewsWalkTest, TheButtonOpensTheBoardAndARollHopsPastAVaultOntoNotesCreditingTheCounters) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    // On tile 3: a roll of 4 steps on 4, 5, the vault 6 (50 notes) and lands on 7 (20 notes).
    SaveRecord(/*dice=*/5, /*notes=*/7, /*tile=*/3);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* manager = View<DiceRollEventManager>();
    ASSERT_TRUE(manager && manager->IsEventRunningRightNow());
    ScriptedDie die(4);
    manager->random = &die;
    auto* button = View<DiceRollEventButton>();
    ASSERT_TRUE(button && button->IsShown());
    EXPECT_EQ(button->diceText->text(), "5") << "the badge shows the dice held";

    // The intro tutorial is not done: the start popup opens by itself in its running layout,
    // the tutorial's hand on its button, which leads to the board.
    auto* popup = View<DiceRollAnnouncementPopUp>();
    ASSERT_TRUE(StepUntil([&] { return popup->IsActive(); }, 8.0)) << "no start popup opened";
    EXPECT_EQ(popup->CurrentLayout(), DiceRollAnnouncementPopUp::Layout::Running);
    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::DiceRollIntro) && Drawn("HandImage"); },
                          5.0))
        << "no intro tutorial";
    Screenshot("dice_roll_start_popup");
    TapOn(ButtonUnder(popup, "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen() && Screen()->IsActive() && !Screen()->IsAnimationPlaying(); }, 6.0))
        << "the start popup led to no board";
    EXPECT_TRUE(tutorials->IsTutorialCompleted(TutorialType::DiceRollIntro));
    DiceRollGamePlayView* screen = Screen();
    EXPECT_EQ(screen->ShownDice(), 5);
    EXPECT_EQ(screen->ShownNotes(), 7);
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::DiceRollButton) && Drawn("HandImage"); },
                          5.0))
        << "the board's first show brought no roll tutorial";
    Seconds(0.5);
    EXPECT_TRUE(Drawn("Token"));
    Screenshot("dice_roll_board");

    TapOn(ButtonUnder(screen, "RollButton"), kDt);
    EXPECT_TRUE(screen->IsAnimationPlaying());
    Seconds(0.4);
    EXPECT_EQ(screen->ShownDieFace(), "4") << "the die shows the steps taken";
    EXPECT_TRUE(Drawn("Die"));
    Screenshot("dice_roll_die");
    // A tap while the roll plays is ignored.
    TapOn(ButtonUnder(screen, "RollButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return screen->HopsOfLastRoll() >= 4; }, 5.0));
    Seconds(0.3);
    Screenshot("dice_roll_landing");
    ASSERT_TRUE(StepUntil([&] { return !screen->IsAnimationPlaying(); }, 10.0)) << "the roll never ended";
    Seconds(2);

    EXPECT_EQ(screen->HopsOfLastRoll(), 4) << "one hop a tile";
    const nlohmann::json record = Record();
    EXPECT_EQ(record.value("dice", -1), 4) << "one roll, one die (the second tap was ignored)";
    EXPECT_EQ(record.value("notes", -1), 7 + 50 + 20);
    EXPECT_EQ(record.value("playerTile", -1), 7);
    EXPECT_EQ(screen->ShownNotes(), 7 + 50 + 20) << "the note counter ends at the credited total";
    EXPECT_EQ(screen->noteText->text(), std::to_string(7 + 50 + 20));
    EXPECT_EQ(screen->ShownDice(), 4);
    EXPECT_EQ(screen->MostSprayedNotesOfLastRoll(), DiceRollGamePlayView::kMaxSprayedNotes) << "50 notes spray 25";
    EXPECT_EQ(screen->MostFlyingIconsOfLastRoll(), DiceRollGamePlayView::kMaxFlyingIcons) << "20 notes fly as 10";
    EXPECT_EQ(screen->FlyingIcons(), 0);
    EXPECT_EQ(button->diceText->text(), "4");
    Screenshot("dice_roll_after_roll");

    // The first roll's end brings the reward road's tutorial, on the road's button.
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(TutorialType::DiceRollRewardRoad); }, 5.0));
    TapOn(ButtonUnder(screen, "RewardRoadButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialCompleted(TutorialType::DiceRollRewardRoad); }, 5.0));
    auto* road = View<DiceRollRewardRoadPopUp>();
    ASSERT_TRUE(StepUntil([&] { return road->IsActive(); }, 3.0)) << "the tutorial's tap opened no road";
    Seconds(1);
    TapOn(ButtonUnder(road, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !road->IsActive(); }, 3.0));
    TapOn(ButtonUnder(screen, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !screen->IsActive(); }, 3.0)) << "a running event's board closes at once";
    Seconds(1);

    // The map's button opens the board again.
    Screenshot("dice_roll_map_button");
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    EXPECT_EQ(Screen()->ShownNotes(), 7 + 50 + 20);
    TapOn(ButtonUnder(Screen(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsActive(); }, 3.0));

    // On the merge board, the widget shows the time left and the dice, and opens the board too.
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_NO_FATAL_FAILURE(CloseTheDaysRemoveAdsOffer());
    auto* widget = View<DiceRollEventProgressView>();
    ASSERT_TRUE(widget && widget->gameObject()->activeInHierarchy()) << "the board shows no dice roll widget";
    EXPECT_EQ(widget->diceText->text(), "4");
    EXPECT_FALSE(widget->timerText->text().empty());
    Screenshot("dice_roll_board_widget");
    TapOn(ButtonUnder(widget, "Face"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->IsActive(); }, 5.0)) << "the widget opened no board";
    manager->random = nullptr;
}

TEST_F(DiceRollViewsWalkTest, ClosingAfterTheEndWithDiceLeftAsksBeforeGivingUp) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/2, /*notes=*/0, /*tile=*/1, /*over=*/true);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    // The record is over while the dates still run (a run the player saw end on another
    // device's clock): the start popup leads to the board, which shows the end.
    auto* popup = View<DiceRollAnnouncementPopUp>();
    ASSERT_TRUE(StepUntil([&] { return popup->IsActive(); }, 8.0)) << "no start popup opened";
    Seconds(0.5);
    TapOn(ButtonUnder(popup, "OkButton"), kDt);
    DiceRollGamePlayView* screen = Screen();
    ASSERT_TRUE(StepUntil([&] { return screen->IsActive() && !screen->IsAnimationPlaying(); }, 6.0))
        << "the start popup led to no board";
    auto* button = View<DiceRollEventButton>();
    EXPECT_EQ(button->diceText->text(), "2") << "the badge shows while dice are left";
    EXPECT_EQ(screen->timerText->text(), DiceRollGamePlayView::kEventEnded);
    TapOn(ButtonUnder(screen, "CloseButton"), kDt);
    auto* confirm = View<Orvyn::UI::ReConfirmationPopup>();
    ASSERT_TRUE(StepUntil([&] { return screen->leaveConfirmation->IsActive(); }, 3.0)) << "no leave confirmation";
    (void)confirm;
    Seconds(0.5);
    Screenshot("dice_roll_leave_confirmation");
    TapOn(ButtonUnder(screen->leaveConfirmation.get(), "KeepButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !screen->leaveConfirmation->IsActive(); }, 3.0));
    EXPECT_TRUE(screen->IsActive()) << "keeping the run keeps the board";
    TapOn(ButtonUnder(screen, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return screen->leaveConfirmation->IsActive(); }, 3.0));
    TapOn(ButtonUnder(screen->leaveConfirmation.get(), "GiveUpButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen() || !Screen()->IsActive(); }, 5.0)) << "giving up kept the board";
    ASSERT_TRUE(StepUntil([&] { return Record().value("completed", false); }, 8.0)) << Record().dump();
}

// A start with a run on draws no board: its slot waits, not made, in the run's root; the
// button's first tap makes it there, before the start popup as the scene had it, showing the
// run's dice, notes and time left. The vault's give-up question is the vault's own, not the
// board's, which stands first in the scene.
TEST_F(DiceRollViewsWalkTest, AStartMakesNoBoardAndTheButtonsFirstTapMakesItInTheRunsRoot) {
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/5, /*notes=*/7, /*tile=*/3);
    MetAllTutorials();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    Orvyn::UI::LazyView* slot = nullptr;
    for (const auto& each : Orvyn::KestrunFramework::CustomBehaviour::FindAllInLibrary<Orvyn::UI::LazyView>())
        if (each && each->ViewName() == "DiceRollGamePlayView") slot = each.get();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the board";
    auto* popup = View<DiceRollAnnouncementPopUp>();
    ASSERT_NE(popup, nullptr);
    Engine::Transform* root = popup->transform()->parent();
    ASSERT_EQ(slot->transform()->parent(), root) << "the run did not take the board's slot";

    auto* bank = View<Orvyn::Feature::BonusBank::BonusBankPopup>();
    ASSERT_NE(bank, nullptr);
    ASSERT_NE(bank->_leaveConfirmationPopup.get(), nullptr);
    EXPECT_EQ(bank->_leaveConfirmationPopup->gameObject()->name(), "BonusBankLeaveConfirmation");
    EXPECT_FALSE(slot->IsBuilt()) << "the vault's popup made the board";

    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    DiceRollGamePlayView* screen = Screen();
    EXPECT_TRUE(slot->IsBuilt());
    EXPECT_EQ(screen->transform()->parent(), root);
    EXPECT_LT(screen->transform()->GetSiblingIndex(), popup->transform()->GetSiblingIndex());
    ASSERT_NE(screen->leaveConfirmation.get(), nullptr);
    EXPECT_EQ(screen->leaveConfirmation->transform()->parent(), root);
    EXPECT_EQ(screen->ShownDice(), 5);
    EXPECT_EQ(screen->ShownNotes(), 7);
    const std::string left = screen->timerText->text();
    EXPECT_FALSE(left.empty());
    EXPECT_NE(left, DiceRollGamePlayView::kEventEnded);
}

TEST_F(DiceRollViewsWalkTest, AMysteryTileShowsItsCardAndItsRewardIsPaidWhenTheCardIsCollected) {
    for (const auto tutorial : {TutorialType::DiceRollIntro, TutorialType::DiceRollButton, TutorialType::DiceRollRewardRoad})
        alsoCompleted.push_back(tutorial);
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    // On tile 3: a roll of 1 lands on the mystery tile 4, whose draw (the second card) is 50 coins.
    SaveRecord(/*dice=*/2, /*notes=*/0, /*tile=*/3);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* manager = View<DiceRollEventManager>();
    ScriptedDie die(1);
    manager->random = &die;
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    const long coins = Purse("Coin");
    TapOn(ButtonUnder(Screen(), "RollButton"), kDt);
    DiceRollMysteryCardView* card = Screen()->mysteryCard.get();
    ASSERT_TRUE(StepUntil([&] { return card->IsActive() && card->BadgeJumpDone(); }, 6.0)) << "no card was drawn";
    EXPECT_EQ(card->rewardCountText->text(), "x50");
    EXPECT_TRUE(Screen()->IsAnimationPlaying()) << "the roll waits for the card";
    Screenshot("dice_roll_mystery_card");
    TapOn(ButtonUnder(card, "CollectButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsAnimationPlaying(); }, 6.0)) << "the roll never ended";
    EXPECT_FALSE(card->IsActive());
    EXPECT_EQ(Purse("Coin"), coins + 50);
    EXPECT_EQ(Record().value("playerTile", -1), 4);

    // The roll tutorial met, the multiplier button steps the multiplier up, with its toast.
    const int before = manager->CurrentMultiplier().value;
    TapOn(ButtonUnder(Screen(), "MultiplierButton"), kDt);
    EXPECT_GT(manager->CurrentMultiplier().value, before);
    EXPECT_EQ(Screen()->multiplierText->text(), "x" + std::to_string(manager->CurrentMultiplier().value));
    EXPECT_EQ(Screen()->MultiplierToasts(), 1);
    Seconds(0.3);
    EXPECT_TRUE(Drawn("DiceRollMultiplierToast"));
    Screenshot("dice_roll_multiplier_toast");
    Seconds(1.5);
    EXPECT_FALSE(Drawn("DiceRollMultiplierToast")) << "the toast is gone after its time";
    manager->random = nullptr;
}

TEST_F(DiceRollViewsWalkTest, WithNoDiceAndAnAffordableRewardTheRoadOpensAndAStageRewardIsBoughtWithNotes) {
    for (const auto tutorial : {TutorialType::DiceRollIntro, TutorialType::DiceRollButton, TutorialType::DiceRollRewardRoad})
        alsoCompleted.push_back(tutorial);
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/0, /*notes=*/25, /*tile=*/1);
    auto reward = [](int id, const char* item, int quantity, int cost) {
        return nlohmann::json{{"id", id}, {"reward", {{"rewardId", item}, {"quantity", quantity}, {"duration", 0}}},
                              {"cost", cost}, {"claimed", 0}};
    };
    nlohmann::json record = Record();
    // The second stage holds more rewards than a row has cells.
    // The second reward costs the whole balance.
    record["stages"] = {{{"stage", 1}, {"canUpgrade", 0}, {"rewards", {reward(1, "Coin", 50, 20), reward(2, "Energy", 10, 25)}}},
                        {{"stage", 2}, {"canUpgrade", 0},
                         {"rewards", {reward(1, "Gem", 5, 10), reward(2, "Coin", 120, 80), reward(3, "Coin", 10, 5),
                                      reward(4, "Gem", 1, 5)}}}};
    WriteGameData(DiceRollDataManager::kDataId, record.dump());
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    auto* road = View<DiceRollRewardRoadPopUp>();
    ASSERT_TRUE(StepUntil([&] { return road->IsActive(); }, 3.0)) << "no dice and a reward affordable: the road opens";
    Seconds(1);
    ASSERT_EQ(road->Rows(), 2);
    int cells = 0;
    Engine::Transform* later = road->rowsParent->Find("Stage2");
    for (int i = 0; i < later->childCount(); ++i)
        if (later->GetChild(i)->name().rfind("Reward", 0) == 0) ++cells;
    EXPECT_EQ(cells, DiceRollRewardRoadPopUp::kCellsPerRow) << "a stage of four rewards shows three cells";
    // The current stage's cells the notes cover glow, the one costing the whole balance too; a
    // later stage's are veiled and locked, without their price.
    auto shown = [&](const std::string& path) { return road->rowsParent->Find(path)->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown("Stage1/Reward1/Glow"));
    EXPECT_TRUE(shown("Stage1/Reward2/Glow")) << "a reward costing exactly the balance does not glow";
    EXPECT_FALSE(shown("Stage2/Reward1/Glow"));
    EXPECT_TRUE(shown("Stage2/Reward1/Blur") && shown("Stage2/Reward1/Locked"));
    EXPECT_FALSE(shown("Stage2/Reward1/BuyButton"));
    Screenshot("dice_roll_reward_road");

    // A later stage does not sell yet: a tap on its cell only says so.
    const long coins = Purse("Coin");
    TapOn(road->rowsParent->Find("Stage2/Reward1")->gameObject(), kDt);
    Seconds(0.5);
    EXPECT_EQ(Record().value("notes", -1), 25);
    // The current stage's first reward: 20 notes for 50 coins; the note count runs down to the
    // balance.
    TapOn(road->rowsParent->Find("Stage1/Reward1/BuyButton")->gameObject(), kDt);
    Seconds(0.3);
    EXPECT_NE(road->noteText->text(), "25");
    EXPECT_NE(road->noteText->text(), "5") << "the note count jumped to the balance";
    Seconds(0.7);
    const nlohmann::json saved = Record();
    EXPECT_EQ(saved.value("notes", -1), 5);
    EXPECT_EQ(saved["stages"][0]["rewards"][0].value("claimed", 0), 1);
    EXPECT_EQ(Purse("Coin"), coins + 50);
    EXPECT_EQ(road->noteText->text(), "5");
    EXPECT_TRUE(road->rowsParent->Find("Stage1/Reward1/Claimed")->gameObject()->activeSelf());
    Screenshot("dice_roll_reward_road_bought");
    // Close waits for the cell's animations.
    ASSERT_TRUE(StepUntil([&] { return !road->IsAnimationPlaying(); }, 3.0));
    // The claimed cell never glows; the other, now beyond the balance, glows no more and is not sold.
    EXPECT_FALSE(shown("Stage1/Reward1/Glow"));
    EXPECT_FALSE(shown("Stage1/Reward2/Glow"));
    TapOn(road->rowsParent->Find("Stage1/Reward2/BuyButton")->gameObject(), kDt);
    Seconds(0.5);
    EXPECT_EQ(Record().value("notes", -1), 5);
    EXPECT_TRUE(shown("Stage1/Reward2/BuyButton")) << "too few notes left the cell unbuyable";
    TapOn(ButtonUnder(road, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !road->IsActive(); }, 3.0));
    EXPECT_EQ(Screen()->ShownNotes(), 5) << "the board's counter follows the spend";
}

// The board's info button tells how the event plays, over the board, until its button closes it.
TEST_F(DiceRollViewsWalkTest, TheInfoButtonShowsHowTheEventPlaysOverTheBoard) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/2, /*notes=*/5, /*tile=*/1);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    DiceRollGamePlayView* screen = Screen();
    TapOn(ButtonUnder(screen, "InfoButton"), kDt);
    auto* info = screen->infoPopup.get();
    ASSERT_TRUE(StepUntil([&] { return info && info->IsActive() && Drawn("DiceRollInfoPopup"); }, 3.0))
        << "the info button opened no information";
    Seconds(0.5);
    Screenshot("dice_roll_info");
    TapOn(ButtonUnder(info, "OkButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !info->IsActive(); }, 3.0)) << "its button left the information open";
    EXPECT_TRUE(screen->IsActive()) << "the information took the board with it";
    EXPECT_EQ(Record().value("dice", -1), 2) << "reading the information spent dice";
}

TEST_F(DiceRollViewsWalkTest, AVaultMatchTileStartsTheGameAndTheFirstSetOpenedIsPaidOnTheCounter) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    // On tile 8: a roll of 1 lands on the vault match tile 9.
    SaveRecord(/*dice=*/2, /*notes=*/5, /*tile=*/8);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* manager = View<DiceRollEventManager>();
    ScriptedDie die(1);
    manager->random = &die;
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    // Equal shuffle keys keep the grid's order: the sets of 3, 2 and 1 vaults in reading order.
    DiceRollVaultMatchView* vaults = Screen()->vaultMatch.get();
    vaults->random = &die;
    TapOn(ButtonUnder(Screen(), "RollButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return vaults->IsActive(); }, 8.0)) << "the landing started no vault match";
    EXPECT_EQ(Record().value("currentRunningMiniGame", -1), 1) << "saved until it pays";
    Seconds(1);
    Screenshot("dice_roll_vault_match");
    TapOn(ButtonUnder(vaults, "Vault4"), kDt);
    for (const char* vault : {"Vault1", "Vault2", "Vault3"}) {
        Seconds(0.2);
        TapOn(ButtonUnder(vaults, vault), kDt);
    }
    EXPECT_EQ(vaults->Winner(), 0);
    Seconds(0.8);
    Screenshot("dice_roll_vault_match_won");
    const int paid = 100 * manager->CurrentMultiplier().value;
    ASSERT_NO_FATAL_FAILURE(CollectTheMiniGamesReward("dice_roll_vault_match_reward"));
    EXPECT_FALSE(vaults->IsActive());
    EXPECT_EQ(Record().value("notes", -1), 5 + paid);
    EXPECT_EQ(Record().value("currentRunningMiniGame", -1), 0);
    EXPECT_EQ(Screen()->ShownNotes(), 5 + paid) << "the notes won spray onto the counter";
    Screenshot("dice_roll_after_vault_match");

    // The board's add-dice button brings the packs first since the start; closed without a
    // purchase, the dice for gems follow.
    TapOn(ButtonUnder(Screen(), "AddDiceButton"), kDt);
    DiceRollIAPOfferView* packs = Screen()->iapOffer.get();
    ASSERT_TRUE(StepUntil([&] { return packs->IsActive(); }, 3.0)) << "the add-dice button opened no packs";
    Seconds(0.5);
    TapOn(ButtonUnder(packs, "CloseButton"), kDt);
    DiceRollOfferView* offer = Screen()->gemOffer.get();
    ASSERT_TRUE(StepUntil([&] { return offer->IsActive(); }, 3.0)) << "closing the packs opened no gem offer";
    Seconds(0.5);
    EXPECT_EQ(offer->gemCostText->text(), std::to_string(manager->GetCurrentDiceGemPriceConfig().gemCost));
    Screenshot("dice_roll_gem_offer");
    TapOn(ButtonUnder(offer, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !offer->IsActive(); }, 3.0));
    manager->random = nullptr;
}

TEST_F(DiceRollViewsWalkTest, ACashRainBrokenOffStartsAgainAtTheNextVisitAndItsNotesAreCaughtByTaps) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    // The last session left a cash rain saved: the board starts it afresh after its show.
    SaveRecord(/*dice=*/1, /*notes=*/0, /*tile=*/15, /*over=*/false, /*miniGame=*/2);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* button = View<DiceRollEventButton>();
    ASSERT_TRUE(Drawn("DiceRollIcon"));
    TapOn(ButtonUnder(button, "DiceRollIcon"), kDt);
    DiceRollCashRainView* rain = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Screen() && (rain = Screen()->cashRain.get()) && rain->IsActive(); }, 8.0))
        << "the saved cash rain did not start again";
    EXPECT_TRUE(Screen()->IsAnimationPlaying());
    EXPECT_EQ(rain->Notes(), 0);
    int tapped = 0;
    bool shot = false;
    // Taps on the notes where they are drawn, through the rain and its grace.
    for (int frame = 0; frame < 1500 && !rain->IsFinished(); ++frame) {
        const auto& falling = rain->FallingNotes();
        if (!falling.empty() && falling.front() && falling.front()->transform()->localPosition().y < 300) {
            TapOn(falling.front()->gameObject(), kDt);
            ++tapped;
            if (!shot && tapped == 3) {
                Screenshot("dice_roll_cash_rain");
                shot = true;
            }
        } else {
            Engine::Step(kDt);
        }
    }
    ASSERT_TRUE(rain->IsFinished());
    ASSERT_GT(rain->Notes(), 0) << tapped << " taps caught nothing";
    const int paid = rain->Notes();
    ASSERT_NO_FATAL_FAILURE(CollectTheMiniGamesReward("dice_roll_cash_rain_reward"));
    EXPECT_EQ(Record().value("notes", -1), paid);
    EXPECT_EQ(Record().value("currentRunningMiniGame", -1), 0);
    EXPECT_EQ(Screen()->ShownNotes(), paid);
    EXPECT_EQ(Screen()->LastMiniGameNotes(), paid);
}

// With no dice and nothing to buy on the road, the roll button brings the packs (the first offer
// since the start); the small pack bought on the store's sheet puts its dice on the board's
// counter and in the record, a copy of its slot rising, and closing the packs after a purchase
// opens nothing more. Later the same day the add-dice button brings the dice for gems.
TEST_F(DiceRollViewsWalkTest, WithoutDiceTheRollOffersThePacksAndOneBoughtOnTheStoresSheetCountsItsDice) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/0, /*notes=*/0, /*tile=*/1);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    std::shared_ptr<Platform::EmbeddedStoreService> store = StoreSheet::AskOnTheStoresSheet();
    ASSERT_NE(store, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    TapOn(ButtonUnder(Screen(), "RollButton"), kDt);
    DiceRollIAPOfferView* packs = Screen()->iapOffer.get();
    ASSERT_TRUE(StepUntil([&] { return packs->IsActive(); }, 3.0)) << "a roll without dice offered no packs";
    Seconds(1);
    EXPECT_EQ(packs->smallOfferView->RewardViews()[0]->RewardText()->text(), "x15");
    EXPECT_FALSE(packs->smallOfferView->allPurchaseButton->_iapPriceText->text().empty());
    Screenshot("dice_roll_packs");

    Platform::StoreConfirmationSheet* sheet = StoreSheet::TapThePrice(
        *store, packs->smallOfferView->allPurchaseButton->GetComponent<Engine::Button>(), kDt);
    ASSERT_NE(sheet, nullptr) << "the store's sheet did not come up";
    EXPECT_EQ(sheet->priceText->text(), "$0.99");
    Screenshot("dice_roll_packs_sheet");
    Click(sheet->buyButton, kDt);
    ASSERT_TRUE(StepUntil([&] { return Record().value("dice", -1) == 15; }, 5.0)) << "the pack paid no dice";
    ASSERT_TRUE(StepUntil([&] { return Screen()->ShownDice() == 15; }, 3.0)) << "the board's counter did not follow";
    Seconds(0.8);
    Screenshot("dice_roll_packs_bought");
    Seconds(1.5);
    TapOn(ButtonUnder(packs, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !packs->IsActive(); }, 3.0));
    Seconds(1);
    EXPECT_FALSE(Screen()->gemOffer->IsActive()) << "after a purchase no gem offer follows";

    TapOn(ButtonUnder(Screen(), "AddDiceButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Screen()->gemOffer->IsActive(); }, 3.0))
        << "later the same day the add-dice button brings the dice for gems";
    EXPECT_FALSE(packs->IsActive());
}

// A road of two stages bought to its end with notes: the purchase that completes the first
// stage flies its key to the bar (1/2) and scrolls to the second; the last purchase flies the
// second key (2/2), the bar shrinks and the all-stages-complete panel's button plays the chest,
// granted with that purchase, out of the gift box; then the road and the board go and the
// announcement shows its completed layout.
TEST_F(DiceRollViewsWalkTest, ARoadBoughtToItsEndFliesItsKeysAndOpensTheChest) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/0, /*notes=*/100, /*tile=*/1);
    auto reward = [](int id, const char* item, int quantity, int cost) {
        return nlohmann::json{{"id", id}, {"reward", {{"rewardId", item}, {"quantity", quantity}, {"duration", 0}}},
                              {"cost", cost}, {"claimed", 0}};
    };
    nlohmann::json record = Record();
    record["stages"] = {{{"stage", 1}, {"canUpgrade", 0}, {"rewards", {reward(1, "Coin", 50, 20), reward(2, "Energy", 10, 30)}}},
                        {{"stage", 2}, {"canUpgrade", 0}, {"rewards", {reward(1, "Coin", 120, 40)}}}};
    WriteGameData(DiceRollDataManager::kDataId, record.dump());
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    auto* road = View<DiceRollRewardRoadPopUp>();
    ASSERT_TRUE(StepUntil([&] { return road->IsActive(); }, 3.0)) << "no dice and a reward affordable: the road opens";
    Seconds(1);
    EXPECT_EQ(road->keyText->text(), "0/2");
    EXPECT_FLOAT_EQ(road->keyFillBar->slider->normalizedValue(), 0.0f) << "the key bar starts empty";
    EXPECT_EQ(road->CurrentStage(), 1);

    // The chest tells what it holds until the next tap.
    Orvyn::UI::RewardToolTipUI* tip = road->rewardToolTipUI.get();
    const auto chest = View<DiceRollEventManager>()->GetChestRewards();
    ASSERT_FALSE(chest.empty());
    TapOn(road->chestObject.get(), kDt);
    Seconds(0.3);
    ASSERT_TRUE(tip->IsShown()) << "the chest's tap opened no tooltip";
    Engine::Transform* first = tip->transform()->Find("Reward0");
    ASSERT_TRUE(first && first->gameObject()->activeSelf());
    EXPECT_EQ(first->Find("Amount")->gameObject()->GetComponent<Engine::Text>()->text(),
              "x" + std::to_string(chest.front().quantity));
    Screenshot("dice_roll_road_chest_tooltip");
    TapOn(road->timerText->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !tip->IsShown(); }, 2.0)) << "the next tap left the tooltip open";
    EXPECT_FALSE(road->IsAnimationPlaying());

    // The bought cell plays: its icon rises out of it, the price shrinks away, the tick spins in;
    // a second purchase, close and back wait meanwhile.
    Engine::Transform* cell = road->rowsParent->Find("Stage1/Reward1");
    Engine::Transform* price = cell->Find("BuyButton");
    Engine::Transform* tick = cell->Find("Claimed");
    TapOn(price->gameObject(), kDt);
    ASSERT_TRUE(road->IsAnimationPlaying());
    EXPECT_NE(road->transform()->Find(DiceRollRoadCellAnimation::kRisingIcon), nullptr) << "no icon rose";
    Seconds(0.25);
    EXPECT_TRUE(price->gameObject()->activeSelf()) << "the price left before it shrank";
    EXPECT_LT(price->localScale().x, 1.0f);
    TapOn(road->rowsParent->Find("Stage1/Reward2/BuyButton")->gameObject(), kDt);
    road->OnBack();
    EXPECT_TRUE(road->IsActive());
    Seconds(0.3);
    ASSERT_TRUE(tick->gameObject()->activeSelf()) << "the tick did not come once the price had gone";
    EXPECT_FALSE(price->gameObject()->activeSelf());
    EXPECT_LT(tick->localScale().x, 1.0f) << "the tick came without its spin";
    EXPECT_GT(tick->localEulerAngles().z, 1.0f);
    Seconds(0.15);
    Screenshot("dice_roll_road_cell_bought");
    ASSERT_TRUE(StepUntil([&] { return !road->IsAnimationPlaying(); }, 3.0));
    EXPECT_EQ(road->transform()->Find(DiceRollRoadCellAnimation::kRisingIcon), nullptr) << "the icon's copy stayed";
    EXPECT_NEAR(tick->localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(tick->localScale().z, 1.0f, 1e-3);
    const float upright = tick->localEulerAngles().z;
    EXPECT_TRUE(upright < 0.5f || upright > 359.5f) << upright;
    EXPECT_FALSE(road->rowsParent->Find("Stage1/Reward2")->Find("Claimed")->gameObject()->activeSelf())
        << "a tap during the animations bought";
    EXPECT_EQ(Record().value("notes", -1), 80);
    Screenshot("dice_roll_road_cell_settled");
    EXPECT_EQ(road->CurrentStage(), 1) << "another reward of the stage is left";
    EXPECT_EQ(road->keyText->text(), "0/2");
    TapOn(road->rowsParent->Find("Stage1/Reward2/BuyButton")->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return road->transform()->Find(DiceRollRewardRoadPopUp::kFlyingKey) != nullptr; }, 2.0))
        << "no key flew off the completed stage";
    Seconds(0.4);
    Screenshot("dice_roll_road_key_flight");
    // Close does nothing while the key flies and the list scrolls.
    TapOn(ButtonUnder(road, "CloseButton"), kDt);
    EXPECT_TRUE(road->IsActive());
    ASSERT_TRUE(StepUntil([&] { return !road->IsAnimationPlaying(); }, 4.0)) << "the stage's animations never ended";
    EXPECT_EQ(road->keyText->text(), "1/2");
    EXPECT_FLOAT_EQ(road->keyFillBar->slider->normalizedValue(), 0.5f) << "the key filled half the bar";
    EXPECT_EQ(road->CurrentStage(), 2);
    EXPECT_EQ(Record().value("notes", -1), 50);
    Screenshot("dice_roll_road_next_stage");

    const long gems = Purse("Gem");
    TapOn(road->rowsParent->Find("Stage2/Reward1/BuyButton")->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return road->allStageCompletePanel->activeSelf(); }, 4.0)) << "no all-complete panel";
    EXPECT_EQ(road->keyText->text(), "2/2");
    EXPECT_FLOAT_EQ(road->keyFillBar->slider->normalizedValue(), 1.0f);
    EXPECT_TRUE(Record().value("completed", false)) << "the last purchase completes the event";
    int chestGems = 0;
    for (const auto& chest : View<DiceRollEventManager>()->GetChestRewards())
        if (chest.rewardId.stringId == "Gem") chestGems += chest.quantity;
    EXPECT_EQ(Purse("Gem"), gems + chestGems) << "the chest is granted with the last purchase";
    Seconds(0.8);
    Screenshot("dice_roll_road_all_complete");
    Click(road->allStageCompleteCloseButton.get(), kDt);
    Orvyn::UI::GiftBoxAnimation* box = road->chestAnimation.get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !road->allStageCompletePanel->activeSelf(); }, 2.0)) << "the panel stayed";
    EXPECT_FALSE(road->chestObject->activeSelf()) << "the chest left the road for the gift box";
    Seconds(1.5);
    ASSERT_TRUE(StepUntil([&] { return box->IsClaimInteractable(); }, 5.0)) << "the chest did not open in the gift box";
    // The chest is drawn: a wooden body and lid, not the plain boxes of an unset gift box.
    ASSERT_TRUE(box->_giftBoxButtom && box->_giftBoxTop);
    EXPECT_NE(box->_giftBoxButtom->color(), Engine::Color::white());
    EXPECT_NE(box->_giftBoxTop->color(), Engine::Color::white());
    EXPECT_NE(box->objectToAnimate->Find("Body/Lock"), nullptr);
    Screenshot("dice_roll_road_chest");
    Click(box->_tapToClaimButton.get(), kDt);
    auto* popup = View<DiceRollAnnouncementPopUp>();
    ASSERT_TRUE(StepUntil([&] { return popup->IsActive(); }, 8.0)) << "the completed announcement did not show";
    EXPECT_EQ(popup->CurrentLayout(), DiceRollAnnouncementPopUp::Layout::Completed);
    EXPECT_FALSE(road->IsActive());
    EXPECT_FALSE(Screen()->IsActive()) << "the board screen goes with the road";
    EXPECT_EQ(Purse("Gem"), gems + chestGems) << "the chest's claim grants nothing more";
    Seconds(0.5);
    Screenshot("dice_roll_road_completed");
}

// After the end with dice left, the road opened from the board asks before its close gives the
// run up; keeping the run keeps the road, giving it up closes the road and the board.
TEST_F(DiceRollViewsWalkTest, ClosingTheRoadAfterTheEndWithDiceLeftAsksBeforeGivingUp) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/2, /*notes=*/0, /*tile=*/1, /*over=*/true);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    // The ended run's button opens the board while dice are left.
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    TapOn(ButtonUnder(Screen(), "RewardRoadButton"), kDt);
    auto* road = View<DiceRollRewardRoadPopUp>();
    ASSERT_TRUE(StepUntil([&] { return road->IsActive(); }, 3.0)) << "the board's button opened no road";
    Seconds(1);
    EXPECT_EQ(road->timerText->text(), "Event Ended!");
    Orvyn::UI::ReConfirmationPopup* confirm = Screen()->leaveConfirmation.get();
    TapOn(ButtonUnder(road, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return confirm->IsActive(); }, 3.0)) << "no leave confirmation over the road";
    Seconds(0.5);
    Screenshot("dice_roll_road_leave_confirmation");
    Click(ButtonUnder(confirm, "KeepButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !confirm->IsActive(); }, 3.0));
    EXPECT_TRUE(road->IsActive()) << "keeping the run keeps the road";
    TapOn(ButtonUnder(road, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return confirm->IsActive(); }, 3.0));
    Seconds(0.5);
    Click(ButtonUnder(confirm, "GiveUpButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !road->IsActive() && !Screen()->IsActive(); }, 5.0))
        << "giving up kept the road or the board";
    ASSERT_TRUE(StepUntil([&] { return Record().value("completed", false); }, 8.0)) << Record().dump();
}

// The dice for gems bought by taps: ten dice fly to the popup's held count as five icons, the
// count reaching the new balance, the popup closes when the last lands, and the board's counter
// and the record hold all ten; the gems are spent once.
TEST_F(DiceRollViewsWalkTest, DiceBoughtForGemsFlyToTheHeldCountAndTheBoardCountsThemAll) {
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/0, /*notes=*/0, /*tile=*/1);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    View<Orvyn::Persistence::RewardDataManager>()->AddRewardValue("Gem", 100, true);
    const long gems = Purse("Gem");
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    // The packs come first since the start; closed without a purchase, the dice for gems follow.
    TapOn(ButtonUnder(Screen(), "AddDiceButton"), kDt);
    DiceRollIAPOfferView* packs = Screen()->iapOffer.get();
    ASSERT_TRUE(StepUntil([&] { return packs->IsActive(); }, 3.0));
    Seconds(0.5);
    TapOn(ButtonUnder(packs, "CloseButton"), kDt);
    DiceRollOfferView* offer = Screen()->gemOffer.get();
    ASSERT_TRUE(StepUntil([&] { return offer->IsActive(); }, 3.0)) << "closing the packs opened no gem offer";
    Seconds(0.5);
    const int price = View<DiceRollEventManager>()->GetCurrentDiceGemPriceConfig().gemCost;
    const int bought = View<DiceRollEventManager>()->GetCurrentDiceGemPriceConfig().diceCount;
    ASSERT_GT(bought, DiceRollOfferView::kMaxFlyingDice) << "the shipped step must show the cap";
    EXPECT_EQ(offer->totalDiceCount->text(), "0");
    TapOn(ButtonUnder(offer, "BuyButton"), kDt);
    EXPECT_EQ(Record().value("dice", -1), bought) << "the whole step is credited at the buy";
    int most = 0;
    bool shot = false;
    bool closedEarly = false;
    for (int frame = 0; frame < 60 && offer->IsAnimationPlaying(); ++frame) {
        Engine::Step(kDt);
        most = std::max(most, offer->FlyingDice());
        closedEarly = closedEarly || (offer->FlyingDice() > 0 && !offer->IsActive());
        // Three quarters of a second in: every die spread, the first ones on their way.
        if (!shot && frame == 22) {
            Screenshot("dice_roll_gem_offer_dice_flying");
            shot = true;
        }
    }
    EXPECT_EQ(most, DiceRollOfferView::kMaxFlyingDice) << bought << " dice fly as " << most;
    EXPECT_FALSE(closedEarly) << "the popup waits for the last die";
    ASSERT_TRUE(StepUntil([&] { return !offer->IsAnimationPlaying(); }, 3.0)) << "the flight never ended";
    EXPECT_EQ(offer->totalDiceCount->text(), std::to_string(bought)) << "the held count reaches the new balance";
    ASSERT_TRUE(StepUntil([&] { return !offer->IsActive(); }, 3.0)) << "the popup stayed after the flight";
    Seconds(0.5);
    EXPECT_EQ(Purse("Gem"), gems - price);
    EXPECT_EQ(Record().value("dice", -1), bought);
    EXPECT_EQ(Screen()->ShownDice(), bought) << "the board's counter holds every die bought";
    EXPECT_EQ(Screen()->diceText->text(), std::to_string(bought));
    Screenshot("dice_roll_gem_offer_bought");
}

// The board's token wears the player's profile picture; a picture chosen in the settings (by
// taps: the home's settings button, the picture, another one, save) is the token's at the next
// visit.
TEST_F(DiceRollViewsWalkTest, TheTokenWearsTheProfilePictureAndFollowsOneChosenInTheSettings) {
    using namespace Orvyn::CoreGame;
    MetAllTutorials();
    ReturningPlayer::SaveLevelAndBoard(kLevel, nlohmann::json::object());
    SaveRecord(/*dice=*/2, /*notes=*/0, /*tile=*/1);
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* profiles = View<PlayerProfileHandler>();
    ASSERT_TRUE(profiles && profiles->CurrentProfile());
    const std::string first = profiles->CurrentProfile()->ProfileID();
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    ASSERT_NE(Screen()->TokenPicture(), nullptr);
    EXPECT_EQ(Screen()->TokenPicture(), profiles->CurrentProfile()->Image().get()) << "the token wears " << first;
    Seconds(1);
    Screenshot("dice_roll_token_profile");
    TapOn(ButtonUnder(Screen(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Screen()->IsActive(); }, 3.0));
    Seconds(0.5);

    TapOn(ButtonUnder(View<HomeView>(), "SettingsButton"), kDt);
    auto* settings = View<SettingPopup>();
    ASSERT_TRUE(StepUntil([&] { return settings->IsActive(); }, 3.0)) << "no settings";
    Seconds(0.5);
    TapOn(ButtonUnder(settings, "ProfileImage"), kDt);
    auto* editor = View<ProfileEditView>();
    ASSERT_TRUE(StepUntil([&] { return editor->IsActive(); }, 3.0)) << "no profile pictures";
    Seconds(0.5);
    ProfileItemUI* other = nullptr;
    for (ProfileItemUI* item : editor->ProfileItems())
        if (item->GetProfileData().ProfileID() != first) {
            other = item;
            break;
        }
    ASSERT_NE(other, nullptr);
    const std::string chosen = other->GetProfileData().ProfileID();
    TapOn(ButtonUnder(other, "Picture"), kDt);
    Seconds(0.3);
    TapOn(ButtonUnder(editor, "SaveButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !editor->IsActive(); }, 3.0));
    ASSERT_EQ(profiles->CurrentProfile()->ProfileID(), chosen);
    Seconds(0.5);
    TapOn(ButtonUnder(settings, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !settings->IsActive(); }, 3.0)) << "the settings stayed";
    Seconds(0.5);

    ASSERT_NO_FATAL_FAILURE(OpenTheScreenByTheButton());
    EXPECT_EQ(Screen()->TokenPicture(), profiles->CurrentProfile()->Image().get()) << "the token wears " << chosen;
    EXPECT_NE(Screen()->TokenPicture(), profiles->GetPlayerProfileById(first).get());
    Seconds(1);
    Screenshot("dice_roll_token_profile_changed");
}
