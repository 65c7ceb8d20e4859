#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "foundation/conditions/behaviour_reference_cache.h"
#include "features/ad_pass/i_ad_pass_view.h"
#include "features/daily_tasks/i_daily_task_popup.h"
#include "gameflow/shell/rate_us_popup.h"
#include "gameflow/shell/terms_and_condition_popup.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/login/i_login_popups.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/main_scene_button_walk.h"
#include "support/shipped_game/scene_taps.h"
#include "support/source_folders.h"
#include "ui/views/base_view.h"
#include "ui/views/lazy_view.h"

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
    const char* close = "CloseButton";
};
const std::vector<LateOpened> kLateViews = {
    {"DiscoveryView", 0, {"DiscoveryButton"}},
    {"AlbumView", 4, {"CollectionButton", "AlbumThumb"}},
    {"MailBoxView", 0, {"MailButton"}, "Close"},
};

// The late views the game opens by itself (a start's consent, the cloud copy's choice, a rate
// request, the advert pass's automatic opening), each found by a look-up of its class as the
// game finds it: the object it makes and the look-up.
struct LookedUp {
    const char* view;
    std::function<Orvyn::UI::BaseView*()> find;
};
template <class T>
std::function<Orvyn::UI::BaseView*()> Finds() {
    return [] { return dynamic_cast<Orvyn::UI::BaseView*>(Orvyn::KestrunFramework::CustomBehaviour::FindOneInLibrary<T>()); };
}
const std::vector<LookedUp> kLookedUp = {
    {"TermsAndConditionPopup", Finds<Orvyn::CoreGame::TermsAndConditionPopup>()},
    {"DataSyncView", Finds<Orvyn::Persistence::IDataSyncView>()},
    {"RateUsPopup", Finds<Orvyn::CoreGame::RateUsPopup>()},
    {"LoginPopup", Finds<Orvyn::Persistence::ILoginPopup>()},
    {"AdPassView", Finds<Orvyn::Feature::AdPass::IAdPassView>()},
    // Their managers set the day's set and the dots on them at every start, kept until now.
    {"DailyTaskPopup", Finds<Orvyn::Feature::DailyTask::IDailyTaskPopup>()},
    {"RemoveAdPopup", Finds<Orvyn::CoreGame::IAP::RemoveAdPopup>()},
};
// The late views the start itself makes for one player or another (the settings' dot asks the
// community popup, a returning player's vault its popup), so not counted as waiting.
std::size_t WaitingAtArrival() { return ShippedGame::LateViewsNotBuilt(); }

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

// A view of no class the scene makes, for a slot placed after the scene was built.
struct LateMadeView : Orvyn::UI::BaseView {};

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

// The returning player's start arrives on the map with none of these late views built, each stood
// in for in the scene's library (and with no other late view made since). Each then opens as a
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
    const std::size_t waiting = WaitingAtArrival();
    EXPECT_GE(waiting, kLateViews.size() + kLookedUp.size());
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
    Engine::Button* close = ButtonUnder(view->transform(), late.close);
    ASSERT_NE(close, nullptr);
    Click(close, kDt);
    Seconds(1);
    EXPECT_FALSE(view->activeInHierarchy()) << "its close button did not close it";
    EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), waiting - 1) << "another late view was built on the way";
}

INSTANTIATE_TEST_SUITE_P(EachLateView, LateViewsWalkTest, ::testing::ValuesIn(kLateViews),
                         [](const ::testing::TestParamInfo<LateOpened>& info) { return std::string(info.param.view); });

