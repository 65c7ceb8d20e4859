#include <gtest/gtest.h>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/world/sprite_renderer.h"
#include "gameflow/tutorial_visuals/order_view_layer_controller.h"
#include "gameflow/tutorial_visuals/reward_stack_layer_controller.h"
#include "gameflow/tutorial_visuals/tutorial_object.h"
#include "gameflow/tutorial_visuals/tutorial_target_finders.h"
#include "tutorial_visuals_scene.h"

using namespace TutorialVisualsScene;

namespace {

// An order of the strip with its own (nested) canvas.
class ScriptedOrderView : public Orvyn::KestrunFramework::CustomBehaviour, public IBaseOrderView {
public:
    // Set by the test; the controller picks the order to lift by it.
    bool complete = false;
    int served = 0;
    Engine::Ref<Engine::Canvas> ownCanvas;
    bool IsOrderComplete() const override { return complete; }
    Engine::Canvas* canvas() const override { return ownCanvas.get(); }
    Engine::Transform* CompleteButtonTransform() const override { return transform(); }
    void OnCompleteClicked() override { ++served; }
    std::vector<Engine::Transform*> orderItems() const override { return {}; }
    void OnTutorialItemClick(int) override {}
};

// A strip that hands out the test's orders and records each SetInteractable() call. The history is
// kept rather than the last value, so a test sees the order of the calls and notices a missing or
// doubled one.
class ScriptedOrderStrip : public Orvyn::KestrunFramework::CustomBehaviour, public IGameOrderStrip {
public:
    std::vector<Engine::Ref<ScriptedOrderView>> views;
    std::vector<bool> interactable;
    std::vector<IBaseOrderView*> orderViews() const override {
        std::vector<IBaseOrderView*> out;
        // A destroyed order leaves an empty reference in `views`; it is skipped here, so callers
        // get only orders that still exist.
        for (const auto& view : views)
            if (view) out.push_back(view.get());
        return out;
    }
    void SetInteractable(bool value) override { interactable.push_back(value); }
    void FocusOnOrder(Engine::Transform*) override {}
    IBaseOrderView* GetTutorialOrderView() const override { return nullptr; }
};

class LayerLiftTest : public TutorialVisualsTest {
protected:
    Engine::GameObject* target = nullptr;
    Engine::Canvas* targetCanvas = nullptr;
    Engine::GameObject* blocker = nullptr;
    TutorialObject* lift = nullptr;
    // Reaches the lifted object through its id, while `lift` is used directly. It sits on an
    // object of its own, so it outlives the target when a test destroys that.
    TutorialLayerController* byId = nullptr;

    // A button inside the game canvas; with a canvas of its own that draws with its parent
    // (as nested canvases do until a lift) when `ownCanvas`.
    void BuildTarget(bool ownCanvas) {
        BuildTutorialScene([&] {
            target = Box("Button", {540, 300}, {200, 100});
            if (ownCanvas) {
                targetCanvas = target->AddComponent<Engine::Canvas>();
                // The order is stored but has no effect until the canvas overrides its parent's
                // sorting.
                targetCanvas->SetSortingOrder(3);
            }
            blocker = Box("TapBlocker", {540, 960}, {1080, 1920}, Engine::Color(0, 0, 0, 0));
            // The transparent full-screen blocker starts switched off, so finding it active later
            // shows that the lift did it.
            blocker->SetActive(false);
            lift = target->AddComponent<TutorialObject>();
            lift->id = Orvyn::KestrunFramework::ComponentId("PlayButton");
            lift->_tapBlockerGO = blocker;
            byId = Engine::GameObject::Create("LayerController")->AddComponent<TutorialLayerController>();
            // Must be the same id as the one on `lift`, or the controller finds no object to lift.
            byId->_id = Orvyn::KestrunFramework::ComponentId("PlayButton");
        });
    }

    // An open mask spans one sorting order, from just below the overlay up to the overlay itself,
    // and so cuts the dim there.
    void ExpectMasksCut() const {
        for (auto type : {TutorialHighliterType::UiHighlighter, TutorialHighliterType::FakeHighlighter}) {
            EXPECT_EQ(Mask(type)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder - 1);
            EXPECT_EQ(Mask(type)->frontSortingOrder, TutorialOverlayPrefab::kOverlayOrder);
        }
    }
    // Equal orders leave a mask no range to cut, so the dim stays whole under the lifted target.
    void ExpectMasksClosed() const {
        for (auto type : {TutorialHighliterType::UiHighlighter, TutorialHighliterType::FakeHighlighter})
            EXPECT_EQ(Mask(type)->backSortingOrder, Mask(type)->frontSortingOrder);
    }
};

}  // namespace

