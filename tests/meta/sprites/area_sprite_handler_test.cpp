// The areas' pictures: the start-up load of the next area's data with its tries, the full load
// of every area's data and of the completed areas' content, its listeners, the default picture
// and the name term.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/sprites.h"
#include "foundation/assets/address_asset_loader.h"
#include "meta/downloads/area_downloads_fixture.h"
#include "meta/sprites/area_sprite_handler.h"
#include "meta/sprites/sprite_seams.h"

using namespace AreaDownloads;
using Engine::AssetOperationKind;
using Engine::FailureMode;
using Orvyn::MetaGame::AreaSpriteHandler;
using Orvyn::MetaGame::AreaState;
using Orvyn::MetaGame::AssetState;

namespace {

// The area chain as the area manager keeps it.
class TestAreaProgress : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::MetaGame::IAreaProgressSource {
public:
    std::string current = "A1";
    std::set<std::string> completed;
    bool IsAreaLocked(const std::string& areaId) override { return areaId != current && !completed.count(areaId); }
    AreaState GetAreaState(const std::string& areaId) override {
        if (completed.count(areaId)) return AreaState::Complete;
        return areaId == current ? AreaState::Running : AreaState::None;
    }
};

struct SpriteHandlerTest : AreaDownloadsTest {
    AreaSpriteHandler* sprites = nullptr;
    TestAreaProgress* progress = nullptr;
    Engine::Ref<Engine::Sprite> fallback;
    int startDone = 0;

    // Area n's pictures are "area/a<n>/empty" and "area/a<n>/complete".
    void WriteSpriteAreas(int last) {
        for (int n = 1; n <= last; ++n) {
            const std::string id = "A" + std::to_string(n);
            const std::string pictures = "area/a" + std::to_string(n) + "/";
            ASSERT_TRUE(root->WriteBundle(
                "area_a" + std::to_string(n), "1",
                {{"template.json", "{\"pad\": \"" + std::string(kTemplateBytes, 'x') + "\"}"},
                 {"explore.json", "{\"$type\": \"AreaExploreSpriteDataSO\", \"areaName\": \"" + id +
                                      "\", \"areaEmptySprite\": \"" + pictures + "empty\", \"areaCompleteSprite\": \"" +
                                      pictures + "complete\"}"}},
                {{id, "template.json", {}}, {id + "ExploreSpriteData", "explore.json", {}}}));
        }
    }
    void Build(int areas) {
        Orvyn::MetaGame::AreaExploreSpriteDataSO::RegisterType();
        WriteSpriteAreas(areas);
        fallback = Engine::Sprites::Get("area/default");
        BuildScene([this] {
            Engine::GameObject::Create("Loader")->AddComponent<Orvyn::Foundation::AddressAssetLoader>();
            progress = Engine::GameObject::Create("Area Progress")->AddComponent<TestAreaProgress>();
            sprites = Engine::GameObject::Create("Area Sprite Handler")->AddComponent<AreaSpriteHandler>();
            sprites->defaultSprite = fallback;
        });
    }
    // The game flow's start: the asset states, then the start-up load.
    void StartUp() {
        bool statesDone = false;
        handler->Init([&] { statesDone = true; });
        ASSERT_TRUE(StepUntil([&] { return statesDone; }));
        sprites->Init([this] { ++startDone; });
        ASSERT_TRUE(StepUntil([this] { return startDone > 0; }, 2000));
        Settle();
    }
    std::string EmptyOf(const std::string& areaId) const { return sprites->GetAreaEmptySprite(areaId)->name(); }
    std::string CompleteOf(const std::string& areaId) const { return sprites->GetAreaCompleteSprite(areaId)->name(); }
    size_t ConnectivityRequests() const { return http->Requests().size(); }
};

}  // namespace

TEST_F(SpriteHandlerTest, TheStartUpLoadDownloadsAndLoadsOnlyTheNextArea) {
    Build(3);
    StartUp();
    EXPECT_EQ(startDone, 1);
    EXPECT_EQ(handler->GetAssetState("A2ExploreSpriteData"), AssetState::DOWNLOADED);
    EXPECT_EQ(EmptyOf("A2"), "area/a2/empty");
    EXPECT_EQ(CompleteOf("A2"), "area/a2/complete");
    // Never loaded: the default picture.
    EXPECT_EQ(EmptyOf("A1"), "area/default");
    EXPECT_EQ(CompleteOf("A3"), "area/default");
    EXPECT_EQ(sprites->_areaExploreSpriteDatas.size(), 1u);
    EXPECT_FALSE(sprites->IsSpritesDownloaded());
    EXPECT_TRUE(handler->HasNextArea);
}

