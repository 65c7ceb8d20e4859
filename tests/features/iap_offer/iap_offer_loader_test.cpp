// The offer bundle loader over the bundles stand-in: one bundle per offer id ("{id}_Offer"),
// one completion once after the last load or one failure at the first, and a bundle that
// holds no offer data counted as a failure and left out. The shipped offers' bundles load too.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "features/iap_offer/area_trigger_so.h"
#include "features/iap_offer/iap_offer_loader.h"
#include "features/iap_offer/iap_offer_scene.h"
#include "foundation/assets/address_asset_downloader.h"
#include "foundation/assets/address_asset_loader.h"
#include "foundation/assets/address_asset_manager.h"
#include "support/source_folders.h"

namespace {

using namespace Orvyn::Feature::IAPOffer;

// The padding only makes the file larger, so that its download takes more frames. The id inside
// must equal the one in the bundle's address, since the tests look the offer up by it.
std::string OfferJson(const std::string& id, std::size_t padding = 0) {
    return R"({"$type": "IAPOfferDataSO", "isEnable": true, "offerId": ")" + id +
           R"(", "trigger": {"$type": "LevelTriggerSO", "triggerLevel": 4},
              "purchasePacks": [{"packId": "Paid", "rewards": [{"rewardId": "Gem", "quantity": 5}]}],
              "pad": ")" +
           std::string(padding, 'x') + "\"}";
}

class IAPOfferLoaderTest : public IAPOfferScene::OfferSceneTest {
protected:
    std::unique_ptr<Engine::ScopedAssetsRoot> root;
    // Owned by the scene and null until BuildLoader() has run.
    IAPOfferLoader* loader = nullptr;
    // Counters rather than flags, so that a callback arriving twice is noticed.
    int completed = 0;
    int failed = 0;

    void SetUp() override {
        OfferSceneTest::SetUp();
        // The addressables and the data assets are static state shared by all tests. They are
        // cleared before the new root is put up, so no bundle or asset of an earlier test is
        // found.
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        root = std::make_unique<Engine::ScopedAssetsRoot>();
    }
    void TearDown() override {
        // The scene goes first because its loader still refers to loaded offers, then the shared
        // state, and the folder with the bundle files last.
        OfferSceneTest::TearDown();
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
        root.reset();
    }

    // Two names are in play: the tests set speeds and failures by the bundle's name "offer_{id}",
    // while the loader asks for the address "{id}_Offer".
    void WriteOffer(const std::string& id, std::size_t padding = 0) {
        ASSERT_TRUE(root->WriteBundle("offer_" + id, "1", {{"offer.json", OfferJson(id, padding)}},
                                      {{id + "_Offer", "offer.json", {"offers"}}}));
    }
    // The loader works through the three asset components, so they are put into the same scene
    // with it. The bundles a test needs are written before this is called.
    void BuildLoader() {
        Build([this](Engine::GameObject* services) {
            services->AddComponent<Orvyn::Foundation::AddressAssetManager>();
            services->AddComponent<Orvyn::Foundation::AddressAssetDownloader>();
            services->AddComponent<Orvyn::Foundation::AddressAssetLoader>();
            loader = services->AddComponent<IAPOfferLoader>();
        });
    }
    void Load(const std::vector<std::string>& ids) {
        loader->DownloadAndLoadOfferBundles(
            ids, [this] { ++completed; }, [this] { ++failed; });
    }
    // Frames until every routine of the loader has ended.
    static void Frames(int count = 300) {
        // 300 frames are five seconds of game time, far more than the slowest bundle here needs.
        for (int i = 0; i < count; ++i) Engine::Step(1.0 / 60.0);
    }
    std::vector<std::string> LoadedIds() const {
        std::vector<std::string> ids;
        // An empty entry is named instead of dereferenced, so it would show up as a mismatch in
        // the compared list.
        for (const auto& offer : loader->LoadedOffers) ids.push_back(offer ? offer->OfferId() : "<empty>");
        return ids;
    }
};

