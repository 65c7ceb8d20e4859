// The area manager over a catalogue of area bundles written for the test: the start loads the
// player's current area (downloading it first, or completing without it when it cannot be had),
// completed areas show fully decorated, visits show an area in place of the current one, and
// the unlock of the next area replaces the current one and saves.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "foundation/assets/address_asset_loader.h"
#include "meta/areas/area_manager.h"
#include "meta/areas/area_template_so.h"
#include "meta/downloads/area_download_prefabs.h"
#include "meta/downloads/area_downloads_fixture.h"
#include "persistence/storage/game_data_storage.h"

namespace {

using namespace AreaDownloads;
using Engine::LogCapture;
using Engine::LogLevel;
using Orvyn::AssetManagement::AreaDownloadPrefabs;
using Orvyn::AssetManagement::AssetDownloadFailedPopup;
using Orvyn::AssetManagement::AssetUpdateAvailablePopup;
using Orvyn::MetaGame::Area;
using Orvyn::MetaGame::AreaManager;
using Orvyn::MetaGame::AreaState;
using Orvyn::MetaGame::AreaTemplateSO;
using Orvyn::MetaGame::AssetState;

// Two tasks: a bench, and flowers in three options.
std::string TemplateText(int n) {
    return R"({"$type": "AreaTemplateSO", "decoreItems": [
        {"taskId": "T1", "looks": [{"base": "meta/decor/base_wood", "glyph": "meta/decor/bench"}]},
        {"taskId": "T2", "x": 2, "withOptions": true,
         "looks": [{"glyph": "meta/decor/tulips"}, {"glyph": "meta/decor/roses"}, {"glyph": "meta/decor/sunflowers"}],
         "optionDatas": [{"thumbnail": "a"}, {"thumbnail": "b"}, {"thumbnail": "c"}]}],
        "revealSequenceDatas": [{"taskId": "T1", "delay": 0.5}],
        "worldWidth": )" +
           std::to_string(6 + n) + R"(, "worldHeight": 9})";
}

void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Engine::Step(0.05);
}

struct AreaManagerTest : AreaDownloadsTest {
    AreaManager* manager = nullptr;
    AssetUpdateAvailablePopup* updatePopup = nullptr;
    AssetDownloadFailedPopup* failedPopup = nullptr;
    Engine::Transform* currentParent = nullptr;
    Engine::Transform* visitParent = nullptr;
    int inits = 0;

    void SetUp() override {
        AreaDownloadsTest::SetUp();
        AreaTemplateSO::RegisterType();
    }

    // Area n's bundle; `local` puts it on the device from the start.
    void WriteArea(int n, bool local, const std::string& templateText = {}) {
        const std::string id = "A" + std::to_string(n);
        ASSERT_TRUE(root->WriteBundle(
            "area_a" + std::to_string(n), "1",
            {{"template.json", templateText.empty() ? TemplateText(n) : templateText}, {"explore.json", "{}"}},
            {{id, "template.json", {}}, {id + "ExploreSpriteData", "explore.json", {}}}, {}, local));
    }

    // The downloads' scene with the loader, the popups and the manager in place of the record's
    // stand-in; `record` is the saved area record it starts from.
    void Build(const std::string& record = {}) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* assets = Engine::GameObject::Create("Assets");
        assets->AddComponent<Orvyn::Foundation::AddressAssetManager>();
        assets->AddComponent<Orvyn::Foundation::AddressAssetDownloader>();
        assets->AddComponent<Orvyn::Foundation::AddressAssetLoader>();
        networkPopup = Engine::GameObject::Create("Network Error Popup")->AddComponent<TestNetworkErrorPopup>();
        checker = Engine::GameObject::Create("Internet Checker")->AddComponent<Orvyn::Persistence::InternetChecker>();
        checker->_URL = kEndpoint;
        checker->_networkErrorPopup = networkPopup;
        handler = Engine::GameObject::Create("Area Asset State Handler")
                      ->AddComponent<Orvyn::MetaGame::AreaAssetStateHandler>();
        updatePopup = AreaDownloadPrefabs::BuildAssetUpdateAvailablePopup(nullptr);
        failedPopup = AreaDownloadPrefabs::BuildAssetDownloadFailedPopup(nullptr);
        currentParent = Engine::GameObject::Create("Current Area")->transform();
        visitParent = Engine::GameObject::Create("Visited Area")->transform();
        manager = Engine::GameObject::Create("Area Manager")->AddComponent<AreaManager>();
        manager->_currentAreaParentTransform = currentParent;
        manager->_visitedAreaParentTransform = visitParent;
        manager->SetSaveData(record);
        library = Engine::GameObject::Create("Scene Library")
                      ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
        Frames(1);
    }

    // The start as the game flow runs it: the downloads' check, then the manager.
    void Start() {
        handler->Init([this] { manager->InitData([this] { ++inits; }); });
        ASSERT_TRUE(StepUntil([&] { return inits > 0; }));
        Settle();
    }

    AreaManager::TemplateHandle LoadTemplate(const std::string& areaId) {
        auto* loader = manager->FindOne<Orvyn::Foundation::ILoader>();
        auto handle = loader->LoadAsset<AreaTemplateSO>(Orvyn::Foundation::AssetAddress(areaId));
        EXPECT_TRUE(StepUntil([&] { return handle->IsDone; }));
        return handle;
    }
    static int Lines(const LogCapture& log, const std::string& message) {
        int lines = 0;
        for (const auto& line : log.Entries())
            if (line.level == LogLevel::Error && line.message == message) ++lines;
        return lines;
    }
    static std::string Saved() {
        return Orvyn::Persistence::GameDataStorage::LoadData(AreaManager::kDataId).value_or("");
    }
};

}  // namespace

