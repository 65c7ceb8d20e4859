#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "start_up_scene.h"
#include "ui/guards/i_game_manager.h"

using namespace StartUpScene;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

const Trace kAreaChain = {"AreaAssetStateHandler.Init", "AreaSpriteHandler.Init", "AreaManager.InitData"};
const Trace kPurchaseChain = {"GameIAPHandler.Init", "RemoveAdIapHandler.Init", "GameAdManager.Init"};
const std::vector<float> kEightTargets = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};

}  // namespace

// The four tables, each in its own order, and the joins between them: nothing loads before
// the gate opens, the managers start after the remote services, the late features after the
// bar is full, and the map screen's initialisations behind the curtain after all managers
// count as initialised.
TEST_F(StartUpTest, AReturningPlayerReachesTheMapScreenThroughTheTablesInOrder) {
    BuildScene();
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    EXPECT_EQ(trace, (Trace{"IDFAManager.ShowIDFA", "LanguageSelectionView.CheckForLanguagePopUp"}));
    // The pause: nothing before 1.3 s.
    Seconds(1.25);
    EXPECT_EQ(IndexOf("LoadingView.Init"), -1);
    Seconds(3);

    ASSERT_TRUE(game->IsAllManagersInitialized());
    EXPECT_TRUE(game->IsLoadComplete());
    EXPECT_TRUE(game->IsInMeta());
    EXPECT_EQ(game->CurrentCoreGameLevel(), 7);
    EXPECT_EQ(http->Requests().size(), 1u);

    EXPECT_EQ(FirstOf(kLoadStart), kLoadStart);
    EXPECT_EQ(Filtered(kAreaChain), kAreaChain);
    EXPECT_EQ(Filtered(kRemoteServicesReady), kRemoteServicesReady);
    EXPECT_EQ(Filtered(kPurchaseChain), kPurchaseChain);
    EXPECT_EQ(Filtered(kInitManagers), kInitManagers);
    EXPECT_EQ(Filtered(kMetaLoaded), kMetaLoaded);
    // The load complete rows run once, in order, after the eighth step.
    EXPECT_EQ(StartUpTables::FirstOf(From("SoundHandler.Init"), kLoadComplete), kLoadComplete);
    EXPECT_EQ(Count("SoundHandler.Init"), 1);

    const long gate = IndexOf("InternetChecker.IsInternetAvailable");
    EXPECT_LT(IndexOf("LoadingView.Init"), gate);
    EXPECT_LT(gate, IndexOf("AnalyticsServiceAdapter.Init"));
    EXPECT_LT(IndexOf("TimeHandler.Init"), IndexOf("GameContentHandler.Init"));
    EXPECT_LT(IndexOf("GameContentSourceParser.SyncFromRuntimeAndGrantAtInitManagers"), IndexOf("SoundHandler.Init"));
    // The entry, the two last rows, then (when the curtain is up) the map screen.
    const long entry = IndexOf("TutorialManager.IsTutorialCompleted");
    EXPECT_EQ(trace[entry + 1], "AutoPopupHandler.SetCanShowAutoOpenPopup false");
    EXPECT_EQ(trace[entry + 2], "TessaraSdkAnalyticsHandler.OnHomeScreenView");
    EXPECT_EQ(trace[entry + 3], "TransitionView.ShowView");
    EXPECT_EQ(trace[entry + 4], "IAPManager.FetchAllProducts");
    EXPECT_EQ(trace[entry + 5], "curtain.shown");
    EXPECT_EQ(trace[entry + 6], "MiniGridEventManager.Init");
    EXPECT_LT(IndexOf("AutoPopupHandler.SetCanShowAutoOpenPopup true", entry), IndexOf("TransitionView.HideView"));
    EXPECT_LT(IndexOf("TransitionView.HideView"), IndexOf("HomeView.Init"));
    EXPECT_EQ(IndexOf("CoreGamePlayManager.Init"), -1);

    EXPECT_EQ(loadingView.targets, kEightTargets);
    EXPECT_EQ(loadingView.completions, 1);
    // The seams the toolkit and the conditions find the game manager through.
    EXPECT_EQ(Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<Orvyn::UI::IGameManager>(), game);
    EXPECT_EQ(Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<Orvyn::Foundation::ICoreGameLevelSource>()
                  ->CurrentCoreGameLevel(),
              7);
}

