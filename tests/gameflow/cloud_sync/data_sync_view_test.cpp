/*
 * Drives the popup that sets this device's progress against a cloud copy, together with its
 * confirmation popup, in a small scene whose neighbours are scripted. The fixture builds both
 * views and the services; the tests then call the click and back handlers directly and read back
 * texts, active flags and the counters of the scripted parts. A choice passes from the first popup
 * to the confirmation, and only confirming there takes effect. Stored game data is static, so it
 * is reset around each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/meta_services.h"
#include "engine/localisation/localised_text.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "gameflow/cloud_sync/cloud_sync_game_bridge.h"
#include "gameflow/cloud_sync/cloud_sync_prefabs.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "ui/views/view_scene.h"
#include "ui/xp/xp_neighbours.h"

using Orvyn::CoreGame::CloudSyncPrefabs;
using Orvyn::CoreGame::DataSyncView;
using Orvyn::CoreGame::GameCloudSaveService;
using Orvyn::CoreGame::GameCloudSyncManager;
using Orvyn::CoreGame::ProgressOverrideView;
using Orvyn::Persistence::CloudDataMap;

namespace {

class ScriptedLevelSource : public Orvyn::KestrunFramework::CustomBehaviour,
                            public Orvyn::Foundation::ICoreGameLevelSource {
public:
    // Fixed at 23, a level none of the cloud copies use, so a device value shown in the cloud
    // column would be noticed.
    std::int32_t CurrentCoreGameLevel() const override { return 23; }
};

class ScriptedAreas : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IAreaManager {
public:
    void InitData(Orvyn::CoreGame::NeighbourAction onDone) override {
        // Reports completion before returning, so nothing waiting for area data stalls; an empty
        // action is skipped.
        if (onDone) onDone();
    }
    // Differs from the A1, A2 and A3 expected in the cloud column, so mixed-up columns cannot
    // pass.
    std::string CurrentAreaId() const override { return "A4"; }
};

// Keeps the opening actions it is handed, as the automatic popup queue would until its turn.
class ScriptedImmediateQueue : public Orvyn::KestrunFramework::CustomBehaviour,
                               public Orvyn::UI::IAutoPopupImmediateQueue {
public:
    std::vector<std::function<void()>> queued;
    // The view argument is ignored: a test plays the queue's turn by calling the stored action
    // itself.
    void AddImmediateNextInAutoPopupList(Orvyn::UI::BaseView*, std::function<void()> open) override {
        queued.push_back(std::move(open));
    }
};

class ScriptedSceneLoader : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::Persistence::ISceneLoader {
public:
    int restarts = 0;
    // Only counts, so the scene and its views outlive the request and can still be checked.
    void RestartGame() override { ++restarts; }
};

class DataSyncViewTest : public ViewScene::ViewSceneTest {
protected:
    DataSyncView* view = nullptr;
    ProgressOverrideView* confirm = nullptr;
    ScriptedImmediateQueue* immediate = nullptr;
    ScriptedSceneLoader* loader = nullptr;
    GameCloudSyncManager* sync = nullptr;
    Orvyn::Persistence::MainDataManager* mainData = nullptr;

    void SetUp() override {
        ViewSceneTest::SetUp();
        // Cleared before the scene is built, so no component can pick up data left by an earlier
        // test.
        Orvyn::Persistence::GameDataStorage::ResetState();
        BuildScene([this] {
            view = CloudSyncPrefabs::BuildDataSyncView(canvas->transform());
            // Taken from the choice popup's own field, so the tests act on the very confirmation
            // it opens.
            confirm = view->progressOverrideView.get();
            auto* services = Engine::GameObject::Create("CloudServices");
            services->AddComponent<ScriptedLevelSource>();
            services->AddComponent<ScriptedAreas>();
            immediate = services->AddComponent<ScriptedImmediateQueue>();
            loader = services->AddComponent<ScriptedSceneLoader>();
            services->AddComponent<GameCloudSaveService>();
            sync = services->AddComponent<GameCloudSyncManager>();
            mainData = services->AddComponent<Orvyn::Persistence::MainDataManager>();
        });
    }
    void TearDown() override {
        ViewSceneTest::TearDown();
        // Comes after the base teardown, so that anything stored while the scene goes away is
        // cleared too.
        Orvyn::Persistence::GameDataStorage::ResetState();
    }

    static std::string Shown(const Engine::Ref<Engine::LocalisationParams>& text) {
        auto* localised = text->gameObject()->GetComponent<Engine::LocalisedText>();
        return localised ? localised->text() : "<none>";
    }
    // The order is level, coins, gems, energy, area, and each case's expected list has to follow
    // it.
    std::vector<std::string> CloudColumn() const {
        return {Shown(view->cloudLevelText), Shown(view->cloudCoinText), Shown(view->cloudGemsText),
                Shown(view->cloudEnergyText), Shown(view->cloudAreaText)};
    }
};

TEST_F(DataSyncViewTest, ColumnsShowThisDeviceAndTheCloudCopyWithDefaultsForMissingParts) {
    struct Case {
        const char* name;
        CloudDataMap copy;
        std::vector<std::string> cloud;
    };
    // The older layout holds levelData as a JSON string inside JSON, so its level 9 appears only
    // after a second parse. Absent or unreadable parts fall back to level 1, zero amounts and area
    // A1; an empty area id counts as absent.
    const Case cases[] = {
        {"a full copy",
         {{"CoreGamePlayDataManager", R"({"levelData":{"levelNo":14,"servedOrderIdList":[]}})"},
          {"RewardDataManager", R"({"Currency":{"Coin":250,"Gem":12},"EnergySystemEnergy":{"Energy":80}})"},
          {"GameAreaDataManager", R"({"currentAreaId":"A3"})"}},
         {"Level 14", "Coins 250", "Gems 12", "Energy 80", "Area A3"}},
        {"the older layout, without area or rewards",
         {{"GamePlayDataManager",
           R"({"Core":{"storageData":"","BoardData":"","levelData":"{\"levelNo\":9,\"servedOrderIdList\":[]}"}})"}},
         {"Level 9", "Coins 0", "Gems 0", "Energy 0", "Area A1"}},
        {"an unreadable copy",
         {{"RewardDataManager", "{broken"}, {"GameAreaDataManager", R"({"currentAreaId":""})"}},
         {"Level 1", "Coins 0", "Gems 0", "Energy 0", "Area A1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One view serves all cases, so a value left over from the case before would show: the
        // level must go from 14 to 9 to 1. No button is pressed, so both actions can be null.
        view->Show(nullptr, nullptr, c.copy);
        EXPECT_TRUE(view->IsActive());
        EXPECT_EQ(CloudColumn(), c.cloud);
        EXPECT_EQ(Shown(view->localLevelText), "Level 23");
        EXPECT_EQ(Shown(view->localAreaText), "Area A4");
        EXPECT_EQ(Shown(view->localCoinText), "Coins 0");  // no reward store in this scene
        view->HideView();
    }
}

// Each button asks for confirmation; going back from it returns to the choice, and the back
// key never dismisses the choice.
TEST_F(DataSyncViewTest, ChoiceNeedsConfirmationAndCannotBeDismissed) {
    int cloudChosen = 0, localChosen = 0;
    view->Show([&] { ++cloudChosen; }, [&] { ++localChosen; }, {});
    view->OnBack();
    EXPECT_TRUE(view->IsActive());

    view->OnSaveCloudChangeClick();
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(confirm->IsActive());
    EXPECT_TRUE(confirm->IsServerSync());
    // Backing out swaps the popups again without running either action, hence the zero count
    // below.
    confirm->OnBack();
    EXPECT_FALSE(confirm->IsActive());
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(cloudChosen, 0);

    view->OnSaveLocalChangeClick();
    EXPECT_TRUE(confirm->IsActive());
    EXPECT_FALSE(confirm->IsServerSync());
    EXPECT_TRUE(confirm->localToServerObject->activeSelf());
    // Confirming runs just the action of the side picked last, once, and closes both popups; the
    // cloud choice abandoned earlier leaves no trace.
    confirm->OnOverrideButton();
    EXPECT_EQ(localChosen, 1);
    EXPECT_EQ(cloudChosen, 0);
    EXPECT_FALSE(confirm->IsActive());
    EXPECT_FALSE(view->IsActive());
}

// After a sign-in that needs the choice, the popup waits in the queue; taking the cloud copy
// writes it and restarts the game.
TEST_F(DataSyncViewTest, TakingTheCloudCopyWritesItAndRestarts) {
    Orvyn::Persistence::ResponseData response;
    response.dataSyncNeed = true;
    response.serverDataVersion = 15;
    response.data = {{"GameAreaDataManager", R"({"currentAreaId":"A2"})"}};
    // The response asks for a choice, so the manager queues one opening action and the view stays
    // hidden until that action runs.
    sync->FetchPlayerData(response);
    ASSERT_EQ(immediate->queued.size(), 1u);
    EXPECT_FALSE(view->IsActive());
    immediate->queued[0]();
    ASSERT_TRUE(view->IsActive());
    EXPECT_EQ(Shown(view->cloudAreaText), "Area A2");

    view->OnSaveCloudChangeClick();
    // No test action is passed here: the manager's own handlers do the writing and the restart.
    confirm->OnOverrideButton();
    EXPECT_EQ(loader->restarts, 1);
    // No manager owns the entry in this scene; it is kept as a file for the one that does.
    EXPECT_EQ(Orvyn::Persistence::GameDataStorage::LoadData("GameAreaDataManager"), R"({"currentAreaId":"A2"})");
}

// The game flow's start-up reaches the cloud sync through its neighbour interface, and the
// mail box reaches the cloud save client through its own.
TEST_F(DataSyncViewTest, StartUpAndMailBoxFindTheCloudComponents) {
    auto* startUp = view->FindOne<Orvyn::CoreGame::ICloudSyncManager>();
    // Both sides are compared as the interface type, which proves the lookup found this very
    // manager.
    ASSERT_EQ(startUp, static_cast<Orvyn::CoreGame::ICloudSyncManager*>(sync));
    EXPECT_NE(view->FindOne<Orvyn::CoreGame::ICloudSaveService>(), nullptr);
    int counted = 0;
    startUp->Init([&counted] { ++counted; });  // sync is off until its configuration arrives
    // The callback has to run exactly once and before Init returns, since no frame is stepped in
    // between; a start-up waiting on it can then go on with sync off.
    EXPECT_EQ(counted, 1);
}

}  // namespace
