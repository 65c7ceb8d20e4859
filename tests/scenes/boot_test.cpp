#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "analytics/events/tutorial_analytics_handler.h"
#include "board/grid/board_manager.h"
#include "devtools/development/development_manager.h"
#include "engine/core/log_outputs.h"
#include "engine/input/input_injector.h"
#include "engine/input/pointer_event_data.h"
#include "engine/io/files.h"
#include "engine/scene/game_object.h"
#include "features/ad_pass/views/ad_pass_view.h"
#include "foundation/development/i_development_manager.h"
#include "scenes/network_error_popup.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/mail/mail_box_view.h"
#include "gameflow/popups/popup_last_open_tracker_config.h"
#include "gameflow/settings/quit_game_popup.h"
#include "gameflow/settings/setting_popup.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/tutorial/ftue_merge.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_hand_animation.h"
#include "gameflow/tutorial_visuals/tutorial_highlighter_mask.h"
#include "persistence/cloud/cloud_data_save_config.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "support/shipped_game/collection_walk.h"
#include "support/shipped_game/saved_game.h"
#include "support/shipped_game/scene_taps.h"
#include "support/shipped_game/boot_scene.h"

using namespace BootScene;
using namespace SceneTaps;
using Orvyn::CoreGame::SceneNames;

namespace {

const Trace kFirstSteps = {
    "IDFAManager.ShowIDFA", "LanguageSelectionView.CheckForLanguagePopUp",
    "MiscellaneousAnalyticsHandler.TriggerNetworkCheckEvent", "LoadingView.Init", "InternetChecker.IsInternetAvailable",
};
// The boot reads the load complete rows over the whole trace, where the level lookup of load
// start comes first, so its table leaves that row out; it adds the product fetch that follows
// the entry.
const Trace kBootLoadComplete = [] {
    Trace table = kLoadComplete;
    std::erase(table, "CoreGamePlayDataManager.GetCoreGameLevelNo");
    table.push_back("IAPManager.FetchAllProducts");
    return table;
}();

Orvyn::CoreGame::NetworkErrorPopup* NetworkPopup(GameManager* game) {
    return game ? game->FindOne<Orvyn::CoreGame::NetworkErrorPopup>() : nullptr;
}

// A new install: the very first start shows the language picker before anything loads.
class NewPlayerBootTest : public BootTest {};

}  // namespace