TEST_F(StartUpTest, ANewPlayerGoesStraightToTheMergeBoard) {
    BuildScene(SceneOptions().NewPlayer().NoSavedLevel());
    Seconds(4);

    ASSERT_TRUE(game->IsAllManagersInitialized());
    EXPECT_TRUE(game->IsInCoreGame());
    EXPECT_EQ(game->CurrentCoreGameLevel(), 1);
    ASSERT_NE(game->CurrentOpenBoard(), nullptr);
    EXPECT_NE(game->FindOne<Orvyn::CoreGame::CoreGamePlayManager>(), nullptr);

    const long entry = IndexOf("TutorialManager.IsTutorialCompleted");
    const Trace expectedEntry = {
        "TutorialManager.IsTutorialCompleted", "SoundHandler.PlayCoreBackgroundMusic", "HomeView.HideView",
        "TransitionView.ShowView", "AutoPopupHandler.SetCanShowAutoOpenPopup true", "IAPManager.FetchAllProducts",
        "curtain.shown", "AreaEditMode.DisableAreaCollider", "CoreGamePlayManager.Init",
        "TessaraSdkAnalyticsHandler.OnEnterInCoreGame", "SourceCoolDownNotification.ClearPrefsData",
        "OrderCompleteNotification.ClearPrefsData", "TessaraSdkAnalyticsHandler.OnPuzzleScreenView",
        // 0.1 s later
        "CoreGameCameraHelper.SetSize", "GameplayView.ShowPopup", "CoreLevelManager.RegisterOnLevelChangeAction",
        "BoardDataHandler.LoadData", "BoardManager.Init", "ItemsFactory.Init", "GameOrderHandler.Init",
        "GameStorageHandler.Init", "ItemMergeHintManager.Init", "BoardItemMover.Init", "CharacterGiftView.Init",
        "GameOrderHandler.OnServableItemUpdate", "FoodTruckEventHandler.OnCoreGamePlayStart"};
    ASSERT_GE(entry, 0);
    EXPECT_EQ(Trace(trace.begin() + entry, trace.begin() + std::min<long>(trace.size(), entry + expectedEntry.size())),
              expectedEntry);
    // The board is ready: the curtain goes, then the first-time tutorial is asked for.
    const long ready = IndexOf("MineBoardEventManager.OnCoreGamePlayStart", entry);
    EXPECT_EQ(trace[ready + 1], "TransitionView.HideView");
    EXPECT_EQ(trace[ready + 2], "XpDataHandler.CheckAutoOpenPopup");
    EXPECT_LT(IndexOf("curtain.gone"), IndexOf("TutorialManager.ActiveTutorial"));
    EXPECT_LT(ready, IndexOf("GameOrderView.SetOrderViewPos"));
    // No map screen in this run: neither its loading nor its first-entry initialisations.
    EXPECT_EQ(Filtered(kMetaLoaded), Trace{});
    EXPECT_EQ(IndexOf("HomeView.Init"), -1);
}