TEST_F(IAPOfferLoaderTest, LoadsInTheOrderTheyFinishAndCompletesOnceAfterTheLast) {
    // Sizes so that the third finishes first and the second last.
    WriteOffer("One", 3000);
    WriteOffer("Two", 9000);
    WriteOffer("Three");
    BuildLoader();
    // At 500 bytes per frame, One with its 3000 bytes of padding needs more than 6 frames and Two
    // with 9000 more than 18. Three is small and has no such limit set.
    Engine::Addressables::SetDownloadBytesPerFrame("offer_One", 500);
    Engine::Addressables::SetDownloadBytesPerFrame("offer_Two", 500);
    Load({"One", "Two", "Three"});
    // Stops as soon as two of the three offers are in, the moment at which a completion sent too
    // early would show. The bound of 400 frames keeps a stuck load from hanging the test.
    for (int i = 0; i < 400 && loader->LoadedOffers.size() < 2; ++i) Engine::Step(1.0 / 60.0);
    EXPECT_EQ(completed, 0);
    Frames();
    // LoadedOffers follows the order of finishing, not the order asked for, so offers have to be
    // looked up by id and not by position.
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"Three", "One", "Two"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    IAPOfferDataSO* one = loader->FindLoadedOffer("One");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->purchasePacks.at(0).rewards.at(0).quantity, 5);
    ASSERT_NE(one->trigger, nullptr);
    EXPECT_EQ(one->trigger->TriggerType(), OfferTriggerType::Level);

    // Already on the device: the next start loads without downloading.
    Engine::Addressables::SetFailure("offer_One", Engine::FailureMode::Fail, Engine::AssetOperationKind::Download);
    // Any download of this bundle would now fail, so completed going from 1 to 2 with failed still
    // 0 shows that the load used what was already there.
    loader->DownloadAndLoadOfferBundle(
        "One", [this] { ++completed; }, [this] { ++failed; });
    Frames();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(IAPOfferLoaderTest, TheFirstFailureReportsOnceAndLaterLoadsStillJoin) {
    WriteOffer("One");
    WriteOffer("Broken");
    WriteOffer("Three");
    // Set without an operation kind, unlike the download-only failure in the test above.
    Engine::Addressables::SetFailure("offer_Broken", Engine::FailureMode::Fail);
    BuildLoader();
    Engine::LogCapture log;
    // Two of the four fail, Broken by the failure set above and Missing because no bundle was
    // written for it. Still failed ends at 1, and completed stays 0 although One and Three load.
    Load({"One", "Broken", "Missing", "Three"});
    Frames();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"One", "Three"}));
    // The callback comes once for the whole batch, but every failed bundle gets its own warning,
    // so the log names each of them.
    EXPECT_TRUE(log.Contains("[IAPOfferLoader] Download OfferBundle [Broken] failed.", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[IAPOfferLoader] Download OfferBundle [Missing] failed.", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[IAPOfferLoader] Downloaded OfferBundle [Three] successfully."));
}

TEST_F(IAPOfferLoaderTest, ABundleWithoutItsOfferDataIsAFailureAndLeftOut) {
    WriteOffer("One");
    // An address without a file, and a data asset of another class.
    ASSERT_TRUE(root->WriteBundle("offer_Empty", "1", {{"readme.json", "{}"}}, {{"Empty_Offer", "", {"offers"}}}));
    // This bundle downloads and its file is valid, but it holds a trigger where an offer is
    // expected, so the failure can only be noticed once the asset is loaded.
    ASSERT_TRUE(root->WriteBundle("offer_Other", "1",
                                  {{"other.json", R"({"$type": "AreaTriggerSO", "triggerArea": 2})"}},
                                  {{"Other_Offer", "other.json", {"offers"}}}));
    // Makes the trigger class known to the asset reader, so the second bundle is turned down for
    // holding the wrong class and not for an unknown "$type".
    RegisterIAPOfferDataAssets();
    BuildLoader();
    for (const char* id : {"Empty", "Other"}) {
        SCOPED_TRACE(id);
        // Both rounds use the same loader and scene, so the counters start over here, and each
        // round captures its own log.
        completed = failed = 0;
        Engine::LogCapture log;
        Load({"One", id});
        Frames();
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(completed, 0);
        const std::string line = std::string("[IAPOfferLoader] Download OfferBundle [") + id + "] failed.";
        // Counted instead of only searched for, because a bundle that downloads but yields no
        // offer must be reported once, not once per step.
        std::size_t lines = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find(line) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1u);
        EXPECT_EQ(loader->FindLoadedOffer(id), nullptr);
    }
    // One is asked for in both rounds. The check leaves open how often it is listed and demands
    // only that no empty or foreign entry got in.
    for (const std::string& id : LoadedIds()) EXPECT_EQ(id, "One");
}

