#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "support/shipped_game/main_scene_button_walk.h"
#include "support/shipped_game/sdk_wait.h"
#include "support/shipped_game/walk_lists.h"

using namespace ButtonWalk;

namespace {

// The folders of this test program that walk views of the main scene.
std::vector<const ShippedGame::FolderWalks*> WalkingFolders() {
    std::vector<const ShippedGame::FolderWalks*> folders;
    for (const ShippedGame::FolderWalks* walks : ShippedGame::DeclaredForThisProgram())
        if (walks->mapScreen || !walks->mainSceneViews.empty()) folders.push_back(walks);
    return folders;
}

std::string NameOf(const ::testing::TestParamInfo<const ShippedGame::FolderWalks*>& info) {
    return ShippedGame::TestNameOf(info.param->folder);
}

class FolderButtonWalk : public ButtonWalkTest,
                         public ::testing::WithParamInterface<const ShippedGame::FolderWalks*> {};

}  // namespace

// The map screen where the feature walks it, then each view of the main scene the feature declares,
// shown in turn over it: each button that
// a player can press takes a tap at the centre of its drawing through the event system. The
// player has mail and a full experience bar, so the mail box lists its mails and the level-up
// popup's collect button is live; they have reached the multiplier's unlock level, below which
// its popup switches itself off.
TEST_P(FolderButtonWalk, EveryButtonOfTheFeaturesMainSceneViewsTakesATapAtItsDrawnCentre) {
    const ShippedGame::FolderWalks& declared = *GetParam();
    WriteSampleMails();
    SaveFullExperienceBar();
    SaveLevel(kMultiplierUnlockLevel);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    // What the SDK sends at the start (puzzle master's day, which its views show) is in by then.
    ShippedGame::SecondsWithTheSdk(2, kDt);
    auto* multiplier = game->FindOne<Orvyn::CoreGame::Economy::SourceEnergyMultiplierEventHandler>();
    ASSERT_NE(multiplier, nullptr);
    ASSERT_TRUE(multiplier->IsEventActive()) << "the multiplier is still locked at level " << kMultiplierUnlockLevel;

    const std::vector<Shown> views = ViewsOf(SceneNames::kMainScene);
    Walk walk;
    // The map screen first, as it stands with nothing over it.
    if (declared.mapScreen) {
        Engine::GameObject* mapScreen = MainRoot("HomeCanvas");
        ASSERT_NE(mapScreen, nullptr);
        WalkButtons(mapScreen, "map screen", kDt, walk);
    }
    for (const std::string& name : declared.mainSceneViews) {
        const auto found =
            std::find_if(views.begin(), views.end(), [&](const Shown& view) { return view.object()->name() == name; });
        if (found == views.end())
            walk.failures.push_back(name + ": not a view of the main scene");
        else
            WalkView(*found, walk);
    }
    EXPECT_GE(walk.tapped, declared.fewestTaps) << "the walk found too few buttons to tap";
    EXPECT_TRUE(walk.failures.empty()) << "buttons a tap does not reach:" << Lines(walk.failures);
}

// A test program whose folders declare no view of the main scene walks none.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FolderButtonWalk);
INSTANTIATE_TEST_SUITE_P(ButtonWalk, FolderButtonWalk, ::testing::ValuesIn(WalkingFolders()), NameOf);