// With the next area's data already on the device the load does not download: a download of
// it would fail here.
TEST_F(SpriteHandlerTest, NextAreaDataOnTheDeviceIsOnlyLoaded) {
    Build(2);
    Engine::AsyncHandle<> fetched = Engine::Addressables::DownloadDependencies("A2ExploreSpriteData");
    ASSERT_TRUE(StepUntil([&] { return fetched.isDone(); }));
    Engine::Addressables::SetFailure("A2ExploreSpriteData", FailureMode::Fail, AssetOperationKind::Download);
    StartUp();
    EXPECT_EQ(startDone, 1);
    EXPECT_EQ(EmptyOf("A2"), "area/a2/empty");
    EXPECT_TRUE(handler->HasNextArea);
}

// Each try asks for the connection once: four tries, then the next area is unavailable and the
// start goes on. Offline, each failed check shows the network error popup.
TEST_F(SpriteHandlerTest, ANextAreaThatCannotBeFetchedInFourTriesBecomesUnavailable) {
    Build(2);
    Engine::Addressables::SetFailure("area_a2", FailureMode::Fail);
    bool statesDone = false;
    handler->Init([&] { statesDone = true; });
    ASSERT_TRUE(StepUntil([&] { return statesDone; }));
    const size_t before = ConnectivityRequests();
    sprites->Init([this] { ++startDone; });
    ASSERT_TRUE(StepUntil([this] { return startDone > 0; }, 3000));
    Settle();
    EXPECT_EQ(startDone, 1);
    EXPECT_EQ(ConnectivityRequests() - before, 4u);
    EXPECT_EQ(sprites->_currentRetryCount, 3);
    EXPECT_FALSE(handler->HasNextArea);
    EXPECT_TRUE(handler->IsNextAreaStatusReady);
    EXPECT_EQ(EmptyOf("A2"), "area/default");

    online = false;
    handler->HasNextArea = true;
    handler->NextAreaId = "A2";
    const int shows = networkPopup->shows;
    sprites->Init([this] { ++startDone; });
    ASSERT_TRUE(StepUntil([this] { return startDone > 1; }, 3000));
    EXPECT_EQ(sprites->_currentRetryCount, 3);
    EXPECT_FALSE(handler->HasNextArea);
    EXPECT_GT(networkPopup->shows, shows);
}

TEST_F(SpriteHandlerTest, WithoutANextAreaTheStartUpLoadCompletesAtOnce) {
    Build(1);
    handler->HasNextArea = false;
    sprites->Init([this] { ++startDone; });
    EXPECT_EQ(startDone, 1);
    // A next area whose id is unknown is declared unavailable.
    handler->HasNextArea = true;
    handler->NextAreaId.clear();
    handler->IsNextAreaStatusReady = false;
    sprites->Init([this] { ++startDone; });
    EXPECT_EQ(startDone, 2);
    EXPECT_FALSE(handler->HasNextArea);
    EXPECT_TRUE(handler->IsNextAreaStatusReady);
}

