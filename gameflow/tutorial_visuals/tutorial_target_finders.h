#pragma once

#include <cstdint>
#include <functional>

#include "contracts/seams/tutorial_target_seams.h"
#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// The targets that only exist at run time. Each finder hands what it finds to the steps and
// highlighters bound to its event lists; it hands nothing when there is nothing to find.
struct TutorialTargets {
    // The first order view of the strip whose order is complete.
    static IBaseOrderView* FirstCompletedOrderView(const IGameOrderStrip* strip);
};

class TutorialTargetFinder : public KestrunFramework::CustomBehaviour {
public:
    Engine::OwnedSignal<TutorialTargetFinder, Engine::Transform*> onAssignTransform;
    Engine::OwnedSignal<TutorialTargetFinder, TutorialAction> onAssignButtonClickActionAction;

protected:
    void Assign(Engine::Transform* target, TutorialAction action);
};

enum class TutorialOrderType : std::int32_t { None = 0, Crockeries = 1, KitchenEquipment = 2, LongOrder = 3 };

class TutorialOrderCompleteButtonFinder : public TutorialTargetFinder {
public:
    TutorialOrderType tutorialOrderType = TutorialOrderType::None;

    // The serve button of the first completed order and its serve action.
    void SetGoButton();
    // The first item of the tutorial order (scrolled into view); for the help-card orders
    // also the item's info action.
    void SetOrderItemButton();
};

class TutorialTaskCompleteButtonFinder : public TutorialTargetFinder {
public:
    void SetGoButton();
};

class InfoPopupSlotFinderByIndex : public TutorialTargetFinder {
public:
    int _index = 0;
    void SetOrderItemButton();
};

class ItemTransformFindByItemType : public TutorialTargetFinder {
public:
    Persistence::ItemType itemType = Persistence::ItemType::None;

    void AssignTargetTransform();
    void AssignTargetTransformForTimerSpecialItem();
};

class TutorialObject;

class MergeManiaTutorialHelper : public KestrunFramework::CustomBehaviour {
public:
    Engine::OwnedSignal<MergeManiaTutorialHelper, Engine::Transform*> _assignMergeBarTransform;

    void SetLayer();
    void ResetLayer();
    void AssignMergeBarTransform();
    void OnMergeBarClick();
};

}  // namespace Orvyn::CoreGame