// The whole start of a returning player through the shipped scenes: the loading screen
// loads the main scene beside itself, the tables run in their order (each table's rows in
// order, the tables one after another), the bar fills no faster than its rate, and when it
// is full the loading scene goes and the map screen is up.
TEST_F(BootTest, AReturningPlayerReachesTheMapScreenThroughTheTablesInOrder) {
    Boot();
    std::vector<float> fills;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (auto* view = Orvyn::CoreGame::LoadingView::Instance()) fills.push_back(view->CurrentFill());
            return Arrived();
        },
        10.0));

    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsInMeta());
    EXPECT_TRUE(game->IsLoadComplete());
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->gameObject()->activeInHierarchy());
    EXPECT_FALSE(SceneLoaded(SceneNames::kLoadingScene));
    EXPECT_TRUE(SceneLoaded(SceneNames::kMainScene));
    EXPECT_EQ(Orvyn::CoreGame::LoadingView::Instance(), nullptr);
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_EQ(http->Requests().front().url, kEndpoint);

    EXPECT_EQ(FirstOf(kFirstSteps), kFirstSteps);
    EXPECT_EQ(FirstOf(kLoadStart), kLoadStart);
    EXPECT_EQ(FirstOf(kRemoteServicesReady), kRemoteServicesReady);
    EXPECT_EQ(FirstOf(kInitManagers), kInitManagers);
    EXPECT_EQ(FirstOf(kBootLoadComplete), kBootLoadComplete);
    EXPECT_EQ(FirstOf(kMetaLoaded), kMetaLoaded);
    EXPECT_LT(IndexOf("InternetChecker.IsInternetAvailable"), IndexOf("AnalyticsServiceAdapter.Init"));
    EXPECT_LT(IndexOf("RemoteServicesManager.Init"), IndexOf("GameIAPHandler.Init"));
    EXPECT_LT(IndexOf("IAPOfferManager.ValidateAndLoadOffers"), IndexOf("GameContentHandler.Init"));
    // The offers are chosen and loaded (a counted step of the bar) before they are started.
    EXPECT_LT(IndexOf("IAPOfferManager.ValidateAndLoadOffers"), IndexOf("IAPOfferManager.Initialize"));
    EXPECT_NE(std::find(game->CountedSteps().begin(), game->CountedSteps().end(),
                        std::string(Orvyn::CoreGame::GameManager::kStepOffers)),
              game->CountedSteps().end());
    EXPECT_LT(IndexOf("GameContentSourceParser.SyncFromRuntimeAndGrantAtInitManagers"), IndexOf("SoundHandler.Init"));
    EXPECT_LT(IndexOf("TutorialManager.IsTutorialCompleted"), IndexOf("MiniGridEventManager.Init"));

    // Eight distinct steps filled the bar; it moved at most 0.75 of its length a second and
    // reached the end before the loading scene went.
    EXPECT_EQ(game->CountedSteps().size(), 8u);
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    for (size_t i = 1; i < fills.size(); ++i) {
        EXPECT_GE(fills[i], fills[i - 1]) << i;
        EXPECT_LE(fills[i] - fills[i - 1], 0.75f * kDt + 1e-4f) << i;
    }

    // OnLoadComplete ran once, and stays run once.
    Seconds(2);
    EXPECT_EQ(Count("SoundHandler.Init"), 1);
    EXPECT_EQ(Count("MiniGridEventManager.Init"), 1);

    // Every configuration component was handed its value before the managers initialised
    // (there is no remote value here, so the default texts apply).
    auto* rotation = game->FindOne<Orvyn::CoreGame::PopupLastOpenTrackerConfig>();
    ASSERT_NE(rotation, nullptr);
    EXPECT_NE(rotation->SelectedConfig(), nullptr);
    auto* cloud = game->FindOne<Orvyn::Persistence::CloudDataSaveConfig>();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->configData.isEnable);

    // The developer settings stay in the kept scene, and the main scene's library finds them.
    auto* development = Orvyn::DevTools::DevelopmentManager::Instance();
    ASSERT_NE(development, nullptr);
    EXPECT_EQ(development->gameObject()->scene(), Engine::SceneManager::GetKeptScene());
    EXPECT_EQ(game->FindOne<Orvyn::Foundation::IDevelopmentManager>(), development);
    EXPECT_EQ(development->ApplicationVersion(), 12);
}

