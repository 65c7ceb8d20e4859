#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boot_scene.h"
#include "button_walk.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "engine/scene/game_object.h"
#include "gameflow/loading/scene_names.h"
#include "saved_game.h"
#include "scene_taps.h"
#include "ui/views/base_view.h"
#include "ui/views/i_back.h"

using namespace BootScene;
using namespace SceneTaps;
using namespace ButtonWalk;
using Orvyn::CoreGame::SceneNames;

namespace {

// What the walk shows: every view of the scene and every other component the back key can
// close (the stand-alone overlays such as the gift box), found where the scene placed them.
struct Shown {
    Engine::Behaviour* component = nullptr;
    Orvyn::UI::BaseView* view = nullptr;  // nullptr for a stand-alone overlay

    Engine::GameObject* object() const { return component->gameObject(); }
    bool open() const { return object()->activeInHierarchy(); }
    void Show() const {
        if (view)
            view->ShowView();
        else
            object()->SetActive(true);
    }
    void Close() const {
        if (view)
            view->HideWithoutFx();
        else
            object()->SetActive(false);
    }
};
std::vector<Shown> ViewsOf(const char* sceneName) {
    std::vector<Shown> views;
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(sceneName);
    if (!scene) return views;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        for (Engine::Behaviour* behaviour : root->GetComponentsInChildren<Engine::Behaviour>(true))
            if (dynamic_cast<Orvyn::UI::IBack*>(behaviour))
                views.push_back({behaviour, dynamic_cast<Orvyn::UI::BaseView*>(behaviour)});
    return views;
}

// Views that cannot be shown on their own, with why.
const std::set<std::string> kNotShownAlone = {
    // The curtain between the map screen and the board: the game shows it only with the
    // switch it covers, which it runs once it is up, and then it draws itself away. It has
    // no buttons.
    "TransitionView",
};

class ButtonWalkTest : public SavedGameBootTest {
protected:
    // Shows the view on the booted game, waits out its show effect, taps its buttons and puts
    // it away again, with whatever it opened on the way.
    void WalkView(const Shown& shown, Walk& walk) {
        const std::string name = shown.object()->name();
        std::set<const Engine::Behaviour*> openBefore;
        for (const Shown& other : ViewsOf(SceneNames::kMainScene))
            if (other.open()) openBefore.insert(other.component);
        if (!openBefore.count(shown.component)) shown.Show();
        Seconds(1.5);
        if (!shown.open()) {
            walk.failures.push_back(name + ": does not show");
            return;
        }
        WalkButtons(shown.object(), name, kDt, walk);
        for (const Shown& other : ViewsOf(SceneNames::kMainScene))
            if (!openBefore.count(other.component) && other.open()) other.Close();
        Seconds(1);
    }
};

}  // namespace

// The map screen, then every view of the main scene shown in turn over it: each button that
// a player can press takes a tap at the centre of its drawing through the event system. The
// player has mail and a full experience bar, so the mail box lists its mails and the level-up
// popup's collect button is live; they have reached the multiplier's unlock level, below which
// its popup switches itself off.
TEST_F(ButtonWalkTest, EveryButtonOfEveryMainSceneViewTakesATapAtItsDrawnCentre) {
    WriteSampleMails();
    SaveFullExperienceBar();
    SaveLevel(kMultiplierUnlockLevel);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    auto* multiplier = game->FindOne<Orvyn::CoreGame::Economy::SourceEnergyMultiplierEventHandler>();
    ASSERT_NE(multiplier, nullptr);
    ASSERT_TRUE(multiplier->IsEventActive()) << "the multiplier is still locked at level " << kMultiplierUnlockLevel;

    const std::vector<Shown> views = ViewsOf(SceneNames::kMainScene);
    ASSERT_GE(views.size(), 20u) << "the main scene's views were not found";
    Walk walk;
    // The map screen first, as it stands with nothing over it.
    Engine::GameObject* mapScreen = MainRoot("HomeCanvas");
    ASSERT_NE(mapScreen, nullptr);
    WalkButtons(mapScreen, "map screen", kDt, walk);
    for (const Shown& view : views)
        if (!kNotShownAlone.count(view.object()->name())) WalkView(view, walk);
    EXPECT_GE(walk.tapped, 40u) << "the walk found too few buttons to tap";
    EXPECT_TRUE(walk.failures.empty()) << "buttons a tap does not reach:" << Lines(walk.failures);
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
