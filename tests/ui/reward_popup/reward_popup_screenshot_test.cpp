#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/assets/data_assets.h"
#include "engine/render/render_system.h"
#include "engine/ui/screen.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "support/pixels.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/reward_popup/reward_popup_scene.h"
#include "support/screenshot_folder.h"

using namespace RewardPopupScene;

namespace {

using TestPixels::PixelAt;

// The reward popup half-way through a claim, rendered offscreen with the sample rewards:
// the rewards that have flown are gone, the others wait in their places. The PNG is kept in
// the build folder under "screenshots/popups" for a look by eye.
class RewardPopupScreenshotTest : public RewardPopupSceneTest {
protected:
    Orvyn::UI::RewardCollectionPopup* popup = nullptr;

    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        RewardPopupSceneTest::TearDown();
    }

    // The screen pixel at the centre of a widget's icon.
    Engine::Color32 IconCentre(SDL_Surface* picture, std::size_t widget) const {
        const Engine::Vector3 at =
            canvas->transform()->InverseTransformPoint(popup->_rewardViews[widget]->transform()->position());
        return PixelAt(picture, Engine::Screen::width() / 2 + static_cast<int>(at.x),
                       Engine::Screen::height() / 2 - static_cast<int>(at.y));
    }
};

TEST_F(RewardPopupScreenshotTest, MidClaimTheFlownRewardsAreGone) {
    Orvyn::Persistence::RewardDataManagerBuilder::RegisterDataAssetTypes();
    const auto sample = Engine::DataAssets::Load<Orvyn::Persistence::ChestDataSO>("reward_popup/sample_rewards");
    ASSERT_TRUE(sample);
    const Orvyn::Persistence::ChestData* medium = sample->GetChestData(Orvyn::Persistence::GiftBoxType::Medium);
    ASSERT_NE(medium, nullptr);
    ASSERT_EQ(medium->rewards.size(), 4u);  // coins, gems, energy, the energy-cap boost

    BuildScene([this] {
        AddRewardServices();
        popup = MakeRewardPopup<Orvyn::UI::RewardCollectionPopup>("RewardCollectionPopup");
    });
    StartRewardStore();
    popup->ShowPopup("Daily Bonus", medium->rewards);
    Frames(20);
    popup->OnTapToClaimClick();
    // Coins leave at the tap, gems 0.2 s later; energy follows at 0.4 s.
    Frames(7);
    ASSERT_EQ(flights->flightTimes.size(), 2u);

    const auto folder = TestScreenshots::Folder("popups");
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(folder / "reward_popup_mid_claim.png"));
    SDL_Surface* picture = Engine::RenderSystem::RenderOffscreen();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(IconCentre(picture, 0), Engine::Color32(kPanel));
    EXPECT_EQ(IconCentre(picture, 1), Engine::Color32(kPanel));
    EXPECT_EQ(IconCentre(picture, 2), Engine::Color32(80, 200, 90, 255));  // the energy icon
    EXPECT_TRUE(popup->_energyCapBoostRewardView->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->_energyCapBoostRewardView->_energyCapPlusText->text(), "+100");
}

}  // namespace