// A new install (no tutorial record) goes from the loading screen straight to the merge
// board: the board root is cloned under its parent, the first-time tutorial is started behind
// the curtain, the map screen's initialisations do not run, and once the curtain is gone the
// tutorial's first step shows its hand on the bar's to-do button. Before all that the
// language picker waits for the player's Apply.
TEST_F(NewPlayerBootTest, ANewPlayerReachesTheMergeBoardAndSeesTheFirstTutorialStepWithItsHand) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(IndexOf("AnalyticsServiceAdapter.Init"), -1);
    Engine::Button* apply = ButtonUnder(language, "Apply");
    ASSERT_NE(apply, nullptr);
    Click(apply, kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_TRUE(Orvyn::CoreGame::LanguageSelectionView::IsSelected());

    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsInCoreGame());
    ASSERT_NE(game->CurrentOpenBoard(), nullptr);
    Engine::GameObject* boardParent = MainRoot("Board Parent");
    ASSERT_NE(boardParent, nullptr);
    ASSERT_EQ(boardParent->transform()->childCount(), 1);
    EXPECT_NE(boardParent->transform()->GetChild(0)->gameObject()->GetComponent<Orvyn::CoreGame::CoreGamePlayManager>(),
              nullptr);
    auto* gameplayBar = game->FindOne<Orvyn::CoreGame::GameplayView>();
    ASSERT_NE(gameplayBar, nullptr);
    EXPECT_TRUE(gameplayBar->gameObject()->activeInHierarchy());
    EXPECT_FALSE(SceneLoaded(SceneNames::kLoadingScene));

    EXPECT_EQ(FirstOf(kBootLoadComplete), kBootLoadComplete);
    EXPECT_LT(IndexOf("TutorialManager.IsTutorialCompleted"), IndexOf("CoreGamePlayManager.Init"));
    EXPECT_LT(IndexOf("CoreGamePlayManager.Init"), IndexOf("TutorialManager.ActiveTutorial"));
    EXPECT_EQ(Count("MiniGridEventManager.Init"), 0);
    EXPECT_EQ(Count("SoundHandler.Init"), 1);

    auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->IsTutorialRunning(Orvyn::CoreGame::Tutorials::TutorialType::FTUE));
    auto* overlay = game->FindOne<Orvyn::CoreGame::TutorialElementHandler>();
    ASSERT_NE(overlay, nullptr);
    Orvyn::CoreGame::TutorialHandAnimation* hand = overlay->tutorialHandAnimation.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(StepUntil([&] { return hand->gameObject()->activeInHierarchy(); }, 5.0));
    Engine::Transform* todo = gameplayBar->transform()->Find("TodoButton");
    ASSERT_NE(todo, nullptr);
    EXPECT_EQ(hand->startPosition.get(), todo);

    // What the player sees: the button drawn above the dim, the hand on it, and neither the
    // bubble nor its guide over it; the bubble on the screen.
    Seconds(1);
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const auto index = [&](const std::string& name) {
        for (std::size_t i = 0; i < frame.commands.size(); ++i)
            if (frame.commands[i].name == name) return static_cast<int>(i);
        return -1;
    };
    const auto rectOf = [&](const std::string& name) { return frame.commands.at(static_cast<std::size_t>(index(name))).rect; };
    EXPECT_EQ(index("BottomBar"), -1) << "the map screen's bar shows on the merge board";
    ASSERT_GE(index("Dim 0"), 0);
    ASSERT_GT(index("TodoButton"), index("Dim 0"));
    ASSERT_GE(index("Chat"), 0);
    ASSERT_GE(index("Character"), 0);
    ASSERT_GE(index("HandImage"), 0);
    const Engine::Rect button = rectOf("TodoButton");
    // The fingertip is on the button: the picture's top-left corner when the hand hangs from
    // it, its bottom-left one when the hand stands above a button at the screen's bottom.
    const Engine::Rect drawnHand = rectOf("HandImage");
    EXPECT_TRUE(button.Contains(drawnHand.position()) ||
                button.Contains(Engine::Vector2(drawnHand.x, drawnHand.yMax())));
    for (const char* cover : {"Chat", "Character"}) {
        EXPECT_FALSE(button.Overlaps(rectOf(cover))) << cover;
        const Engine::Rect box = rectOf(cover);
        EXPECT_GE(box.xMin(), 0.0f) << cover;
        EXPECT_LE(box.xMax(), static_cast<float>(frame.width)) << cover;
        EXPECT_GE(box.yMin(), 0.0f) << cover;
    }
}