// A first start with no save: A1 on the device loads with empty progress, under its parent,
// and the task system records its decor in the saved record.
TEST_F(AreaManagerTest, AFirstStartLoadsA1WhoseDecorChangesTheRecord) {
    WriteArea(1, true);
    WriteArea(2, false);
    Build();
    EXPECT_EQ(manager->CurrentAreaId(), "");
    EXPECT_EQ(manager->CurrentPlayerAreaId(), "A1");
    Start();
    EXPECT_EQ(inits, 1);
    ASSERT_NE(manager->CurrentArea(), nullptr);
    EXPECT_EQ(manager->CurrentAreaId(), "A1");
    EXPECT_EQ(manager->CurrentAreaNo(), 1);
    EXPECT_EQ(manager->CurrentArea()->transform()->parent(), currentParent);
    EXPECT_TRUE(manager->CurrentArea()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(manager->GetCurrentAreaCompleteTask().empty());
    EXPECT_EQ(manager->CurrentAreaBounds().width, 7.0f);
    EXPECT_EQ(manager->CurrentArea()->AreaPlayerDataOf(), manager->Data().GetCurrentAreaPlayerData());

    // The task system's request places the bench, which saves nothing itself; the task
    // system's record of it, at its confirmation, goes into the progress the area shares.
    const std::string before = Saved();
    manager->StartTask("T1");
    Seconds(3);
    EXPECT_EQ(manager->GetCurrentAreaCompleteTask(), std::vector<std::string>{"T1"});
    EXPECT_EQ(Saved(), before);
    manager->RecordTaskDecor("T1", false);
    EXPECT_TRUE(manager->CurrentArea()->AreaPlayerDataOf()->IsTaskCompleted("T1"));
    EXPECT_EQ(Saved(), R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1"]},)"
                       R"("completedAreaDataDict":{}})");
}

// The current area not on the device: the download popup fetches it, then it loads.
TEST_F(AreaManagerTest, ANotDownloadedAreaIsDownloadedThroughThePopupFirst) {
    WriteArea(1, false);
    Build();
    handler->Init([this] { manager->InitData([this] { ++inits; }); });
    ASSERT_TRUE(StepUntil([&] { return updatePopup->IsActive(); }));
    EXPECT_EQ(updatePopup->AreaId(), "A1");
    EXPECT_EQ(inits, 0);
    ASSERT_TRUE(StepUntil([&] { return inits > 0; }));
    EXPECT_EQ(manager->CurrentAreaId(), "A1");
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::DOWNLOADED);
    EXPECT_FALSE(updatePopup->IsActive());
}

// A current area the catalogue does not have: one error line, the record as it was, the start
// completes without an area and the failed popup's retry runs the check and the load again.
TEST_F(AreaManagerTest, AnAreaThatCannotBeHadCompletesTheStartAndItsRetryLoadsIt) {
    WriteArea(1, true);
    const std::string record =
        R"({"currentAreaId":"A2","currentAreaPlayerData":{"completedTaskIds":["T1"]},"completedAreaDataDict":{}})";
    Build(record);
    LogCapture log;
    Start();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(manager->CurrentArea(), nullptr);
    EXPECT_EQ(Lines(log, "Not Valid AreaId A2"), 1);
    EXPECT_EQ(manager->GetSaveData(), record);
    ASSERT_TRUE(failedPopup->IsActive());

    WriteArea(2, true);
    failedPopup->RedownloadButtonClick();
    ASSERT_TRUE(StepUntil([&] { return manager->CurrentArea() != nullptr; }));
    EXPECT_EQ(manager->CurrentAreaId(), "A2");
    EXPECT_EQ(manager->GetCurrentAreaCompleteTask(), std::vector<std::string>{"T1"});
    EXPECT_EQ(inits, 1);
}