// A look-up of a late view's class, as the game's own code makes it, finds it made, in the place
// the scene held for it (just before its slot on the popup canvas), hidden and filed: the next
// look-up finds the same view and nothing else was made. A walk over what every view is (the
// views' shared base) makes none of them: an unmade view is a hidden one.
TEST_F(ButtonWalkTest, ALookUpOfALateViewsClassMakesItInItsPlace) {
    SaveLevel(10);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    Engine::GameObject* canvas = MainRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    std::size_t waiting = WaitingAtArrival();
    ASSERT_GE(waiting, kLookedUp.size());
    std::vector<Engine::GameObject*> before;
    for (int i = 0; i < canvas->transform()->childCount(); ++i) before.push_back(canvas->transform()->GetChild(i)->gameObject());
    std::size_t views = 0;
    for (const auto& view : Orvyn::KestrunFramework::CustomBehaviour::FindAllInLibrary<Orvyn::UI::BaseView>())
        if (view) ++views;
    EXPECT_GT(views, 0u);
    EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), waiting) << "a walk over every view made a late one";

    for (const LookedUp& each : kLookedUp) {
        SCOPED_TRACE(each.view);
        Orvyn::UI::BaseView* view = each.find();
        ASSERT_NE(view, nullptr) << "its look-up found nothing";
        EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), --waiting) << "its look-up made another late view too";
        EXPECT_EQ(each.find(), view) << "a second look-up found another";
        Engine::GameObject* made = view->gameObject();
        while (made->transform()->parent() && made->transform()->parent()->gameObject() != canvas)
            made = made->transform()->parent()->gameObject();
        ASSERT_EQ(made->transform()->parent(), canvas->transform()) << "not made on the popup canvas";
        EXPECT_FALSE(view->IsActive()) << "made shown";
        // Between it and its slot only what the same recipe made (a view it opens, say).
        int at = made->transform()->GetSiblingIndex() + 1;
        for (; at < canvas->transform()->childCount(); ++at) {
            Engine::GameObject* next = canvas->transform()->GetChild(at)->gameObject();
            if (next->GetComponent<Orvyn::UI::LazyView>()) break;
            EXPECT_EQ(std::find(before.begin(), before.end(), next), before.end())
                << next->name() << " of the scene stands between it and its slot";
        }
        EXPECT_LT(at, canvas->transform()->childCount()) << "no slot after it";
        before.clear();
        for (int i = 0; i < canvas->transform()->childCount(); ++i)
            before.push_back(canvas->transform()->GetChild(i)->gameObject());
    }
}

// A slot placed after the scene was built (an event's maker places its screens' slot in its
// Start) comes after the library may have listed its classes already: then it is made as it is
// filed, so that list holds its view; a slot of classes not listed yet waits for their look-up.
TEST_F(ButtonWalkTest, ASlotPlacedAfterItsClassWasListedIsMadeAsItIsFiled) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Engine::GameObject* canvas = MainRoot("Canvas");
    ASSERT_NE(canvas, nullptr);
    using Orvyn::KestrunFramework::CustomBehaviour;
    using Orvyn::UI::LazyView;
    const auto recipe = [](Engine::Transform* parent) {
        Engine::GameObject* made = Engine::GameObject::Create("LateMadeView", parent);
        made->SetActive(false);
        made->AddComponent<LateMadeView>();
        return made;
    };
    const auto file = [](LazyView* slot) {
        Orvyn::Foundation::BehaviourReferenceCache::CacheBehaviours(Engine::Ref<Engine::GameObject>(slot->gameObject()), true);
    };

    LazyView* waiting = LazyView::Add<LateMadeView>(canvas->transform(), "WaitingSlot", recipe);
    file(waiting);
    EXPECT_FALSE(waiting->IsBuilt()) << "made before anything looked its class up";
    LateMadeView* found = CustomBehaviour::FindOneInLibrary<LateMadeView>();
    ASSERT_NE(found, nullptr) << "its look-up made nothing";
    EXPECT_TRUE(waiting->IsBuilt());

    // The class is listed now: a second slot of it is made as it is filed, and found with the first.
    LazyView* late = LazyView::Add<LateMadeView>(canvas->transform(), "LateSlot", recipe);
    file(late);
    EXPECT_TRUE(late->IsBuilt()) << "a slot of a listed class waits for a look-up that will not come";
    std::size_t views = 0;
    for (const auto& view : CustomBehaviour::FindAllInLibrary<LateMadeView>())
        if (view) ++views;
    EXPECT_EQ(views, 2u);
}