// The start-up line times the start only: the time a player spends on the first start's
// language picker is not the start's.
// The line is an info line, which the developer settings hold back from the log's readers outside
// debug mode: it is read from the log file, which keeps every line.
TEST_F(NewPlayerBootTest, TheStartUpLineLeavesOutTheTimeThePickerWaitedForThePlayer) {
    const std::filesystem::path file = dataPath->Path() / "boot.log";
    ASSERT_TRUE(Engine::LogOutputs::OpenFile(file));
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    Seconds(30);
    EXPECT_GE(language->FirstStartWaitSeconds(), 30.0);
    Click(ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Engine::LogOutputs::CloseFile();
    const std::string text = Engine::Files::ReadAllText(file).value_or("");
    const std::string prefix = std::string("[info] ") + Orvyn::CoreGame::StartUpReporter::kMergeBoardLine;
    const size_t at = text.find(prefix);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    double seconds = -1;
    ASSERT_EQ(std::sscanf(line.c_str() + prefix.size(), " (%lf s after the main scene loaded)", &seconds), 1) << line;
    // The start itself, on the virtual clock: its designed waits, a few seconds.
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 15.0) << line;
}

// The first-time tutorial as a player makes it on the screen: the to-do button, the shop
// button, a drag of one starting pizza onto the other where the hand shows it, then back to
// the map, where the map screen's bar shows and the board's bar has gone.
TEST_F(NewPlayerBootTest, ANewPlayerTapsThroughTheFirstTutorialToTheMapScreen) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    Click(ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    auto* overlay = game->FindOne<Orvyn::CoreGame::TutorialElementHandler>();
    ASSERT_NE(overlay, nullptr);

    for (const char* button : {"TodoButton", "ShopButton"}) {
        ASSERT_TRUE(StepUntil([&] { return Drawn("HandImage"); }, 5.0)) << button;
        // The hand, the guide beside the chat and the board behind are pictures, not tiles
        // lettered with a sprite's initials.
        EXPECT_EQ(TestDrawn::LetteredTiles(), std::vector<std::string>{}) << button;
        const auto where = DrawnCentreOf(button);
        ASSERT_TRUE(where.has_value()) << button;
        Engine::InputInjector::Tap(*where);
        ASSERT_TRUE(StepUntil([&] { return !Drawn("HandImage"); }, 2.0)) << button;
    }

    // The merge: the hand drags from one starting pizza to the other, over the board
    // highlighter's cut-out; only the intended direction takes a touch.
    auto* board = game->FindOne<Orvyn::CoreGame::BoardManager>();
    ASSERT_NE(board, nullptr);
    Orvyn::CoreGame::Cell* from = board->GetSellByRowAndColumn(1, 3);
    Orvyn::CoreGame::Cell* onto = board->GetSellByRowAndColumn(1, 4);
    ASSERT_TRUE(from && onto && from->BaseItem() && onto->BaseItem());
    ASSERT_EQ(from->BaseItem()->ItemId(), "1_Pizza");
    ASSERT_EQ(onto->BaseItem()->ItemId(), "1_Pizza");
    Orvyn::CoreGame::TutorialHandAnimation* hand = overlay->tutorialHandAnimation.get();
    ASSERT_TRUE(StepUntil([&] { return Drawn("HandImage"); }, 5.0)) << "the merge step did not show";
    Seconds(0.2);
    EXPECT_EQ(hand->startPosition.get(), from->transform());
    EXPECT_EQ(hand->endPosition.get(), onto->transform());
    const auto highlighted = [&] {
        auto* cut = overlay->GetHighlighterTransformByType(Orvyn::CoreGame::TutorialHighliterType::BoardHighlighter);
        return cut && cut->gameObject()->activeInHierarchy();
    };
    EXPECT_TRUE(highlighted());
    // A drag the other way does not merge: the target no longer takes touches.
    const auto fromPoint = FtueMerge::ScreenOf(from->transform()), ontoPoint = FtueMerge::ScreenOf(onto->transform());
    ASSERT_TRUE(fromPoint && ontoPoint);
    FtueMerge::DragOnScreen(*ontoPoint, *fromPoint, kDt);
    Seconds(0.5);
    ASSERT_TRUE(from->BaseItem() && onto->BaseItem());
    EXPECT_EQ(onto->BaseItem()->ItemId(), "1_Pizza");
    EXPECT_TRUE(Drawn("HandImage")) << "the merge step ended without a merge";

    ASSERT_TRUE(FtueMerge::DragAsTheHandShows(*hand, kDt));
    ASSERT_TRUE(StepUntil([&] { return hand->startPosition.get() != from->transform() && Drawn("HandImage"); }, 3.0))
        << "the tutorial did not move on after the merge";
    EXPECT_EQ(from->BaseItem(), nullptr);
    ASSERT_NE(onto->BaseItem(), nullptr);
    EXPECT_EQ(onto->BaseItem()->ItemId(), "2_Pizza");
    EXPECT_FALSE(highlighted());

    {
        const char* button = "MapButton";
        const auto where = DrawnCentreOf(button);
        ASSERT_TRUE(where.has_value()) << button;
        Engine::InputInjector::Tap(*where);
        ASSERT_TRUE(StepUntil([&] { return !Drawn("HandImage"); }, 2.0)) << button;
    }
    ASSERT_TRUE(StepUntil([&] { return game->IsInMeta() && Drawn("BottomBar"); }, 5.0));
    EXPECT_TRUE(tutorials->IsFTUECompleted());
    EXPECT_EQ(TestDrawn::LetteredTiles(), std::vector<std::string>{}) << "on the map screen";
    Seconds(1);
    // The finished tutorial's attribution event reached the SDK's attribution bridge.
    auto sdk = std::dynamic_pointer_cast<Platform::Sdk::EmbeddedSdk>(Platform::Services::Sdk());
    ASSERT_NE(sdk, nullptr);
    const auto calls = sdk->Calls();
    const std::string attribution = std::string("AttributionBridge.triggerCustomEvent(") +
                                    Orvyn::Analytics::TutorialAnalyticsHandler::kFtueToken + ")";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), attribution), 1)
        << "the tutorial's attribution event was not sent";
    // Saved as done, and the merge is on the saved board.
    const auto record = ReadGameData("TutorialManager");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)[0]["state"], 2) << record->dump();
    const auto cells = ReadGameData("CoreGamePlayDataManager");
    ASSERT_TRUE(cells && cells->contains("boardData"));
    const std::string saved = (*cells)["boardData"].dump();
    EXPECT_NE(saved.find("2_Pizza"), std::string::npos) << saved;
    EXPECT_FALSE(Drawn("GameplayBar"));
    EXPECT_FALSE(Drawn("Dim 0"));

    // The advert pass, open to a new player from the first level, opens by itself at the first
    // arrival on the map; the player closes it.
    auto* pass = game->FindOne<Orvyn::Feature::AdPass::AdPassView>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pass->IsActive(); }, 3.0)) << "the advert pass did not open by itself";
    Click(ButtonUnder(pass, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !pass->IsActive(); }, 2.0)) << "the advert pass did not close";
    // The collection, open from the first area, brings its conversation and first pack next; the
    // player opens the pack, collects its cards and looks at the collection it points to.
    ASSERT_NO_FATAL_FAILURE(CollectionWalk::MeetTheCollectionsFirstPack(*game, kDt));
    EXPECT_TRUE(game->FindOne<Orvyn::CoreGame::TutorialManager>()->IsTutorialCompleted(
        Orvyn::CoreGame::Tutorials::TutorialType::CollectionOpen));

    // With nothing open on the map screen the back key asks whether to quit.
    auto* quit = game->FindOne<Orvyn::CoreGame::QuitGamePopup>();
    ASSERT_NE(quit, nullptr);
    Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
    Seconds(1);
    EXPECT_TRUE(quit->gameObject()->activeInHierarchy());
}

