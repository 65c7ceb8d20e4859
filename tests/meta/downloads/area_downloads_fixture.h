#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/addressables.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/io/temp_data_path.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "foundation/assets/address_asset_downloader.h"
#include "foundation/assets/address_asset_manager.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/time/custome_timer.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "meta/downloads/area_download_seams.h"
#include "persistence/connectivity/i_network_error_popup.h"
#include "persistence/connectivity/internet_checker.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

namespace AreaDownloads {

// The record's current area, as the area manager will answer it.
class TestAreaSource : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::MetaGame::IPlayerAreaSource {
public:
    std::string areaId = "A1";
    std::string CurrentPlayerAreaId() const override { return areaId; }
};

// Stands in for the network error popup: counts its showings and keeps the retry its button
// would run.
class TestNetworkErrorPopup : public Engine::Behaviour, public Orvyn::Persistence::INetworkErrorPopup {
public:
    Orvyn::Persistence::NetworkErrorRetry retry;
    int shows = 0;
    bool active = false;

    bool IsPopupActive() const override { return active; }
    void ShowView(Orvyn::Persistence::NetworkErrorRetry onRetry) override {
        ++shows;
        active = true;
        retry = std::move(onRetry);
    }
    void HideView() override { active = false; }
    void TapRetry() {
        if (retry.retry) retry.retry();
    }
};

// A main scene with the asset components, the connectivity checker (on a scripted network the
// test switches on and off), the record's current area and the state handler, over a catalogue
// of area bundles written for the test: area n is the bundle "area_a<n>" with its template "A<n>"
// and its explore-sprite data "A<n>ExploreSpriteData".
class AreaDownloadsTest : public EngineTest {
protected:
    static constexpr const char* kEndpoint = "https://connectivity.example.test/check";
    static constexpr size_t kTemplateBytes = 2000;

    Engine::ScopedClock clock{Engine::DateTime(2026, 12, 20, 5, 10, 0, Engine::DateTimeKind::Utc)};
    Engine::ScopedTempDataPath dataPath;
    std::unique_ptr<Engine::ScopedAssetsRoot> root;
    std::shared_ptr<Platform::ScriptedHttpClient> http = std::make_shared<Platform::ScriptedHttpClient>();
    bool online = true;

    Orvyn::Persistence::InternetChecker* checker = nullptr;
    TestNetworkErrorPopup* networkPopup = nullptr;
    TestAreaSource* areaSource = nullptr;
    Orvyn::MetaGame::AreaAssetStateHandler* handler = nullptr;
    Orvyn::KestrunFramework::StandardBehaviourLibrary* library = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        root = std::make_unique<Engine::ScopedAssetsRoot>();
        Platform::Services::SetHttp(http);
        http->SetResponder([this](const Platform::HttpRequest&) {
            if (!online) return Platform::HttpResponse::ConnectionFailure("connection refused");
            return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", "Sun, 20 Dec 2026 05:10:00 GMT"}});
        });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        // The popups' texts read the languages of the scratch assets folder, which goes now.
        Engine::Localisation::ReleaseMain();
        root.reset();
        Platform::Services::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }

    // Areas first..last, each with both addresses unless named in the sets.
    void WriteAreas(int first, int last, const std::set<int>& withoutExploreData = {}) {
        for (int n = first; n <= last; ++n) {
            const std::string id = "A" + std::to_string(n);
            std::vector<Engine::ScopedAssetsRoot::BundleAsset> assets{{id, "template.json", {}}};
            if (!withoutExploreData.count(n)) assets.push_back({id + "ExploreSpriteData", "explore.json", {}});
            ASSERT_TRUE(root->WriteBundle(
                "area_a" + std::to_string(n), "1",
                {{"template.json", "{\"pad\": \"" + std::string(kTemplateBytes, 'x') + "\"}"}, {"explore.json", "{}"}},
                assets));
        }
    }

    // The scene; `extra` adds the components of a test under the same construction scope.
    void BuildScene(const std::function<void()>& extra = {}) {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* assets = Engine::GameObject::Create("Assets");
        assets->AddComponent<Orvyn::Foundation::AddressAssetManager>();
        assets->AddComponent<Orvyn::Foundation::AddressAssetDownloader>();
        networkPopup = Engine::GameObject::Create("Network Error Popup")->AddComponent<TestNetworkErrorPopup>();
        checker = Engine::GameObject::Create("Internet Checker")->AddComponent<Orvyn::Persistence::InternetChecker>();
        checker->_URL = kEndpoint;
        checker->_networkErrorPopup = networkPopup;
        areaSource = Engine::GameObject::Create("Area Source")->AddComponent<TestAreaSource>();
        handler = Engine::GameObject::Create("Area Asset State Handler")
                      ->AddComponent<Orvyn::MetaGame::AreaAssetStateHandler>();
        if (extra) extra();
        library = Engine::GameObject::Create("Scene Library")
                      ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }

    static constexpr double kFrame = 1.0 / 60.0;
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
    // Frames until done() holds; false when it does not within the limit.
    static bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Engine::Step(kFrame);
        }
        return done();
    }
    // Frames until the handler's routines and the connectivity checks have settled.
    static void Settle() { Frames(30); }
};

}  // namespace AreaDownloads
