#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/orders/long_order/story_services.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "gameflow/loading/scene_names.h"
#include "support/shipped_game/catalogue_walk.h"
#include "support/shipped_game/walk_lists.h"
#include "ui/views/animator_runner_view.h"

using namespace CatalogueWalk;
using Orvyn::CoreGame::SceneNames;

// Every catalogued view is walked by the one feature folder that declares it as its own, and
// every declared address is one the catalogue lists; a view catalogued without a folder's
// declaration is named, and so is one that two folders declare.
TEST(ViewCatalogueWalks, EveryCataloguedViewIsDeclaredByExactlyOneFolder) {
    std::vector<std::string> catalogued;
    for (const ViewCatalogue::Entry* entry : ViewCatalogue::Entries()) catalogued.push_back(entry->address);
    ShippedGame::Declarations declared;
    for (const ShippedGame::FolderWalks* walks : ShippedGame::Declared()) {
        std::vector<std::string> addresses;
        for (const ShippedGame::CataloguedView& view : walks->catalogue) addresses.push_back(view.address);
        declared.emplace_back(walks->folder, addresses);
    }
    EXPECT_GE(catalogued.size(), 40u) << "the catalogue's entries were not found";
    const std::vector<std::string> wrong = ShippedGame::WronglyDeclared(catalogued, declared);
    EXPECT_TRUE(wrong.empty()) << "catalogue walks declared wrongly:" << Lines(wrong);

    catalogued.push_back("feature/StrayView");
    declared.emplace_back("feature", std::vector<std::string>{"Boot/NetworkErrorPopup"});
    EXPECT_EQ(ShippedGame::WronglyDeclared(catalogued, declared),
              (std::vector<std::string>{"Boot/NetworkErrorPopup: declared by scenes and feature",
                                        "feature/StrayView: no folder declares it"}));
}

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
    // A long order's story picture, made from its template when the story shows it.
    auto* pictures = game->FindOne<Orvyn::CoreGame::IPictureViews>();
    ASSERT_NE(pictures, nullptr);
    pictures->ShowPictureView("walk", nullptr, nullptr);
    Seconds(0.5);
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