// A returning player whose saved record has the first-time tutorial completed goes to the map
// screen, and the tutorial does not run again.
TEST_F(BootTest, APlayerWithTheFirstTutorialCompletedReachesTheMapScreen) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsInMeta());
    auto* tutorials = game->FindOne<Orvyn::CoreGame::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->IsFTUECompleted());
    EXPECT_FALSE(tutorials->IsAnyTutorialActive());
    auto* overlay = game->FindOne<Orvyn::CoreGame::TutorialElementHandler>();
    ASSERT_NE(overlay, nullptr);
    Seconds(2);
    EXPECT_FALSE(overlay->tutorialHandAnimation->gameObject()->activeInHierarchy());
}

// The home screen's settings and mail buttons open the settings popup and the mail box.
TEST_F(BootTest, TheHomeScreensButtonsOpenTheSettingsAndTheMailBox) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    auto* settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    auto* mail = game->FindOne<Orvyn::CoreGame::MailBoxView>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(mail, nullptr);
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());
    EXPECT_FALSE(mail->gameObject()->activeInHierarchy());

    Engine::Button* settingsButton = ButtonUnder(home, "SettingsButton");
    ASSERT_NE(settingsButton, nullptr);
    Click(settingsButton, kDt);
    Seconds(1);
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
    settings->HideView();
    Seconds(1);
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());

    Engine::Button* mailButton = ButtonUnder(home, "MailButton");
    ASSERT_NE(mailButton, nullptr);
    Click(mailButton, kDt);
    Seconds(1);
    EXPECT_TRUE(mail->gameObject()->activeInHierarchy());
}

