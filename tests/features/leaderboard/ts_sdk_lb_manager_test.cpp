/*
 * Feeds the leaderboard manager SDK messages and checks the status it takes, the preferences it
 * saves and the calls it sends back. The scene's helpers (Ask, Running, Reward, Expiry) raise the
 * messages, while a bare Raise is followed by Frames before its effect is checked. Restart stands
 * for the game being killed and launched again: the preferences outlive it, so the saved record
 * and the grant mark carry over. SdkCalls adds up until ClearCalls, so each exact list covers the
 * span since the last clear. Two further tests cover the reward code table and the repair of a
 * damaged saved record.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "features/leaderboard/leaderboard_rewards.h"
#include "features/leaderboard/leaderboard_saved_data.h"
#include "leaderboard_scene.h"

namespace {

using namespace LeaderboardScene;

using LeaderboardManagerTest = LeaderboardSceneTest;

TEST_F(LeaderboardManagerTest, MessagesWaitForTheManagersAndOnlyTheLatestOfEachKindApplies) {
    // Must be set before Start, so that the messages below arrive while the manager still has to
    // hold them.
    managersReady = false;
    Start();
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.forceSendLBUpdateToGame()"}));
    Ask(6);
    Running(Standings({{"77", 5}, {"user", 1}}));
    Running(Standings({{"user", 8}, {"77", 5}}));
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::None);

    ready->ready = true;
    Frames(0.1, 0.1);
    // Ask first (it came first), then only the second running message.
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Running);
    // The id is the running message's 7, no longer the 6 that Ask brought.
    EXPECT_EQ(manager->GetLeaderboardData().leaderboardId, 7);
    EXPECT_EQ(manager->GetUserRankOrDefault(0), 1);
    // Zero-based place, then score: the user heads the second list with 8.
    EXPECT_EQ(manager->UserLastUpdatedData(), (std::pair<std::int32_t, std::int32_t>{0, 8}));
    // Shows that the first running message was dropped rather than applied in passing. It had the
    // user at place 1 with score 1, so applying both would have left a plan from there to place 0.
    EXPECT_FALSE(manager->PendingPlan());

    // A restarted manager that already has data asks for nothing.
    Restart();
    // The calls were not cleared before the restart, so this single entry is still the one from
    // the first Start.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.forceSendLBUpdateToGame()"}));
}

// Every row of the state table, from the message or end flow to the status it leaves, and what
// the SDK then hears.
TEST_F(LeaderboardManagerTest, EveryRowOfTheStateTable) {
    Start();
    sdk->ClearCalls();
    Ask();
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::ReadyToStart);
    EXPECT_TRUE(metaIcon->active);

    TsSdkLeaderBoard::Instance().OnLeaderboardReadyToStartStatusReceived.Raise(7, 600);
    Frames(0.1, 0.1);
    // The same message kind that Ask brought moves ReadyToStart on to Announced.
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Announced);
    EXPECT_GT(manager->GetLeaderboardReadyStartTime(), Engine::DateTime::MinValue());

    Running(Standings({{"77", 5}, {"user", 1}}), true);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Running);
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(Journaled("queue LeaderBoardView"));

    TsSdkLeaderBoard::Instance().OnLeaderboardEndStatusReceived.Raise(7);
    Frames(0.1, 0.1);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Ended);
    EXPECT_TRUE(Journaled("kv End 7"));
    // Ended without a reward: the end flow resets and tells the SDK.
    manager->OnLeaderboardEndFlowCompletedInGame(false);
    // The reset happens inside this call, with no frame in between.
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::None);
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    EXPECT_FALSE(metaIcon->active);

    // A new id, 8, takes the manager from None straight to Ended, with no running message first.
    Reward({{{"3.1", 30}}}, false, 8);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Ended);
    EXPECT_TRUE(manager->CanGrantReward());

    // A lapse without rewards leaves nothing to claim, so it resets at once. The lapse with
    // rewards below stays Expired until its flow is finished.
    Expiry(std::nullopt, 9);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::None);
    Expiry(LeaderboardRewardList{{{"3.3", 40}}}, 10);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Expired);

    // The first call comes from the end flow of 7, the second from the empty lapse of 9. The lapse
    // of 10 has reported nothing yet, as its reward is unclaimed.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.onEndFlowCompletedInGame(false)",
                                                    "Leaderboard.onLBResetDoneByGame()"}));
}

TEST_F(LeaderboardManagerTest, ServedOrdersSubmitOnePointOnlyWhileRunning) {
    Start();
    Ask();
    // Served while the status is only ReadyToStart.
    levels->Serve("o1", Orvyn::CoreGame::ServeKind::Normal);
    Running(Standings({{"77", 5}, {"user", 1}}));
    sdk->ClearCalls();
    levels->Serve("o2", Orvyn::CoreGame::ServeKind::Normal);
    levels->Serve("o3", Orvyn::CoreGame::ServeKind::Long);
    // A Long serve is worth the same single point as a Normal one.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.onLeaderboardScoreUpdate(1)",
                                                    "Leaderboard.onLeaderboardScoreUpdate(1)"}));
    // The saved score follows what was submitted.
    EXPECT_EQ(manager->SavedStore().Held()->lastSubmittedScore, 3);

    TsSdkLeaderBoard::Instance().OnLeaderboardEndStatusReceived.Raise(7);
    Frames(0.1, 0.1);
    sdk->ClearCalls();
    levels->Serve("o4", Orvyn::CoreGame::ServeKind::Normal);
    EXPECT_TRUE(SdkCalls().empty());
    // This stays true in Ended and turns false only at the reset, so it cannot tell whether a
    // serve may still submit a point; the status has to.
    EXPECT_TRUE(manager->IsEventRunningRightNow());
}

TEST_F(LeaderboardManagerTest, TheRankMovePlanRunsFromTheLastSeenPlaceToTheLatest) {
    Start();
    Running(Standings({{"a", 9}, {"b", 8}, {"user", 2}}));
    // The first message only records.
    EXPECT_FALSE(manager->PendingPlan());
    // The user moves from place 2 to 1, and to 0 with the next message. The plan keeps its start
    // and replaces its end, so place 1 with score 8 appears nowhere in it.
    Running(Standings({{"a", 9}, {"user", 8}, {"b", 8}}));
    Running(Standings({{"user", 12}, {"a", 9}, {"b", 8}}));
    ASSERT_TRUE(manager->PendingPlan());
    EXPECT_EQ(manager->PendingPlan()->fromIndex, 2);
    EXPECT_EQ(manager->PendingPlan()->fromScore, 2);
    EXPECT_EQ(manager->PendingPlan()->toIndex, 0);
    EXPECT_EQ(manager->PendingPlan()->toScore, 12);
    // Completing the move makes its end the new last seen place and score, from which the next
    // plan would start.
    manager->OnAnimationComplete();
    EXPECT_FALSE(manager->PendingPlan());
    EXPECT_EQ(manager->UserLastUpdatedData(), (std::pair<std::int32_t, std::int32_t>{0, 12}));
    // The same place and score again: no plan.
    Running(Standings({{"user", 12}, {"a", 9}, {"b", 8}}));
    EXPECT_FALSE(manager->PendingPlan());
}

TEST_F(LeaderboardManagerTest, OpponentIdentitiesPersistThroughTheSavedRecordAndGoAtTheReset) {
    Start();
    Running(Standings({{"X9", 5}, {"user", 3}, {"k2", 1}, {"m3", 0}, {"n4", 0}}));
    auto rows = manager->GetDisplayPlayers();
    ASSERT_EQ(rows.size(), 5u);
    // The names in list order past "Bot" and the empty one; then "Bot" for the rest.
    EXPECT_EQ(rows[0].playerName, "Rosa");
    EXPECT_EQ(rows[1].playerName, "You");
    // The user's own row takes the player's profile, not a name from the list.
    EXPECT_EQ(rows[1].profileID, "chef");
    EXPECT_EQ(rows[2].playerName, "Kofi");
    EXPECT_EQ(rows[3].playerName, "Bot");
    EXPECT_EQ(rows[4].playerName, "Bot");
    for (const auto& row : rows)
        if (row.playerID != "user") {
            EXPECT_TRUE(row.profileBgIndex >= 1 && row.profileBgIndex <= 2) << row.profileBgIndex;
        }
    ASSERT_TRUE(Engine::PlayerPrefs::HasKey("LB_Saved_7"));

    Restart();
    // The same opponent in another case is the same identity.
    Running(Standings({{"x9", 6}, {"user", 3}, {"K2", 1}}));
    rows = manager->GetDisplayPlayers();
    EXPECT_EQ(rows[0].playerName, "Rosa");
    EXPECT_EQ(rows[2].playerName, "Kofi");
    // X9, k2, m3 and n4. The user is not stored, the changed case adds no one, and m3 and n4 stay
    // although the latest list lacks them.
    EXPECT_EQ(manager->SavedStore().Held()->playerProfiles.size(), 4u);

    manager->OnLeaderboardEndFlowCompletedInGame(false);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LB_Saved_7"));
    EXPECT_FALSE(manager->SavedStore().Held());
}

// A kill between the grant and the SDK hearing of it: the SDK resends its message after the
// restart, and the flow is finished without a second grant.
TEST_F(LeaderboardManagerTest, AKillAfterTheFinalGrantNeverPaysTwice) {
    Start();
    Running(Standings({{"user", 9}, {"77", 3}}));
    Reward({{{"3.1", 30}}});
    scene->OpenAll();
    EXPECT_TRUE(Journaled("screen.show"));
    manager->ShowRewardPreviewForRank();
    EXPECT_TRUE(Journaled("rank.show 1 with 1"));
    const std::int32_t gems = Balance("Gem");
    // Runs only the claim callback and leaves the view open, unlike views->Claim, so the steps
    // that follow the closing never run.
    views->claim();  // granted; killed before the rank view closed
    EXPECT_EQ(Balance("Gem"), gems + 30);
    // The mark is kept per leaderboard id and is what tells the restarted game that 7 has been
    // paid.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LB_Granted_7"), 1);

    Restart();
    sdk->ClearCalls();
    Reward({{{"3.1", 30}}});
    scene->OpenAll();
    EXPECT_EQ(Balance("Gem"), gems + 30);
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::None);
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.onEndFlowCompletedInGame(true)"}));
    // The mark goes once the SDK has been told, since it is no longer needed.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LB_Granted_7"));

    // The lapse's reward likewise: after the restart only the reset is reported.
    Expiry(LeaderboardRewardList{{{"3.1", 5}}}, 9);
    scene->OpenAll();
    views->claim();
    EXPECT_EQ(Balance("Gem"), gems + 35);
    Restart();
    sdk->ClearCalls();
    Expiry(LeaderboardRewardList{{{"3.1", 5}}}, 9);
    scene->OpenAll();
    EXPECT_EQ(Balance("Gem"), gems + 35);
    // A lapse ends with the reset call alone; onEndFlowCompletedInGame belongs to the end flow.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.onLBResetDoneByGame()"}));
}

TEST_F(LeaderboardManagerTest, TheEndAndLapseFlowsGrantAtTheClaimAndTellTheSdkWhenTheEndPopupCloses) {
    Start();
    Running(Standings({{"user", 9}, {"77", 3}}));
    // Without force show the icon stays and nothing is granted until the player claims.
    Reward({{{"3.1", 30}, {"9.9", 1}}}, false);
    EXPECT_TRUE(scene->queued.empty());
    EXPECT_TRUE(metaIcon->active);
    views->screen->ShowView();
    manager->ShowRewardPreviewForRank();
    sdk->ClearCalls();
    views->Claim(views->rank);
    EXPECT_EQ(Balance("Gem"), 30);
    EXPECT_FALSE(views->screen->IsActive());
    // The claim has paid and closed the screen, but the SDK hears nothing until the end popup,
    // opened next, is hidden.
    EXPECT_TRUE(SdkCalls().empty());
    scene->OpenAll();
    views->end->HideView();
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.onEndFlowCompletedInGame(true)"}));

    // A lapse with rewards: the reward popup, its claim, the end popup, then the reset.
    sdk->ClearCalls();
    Expiry(LeaderboardRewardList{{{"3.3", 40}}}, 8);
    scene->OpenAll();
    EXPECT_TRUE(Journaled("reward.show 1"));
    views->Claim(views->reward);
    EXPECT_EQ(Balance("Coin"), 40);
    scene->OpenAll();
    // Claiming does not reset a lapse; the status holds until the end popup closes.
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::Expired);
    views->end->HideView();
    EXPECT_EQ(manager->GetLeaderboardStatus(), LBStatus::None);
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"Leaderboard.onLBResetDoneByGame()"}));
}

TEST(LeaderboardRewardsTest, TheFourteenCodesConvertAsTabledAndOthersPayFiveEnergy) {
    const std::vector<std::pair<std::string, std::string>> table{
        {"1.1", "Gem"},         {"1.2", "Energy"},
        {"1.3", "Coin"},        {"2.1", "Leaf"},
        {"2.2", "XP Point"},    {"3.1", "Gem"},
        {"3.2", "Energy"},      {"3.3", "Coin"},
        {"3.4", "Leaf"},        {"3.5", "XP Point"},
        {"4.1", "1_Mystery Box_Blue"}, {"4.2", "1_Mystery Box_Pink"},
        {"4.3", "1_Mystery Box_Source_Medium"}, {"4.4", "1_Mystery Box_Source_Small"}};
    for (const auto& [code, id] : table) EXPECT_EQ(LeaderboardRewards::ConvertRewardIdToStringId(code), id) << code;
    // Codes match as exact text: "1.10" is not read as the number 1.1, and a leading space is not
    // trimmed.
    for (const char* other : {"", "3.6", "Gem", "1.10", " 1.1"}) EXPECT_EQ(LeaderboardRewards::ConvertRewardIdToStringId(other), "");

    const auto ranks = LeaderboardRewards::BuildRewardsFromDicts(
        Orvyn::TessaraSdk::LeaderboardRewardTable{{{{"3.5", 7}}, {{"7.7", 900}}}, {}});
    ASSERT_EQ(ranks.size(), 2u);
    ASSERT_EQ(ranks[0].size(), 2u);
    EXPECT_EQ(ranks[0][0].rewardId.stringId, "XP Point");
    EXPECT_EQ(ranks[0][0].quantity, 7);
    EXPECT_EQ(ranks[0][1].rewardId.stringId, "Energy");
    // An unknown code loses its own quantity too: 900 of "7.7" becomes 5 Energy.
    EXPECT_EQ(ranks[0][1].quantity, 5);
    // A rank without rewards keeps its empty entry, so the index still gives the rank.
    EXPECT_TRUE(ranks[1].empty());
}

TEST_F(LeaderboardManagerTest, TheSavedRecordReadsSoundlyOrStartsAnew) {
    Engine::PlayerPrefs::SetString("LB_Saved_12", "{not json");
    // Breaks several rules at once: an id that differs from the key's, a negative score, a
    // background index below 1, and two profiles whose ids differ only in case.
    Engine::PlayerPrefs::SetString(
        "LB_Saved_13",
        R"({"leaderboardId":99,"playerId":"user","lastSubmittedScore":-4,"playerProfiles":[{"id":"a","name":"Rosa","imageID":"","profileBgIndex":0},{"id":"A","name":"Kofi","imageID":"","profileBgIndex":2}]})");
    Engine::PlayerPrefs::Save();
    Engine::LogCapture log;
    Start();
    LeaderboardSavedStore& store = manager->SavedStore();
    // Id 0 stands for no leaderboard, so loading it writes no record.
    store.Load(0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("LB_Saved_0"));
    store.Load(12);
    EXPECT_EQ(store.Held()->leaderboardId, 12);
    EXPECT_TRUE(store.Held()->playerProfiles.empty());
    // The fresh record is written back at once, replacing the unreadable text.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("LB_Saved_12"), store.Held()->ToJson());

    store.Load(13);
    // The id asked for wins over the 99 in the text.
    EXPECT_EQ(store.Held()->leaderboardId, 13);
    EXPECT_EQ(store.Held()->lastSubmittedScore, 0);
    ASSERT_EQ(store.Held()->playerProfiles.size(), 1u);
    // The first of the two profiles is kept and its 0 raised to 1; the second would have shown 2.
    EXPECT_EQ(store.Held()->playerProfiles[0].profileBgIndex, 1);
    EXPECT_TRUE(log.Contains("Leaderboard: the preference LB_Saved_13's lastSubmittedScore is -4; it is set to 0"));
}

}  // namespace