// A player who completed A3 and restarted before the unlock: A3 shows fully decorated with its
// stored option, and it counts as complete.
TEST_F(AreaManagerTest, ACompletedCurrentAreaShowsFullyDecoratedWithItsOptions) {
    WriteArea(3, true);
    Build(R"({"currentAreaId":"A3","completedAreaDataDict":{"A3":{"selectedOptionIndexesByTaskId":{"T2":1}}}})");
    Start();
    ASSERT_NE(manager->CurrentArea(), nullptr);
    EXPECT_EQ(manager->GetCurrentAreaCompleteTask(), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(manager->CurrentArea()->AreaPlayerDataOf()->GetSelectedOptionIndex("T2"), 1);
    EXPECT_NE(manager->CurrentArea()->AreaPlayerDataOf(), manager->Data().GetCurrentAreaPlayerData());
    EXPECT_EQ(manager->GetAreaState("A3"), AreaState::Complete);
}

// A visit shows the completed area in place of the current one; a second visit meanwhile is
// ignored, options changed in it go to its completed record, and leaving restores the current.
TEST_F(AreaManagerTest, AVisitShowsACompletedAreaAndKeepsItsOptionsInItsCompletedRecord) {
    WriteArea(1, true);
    WriteArea(2, true);
    Build(R"({"currentAreaId":"A2","completedAreaDataDict":{"A1":{}}})");
    Start();
    Area* current = manager->CurrentArea();
    ASSERT_NE(current, nullptr);
    manager->UnloadVisitedArea();
    EXPECT_TRUE(current->gameObject()->activeSelf());

    int exits = 0;
    manager->VisitArea("A1", [&] { ++exits; });
    manager->VisitArea("A2", [&] { exits += 100; });
    ASSERT_TRUE(StepUntil([&] { return manager->VisitedArea() != nullptr; }));
    Area* visited = manager->VisitedArea();
    EXPECT_EQ(visited->AreaId(), "A1");
    EXPECT_EQ(visited->transform()->parent(), visitParent);
    EXPECT_FALSE(current->gameObject()->activeSelf());
    EXPECT_EQ(manager->ShownArea(), visited);
    EXPECT_EQ(manager->GetCurrentAreaCompleteTask(), std::vector<std::string>());

    manager->SetTaskSelectedOption("T2", 2);
    EXPECT_EQ(manager->Data().GetCompletedAreaPlayerData("A1").GetSelectedOptionIndex("T2"), 2);
    EXPECT_TRUE(manager->Data().GetCurrentAreaPlayerData()->completedTaskIds.empty());

    manager->UnloadVisitedArea();
    Frames(2);
    EXPECT_EQ(manager->VisitedArea(), nullptr);
    EXPECT_FALSE(manager->IsVisitHeld());
    EXPECT_TRUE(current->gameObject()->activeSelf());
    EXPECT_EQ(manager->ShownArea(), current);
    EXPECT_EQ(exits, 0);
}

// Completing A1 and unlocking A2 replaces the instance, records A1 as completed with its
// options, saves, and tells the single listener (a second one replaces the first) the number.
TEST_F(AreaManagerTest, TheUnlockOfTheNextAreaReplacesTheCurrentOneAndSaves) {
    WriteArea(1, true);
    WriteArea(2, true);
    Build();
    Start();
    manager->SetTaskSelectedOption("T2", 1);
    manager->MarkTaskComplete("T1");
    manager->CompleteCurrentArea();
    EXPECT_EQ(manager->GetAreaState("A1"), AreaState::Complete);
    EXPECT_EQ(manager->CurrentPlayerAreaId(), "A1");

    std::vector<int> first;
    std::vector<int> second;
    manager->RegisterOnNewAreaUnlockAction(handler, [&](std::int32_t n) { first.push_back(n); });
    manager->RegisterOnNewAreaUnlockAction(checker, [&](std::int32_t n) { second.push_back(n); });
    manager->DeregisterOnNewAreaUnlockAction(handler);
    EXPECT_TRUE(manager->HasNewAreaUnlockAction());

    Engine::Ref<Area> old(manager->CurrentArea());
    manager->UnlockNewArea(LoadTemplate("A2"));
    Frames(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(manager->CurrentAreaId(), "A2");
    EXPECT_EQ(manager->CurrentArea()->transform()->parent(), currentParent);
    EXPECT_TRUE(manager->GetCurrentAreaCompleteTask().empty());
    EXPECT_EQ(manager->CurrentAreaBounds().width, 8.0f);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int>{2});
    EXPECT_EQ(Saved(), R"({"currentAreaId":"A2","currentAreaPlayerData":{},)"
                       R"("completedAreaDataDict":{"A1":{"selectedOptionIndexesByTaskId":{"T2":1}}}})");

    manager->DeregisterOnNewAreaUnlockAction(checker);
    EXPECT_FALSE(manager->HasNewAreaUnlockAction());
}