// With the endpoint down nothing loads: the network popup stands over the loading screen and
// its retry button asks again (then stays locked for the time-out plus a second); once the
// endpoint answers, a retry lets the start go on to the map screen.
TEST_F(BootTest, WithTheEndpointDownTheStartWaitsBehindTheNetworkPopupUntilARetrySucceeds) {
    online = false;
    Boot();
    Seconds(4);
    auto* popup = NetworkPopup(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsPopupActive());
    EXPECT_EQ(IndexOf("AnalyticsServiceAdapter.Init"), -1);
    ASSERT_NE(Orvyn::CoreGame::LoadingView::Instance(), nullptr);
    EXPECT_LE(Orvyn::CoreGame::LoadingView::Instance()->fillValue(), 0.2f);

    // A retry while the endpoint is still down: another request, still blocked, button locked.
    const size_t before = http->Requests().size();
    ASSERT_NE(popup->RetryButton(), nullptr);
    Click(popup->RetryButton(), kDt);
    Seconds(1);
    EXPECT_GT(http->Requests().size(), before);
    EXPECT_TRUE(popup->IsPopupActive());
    EXPECT_TRUE(popup->IsRetryLocked());
    EXPECT_EQ(IndexOf("AnalyticsServiceAdapter.Init"), -1);
    Seconds(6);
    EXPECT_FALSE(popup->IsRetryLocked());

    online = true;
    Click(popup->RetryButton(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_FALSE(popup->IsPopupActive());
    EXPECT_TRUE(game->IsInMeta());
    EXPECT_EQ(Count("AnalyticsServiceAdapter.Init"), 1);
    EXPECT_EQ(Count("SoundHandler.Init"), 1);
    EXPECT_FALSE(SceneLoaded(SceneNames::kLoadingScene));
}

// The same start over the real client against the loopback backend, the address handed in
// as the executable hands in the platform settings' endpoint.
TEST_F(BootTest, OverTheLoopbackBackendTheStartReachesTheMapScreen) {
    Engine::ScopedTempDataPath content;
    Platform::LocalBackend backend(content.Path());
    ASSERT_TRUE(backend.Start());
    auto client = std::make_shared<Platform::NetworkHttpClient>();
    Platform::Services::SetHttp(client);
    Boot(Options(backend.ConnectivityUrl()));
    const bool arrived = StepUntil(
        [&] {
            // The replies come from worker threads; give them a moment between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Arrived();
        },
        10.0);
    client->Shutdown();
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(game->IsInMeta());
    EXPECT_GE(backend.RequestCount(), 1u);
}
