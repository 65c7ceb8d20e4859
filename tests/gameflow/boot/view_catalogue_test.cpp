#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "board/grid/board_manager.h"
#include "boot_scene.h"
#include "button_walk.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/input/input_injector.h"
#include "engine/render/render_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "gameflow/home/home_view.h"
#include "gameflow/loading/scene_names.h"
#include "saved_game.h"
#include "support/screenshot_folder.h"
#include "ui/guards/back_handler.h"
#include "ui/views/animator_runner_view.h"
#include "ui/views/base_view.h"
#include "ui/views/view_catalogue.h"

using namespace BootScene;
using namespace ButtonWalk;
using Orvyn::CoreGame::SceneNames;
using Orvyn::UI::BaseView;
using Orvyn::UI::ViewCatalogue;

namespace {

std::vector<std::string> CataloguedAddresses() {
    std::vector<std::string> addresses;
    for (const ViewCatalogue::Entry* entry : ViewCatalogue::Entries()) addresses.push_back(entry->address);
    return addresses;
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Every view of every loaded scene and of the kept scene, switched on or not.
std::vector<BaseView*> ViewsOfTheScenes() {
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
std::string BuiltName(const Engine::GameObject* object) {
    std::string name = object->name();
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.ends_with(clone)) name.resize(name.size() - clone.size());
    return name;
}
Identity IdentityOf(const BaseView& view) { return {std::type_index(typeid(view)), BuiltName(view.gameObject())}; }

// The object of the built template that holds the view (the view's own object or the
// group root it was built in).
Engine::Transform* TemplateRootOf(const ViewCatalogue::Built& built) {
    for (Engine::Transform* t = built.view->transform(); t; t = t->parent())
        for (Engine::GameObject* made : built.made)
            if (made == t->gameObject()) return t;
    return nullptr;
}
int DepthBelow(const Engine::Transform* from, const Engine::Transform* root) {
    int depth = 0;
    for (; from && from != root; from = from->parent()) ++depth;
    return depth;
}

bool OnBackStack(const Orvyn::UI::BackHandler& back, const BaseView* view) {
    const auto& list = back.BackList();
    return std::any_of(list.begin(), list.end(),
                       [view](const Engine::Ref<Orvyn::UI::IBack>& item) { return item.get() == view; });
}

// Shipped views that no catalogue entry builds, one line each.
std::vector<std::string> Uncatalogued(const std::vector<BaseView*>& views, const std::vector<Identity>& catalogued) {
    std::vector<std::string> lines;
    for (BaseView* view : views)
        if (std::find(catalogued.begin(), catalogued.end(), IdentityOf(*view)) == catalogued.end())
            lines.push_back(PathOf(view->gameObject()) + " (" + Engine::DemangledName(typeid(*view)) + ")");
    return lines;
}

// Where a view is met by a player: the level the player must have reached for the view's
// feature to be open, and whether the view belongs to the board (and so needs the board's
// parts beside it: the item movers' handler, the board's camera).
struct Meeting {
    int level = 1;
    bool onTheBoard = false;
};
const std::map<std::string, Meeting, std::less<>> kMeetings = {
    {"economy/SourceEnergyMultiplierView", {kMultiplierUnlockLevel, false}},
    {"StorageSystem/StorageBar", {1, true}},
};
Meeting MeetingOf(std::string_view address) {
    const auto found = kMeetings.find(address);
    return found == kMeetings.end() ? Meeting{} : found->second;
}

class ViewCatalogueTest : public SavedGameBootTest {
protected:
    // The player taps the map screen's play button and waits for the board.
    void OpenTheBoard() {
        auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
        ASSERT_NE(home, nullptr);
        Click(SceneTaps::ButtonUnder(home, "PlayButton"), kDt);
        ASSERT_TRUE(StepUntil(
            [&] { return game->FindOne<Orvyn::CoreGame::BoardManager>() && SceneTaps::Drawn("MapButton"); }, 5.0))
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
            if (shipped == built.view || built.Owns(shipped->transform()) || !(IdentityOf(*shipped) == IdentityOf(*built.view)))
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

class EveryCataloguedView : public ViewCatalogueTest, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        ViewCatalogueTest::TearDown();
    }
};

}  // namespace

// Each view as its builder makes it, on the booted map screen, where the shipped scene holds
// it: it builds without an error line and with every wired field live; shown, each of its
// buttons takes a tap at its drawn centre; hiding it, and the back key where it closes the
// view, leave it switched off and off the back-key stack.
TEST_P(EveryCataloguedView, BuildsShowsTakesTapsAndCloses) {
    const ViewCatalogue::Entry* entry = ViewCatalogue::Find(GetParam());
    ASSERT_NE(entry, nullptr);
    const Meeting meeting = MeetingOf(entry->address);
    if (meeting.level > 1) SaveLevel(meeting.level);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    if (entry->address == "economy/SourceEnergyMultiplierView") {
        auto* multiplier = game->FindOne<Orvyn::CoreGame::Economy::SourceEnergyMultiplierEventHandler>();
        ASSERT_NE(multiplier, nullptr);
        ASSERT_TRUE(multiplier->IsEventActive()) << "the multiplier is still locked at level " << meeting.level;
    }
    if (meeting.onTheBoard) {
        ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
        Seconds(1);
    }
    auto* back = game->FindOne<Orvyn::UI::BackHandler>();
    ASSERT_NE(back, nullptr);

    ViewCatalogue::Built built;
    {
        Engine::LogCapture log;
        built = BuildInPlace(*entry);
        Seconds(0.2);  // its components wake and start
        std::vector<std::string> errors;
        for (const auto& line : log.Entries())
            if (line.level == Engine::LogLevel::Error) errors.push_back(line.message);
        EXPECT_TRUE(errors.empty()) << "error lines while it was built:" << Lines(errors);
    }
    ASSERT_NE(built.view, nullptr);
    const Engine::Ref<BaseView> view(built.view);
    std::vector<std::string> dead;
    for (const ViewCatalogue::Field& field : entry->fields)
        if (!field.live(*view.get(), built)) dead.push_back(field.name);
    EXPECT_TRUE(dead.empty()) << "fields not wired to a live object of its own:" << Lines(dead);

    view->ShowView();
    Seconds(1.5);
    ASSERT_TRUE(view && view->gameObject()->activeInHierarchy()) << "it does not show";
    EXPECT_TRUE(OnBackStack(*back, view.get())) << "shown, it is not on the back-key stack";
    // For a look by eye: "screenshots/view_catalogue" in the build folder.
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("view_catalogue") /
                                                  (TestNameOf({GetParam(), 0}) + ".png")));
    Walk walk;
    WalkButtons(view->gameObject(), entry->address, kDt, walk);
    EXPECT_TRUE(walk.failures.empty()) << "buttons a tap does not reach:" << Lines(walk.failures);

    ASSERT_TRUE(view);
    view->HideView();
    Seconds(1.5);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->IsActive()) << "hidden, it stays on";
    EXPECT_FALSE(OnBackStack(*back, view.get())) << "hidden, it stays on the back-key stack";

    view->ShowView();
    Seconds(1.5);
    Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
    Seconds(1.5);
    ASSERT_TRUE(view);
    if (entry->back == ViewCatalogue::BackKey::Closes) {
        EXPECT_FALSE(view->IsActive()) << "the back key leaves it on";
    } else {
        EXPECT_TRUE(view->IsActive()) << "the back key closes a view it must leave open";
        view->HideView();
        Seconds(1.5);
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->IsActive()) << "hidden after the back key, it stays on";
    }
    EXPECT_FALSE(OnBackStack(*back, view.get())) << "closed, it stays on the back-key stack";

    for (Engine::GameObject* made : built.made) Engine::Destroy(made);
}

