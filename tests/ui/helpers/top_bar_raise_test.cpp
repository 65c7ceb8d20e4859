/*
 * Checks how a view borrows the shared top bar and gives it back. RaiseTopBar calls the bar at
 * once and returns a restore object that the view keeps; restoring, or destroying the view, undoes
 * the raise one time. A noting bar writes each call down as text, so the tests compare which calls
 * came and in what order. The journal is cleared after a raise where only the calls that follow
 * matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/helpers/top_bar_raise.h"
#include "ui/sound/library_scene.h"

using Engine::GameObject;
using Orvyn::UI::RaiseTopBar;
using Orvyn::UI::TopBarRaise;
using Orvyn::UI::TopBarRestore;

namespace {

// Writes flags as digits in the order given, so false, false, true, true, true reads 00111.
std::string Bits(std::initializer_list<bool> values) {
    std::string bits;
    for (bool value : values) bits += value ? '1' : '0';
    return bits;
}

// Notes calls in place of a real bar. The callbacks passed to show and hide are dropped, so
// nothing that waits for them would go on.
class NotingTopView : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::ITopView {
public:
    std::vector<std::string> calls;
    void ShowTopBar(std::function<void()>) override { calls.push_back("show"); }
    void HideTopBar(std::function<void()>) override { calls.push_back("hide"); }
    void SetTopBarButtons(bool a, bool b, bool c, bool d, bool e) override {
        calls.push_back("counters " + Bits({a, b, c, d, e}));
    }
    void SetTopBarPlusButtons(bool a, bool b, bool c, bool d) override {
        calls.push_back("plus " + Bits({a, b, c, d}));
    }
    void SetCanvasLayer(int value, bool clickable) override {
        calls.push_back("layer " + std::to_string(value) + (clickable ? " clickable" : " still"));
    }
    void ResetCanvasLayer() override { calls.push_back("reset"); }
};

// A view that keeps the bar raised over itself until it goes.
class RaisingView : public Orvyn::KestrunFramework::CustomBehaviour {
public:
    // Starts with nothing pending. It goes with the view, and that is what gives the bar back when
    // the view is destroyed without hiding.
    TopBarRestore topBar;
};

struct TopBarRaiseTest : UiSceneTest {
    NotingTopView* bar = nullptr;
    Engine::Canvas* canvas = nullptr;
    RaisingView* view = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            bar = GameObject::Create("TopView")->AddComponent<NotingTopView>();
            GameObject* popup = GameObject::Create("Popup");
            canvas = popup->AddComponent<Engine::Canvas>();
            // A raise that names no layer goes one above this canvas: 30 + 1 = 31.
            canvas->SetSortingOrder(30);
            view = popup->AddComponent<RaisingView>();
        });
    }
    // Sets only the counters, so the tests that use it also cover the defaults: a layer over the
    // canvas, clickable, plus buttons off, bar shown.
    static TopBarRaise EnergyCoinGem() {
        TopBarRaise raise;
        raise.counters = Orvyn::UI::TopBarCounters{false, false, true, true, true};
        return raise;
    }
    // The full restore in its order: the layer first, then all counters, all plus buttons and the
    // show.
    const std::vector<std::string> kRestored{"reset", "counters 11111", "plus 1111", "show"};
};

}  // namespace

TEST_F(TopBarRaiseTest, RaisesOverTheCanvasAndRestoresOnceHoweverOftenTheViewHides) {
    view->topBar = RaiseTopBar(bar, canvas, EnergyCoinGem());
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"layer 31 clickable", "counters 00111", "plus 0000", "show"}));
    EXPECT_TRUE(view->topBar.IsPending());
    bar->calls.clear();
    view->topBar.Restore();
    // The first restore ends the pending state, so this second one adds no calls.
    view->topBar.Restore();
    EXPECT_EQ(bar->calls, kRestored);
    EXPECT_FALSE(view->topBar.IsPending());
    // Gone, it has nothing more to give back.
    bar->calls.clear();
    Engine::Destroy(view->gameObject());
    Engine::Step(1.0 / 60.0);
    EXPECT_TRUE(bar->calls.empty());
}

TEST_F(TopBarRaiseTest, AViewDestroyedWhileItShowsGivesTheBarBackOnce) {
    view->topBar = RaiseTopBar(bar, canvas, EnergyCoinGem());
    bar->calls.clear();
    Engine::Destroy(view->gameObject());
    Engine::Step(1.0 / 60.0);
    // The destroy is carried out in the first frame; the second shows that nothing is given back
    // again.
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(bar->calls, kRestored);
}

TEST_F(TopBarRaiseTest, AHideWithoutARaiseLeavesTheBarToTheViewThatHasIt) {
    // No bar in the scene: nothing raised, nothing to restore.
    TopBarRestore none = RaiseTopBar(nullptr, canvas, EnergyCoinGem());
    // Without a bar the returned object is not pending, and restoring it does nothing.
    EXPECT_FALSE(none.IsPending());
    none.Restore();
    // A view that never showed hides while another holds the bar.
    TopBarRestore other = RaiseTopBar(bar, nullptr, {});
    bar->calls.clear();
    // This view never raised the bar, so its restore must not reset the layer that the other raise
    // still holds.
    view->topBar.Restore();
    EXPECT_TRUE(bar->calls.empty());
    EXPECT_TRUE(other.IsPending());
}

TEST_F(TopBarRaiseTest, ARaiseAgainReplacesThePendingOneAndRestoresOnlyWhatItWasAskedTo) {
    view->topBar = RaiseTopBar(bar, canvas, EnergyCoinGem());
    TopBarRaise fixed;
    // A fixed layer is used in place of the canvas's order plus one. Emptying the plus buttons
    // means the raise does not touch them, though the restore still switches them all on.
    fixed.layer = 100;
    fixed.clickable = false;
    fixed.plusButtons.reset();
    fixed.show = false;
    fixed.restoreCounters = false;
    fixed.showOnRestore = false;
    bar->calls.clear();
    // Assigning over a pending restore drops the old one without running it: the journal shows the
    // new layer and no reset before it.
    view->topBar = RaiseTopBar(bar, canvas, fixed);
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"layer 100 still"}));
    bar->calls.clear();
    view->topBar.Restore();
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"reset", "plus 1111"}));
}

TEST_F(TopBarRaiseTest, ABarDestroyedFirstIsLeftAlone) {
    view->topBar = RaiseTopBar(bar, canvas, EnergyCoinGem());
    Engine::Destroy(bar->gameObject());
    // The bar is gone after this frame and its journal with it, so only the pending state can
    // still be checked.
    Engine::Step(1.0 / 60.0);
    view->topBar.Restore();
    EXPECT_FALSE(view->topBar.IsPending());
}