// The shipped bundles from the source tree's assets folder, as the game finds them.
class ShippedOfferBundlesTest : public IAPOfferScene::OfferSceneTest {
protected:
    // No temporary root is used here, but the shipped bundles still leave their traces in the
    // shared state, which is cleared after the scene is gone.
    void TearDown() override {
        OfferSceneTest::TearDown();
        Engine::Addressables::Reset();
        Engine::DataAssets::Clear();
    }
};

TEST_F(ShippedOfferBundlesTest, BothShippedOffersLoadWithTheirTriggersPacksAndProducts) {
    // This fixture has no SetUp of its own, so the shared state is cleared here, before the loader
    // exists.
    Engine::Addressables::Reset();
    Engine::DataAssets::Clear();
    IAPOfferLoader* loader = nullptr;
    Build([&loader](Engine::GameObject* services) {
        services->AddComponent<Orvyn::Foundation::AddressAssetManager>();
        services->AddComponent<Orvyn::Foundation::AddressAssetDownloader>();
        services->AddComponent<Orvyn::Foundation::AddressAssetLoader>();
        loader = services->AddComponent<IAPOfferLoader>();
    });
    int completed = 0;
    Engine::LogCapture log;
    // The failure callback does nothing: after a failure completed stays 0, the loop below runs
    // out after 600 frames, and the assert reports it.
    loader->DownloadAndLoadOfferBundles(
        {"LevelUpOffer", "NewAreaOffer"}, [&completed] { ++completed; }, [] {});
    for (int i = 0; i < 600 && !completed; ++i) Engine::Step(1.0 / 60.0);
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);

    // The pointers are borrowed from the loader, so they are used only while its scene stands.
    const IAPOfferDataSO* level = loader->FindLoadedOffer("LevelUpOffer");
    const IAPOfferDataSO* area = loader->FindLoadedOffer("NewAreaOffer");
    ASSERT_TRUE(level && area);
    // The triggers are reached through pointers and checked before the lines below dereference
    // them.
    ASSERT_TRUE(level->trigger && area->trigger);
    EXPECT_EQ(level->trigger->TriggerType(), OfferTriggerType::Level);
    EXPECT_EQ(level->TriggerValue(), 10);
    ASSERT_EQ(level->purchasePacks.size(), 1u);
    ASSERT_EQ(level->freePacks.size(), 1u);
    EXPECT_EQ(level->purchasePacks[0].ProductId(), "mz.offer.levelup");
    // A free pack is claimed and not bought, so it has no product and its id reads as empty.
    EXPECT_EQ(level->freePacks[0].ProductId(), "");
    EXPECT_EQ(area->trigger->TriggerType(), OfferTriggerType::Area);
    ASSERT_EQ(area->purchasePacks.size(), 2u);
    EXPECT_TRUE(area->freePacks.empty());
    EXPECT_EQ(area->discountRate, 100);
    EXPECT_EQ(area->purchasePacks[0].ProductId(), "mz.offer.newarea.small");
    EXPECT_EQ(area->purchasePacks[1].ProductId(), "mz.offer.newarea.large");
    // Checks the paid packs only; the pack id is printed because the loop alone would not tell
    // which one came without rewards.
    for (const IAPOfferDataSO* offer : {level, area})
        for (const auto& pack : offer->purchasePacks) EXPECT_FALSE(pack.rewards.empty()) << pack.packId;
}

}  // namespace
