#pragma once

// The main scene's views shown one at a time over the booted map screen, and every button of each
// tapped at its drawn centre: the fixture of the feature folders' button walks.

#include <set>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "gameflow/loading/scene_names.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/button_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/saved_game.h"
#include "ui/views/base_view.h"
#include "ui/views/i_back.h"

namespace ButtonWalk {

using namespace BootScene;
using Orvyn::CoreGame::SceneNames;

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
inline std::vector<Shown> ViewsOf(const char* sceneName) {
    ShippedGame::BuildTheLateViews();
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
inline const std::set<std::string> kNotShownAlone = {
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

}  // namespace ButtonWalk
