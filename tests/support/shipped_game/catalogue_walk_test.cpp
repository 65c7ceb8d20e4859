#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_injector.h"
#include "engine/render/render_system.h"
#include "engine/scene/destroy.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/catalogue_walk.h"
#include "support/shipped_game/walk_lists.h"

using namespace CatalogueWalk;

namespace {

// The catalogued views that the folders of this test program declare as their features'.
std::vector<ShippedGame::CataloguedView> DeclaredViews() {
    std::vector<ShippedGame::CataloguedView> views;
    for (const ShippedGame::FolderWalks* walks : ShippedGame::DeclaredForThisProgram())
        views.insert(views.end(), walks->catalogue.begin(), walks->catalogue.end());
    return views;
}

std::string NameOf(const ::testing::TestParamInfo<ShippedGame::CataloguedView>& info) {
    return ShippedGame::TestNameOf(info.param.address);
}

class EveryCataloguedView : public ViewCatalogueTest,
                            public ::testing::WithParamInterface<ShippedGame::CataloguedView> {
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
    const ViewCatalogue::Entry* entry = ViewCatalogue::Find(GetParam().address);
    ASSERT_NE(entry, nullptr) << GetParam().address << " is declared but not catalogued";
    const ShippedGame::Meeting& meeting = GetParam().meeting;
    if (meeting.level > 1) SaveLevel(meeting.level);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    if (meeting.whyClosed) {
        const std::string why = meeting.whyClosed(*game);
        ASSERT_TRUE(why.empty()) << why;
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
                                                  (ShippedGame::TestNameOf(GetParam().address) + ".png")));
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

// A test program whose folders declare no catalogued view walks none.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryCataloguedView);
INSTANTIATE_TEST_SUITE_P(ViewCatalogue, EveryCataloguedView, ::testing::ValuesIn(DeclaredViews()), NameOf);