TEST_F(LayerLiftTest, LiftingACanvasRaisesItAboveTheDimAndTheResetRestoresEverything) {
    BuildTarget(true);
    ASSERT_FALSE(targetCanvas->overrideSorting());
    // Taken from the canvas before the lift rather than written as constants, since a nested
    // canvas need not report the order it was given.
    const std::string layerBefore = targetCanvas->sortingLayerName();
    const int orderBefore = targetCanvas->sortingOrder();

    lift->SetLayer();
    EXPECT_TRUE(targetCanvas->overrideSorting());
    EXPECT_EQ(targetCanvas->sortingLayerName(), "Tutorial");
    EXPECT_EQ(targetCanvas->sortingOrder(), TutorialOverlayPrefab::kLiftOrder);
    // Compared by render order as well, because it is the final drawing order that has to put the
    // target above the overlay.
    EXPECT_GT(targetCanvas->renderOrder(), overlay->GetComponent<Engine::Canvas>()->renderOrder());
    ExpectMasksClosed();
    EXPECT_TRUE(blocker->activeSelf());

    lift->ResetLayer();
    EXPECT_FALSE(targetCanvas->overrideSorting());
    EXPECT_EQ(targetCanvas->sortingLayerName(), layerBefore);
    EXPECT_EQ(targetCanvas->sortingOrder(), orderBefore);
    // A canvas that was there before the lift must survive the reset; only one added for the lift
    // is removed.
    EXPECT_EQ(target->GetComponent<Engine::Canvas>(), targetCanvas);
    ExpectMasksCut();
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(LayerLiftTest, AnObjectWithoutACanvasGetsOneForTheLiftOnly) {
    BuildTarget(false);
    lift->SetLayer();
    auto* added = target->GetComponent<Engine::Canvas>();
    ASSERT_NE(added, nullptr);
    // This flag is what tells a canvas added for the lift from the target's own.
    EXPECT_TRUE(lift->isCanvasRunTimeAdded());
    EXPECT_EQ(added->sortingOrder(), TutorialOverlayPrefab::kLiftOrder);

    lift->ResetLayer();
    EXPECT_EQ(target->GetComponent<Engine::Canvas>(), nullptr);
    ExpectMasksCut();
    Frames(1);  // the removed canvas leaves the frame cleanly
}

TEST_F(LayerLiftTest, LiftingTwiceKeepsTheSortingFromBeforeTheTutorial) {
    BuildTarget(true);
    Engine::LogCapture log;
    lift->SetLayer();
    // The second lift must not save the already lifted sorting as the original. If it did, the
    // reset would leave the canvas overriding at the lift order.
    lift->SetLayer();
    EXPECT_TRUE(log.Contains("is lifted already", Engine::LogLevel::Warning));
    lift->ResetLayer();
    EXPECT_FALSE(targetCanvas->overrideSorting());
    EXPECT_EQ(targetCanvas->sortingOrder(), 0);  // drawn with the game canvas again
    ExpectMasksCut();
}

TEST_F(LayerLiftTest, ATargetDestroyedWhileLiftedLeavesNothingChangedBehind) {
    BuildTarget(true);
    byId->SetLayer();
    ExpectMasksClosed();
    // The target takes its TutorialObject with it, so the masks and the blocker have to be
    // restored without any call to ResetLayer().
    Engine::Destroy(target);
    Frames(1);
    ExpectMasksCut();
    EXPECT_FALSE(blocker->activeSelf());

    // Capturing starts only now, so the warning found below comes from this reset and not from the
    // destruction.
    Engine::LogCapture log;
    byId->ResetLayer();  // the end event of the step still runs
    EXPECT_TRUE(log.Contains("no TutorialObject with id PlayButton", Engine::LogLevel::Warning));
    ExpectMasksCut();
}

TEST_F(LayerLiftTest, TheCompletedOrderIsLiftedAndAServedOrderStillRestoresTheStrip) {
    ScriptedOrderStrip* strip = nullptr;
    ScriptedOrderView* open = nullptr;
    ScriptedOrderView* ready = nullptr;
    BuildTutorialScene([&] {
        // Two orders, the incomplete one first: the controller has to choose by completeness and
        // not by position. The loop gives index 0 to `open` and index 1 to `ready`.
        strip = Engine::GameObject::Create("OrderStrip")->AddComponent<ScriptedOrderStrip>();
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject* box = Box("Order" + std::to_string(i), {300.0f + 300.0f * i, 1700}, {240, 200});
            auto* view = box->AddComponent<ScriptedOrderView>();
            view->ownCanvas = box->AddComponent<Engine::Canvas>();
            strip->views.emplace_back(view);
            (i == 0 ? open : ready) = view;
        }
        ready->complete = true;
    });
    auto* controller = overlay->AddComponent<OrderViewLayerController>();

    controller->SetLayer();
    EXPECT_TRUE(ready->ownCanvas->overrideSorting());
    EXPECT_EQ(ready->ownCanvas->sortingOrder(), TutorialOverlayPrefab::kLiftOrder);
    EXPECT_FALSE(open->ownCanvas->overrideSorting());
    // The strip is held while the order is lifted, and the restore below releases it with true.
    EXPECT_EQ(strip->interactable, std::vector<bool>{false});
    EXPECT_EQ(Mask(TutorialHighliterType::UiHighlighter)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder);

    controller->RestoreSortingLayer();
    EXPECT_FALSE(ready->ownCanvas->overrideSorting());
    EXPECT_EQ(Mask(TutorialHighliterType::UiHighlighter)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder - 1);
    EXPECT_EQ(strip->interactable, (std::vector<bool>{false, true}));

    // Served during the step: the view is gone when the step ends.
    controller->SetLayer();
    // The restore follows at once, with no frame in between. Though there is no canvas left to put
    // back, the masks must open and the strip must be released.
    Engine::Destroy(ready->gameObject());
    controller->RestoreSortingLayer();
    EXPECT_EQ(Mask(TutorialHighliterType::UiHighlighter)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder - 1);
    // Two calls from each of the two rounds: held and released, twice over.
    EXPECT_EQ(strip->interactable, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(controller->isLifted());

    // Nothing complete: nothing lifted, nothing held.
    controller->SetLayer();
    EXPECT_FALSE(controller->isLifted());
    // The one order left is not complete, so SetLayer() ends without holding the strip and the
    // history stays at four calls.
    EXPECT_EQ(strip->interactable.size(), 4u);
}

namespace {

// The character gift beside the board: its own canvas and two particle renderers.
class ScriptedGiftStack : public Orvyn::KestrunFramework::CustomBehaviour, public ICharacterGiftStack {
public:
    std::vector<bool> interactable;
    Engine::Ref<Engine::Canvas> ownCanvas;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> particles;
    void SetInteractable(bool value) override { interactable.push_back(value); }
    Engine::Canvas* orderCanvas() const override { return ownCanvas.get(); }
    // Builds a new list on each call; the pointers in it stay owned by the scene.
    std::vector<Engine::Renderer*> effects() const override {
        std::vector<Engine::Renderer*> out;
        for (const auto& particle : particles) out.push_back(particle.get());
        return out;
    }
};

// A bar that offers its TutorialObject for the lift and counts the clicks passed on to it.
class ScriptedMergeManiaBar : public Orvyn::KestrunFramework::CustomBehaviour, public IMergeManiaEventBarView {
public:
    Engine::Ref<TutorialObject> lift;
    int clicks = 0;
    Engine::Transform* barTransform() const override { return transform(); }
    TutorialObject* tutorialObject() const override { return lift.get(); }
    void OnMergeBarClick() override { ++clicks; }
};

}  // namespace

TEST_F(LayerLiftTest, TheRewardStackAndItsParticlesRiseAboveTheDimWithItsButtonHeld) {
    ScriptedGiftStack* gift = nullptr;
    BuildTutorialScene([&] {
        Engine::GameObject* box = Box("CharacterGift", {900, 1500}, {200, 200});
        gift = box->AddComponent<ScriptedGiftStack>();
        gift->ownCanvas = box->AddComponent<Engine::Canvas>();
        // Canvas at 4 and particles at 3 set up the rule checked below: the particles are drawn
        // one order under their canvas, before, during and after the lift.
        gift->ownCanvas->SetSortingOrder(4);
        for (int i = 0; i < 2; ++i) {
            auto* particle = Engine::GameObject::Create("Sparkle" + std::to_string(i), box->transform())
                                 ->AddComponent<Engine::SpriteRenderer>();
            particle->SetSortingOrder(3);
            gift->particles.emplace_back(particle);
        }
    });
    auto* controller = overlay->AddComponent<RewardStackLayerController>();
    // The order has to be set before SetLayer(), which gives it to the canvas and one less to the
    // particles.
    controller->sortingOrderTutorial = TutorialOverlayPrefab::kLiftOrder;

    controller->SetLayer();
    EXPECT_TRUE(gift->ownCanvas->overrideSorting());
    EXPECT_EQ(gift->ownCanvas->sortingLayerName(), "Tutorial");
    EXPECT_EQ(gift->ownCanvas->sortingOrder(), TutorialOverlayPrefab::kLiftOrder);
    for (const auto& particle : gift->particles) {
        EXPECT_EQ(particle->sortingLayerName(), "Tutorial");
        EXPECT_EQ(particle->sortingOrder(), TutorialOverlayPrefab::kLiftOrder - 1);
    }
    EXPECT_EQ(gift->interactable, std::vector<bool>{false});
    EXPECT_EQ(Mask(TutorialHighliterType::UiHighlighter)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder);

    controller->RestoreSortingLayer();
    EXPECT_FALSE(gift->ownCanvas->overrideSorting());
    // The canvas keeps its own order (it draws with the game canvas until it overrides), and
    // the particles go back one below it, on its layer.
    gift->ownCanvas->SetOverrideSorting(true);
    EXPECT_EQ(gift->ownCanvas->sortingLayerName(), "Default");
    EXPECT_EQ(gift->ownCanvas->sortingOrder(), 4);
    for (const auto& particle : gift->particles) {
        EXPECT_EQ(particle->sortingLayerName(), "Default");
        // One below the restored canvas: 4 - 1 = 3, the order the particles started with.
        EXPECT_EQ(particle->sortingOrder(), 3);
    }
    EXPECT_EQ(gift->interactable, (std::vector<bool>{false, true}));
    EXPECT_EQ(Mask(TutorialHighliterType::UiHighlighter)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder - 1);
    controller->RestoreSortingLayer();  // a second end changes nothing
    // Still one hold and one release; the second restore sends no further call to the gift.
    EXPECT_EQ(gift->interactable.size(), 2u);
}

TEST_F(LayerLiftTest, WithoutAGiftViewTheRewardStackLiftDoesNothing) {
    BuildTutorialScene();
    auto* controller = overlay->AddComponent<RewardStackLayerController>();
    controller->SetLayer();
    EXPECT_FALSE(controller->isLifted());
    // The masks keep cutting the dim, since there is nothing to lift above it. The restore that
    // follows must cope with a lift that never took place.
    EXPECT_EQ(Mask(TutorialHighliterType::UiHighlighter)->backSortingOrder, TutorialOverlayPrefab::kOverlayOrder - 1);
    controller->RestoreSortingLayer();
}

TEST_F(LayerLiftTest, TheMergeManiaHelperLiftsTheBarPointsAtItsFirstChildAndPassesTheTap) {
    ScriptedMergeManiaBar* bar = nullptr;
    Engine::GameObject* fill = nullptr;
    Engine::GameObject* label = nullptr;
    BuildTutorialScene([&] {
        Engine::GameObject* box = Box("MergeManiaBar", {540, 1500}, {600, 80});
        bar = box->AddComponent<ScriptedMergeManiaBar>();
        bar->lift = box->AddComponent<TutorialObject>();
        // Created before the label, which makes it the bar's first child and so the one the hand
        // should point at.
        fill = Box("Fill", {0, 0}, {500, 60}, Engine::Color::white(), box->transform());
        label = Box("Label", {0, 0}, {100, 40}, Engine::Color::white(), box->transform());
    });
    auto* helper = overlay->AddComponent<MergeManiaTutorialHelper>();
    std::vector<Engine::Transform*> assigned;
    // Collects each transform handed out, so the test can also tell that nothing was assigned.
    helper->_assignMergeBarTransform.Add(helper, [&](Engine::Transform* t) { assigned.push_back(t); });

    helper->AssignMergeBarTransform();
    EXPECT_EQ(assigned, std::vector<Engine::Transform*>{fill->transform()});
    helper->SetLayer();
    auto* lifted = bar->gameObject()->GetComponent<Engine::Canvas>();
    // The bar was built without a canvas, so the one found here was added by the lift, and it has
    // to be gone again after ResetLayer().
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->sortingLayerName(), "Tutorial");
    helper->OnMergeBarClick();
    EXPECT_EQ(bar->clicks, 1);
    helper->ResetLayer();
    EXPECT_EQ(bar->gameObject()->GetComponent<Engine::Canvas>(), nullptr);

    // A bar without children is logged and points at nothing.
    Engine::Destroy(fill);
    Engine::Destroy(label);
    // The destroyed children need a frame to leave the bar before its first child is looked up
    // again.
    Frames(1);
    Engine::LogCapture log;
    helper->AssignMergeBarTransform();
    EXPECT_TRUE(log.Contains("no merge-mania bar", Engine::LogLevel::Warning));
    // Only the first assignment is there: for a bar without children the event is not raised at
    // all, not even with null.
    EXPECT_EQ(assigned.size(), 1u);
}
