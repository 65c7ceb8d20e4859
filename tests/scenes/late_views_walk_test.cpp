#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "engine/render/draw_list_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/main_scene_button_walk.h"
#include "support/shipped_game/scene_taps.h"
#include "support/source_folders.h"
#include "ui/views/base_view.h"

using namespace ButtonWalk;
using SceneTaps::ButtonUnder;
using SceneTaps::Click;

namespace {

// The views the main scene builds only when a player first opens them, each with the level the
// returning player needs for it (0: the saved game's own) and what a player taps to open it, in
// turn from the map screen (an object of that name drawn on the home or the popup canvas).
struct LateOpened {
    const char* view;
    int level;
    std::vector<const char*> taps;
};
const std::vector<LateOpened> kLateViews = {
    {"DiscoveryView", 0, {"DiscoveryButton"}},
    {"AlbumView", 4, {"CollectionButton", "AlbumThumb"}},
};

void PrintTo(const LateOpened& late, std::ostream* out) { *out << late.view; }

// The first object switched on under the root whose name is the name (or a copy of it).
Engine::GameObject* ShownNamed(Engine::GameObject* root, const std::string& name) {
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(false))
        if (t->gameObject()->name().starts_with(name)) return t->gameObject();
    return nullptr;
}

// The popup canvas's view of that name, switched on or not; nullptr while it is not built.
Engine::GameObject* ViewNamed(Engine::GameObject* canvas, const std::string& name) {
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
        if (Engine::GameObject* child = canvas->transform()->GetChild(i)->gameObject(); child->name() == name)
            return child;
    return nullptr;
}

int OpenViewsOn(Engine::GameObject* canvas) {
    int open = 0;
    for (Orvyn::UI::BaseView* view : canvas->GetComponentsInChildren<Orvyn::UI::BaseView>(false))
        if (view->IsActive()) ++open;
    return open;
}

double Rounded(double value) { return std::round(value * 10.0) / 10.0; }

// What the popup canvas and those over it draw in this frame (the map under them left out),
// in drawing order: each drawing's kind, name, place, colour, picture and words.
nlohmann::json DrawnOver(Engine::GameObject* canvas) {
    const int order = canvas->GetComponent<Engine::Canvas>()->sortingOrder();
    nlohmann::json drawn = nlohmann::json::array();
    for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands) {
        if (command.world || command.sortingOrder < order) continue;
        drawn.push_back({{"kind", static_cast<int>(command.kind)},
                         {"name", command.name},
                         {"rect", {Rounded(command.rect.x), Rounded(command.rect.y), Rounded(command.rect.width),
                                   Rounded(command.rect.height)}},
                         {"color", {Rounded(command.color.r), Rounded(command.color.g), Rounded(command.color.b),
                                    Rounded(command.color.a)}},
                         {"text", command.text},
                         {"texture", command.texture.name},
                         {"glyph", command.texture.glyph},
                         {"level", command.texture.level}});
    }
    return drawn;
}

std::filesystem::path KeptDrawing(const std::string& view) {
    return TestSourceFolders::Tests() / "data" / "late_views" / (view + ".json");
}

// The drawing against the one kept for the view, or kept anew.
void ExpectTheKeptDrawing(const std::string& view, const nlohmann::json& drawn) {
    const std::filesystem::path kept = KeptDrawing(view);
    if (const char* write = std::getenv("MZ_WRITE_LATE_VIEW_DRAWINGS"); write && std::string(write) == "1") {
        std::string lines = "[\n";
        for (std::size_t i = 0; i < drawn.size(); ++i) lines += drawn[i].dump() + (i + 1 < drawn.size() ? ",\n" : "\n");
        std::filesystem::create_directories(kept.parent_path());
        ASSERT_TRUE(Engine::Files::WriteAllText(kept, lines + "]\n")) << kept;
        return;
    }
    const auto text = Engine::Files::ReadAllText(kept);
    ASSERT_TRUE(text) << "no kept drawing at " << kept << " (write it with MZ_WRITE_LATE_VIEW_DRAWINGS=1)";
    const nlohmann::json expected = nlohmann::json::parse(*text);
    EXPECT_EQ(drawn.size(), expected.size()) << "it draws another number of things";
    for (std::size_t i = 0; i < std::min(drawn.size(), expected.size()); ++i)
        EXPECT_EQ(drawn[i], expected[i]) << "drawing " << i;
}

}  // namespace

// The returning player's start arrives on the map with none of the late views built, each stood
// in for in the scene's library (a view made late without a row here fails). Each then opens as a
// player opens it, by taps on what is drawn: built then, in its place on the popup canvas,
// drawing what the scene drew when it built the view with the rest of it (kept in
// tests/data/late_views/, from a build that made the view with the scene), and closed by its
// close button.
class LateViewsWalkTest : public ButtonWalkTest, public ::testing::WithParamInterface<LateOpened> {};

TEST_P(LateViewsWalkTest, TheStartBuildsNoLateViewAndItOpensByItsTapsAsTheSceneBuiltItDrew) {
    const LateOpened& late = GetParam();
    if (late.level > 0) SaveLevel(late.level);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    Engine::GameObject* home = MainRoot("HomeCanvas");
    Engine::GameObject* canvas = MainRoot("Canvas");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), kLateViews.size());
    for (const LateOpened& each : kLateViews) EXPECT_EQ(ViewNamed(canvas, each.view), nullptr) << each.view << " built with the scene";
    ASSERT_EQ(OpenViewsOn(canvas), 0) << "a view stands over the map";

    for (const char* tap : late.taps) {
        Engine::GameObject* target = ShownNamed(home, tap);
        if (!target) target = ShownNamed(canvas, tap);
        ASSERT_NE(target, nullptr) << "nothing named " << tap << " is shown";
        SceneTaps::TapOn(target, kDt);
        Seconds(1.5);
    }
    Engine::GameObject* view = ViewNamed(canvas, late.view);
    ASSERT_NE(view, nullptr) << "its taps did not build it";
    ASSERT_TRUE(view->activeInHierarchy());
    ExpectTheKeptDrawing(late.view, DrawnOver(canvas));
    Engine::Button* close = ButtonUnder(view->transform(), "CloseButton");
    ASSERT_NE(close, nullptr);
    Click(close, kDt);
    Seconds(1);
    EXPECT_FALSE(view->activeInHierarchy()) << "its close button did not close it";
    EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), kLateViews.size() - 1) << "another late view was built on the way";
}

INSTANTIATE_TEST_SUITE_P(EachLateView, LateViewsWalkTest, ::testing::ValuesIn(kLateViews),
                         [](const ::testing::TestParamInfo<LateOpened>& info) { return std::string(info.param.view); });
