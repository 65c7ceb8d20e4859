// The advert quotas in the shipped game: the energy purchase popup shows what its location's
// shipped allowance still holds, a watched advert uses one up, and the count is read back from
// the saved record by the next start.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "economy/energy/game_energy_handler.h"
#include "engine/prefs/preferences.h"
#include "purchases/adverts/ad_controller.h"
#include "support/drawn.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/quick_adverts.h"

using namespace BoardWalk;
using Orvyn::CoreGame::Economy::EnergyPurchaseView;
using Orvyn::CoreGame::Economy::EnergyView;

namespace {

class AdQuotaWalkTest : public BoardWalkTest {
protected:
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    // Every start with the game's adverts over the SDK's stand-in, whose adverts load and play
    // at once.
    void InstallServices() override {
        BoardWalkTest::InstallServices();
        sdk = QuickAdverts::Install();
    }
    void StartOnTheBoard() {
        Boot(Options());
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        QuickAdverts::Seconds(*sdk, 2, kDt);
        OpenTheBoard();
    }
    EnergyPurchaseView* OpenThePopup() {
        Click(ButtonUnder(View<EnergyView>(), "EnergyView"), kDt);
        Seconds(1);
        return Shown<EnergyPurchaseView>() ? View<EnergyPurchaseView>() : nullptr;
    }
    // The popup's advert count as the frame draws it.
    static std::string DrawnAdsLeft() {
        const Engine::DrawList frame = Engine::DrawListBuilder::Build();
        for (const Engine::DrawCommand& command : frame.commands)
            if (command.name == "AdsLeft") return command.text;
        return "(not drawn)";
    }
};

}  // namespace

// A returning player on day 1 has the non-payers' five energy adverts; one watched to its end
// leaves four, drawn on the popup and saved, and the next start draws four again.
TEST_F(AdQuotaWalkTest, TheEnergyPopupDrawsTheAdvertsLeftAndTheNextStartKeepsThem) {
    alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::OutOFEnergy};
    SaveLevelAndBoard(2, nlohmann::json::object());
    SavePurse({.gems = 0, .energy = 40});
    ASSERT_NO_FATAL_FAILURE(StartOnTheBoard());
    EnergyPurchaseView* popup = OpenThePopup();
    ASSERT_NE(popup, nullptr) << "the energy counter did not open the purchase popup";
    ASSERT_TRUE(popup->_adPurchaseGO->activeInHierarchy()) << "the advert pack does not show";
    EXPECT_EQ(DrawnAdsLeft(), "Ads left: 5");

    const long energy = Purse("Energy");
    Click(ButtonUnder(popup, "AdButton"), kDt);
    QuickAdverts::Seconds(*sdk, 2, kDt);
    EXPECT_EQ(View<Orvyn::CoreGame::Economy::GameEnergyHandler>()->AdWatchedCount(), 1);
    EXPECT_GT(Purse("Energy"), energy) << "the watched advert paid no energy";
    ASSERT_NE(OpenThePopup(), nullptr);
    EXPECT_EQ(DrawnAdsLeft(), "Ads left: 4");

    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    const auto saved = nlohmann::json::parse(
        Engine::PlayerPrefs::GetString(Orvyn::AdController::kAdDataPlayerPrefKey, "null"), nullptr, false);
    ASSERT_TRUE(saved.is_object() && saved.contains("adPlayerDatas")) << saved.dump();
    ASSERT_EQ(saved["adPlayerDatas"].size(), 1u) << saved.dump();
    EXPECT_EQ(saved["adPlayerDatas"][0]["adLocation"], 2);
    EXPECT_EQ(saved["adPlayerDatas"][0]["remainingAdCount"], 4);
    QuickAdverts::Seconds(*sdk, 2, kDt);
    OpenTheBoard();
    ASSERT_NE(OpenThePopup(), nullptr);
    EXPECT_EQ(DrawnAdsLeft(), "Ads left: 4");
}
