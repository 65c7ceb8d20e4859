// The shop packages' daily counts: saved under "PackagePurchaseData", started again on a new
// day, at midnight while the game runs, and when the saved text cannot be read.

#include <gtest/gtest.h>

#include <string>

#include "../energy/economy_scene.h"
#include "economy/packages/package_purchase_handler.h"
#include "engine/core/log.h"

namespace {

using namespace Orvyn::CoreGame::Economy;

// Runs the package purchase handler over a two-package catalogue, with the saved preferences
// carrying its counts from one start to the next. Start builds the scene and loads the handler,
// Restart does the same after a process reset, and Bought reads a count back. Each start replaces
// the handler pointer, so anything taken from the earlier one must not be used afterwards.
class PackagePurchaseTest : public EconomyScene::EconomySceneTest {
protected:
    PackagePurchaseHandler* handler = nullptr;

    void Start(bool newDay) {
        BuildScene([&](Engine::GameObject* services) {
            handler = services->AddComponent<PackagePurchaseHandler>();
            handler->_packagePurchaseDataSO->normalPackagePurchaseDatas = {
                {Orvyn::KestrunFramework::ComponentId("ToolBox_1"), 2, {"Coin", 100}},
                {Orvyn::KestrunFramework::ComponentId("SeedBag_1"), 1, {"Gem", 5}}};
        });
        StartStore();
        // Init comes last, once the catalogue and the day flag are both set.
        timeHandler->IsDayChanged = newDay;
        handler->Init();
    }
    void Restart(bool newDay) {
        ResetProcess();
        Start(newDay);
    }
    std::int32_t Bought(const std::string& id) { return handler->GetPlayerDataAccordingToItem(id).purchaseCount; }
};

}  // namespace

TEST_F(PackagePurchaseTest, CountsLastTheDayAndStartAgainOnANewDayAndAtMidnight) {
    Start(false);
    // Init alone writes a zero record per package, in catalogue order; the exact text pins the
    // saved field names.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PackagePurchaseData", ""),
              R"([{"itemId":"ToolBox_1","purchaseCount":0},{"itemId":"SeedBag_1","purchaseCount":0}])");
    handler->AddPurchase("ToolBox_1");
    handler->AddPurchase("ToolBox_1");
    Restart(false);
    EXPECT_EQ(Bought("ToolBox_1"), 2);
    Orvyn::Foundation::TimeHandler::RaiseOnDayChange();
    EXPECT_EQ(Bought("ToolBox_1"), 0);
    // Raises the count to 1 after the midnight reset, so the final zero can only come from the
    // new-day start.
    handler->AddPurchase("SeedBag_1");
    Restart(true);
    EXPECT_EQ(Bought("SeedBag_1"), 0);
}

TEST_F(PackagePurchaseTest, AnUnreadableSaveStartsTheCountsAgainWithAnErrorLine) {
    Engine::PlayerPrefs::SetString("PackagePurchaseData", R"([{"itemId":"ToolBox_1","purchaseCount":)");
    Engine::LogCapture log;
    Start(false);
    EXPECT_TRUE(log.Contains("cannot be read", Engine::LogLevel::Error));
    EXPECT_EQ(handler->PlayerDatas().size(), 2u);
    EXPECT_EQ(Bought("ToolBox_1"), 0);
}

TEST_F(PackagePurchaseTest, APackageAddedAfterTheSaveGetsAZeroRecordThatIsSaved) {
    Start(false);
    // Crate_1 is not in the catalogue: the lookup itself adds its record, and after the restart
    // the third record can only come from the save.
    EXPECT_EQ(Bought("Crate_1"), 0);
    Restart(false);
    EXPECT_EQ(handler->PlayerDatas().size(), 3u);
    EXPECT_EQ(handler->PlayerDatas().back().itemId, "Crate_1");
}
