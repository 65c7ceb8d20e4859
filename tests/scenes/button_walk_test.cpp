#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shipped_game/main_scene_button_walk.h"
#include "support/shipped_game/walk_lists.h"

using namespace ButtonWalk;

// Every view of the main scene, but for those that cannot be shown alone, is walked by the one
// feature folder that declares it, and every declared view is one the scene holds; a view added
// to the scene without a folder's declaration is named, and so is one that two folders declare.
TEST_F(ButtonWalkTest, EveryMainSceneViewIsDeclaredByExactlyOneFolder) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ShippedGame::Declarations declared;
    std::size_t mapScreens = 0;
    for (const ShippedGame::FolderWalks* walks : ShippedGame::Declared()) {
        declared.emplace_back(walks->folder, walks->mainSceneViews);
        if (walks->mapScreen) ++mapScreens;
    }
    EXPECT_EQ(mapScreens, 1u) << "the map screen is walked by one folder";
    const std::vector<Shown> views = ViewsOf(SceneNames::kMainScene);
    ASSERT_GE(views.size(), 20u) << "the main scene's views were not found";
    std::vector<std::string> held;
    for (const Shown& view : views)
        if (!kNotShownAlone.count(view.object()->name())) held.push_back(view.object()->name());
    const std::vector<std::string> wrong = ShippedGame::WronglyDeclared(held, declared);
    EXPECT_TRUE(wrong.empty()) << "button walks declared wrongly:" << Lines(wrong);

    held.push_back("StrayView");
    declared.emplace_back("feature", std::vector<std::string>{"MailBoxView"});
    EXPECT_EQ(ShippedGame::WronglyDeclared(held, declared),
              (std::vector<std::string>{"MailBoxView: declared by gameflow/mail and feature",
                                        "StrayView: no folder declares it"}));
}

// While the start stands on the loading screen (here: behind the network popup, the endpoint
// being down), the loading scene's views and the gate over them take their taps the same way.
TEST_F(ButtonWalkTest, TheLoadingScreenAndTheGateOverItTakeTapsAtTheirDrawnCentres) {
    online = false;
    Boot();
    Seconds(4);
    ASSERT_TRUE(SceneLoaded(SceneNames::kLoadingScene));

    Walk walk;
    Engine::Scene* loading = Engine::SceneManager::GetSceneByName(SceneNames::kLoadingScene);
    ASSERT_NE(loading, nullptr);
    for (Engine::GameObject* root : loading->GetRootGameObjects())
        if (root->activeInHierarchy()) WalkButtons(root, "loading scene", kDt, walk);
    std::size_t shownOverIt = 0;
    for (const Shown& view : ViewsOf(SceneNames::kMainScene))
        if (view.open()) {
            ++shownOverIt;
            WalkButtons(view.object(), view.object()->name(), kDt, walk);
        }
    EXPECT_GE(shownOverIt, 1u) << "nothing stands over the loading screen";
    EXPECT_GE(walk.tapped, 1u) << "the retry button was not found";
    EXPECT_TRUE(walk.failures.empty()) << "buttons a tap does not reach:" << Lines(walk.failures);
}
