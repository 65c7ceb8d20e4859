/*
 * Attaches scripted views to objects the caller has already made and registers them in the given
 * library, so code that looks up the order strip or gift stack there gets fixed answers. The strip
 * hands out its one view, and that view reports a complete order. Setters and click handlers do
 * nothing, so no call changes these answers.
 */
#include "board/guidance/nudge_stand_ins.h"

#include <vector>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace NudgeStandIns {

namespace {

using namespace Orvyn::CoreGame;

class ServableOrderView : public Orvyn::KestrunFramework::CustomBehaviour, public IBaseOrderView {
public:
    bool IsOrderComplete() const override { return true; }
    Engine::Canvas* canvas() const override { return nullptr; }
    // The view is added to the button object itself, so its own transform marks where the button
    // is.
    Engine::Transform* CompleteButtonTransform() const override { return transform(); }
    void OnCompleteClicked() override {}
    std::vector<Engine::Transform*> orderItems() const override { return {}; }
    void OnTutorialItemClick(int) override {}
};

class OneOrderStrip : public Orvyn::KestrunFramework::CustomBehaviour, public IGameOrderStrip {
public:
    Engine::Ref<ServableOrderView> first;
    std::vector<IBaseOrderView*> orderViews() const override {
        // With no view linked, callers get an empty list instead of a null entry.
        if (!first) return {};
        return {first.get()};
    }
    void SetInteractable(bool) override {}
    void FocusOnOrder(Engine::Transform*) override {}
    IBaseOrderView* GetTutorialOrderView() const override { return nullptr; }
};

class DrawnGiftStack : public Orvyn::KestrunFramework::CustomBehaviour, public ICharacterGiftStack {
public:
    void SetInteractable(bool) override {}
    Engine::Canvas* orderCanvas() const override { return nullptr; }
    std::vector<Engine::Renderer*> effects() const override { return {}; }
};

}  // namespace

void CompletedFirstOrder(Orvyn::KestrunFramework::CustomBehaviour& library, Engine::GameObject* button) {
    auto* view = button->AddComponent<ServableOrderView>();
    auto* strip = button->AddComponent<OneOrderStrip>();
    // Linked before registration, so a strip found in the library already has its order.
    strip->first = view;
    library.CacheReference(view, false);
    library.CacheReference(strip, false);
}

void GiftBox(Orvyn::KestrunFramework::CustomBehaviour& library, Engine::GameObject* box) {
    library.CacheReference(box->AddComponent<DrawnGiftStack>(), false);
}

}  // namespace NudgeStandIns
