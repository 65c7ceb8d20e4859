#pragma once

// The shipped game booted to the map screen with the view catalogue's views built in place: the
// fixture of the catalogue walk (each view built, shown, tapped, hidden, closed by the back key)
// and of the check that the shipped scenes hold no view the catalogue does not build.

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "board/grid/board_manager.h"
#include "engine/core/type_name.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "gameflow/home/home_view.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/button_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/saved_game.h"
#include "ui/guards/back_handler.h"
#include "ui/views/base_view.h"
#include "ui/views/view_catalogue.h"

namespace CatalogueWalk {

using namespace BootScene;
using namespace ButtonWalk;
using Orvyn::UI::BaseView;
using Orvyn::UI::ViewCatalogue;

// Every view of every loaded scene and of the kept scene, switched on or not.
inline std::vector<BaseView*> ViewsOfTheScenes() {
    ShippedGame::BuildTheLateViews();
    std::vector<Engine::Scene*> scenes;
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
    if (Engine::Scene* kept = Engine::SceneManager::GetKeptScene()) scenes.push_back(kept);
    std::vector<BaseView*> views;
    for (Engine::Scene* scene : scenes)
        if (scene)
            for (Engine::GameObject* root : scene->GetRootGameObjects())
                for (BaseView* view : root->GetComponentsInChildren<BaseView>(true))
                    if (std::find(views.begin(), views.end(), view) == views.end()) views.push_back(view);
    return views;
}

// A view's object name as its builder gave it, and its class: how a shipped view is matched
// to the catalogue entry that built it.
struct Identity {
    std::type_index type;
    std::string name;
    bool operator==(const Identity&) const = default;
};
inline std::string BuiltName(const Engine::GameObject* object) {
    std::string name = object->name();
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.ends_with(clone)) name.resize(name.size() - clone.size());
    return name;
}
inline Identity IdentityOf(const BaseView& view) {
    return {std::type_index(typeid(view)), BuiltName(view.gameObject())};
}

// The object of the built template that holds the view (the view's own object or the
// group root it was built in).
inline Engine::Transform* TemplateRootOf(const ViewCatalogue::Built& built) {
    for (Engine::Transform* t = built.view->transform(); t; t = t->parent())
        for (Engine::GameObject* made : built.made)
            if (made == t->gameObject()) return t;
    return nullptr;
}
inline int DepthBelow(const Engine::Transform* from, const Engine::Transform* root) {
    int depth = 0;
    for (; from && from != root; from = from->parent()) ++depth;
    return depth;
}

inline bool OnBackStack(const Orvyn::UI::BackHandler& back, const BaseView* view) {
    const auto& list = back.BackList();
    return std::any_of(list.begin(), list.end(),
                       [view](const Engine::Ref<Orvyn::UI::IBack>& item) { return item.get() == view; });
}

// Shipped views that no catalogue entry builds, one line each.
inline std::vector<std::string> Uncatalogued(const std::vector<BaseView*>& views,
                                             const std::vector<Identity>& catalogued) {
    std::vector<std::string> lines;
    for (BaseView* view : views)
        if (std::find(catalogued.begin(), catalogued.end(), IdentityOf(*view)) == catalogued.end())
            lines.push_back(PathOf(view->gameObject()) + " (" + Engine::DemangledName(typeid(*view)) + ")");
    return lines;
}

class ViewCatalogueTest : public SavedGameBootTest {
protected:
    // The player taps the map screen's play button and waits for the board.
    void OpenTheBoard() {
        auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
        ASSERT_NE(home, nullptr);
        Click(SceneTaps::ButtonUnder(home, "PlayButton"), kDt);
        ASSERT_TRUE(StepUntil(
            [&] {
                return game->FindOne<Orvyn::CoreGame::BoardManager>() && SceneTaps::Drawn("MapButton");
            },
            5.0))
            << "the board did not open";
    }

    Engine::Transform* PopupCanvas() {
        Engine::GameObject* canvas = MainRoot("Canvas");
        return canvas ? canvas->transform() : nullptr;
    }

    // Builds the view where the shipped scene holds its own (next to it, in its place among
    // its siblings, so that what is drawn over the one is drawn over the other); on the popup
    // canvas when the scene holds none.
    ViewCatalogue::Built BuildInPlace(const ViewCatalogue::Entry& entry) {
        ViewCatalogue::Built built = ViewCatalogue::Build(entry, PopupCanvas());
        if (!built.view) return built;
        Engine::Transform* root = TemplateRootOf(built);
        for (BaseView* shipped : ViewsOfTheScenes()) {
            if (shipped == built.view || built.Owns(shipped->transform()) ||
                !(IdentityOf(*shipped) == IdentityOf(*built.view)))
                continue;
            Engine::Transform* shippedRoot = shipped->transform();
            for (int depth = DepthBelow(built.view->transform(), root); depth > 0 && shippedRoot->parent(); --depth)
                shippedRoot = shippedRoot->parent();
            const int index = shippedRoot->GetSiblingIndex();
            for (Engine::GameObject* made : built.made) {
                made->transform()->SetParent(shippedRoot->parent(), false);
                made->transform()->SetSiblingIndex(index);
            }
            break;
        }
        return built;
    }
};

}  // namespace CatalogueWalk