// With the endpoint down the start waits behind the network popup; the retry button's check
// opens the gate once the endpoint answers.
TEST_F(StartUpTest, TheStartWaitsBehindTheNetworkPopupUntilARetrySucceeds) {
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    BuildScene();
    Seconds(5);
    EXPECT_TRUE(popup->active);
    EXPECT_EQ(popup->shows, 1);
    EXPECT_EQ(IndexOf("AnalyticsServiceAdapter.Init"), -1);
    EXPECT_TRUE(loadingView.targets.empty());

    popup->TapRetry();  // still down
    Seconds(1);
    EXPECT_TRUE(popup->active);
    EXPECT_EQ(IndexOf("AnalyticsServiceAdapter.Init"), -1);

    http->SetResponder([](const Platform::HttpRequest&) { return Online(); });
    popup->TapRetry();
    Seconds(2);
    EXPECT_FALSE(popup->active);
    EXPECT_EQ(Count("AnalyticsServiceAdapter.Init"), 1);
    EXPECT_TRUE(game->IsAllManagersInitialized());
    EXPECT_EQ(loadingView.targets, kEightTargets);
}

// A step whose callback arrives twice counts once: the bar waits for the missing step, and
// the load completes once when it arrives.
TEST_F(StartUpTest, TheBarCountsDistinctStepsAndTheLoadCompletesOnce) {
    BuildScene(SceneOptions().HoldCloudSync());
    Seconds(3);
    ASSERT_EQ(game->asyncInitCompleteCount(), 7);
    EXPECT_EQ(loadingView.targets.back(), 0.875f);

    {
        LogCapture log;
        game->SetLoadingBar(GameManager::kStepAds);  // a second callback of a counted step
        game->SetLoadingBar("LoginManager.Init");    // not one of the eight
        game->OnLoadComplete();                      // too early
        EXPECT_TRUE(log.Contains("SetLoadingBar GameAdManager.Init was counted already; ignored", LogLevel::Warning));
        EXPECT_TRUE(log.Contains("SetLoadingBar LoginManager.Init is not a counted step; ignored", LogLevel::Warning));
    }
    EXPECT_EQ(game->asyncInitCompleteCount(), 7);
    EXPECT_EQ(loadingView.targets.size(), 7u);
    EXPECT_FALSE(game->IsLoadComplete());
    EXPECT_EQ(Count("SoundHandler.Init"), 0);

    {
        LogCapture log;
        cloudSync->Release();
        EXPECT_TRUE(log.Contains("SetLoadingBar CloudSyncManager.Init 7 / 8", LogLevel::Info));
    }
    EXPECT_EQ(loadingView.targets, kEightTargets);
    EXPECT_TRUE(game->IsLoadComplete());
    cloudSync->Release();
    game->OnLoadComplete();
    Seconds(1);
    EXPECT_EQ(loadingView.targets.size(), 8u);
    EXPECT_EQ(Count("SoundHandler.Init"), 1);
    EXPECT_EQ(Count("IAPManager.FetchAllProducts"), 1);
    EXPECT_EQ(game->CountedSteps().back(), GameManager::kStepCloudSync);
}

// The update gate is handed the update configuration's default text (there are no remote
// values yet) and decides how far the start goes.
TEST_F(StartUpTest, TheUpdateGateDecidesHowFarTheStartGoes) {
    struct Case {
        GateOutcome outcome;
        int steps;
        bool managers;
    };
    for (const Case& c : {Case{GateOutcome::Off, 8, true}, Case{GateOutcome::Optional, 7, false},
                          Case{GateOutcome::Forced, 1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        TearDown();
        trace.clear();
        loadingView = ScriptedLoadingView{};
        loadingView.trace = &trace;
        SetUp();
        BuildScene(SceneOptions().WithUpdateGate(c.outcome));
        Seconds(3);
        EXPECT_EQ(updateGate->received, updateGate->DefaultConfigString());
        EXPECT_EQ(game->asyncInitCompleteCount(), c.steps);
        EXPECT_EQ(Count("GameContentHandler.Init"), c.managers ? 1 : 0);
        EXPECT_EQ(game->IsLoadComplete(), c.managers);
        if (c.outcome == GateOutcome::Optional) {
            game->InitManagers();  // the player postpones the update
            game->InitManagers();  // a second call starts nothing
            Seconds(1);
            EXPECT_EQ(Count("GameContentHandler.Init"), 1);
            EXPECT_TRUE(game->IsAllManagersInitialized());
        }
    }
}