// Two completed areas whose content is not on the device: the full load fetches both before it
// marks the sprites ready; when the second fails it stays not ready, its callers still called,
// and a later full load that succeeds calls the listeners waiting meanwhile.
TEST_F(SpriteHandlerTest, TheFullLoadFetchesTheCompletedAreasBeforeTheSpritesAreReady) {
    Build(3);
    progress->current = "A3";
    progress->completed = {"A1", "A2"};
    areaSource->areaId = "A3";
    StartUp();

    std::vector<std::string> calls;
    sprites->RegisterDownloadDoneAction([&] { calls.push_back("listener"); });
    Engine::Addressables::SetFailure("A2", FailureMode::Fail, AssetOperationKind::Download);
    sprites->EnsureAllAreaSpritesLoaded([&] { calls.push_back("first"); });
    sprites->EnsureAllAreaSpritesLoaded([&] { calls.push_back("second"); });
    sprites->EnsureAllAreaSpritesLoaded(nullptr);
    EXPECT_TRUE(sprites->IsAllAreaSpriteLoadRunning());
    ASSERT_TRUE(StepUntil([&] { return !sprites->IsAllAreaSpriteLoadRunning(); }, 3000));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(sprites->IsSpritesDownloaded());
    EXPECT_EQ(handler->GetAssetState("A1"), AssetState::DOWNLOADED);
    EXPECT_NE(handler->GetAssetState("A2"), AssetState::DOWNLOADED);
    EXPECT_NE(handler->GetAssetState("A3"), AssetState::DOWNLOADED) << "the current area is not a completed one";
    EXPECT_TRUE(sprites->AreAllAreaSpritesLoaded());
    EXPECT_FALSE(sprites->AreCompletedAreaAssetsDownloaded());
    EXPECT_EQ(sprites->_totalAreaNo, 3);
    for (const char* area : {"A1", "A2", "A3"}) EXPECT_NE(EmptyOf(area), "area/default") << area;

    Engine::Addressables::ClearFailures();
    sprites->EnsureAllAreaSpritesLoaded([&] { calls.push_back("third"); });
    ASSERT_TRUE(StepUntil([&] { return !sprites->IsAllAreaSpriteLoadRunning(); }, 3000));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "listener", "third"}));
    EXPECT_TRUE(sprites->IsSpritesDownloaded());
    EXPECT_EQ(handler->GetAssetState("A2"), AssetState::DOWNLOADED);

    // Ready: a listener runs at once, and a full load finds nothing to do.
    sprites->RegisterDownloadDoneAction([&] { calls.push_back("late listener"); });
    sprites->EnsureAllAreaSpritesLoaded([&] { calls.push_back("fourth"); });
    EXPECT_EQ(calls.back(), "fourth");
    EXPECT_EQ(calls[calls.size() - 2], "late listener");
    EXPECT_FALSE(sprites->IsAllAreaSpriteLoadRunning());
    EXPECT_TRUE(sprites->IsSpritesDownloaded());
}

// Offline, over a scan that could not finish, or with a load that failed, the full load ends
// without marking the sprites ready and still calls its callers.
TEST_F(SpriteHandlerTest, AFullLoadThatCannotFinishLeavesTheSpritesNotReady) {
    Build(3);
    StartUp();
    int done = 0;
    int ready = 0;
    sprites->RegisterDownloadDoneAction([&] { ++ready; });
    online = false;
    sprites->EnsureAllAreaSpritesLoaded([&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 1; }, 3000));
    EXPECT_FALSE(sprites->IsSpritesDownloaded());
    EXPECT_EQ(EmptyOf("A1"), "area/default");

    online = true;
    Engine::Addressables::SetFailure("A2ExploreSpriteData", FailureMode::Fail, AssetOperationKind::Locations);
    handler->IsFullScanComplete = false;
    sprites->EnsureAllAreaSpritesLoaded([&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 2; }, 3000));
    EXPECT_FALSE(handler->IsFullScanComplete);
    EXPECT_FALSE(sprites->IsSpritesDownloaded());

    // A load that fails leaves its area without data (A3, which neither the start nor the
    // incomplete scan reached), so the sprites are not ready and the next full load tries it
    // again.
    Engine::Addressables::ClearFailures();
    Engine::Addressables::SetFailure("A3ExploreSpriteData", FailureMode::Fail, AssetOperationKind::Load);
    sprites->EnsureAllAreaSpritesLoaded([&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 3; }, 3000));
    EXPECT_TRUE(handler->IsFullScanComplete);
    EXPECT_EQ(EmptyOf("A3"), "area/default");
    EXPECT_EQ(EmptyOf("A1"), "area/a1/empty");
    EXPECT_FALSE(sprites->AreAllAreaSpritesLoaded());
    EXPECT_FALSE(sprites->IsSpritesDownloaded());
    EXPECT_EQ(ready, 0);

    Engine::Addressables::ClearFailures();
    sprites->EnsureAllAreaSpritesLoaded([&] { ++done; });
    ASSERT_TRUE(StepUntil([&] { return done == 4; }, 3000));
    EXPECT_EQ(EmptyOf("A3"), "area/a3/empty");
    EXPECT_TRUE(sprites->IsSpritesDownloaded());
    EXPECT_EQ(ready, 1);
}

TEST(AreaSpriteNameTest, TheNameTermIsAreaAndTheNumber) {
    struct Case {
        const char* areaId;
        const char* term;
    };
    for (const Case& c : {Case{"A1", "Area : 1"}, Case{"A7", "Area : 7"}, Case{"A12", "Area : 12"}})
        EXPECT_EQ(AreaSpriteHandler::GetAreaName(c.areaId), c.term) << c.areaId;
}