INSTANTIATE_TEST_SUITE_P(ViewCatalogue, EveryCataloguedView, ::testing::ValuesIn(CataloguedAddresses()), TestNameOf);

// Every view the shipped scenes hold, while the loading screen stands, once the start has
// arrived and with the board open (the board root's storage bar and screens, the reward
// choice), is one a catalogue entry builds; a view of the scene that no entry builds is named.
TEST_F(ViewCatalogueTest, EveryViewOfTheShippedScenesComesFromTheCatalogue) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return SceneLoaded(SceneNames::kMainScene); }, 10.0));
    std::vector<BaseView*> views = ViewsOfTheScenes();
    ASSERT_TRUE(SceneLoaded(SceneNames::kLoadingScene));
    std::vector<Engine::Ref<BaseView>> seen(views.begin(), views.end());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    for (BaseView* view : ViewsOfTheScenes()) seen.emplace_back(view);
    Seconds(2);
    const std::size_t beforeTheBoard = ViewsOfTheScenes().size();
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    // The board root's views: the storage bar, its screen and pack popup, the reward choice.
    EXPECT_GE(ViewsOfTheScenes().size(), beforeTheBoard + 4) << "the board root's views were not found";
    for (BaseView* view : ViewsOfTheScenes()) seen.emplace_back(view);

    // What each entry builds, learnt by building it once on the booted scene.
    std::vector<Identity> catalogued;
    {
        Engine::LogCapture quiet;
        for (const ViewCatalogue::Entry* entry : ViewCatalogue::Entries()) {
            ViewCatalogue::Built built = ViewCatalogue::Build(*entry, PopupCanvas());
            if (built.view) catalogued.push_back(IdentityOf(*built.view));
            for (Engine::GameObject* made : built.made) Engine::Destroy(made);
        }
    }
    ASSERT_EQ(catalogued.size(), ViewCatalogue::Entries().size()) << "an entry did not build";

    views.clear();
    for (const Engine::Ref<BaseView>& view : seen)
        if (view && std::find(views.begin(), views.end(), view.get()) == views.end()) views.push_back(view.get());
    ASSERT_GE(views.size(), catalogued.size()) << "the scenes' views were not found";
    EXPECT_TRUE(Uncatalogued(views, catalogued).empty())
        << "views no catalogue entry builds:" << Lines(Uncatalogued(views, catalogued));

    // A view added to the scene without an entry is named.
    Engine::GameObject* stray = Engine::GameObject::Create("StrayView", PopupCanvas());
    auto* strayView = stray->AddComponent<Orvyn::UI::AnimatorRunnerView>();
    views.push_back(strayView);
    const std::vector<std::string> named = Uncatalogued(views, catalogued);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_NE(named.front().find("Canvas/StrayView"), std::string::npos) << named.front();
}
