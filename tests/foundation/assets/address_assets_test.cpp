/*
 * Tests the asset manager, downloader and loader against a temporary catalogue with two bundles,
 * one to be downloaded and one shipped with the game. Each request returns a handle at once, and
 * the tests run frames until it reports IsDone, then read its status, progress or data. Failures
 * and hangs are switched on per key and kind of operation in the global Addressables state, which
 * the fixture resets before and after each test. Downloads are slowed to a fixed number of bytes
 * per frame, so that progress and interruption can be observed midway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_record.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/assets/address_asset_downloader.h"
#include "foundation/assets/address_asset_loader.h"
#include "foundation/assets/address_asset_manager.h"
#include "foundation/assets/asset_address.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"

using namespace Orvyn::Foundation;
using Engine::AssetOperationKind;
using Engine::FailureMode;
using Engine::LogLevel;
using Orvyn::KestrunFramework::FrameworkState;
using Orvyn::KestrunFramework::RootLibrary;
using Orvyn::KestrunFramework::StandardBehaviourLibrary;

namespace {

// The "$type" text in a bundle's JSON must match this class name, which is how the data finds its
// registered class.
class ThemeTestSO : public Engine::DataAsset {
public:
    std::string themeName;
    int stageCount = 0;
    MZ_JSON_RECORD_INTRUSIVE(ThemeTestSO, themeName, stageCount)
};

// Registered like the theme class but used by no bundle, so that asking for it over theme data
// fails because the classes differ.
class OtherTestSO : public Engine::DataAsset {
public:
    bool flag = false;
    MZ_JSON_RECORD_INTRUSIVE(OtherTestSO, flag)
};

// Needs a download first, unlike the next key, whose bundle ships with the game.
const char* const kTheme = "MSB_Theme_1";
const char* const kBuiltIn = "CoreGamePlay";

// A scene with the three asset components and its library, over a catalogue of two
// bundles: a theme to download (padded, so a download takes several frames) and content
// shipped with the game.
struct AddressAssetsTest : EngineTest {
    Engine::ScopedTempDataPath dataPath;
    // Held by pointer so that TearDown can remove the directory at a chosen moment, after the
    // asset system has let go of it.
    std::unique_ptr<Engine::ScopedAssetsRoot> root;
    std::string themeJson;
    AddressAssetManager* manager = nullptr;
    AddressAssetDownloader* downloader = nullptr;
    AddressAssetLoader* loader = nullptr;
    StandardBehaviourLibrary* library = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        FrameworkState::Reset();
        // Assets and failure switches are global, so anything left by an earlier test is cleared
        // before the classes are registered and the bundles written.
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        Engine::DataAssets::Register<ThemeTestSO>();
        Engine::DataAssets::Register<OtherTestSO>();
        root = std::make_unique<Engine::ScopedAssetsRoot>();
        // The padding makes the file a little over 2000 bytes. At the 200 bytes per frame set
        // below, the download needs more than ten frames.
        themeJson = R"({"$type": "ThemeTestSO", "themeName": "Harbour", "stageCount": 4, "pad": ")" +
                    std::string(2000, 'x') + "\"}";
        ASSERT_TRUE(root->WriteBundle("msb_theme_1", "1", {{"theme.json", themeJson}}, {{kTheme, "theme.json", {"msb"}}}));
        // The last argument marks this bundle as shipped with the game, so its key counts as
        // downloaded from the start.
        ASSERT_TRUE(root->WriteBundle("core", "1", {{"core.json", R"({"$type": "ThemeTestSO", "themeName": "Core"})"}},
                                      {{kBuiltIn, "core.json", {}}}, {}, true));
        Engine::Addressables::SetDownloadBytesPerFrame(200);

        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<RootLibrary>();
        Engine::GameObject* assets = Engine::GameObject::Create("Assets");
        manager = assets->AddComponent<AddressAssetManager>();
        downloader = assets->AddComponent<AddressAssetDownloader>();
        loader = assets->AddComponent<AddressAssetLoader>();
        library = Engine::GameObject::Create("Scene Library")->AddComponent<StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // The scan runs after all three components are in the scene, so that they can be found by
        // their interfaces.
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The asset system is reset before the root goes away, so it does not keep a catalogue
        // whose files have been deleted.
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        root.reset();
        FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }

    static void Frame() { Engine::Step(1.0 / 60.0); }

    // Frames run until done() holds; -1 when it does not within the limit.
    static int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        // Frames are counted from 1 and the condition is tested after each one, so success is
        // always above 0, even for a handle that was already done. Callers rely on this when they
        // expect a result greater than 0.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (done()) return frame;
        }
        return -1;
    }
    template <class H>
    static int FramesUntilDone(const std::shared_ptr<H>& handle) {
        return FramesUntil([&handle] { return handle->IsDone; });
    }

    // Takes the request as a function, starts it and returns the finished handle, so one
    // expression can ask and then read the answer.
    std::shared_ptr<AssetOperationHandle> Check(const std::function<std::shared_ptr<AssetOperationHandle>()>& ask) {
        auto handle = ask();
        EXPECT_GT(FramesUntilDone(handle), 0);
        return handle;
    }
    // The assertions leave only this helper when they fail; the calling test goes on.
    void Download(const char* key) {
        auto handle = downloader->DownloadAsset(AssetAddress(key));
        ASSERT_GT(FramesUntilDone(handle), 0);
        ASSERT_TRUE(handle->downloadStatus);
    }
};

}  // namespace

TEST(AssetAddressTest, BuildersEqualityAndHash) {
    struct Case {
        AssetAddress address;
        const char* key;
    };
    const Case cases[] = {
        {AssetAddress::GenerateAreaAddress("Area_3"), "Area_3"},
        {AssetAddress::GenerateAreaExploreSpriteDataAddress("Area_3"), "Area_3ExploreSpriteData"},
        {AssetAddress::GenerateTokenEventAddress("DogRescue"), "DogRescue_EventSO"},
        {AssetAddress::GenerateCoreGamePlayAddress(), "CoreGamePlay"},
        {AssetAddress::GenerateMSBBundleAddress(12), "MSB_Theme_12"},
        {AssetAddress::GenerateMineBoardBundleAddress("Gold"), "MineBoard_Theme_Gold"},
        {AssetAddress::GenerateOfferBundleAddress("Halloween"), "Halloween_Offer"},
        {AssetAddress::GenerateMainSceneAddress(), "MainScene"},
        {AssetAddress::Default(), ""},
    };
    // The table fixes the exact spelling of each key, including the place of the underscores,
    // since the catalogue must hold the very same text.
    for (const Case& c : cases) EXPECT_EQ(c.address.assetKey, c.key);

    EXPECT_EQ(AssetAddress("a"), AssetAddress("a"));
    EXPECT_NE(AssetAddress("a"), AssetAddress("A"));
    const std::hash<AssetAddress> hash;
    // The hash is that of the key text, so addresses that compare equal also hash alike.
    EXPECT_EQ(hash(AssetAddress("a")), std::hash<std::string>{}("a"));

    // This handle is born finished and failed, so code waiting for IsDone ends at once instead of
    // waiting forever.
    auto invalid = DownloadOperationHandle::InvalidResponse();
    EXPECT_TRUE(invalid->IsDone);
    EXPECT_FALSE(invalid->downloadStatus);
    EXPECT_EQ(invalid->progress, 0.0f);
}

TEST_F(AddressAssetsTest, TheComponentsAreFoundByInterface) {
    EXPECT_EQ(manager->FindOne<IAssetManager>(), manager);
    EXPECT_EQ(manager->FindOne<IDownloader>(), downloader);
    EXPECT_EQ(manager->FindOne<ILoader>(), loader);
}

TEST_F(AddressAssetsTest, AddressChecksOfKnownUnknownAndCachedKeys) {
    // Both checks are open at the same time and both end after one frame, so they do not wait for
    // each other.
    auto known = manager->IsValidAddress(AssetAddress(kTheme));
    auto unknown = manager->IsValidAddress(AssetAddress("msb_theme_1_missing"));
    EXPECT_FALSE(known->IsDone);  // never inside the call
    Frame();
    EXPECT_TRUE(known->IsDone && known->status && known->IsValidAddress);
    // Two flags with different meanings: status says that the check itself worked, IsValidAddress
    // gives its answer. An unknown key is a successful check with a negative answer.
    EXPECT_TRUE(unknown->IsDone && unknown->status);
    EXPECT_FALSE(unknown->IsValidAddress);
    // Keys are compared with their case.
    EXPECT_FALSE(Check([&] { return manager->IsValidAddress(AssetAddress("msb_THEME_1")); })->IsValidAddress);

    // The same split holds here: the check succeeds and reports that the theme is not downloaded
    // yet.
    auto missing = Check([&] { return manager->IsAssetDownloaded(AssetAddress(kTheme)); });
    EXPECT_TRUE(missing->status);
    EXPECT_FALSE(missing->IsDownloaded);
    auto shipped = Check([&] { return manager->IsAssetDownloaded(AssetAddress(kBuiltIn)); });
    EXPECT_TRUE(shipped->status && shipped->IsDownloaded);

    Download(kTheme);
    auto cached = Check([&] { return manager->IsAssetDownloaded(AssetAddress(kTheme)); });
    EXPECT_TRUE(cached->status && cached->IsDownloaded);

    // Neither call may disturb the answer: the theme downloaded above is still reported as
    // present.
    manager->Init();
    manager->SetRemoteURL("https://cdn.example.invalid/bundles");  // the catalogue decides
    EXPECT_TRUE(Check([&] { return manager->IsAssetDownloaded(AssetAddress(kTheme)); })->IsDownloaded);
}

TEST_F(AddressAssetsTest, ADownloadReportsItsSizeAndProgressAndLeavesNothingToFetch) {
    auto handle = downloader->DownloadAsset(AssetAddress(kTheme));
    EXPECT_FALSE(handle->IsDone);
    EXPECT_FALSE(handle->downloadStatus);
    std::vector<float> progress;
    // Progress is sampled after each frame, so the list also tells how many frames the download
    // took.
    for (int frame = 0; frame < 100 && !handle->IsDone; ++frame) {
        Frame();
        progress.push_back(handle->progress);
    }
    ASSERT_TRUE(handle->IsDone);
    EXPECT_TRUE(handle->downloadStatus);
    EXPECT_EQ(handle->totalBytes, static_cast<double>(themeJson.size()));
    // The integer division gives 10 for a file of a little over 2000 bytes, so at least ten frames
    // must have passed.
    EXPECT_GE(progress.size(), themeJson.size() / 200);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The middle sample lies strictly between 0 and 1, which rules out progress that jumps from
    // nothing to complete at the end.
    EXPECT_GT(progress[progress.size() / 2], 0.0f);
    EXPECT_LT(progress[progress.size() / 2], 1.0f);

    auto check = Check([&] { return manager->IsAssetDownloaded(AssetAddress(kTheme)); });
    EXPECT_TRUE(check->IsDownloaded);
    // Nothing left: the second download succeeds without moving a byte.
    auto again = downloader->DownloadAsset(AssetAddress(kTheme));
    EXPECT_GT(FramesUntilDone(again), 0);
    EXPECT_TRUE(again->downloadStatus);
    EXPECT_EQ(again->totalBytes, 0.0);
}

TEST_F(AddressAssetsTest, ALoadGivesTheAssetUntilItIsUnloaded) {
    // The theme is not in the cache here, so a single load request covers both the download and
    // the load.
    auto handle = loader->LoadAsset<ThemeTestSO>(AssetAddress(kTheme));  // downloads first
    EXPECT_FALSE(handle->IsDone);
    EXPECT_FALSE(handle->data());
    float highest = 0.0f;
    for (int frame = 0; frame < 100 && !handle->IsDone; ++frame) {
        Frame();
        highest = std::max(highest, handle->progress);
    }
    ASSERT_TRUE(handle->IsDone);
    EXPECT_TRUE(handle->status);
    EXPECT_GT(highest, 0.0f);
    // This reference does not keep the asset alive: it turns false below as soon as the handle is
    // unloaded.
    Engine::Ref<ThemeTestSO> theme = handle->data();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->themeName, "Harbour");
    EXPECT_EQ(theme->stageCount, 4);

    loader->Unload(handle);
    EXPECT_FALSE(handle->data());
    EXPECT_FALSE(theme);  // nobody else held it, so it was unloaded
    EXPECT_EQ(Engine::Addressables::LoadedAssetCount(), 0u);
    Frame();

    // Unloading a load still on its way ends it without data.
    Engine::Addressables::SetFailure(kBuiltIn, FailureMode::Hang, AssetOperationKind::Load);
    auto pending = loader->LoadAsset<ThemeTestSO>(AssetAddress(kBuiltIn));
    Frame();
    loader->Unload(pending);
    Engine::Addressables::ClearFailures();
    // Once the hang is lifted the handle still has to finish, so that nobody who waits on it is
    // left waiting.
    EXPECT_GT(FramesUntilDone(pending), 0);
    EXPECT_FALSE(pending->status);
    EXPECT_FALSE(pending->data());
}

TEST_F(AddressAssetsTest, EveryFailureEndsDoneWithAFalseStatusAndTheErrorLogged) {
    // Gives the three kinds of handle one common face, so a single loop can run all the cases. The
    // functions hold the handle by shared pointer and keep it alive as long as the probe.
    struct Probe {
        std::function<bool()> done;
        std::function<bool()> status;
        std::function<float()> progress;
    };
    auto check = [](std::shared_ptr<AssetOperationHandle> h) {
        // The two flags are joined with "or", so a false result proves that both are false. These
        // handles have no progress to look at, hence the constant 0.
        return Probe{[h] { return h->IsDone; }, [h] { return h->status || h->IsValidAddress; }, [] { return 0.0f; }};
    };
    auto download = [](std::shared_ptr<DownloadOperationHandle> h) {
        return Probe{[h] { return h->IsDone; }, [h] { return h->downloadStatus; }, [h] { return h->progress; }};
    };
    auto load = [](auto h) {
        // A failed load keeps the progress it had reached.
        return Probe{[h] { return h->IsDone; }, [h] { return h->status || h->data(); }, [] { return 0.0f; }};
    };
    // The error is a part of the text expected in the log. The midway flag asks for proof that the
    // operation had really made progress before it failed.
    struct Case {
        const char* name;
        const char* failKey;  // nullptr: no switch
        AssetOperationKind kind;
        std::function<Probe()> act;
        const char* error;
        bool midway = false;
    };
    // Most cases force a failure through a switch. Those with a null key fail by themselves, from
    // an unknown key or a class that does not match.
    const Case cases[] = {
        {"address check", kTheme, AssetOperationKind::Locations,
         [&] { return check(manager->IsValidAddress(AssetAddress(kTheme))); }, "injected failure"},
        {"download check", kTheme, AssetOperationKind::DownloadSize,
         [&] { return check(manager->IsAssetDownloaded(AssetAddress(kTheme))); }, "injected failure"},
        {"download check of an unknown key", nullptr, AssetOperationKind::Any,
         [&] { return check(manager->IsAssetDownloaded(AssetAddress("Nowhere"))); }, "No location for key 'Nowhere'"},
        {"download size", kTheme, AssetOperationKind::DownloadSize,
         [&] { return download(downloader->DownloadAsset(AssetAddress(kTheme))); }, "injected failure"},
        {"download of an unknown key", nullptr, AssetOperationKind::Any,
         [&] { return download(downloader->DownloadAsset(AssetAddress("Nowhere"))); }, "No location for key 'Nowhere'"},
        {"download midway", kTheme, AssetOperationKind::Download,
         [&] { return download(downloader->DownloadAsset(AssetAddress(kTheme))); }, "connection was lost", true},
        {"load midway", kTheme, AssetOperationKind::Load,
         [&] { return load(loader->LoadAsset<ThemeTestSO>(AssetAddress(kTheme))); }, "connection was lost"},
        {"load of a cached asset", kBuiltIn, AssetOperationKind::Load,
         [&] { return load(loader->LoadAsset<ThemeTestSO>(AssetAddress(kBuiltIn))); }, "injected failure"},
        {"load of an unknown key", nullptr, AssetOperationKind::Any,
         [&] { return load(loader->LoadAsset<ThemeTestSO>(AssetAddress("Nowhere"))); }, "No location for key 'Nowhere'"},
        {"load of another class", nullptr, AssetOperationKind::Any,
         [&] { return load(loader->LoadAsset<OtherTestSO>(AssetAddress(kBuiltIn))); }, "OtherTestSO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Addressables::ClearFailures();
        // A theme left in the cache by one case would let the next skip its download, so each case
        // starts without it.
        Engine::Addressables::ClearCache();
        if (c.failKey) Engine::Addressables::SetFailure(c.failKey, FailureMode::Fail, c.kind);
        Engine::LogCapture log;
        Probe probe = c.act();
        // A failed download ends with progress 0, so the highest value has to be caught while the
        // frames run.
        float highest = 0.0f;
        for (int frame = 0; frame < 100 && !probe.done(); ++frame) {
            Frame();
            highest = std::max(highest, probe.progress());
        }
        EXPECT_TRUE(probe.done());
        EXPECT_FALSE(probe.status());
        EXPECT_EQ(probe.progress(), 0.0f);
        EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
        if (c.midway) {
            // The wide band around one half shows that the connection broke partway, without tying
            // the test to an exact frame.
            EXPECT_GT(highest, 0.3f);
            EXPECT_LT(highest, 0.7f);
        }
    }
}

TEST_F(AddressAssetsTest, AHangHoldsTheHandleOpenUntilTheSwitchIsCleared) {
    // The act function starts the request and returns the question "is it done". The succeeded
    // function may be called only after it, because it reads the handle that act has stored.
    struct Case {
        const char* name;
        const char* key;
        AssetOperationKind kind;
        std::function<std::function<bool()>()> act;  // gives "done"
        std::function<bool()> succeeded;
    };
    // The handles live outside the table because its functions capture them by reference, and they
    // must stay valid for the whole loop.
    std::shared_ptr<AssetOperationHandle> check;
    std::shared_ptr<DownloadOperationHandle> download;
    std::shared_ptr<LoadOperationHandle<ThemeTestSO>> load;
    const Case cases[] = {
        {"address check", kTheme, AssetOperationKind::Locations,
         [&] {
             check = manager->IsValidAddress(AssetAddress(kTheme));
             return std::function<bool()>([&] { return check->IsDone; });
         },
         [&] { return check->status && check->IsValidAddress; }},
        {"download check", kTheme, AssetOperationKind::DownloadSize,
         [&] {
             // Only the status is checked for this case: the cache has just been cleared, so the
             // honest answer is that the theme is not downloaded.
             check = manager->IsAssetDownloaded(AssetAddress(kTheme));
             return std::function<bool()>([&] { return check->IsDone; });
         },
         [&] { return check->status; }},
        {"download", kTheme, AssetOperationKind::Download,
         [&] {
             download = downloader->DownloadAsset(AssetAddress(kTheme));
             return std::function<bool()>([&] { return download->IsDone; });
         },
         [&] { return download->downloadStatus; }},
        {"load", kTheme, AssetOperationKind::Load,
         [&] {
             load = loader->LoadAsset<ThemeTestSO>(AssetAddress(kTheme));
             return std::function<bool()>([&] { return load->IsDone; });
         },
         [&] { return load->status && load->data()->themeName == "Harbour"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The download case leaves the theme in the cache; clearing it makes the load case start
        // from nothing too.
        Engine::Addressables::ClearCache();
        Engine::Addressables::SetFailure(c.key, FailureMode::Hang, c.kind);
        std::function<bool()> done = c.act();
        // Sixty frames are several times what the theme's download needs at 200 bytes per frame,
        // so a handle still open is truly held by the hang.
        Engine::StepFrames(60);
        EXPECT_FALSE(done());
        Engine::Addressables::ClearFailures();
        EXPECT_GT(FramesUntil(done), 0);
        EXPECT_TRUE(c.succeeded());
    }
}

TEST_F(AddressAssetsTest, AnOperationWhoseComponentGoesAwayEndsFailed) {
    // No kind of operation is named here, and the check, the download and the load all stay open
    // under this one switch.
    Engine::Addressables::SetFailure(kTheme, FailureMode::Hang);
    auto check = manager->IsValidAddress(AssetAddress(kTheme));
    auto download = downloader->DownloadAsset(AssetAddress(kTheme));
    auto load = loader->LoadAsset<ThemeTestSO>(AssetAddress(kTheme));
    Engine::StepFrames(10);
    ASSERT_FALSE(check->IsDone || download->IsDone || load->IsDone);

    Engine::LogCapture log;
    // No frame runs between this line and the checks, so the handles must be closed while the
    // object is being deactivated. A later frame could not do it, as the routines are gone.
    manager->gameObject()->SetActive(false);  // stops the routines of all three
    EXPECT_TRUE(check->IsDone);
    EXPECT_FALSE(check->status);
    EXPECT_TRUE(download->IsDone);
    EXPECT_FALSE(download->downloadStatus);
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(load->status);
    EXPECT_TRUE(log.Contains("[AddressAssetLoader] The load of 'MSB_Theme_1' was stopped before it finished", LogLevel::Error));

    // With the object inactive nothing can start: the handle fails at once.
    auto refused = downloader->DownloadAsset(AssetAddress(kBuiltIn));
    EXPECT_TRUE(refused->IsDone);
    EXPECT_FALSE(refused->downloadStatus);
    EXPECT_TRUE(log.Contains("[AddressAssetDownloader] The download of 'CoreGamePlay' could not start", LogLevel::Error));
    // Lifting the hang lets the underlying operations end. The count of 0 then shows that the
    // stopped routines left none of them running.
    Engine::Addressables::ClearFailures();
    Engine::StepFrames(5);
    EXPECT_EQ(Engine::Addressables::RunningOperationCount(), 0u);
}
