#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/neighbour.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

struct OptionData;

// What the areas, their decor items and area edit mode ask of the parts of the map screen
// that come after them: the area manager, the task system, the option selection view and the
// meta camera. Each is found in the scene library on use; a scene without one (a test of the
// decor alone) skips the step, saying so where the player would miss it.

using CoreGame::NeighbourAction;

// The area manager as the decor reaches it: decor actions go to the area it shows (the
// current one, or a completed one being visited), records go to the area record. A scene
// without one (a test of the decor alone) records nothing.
class IAreaDecorManager {
public:
    virtual ~IAreaDecorManager() = default;
    // To the shown area's MarkDecoreItemComplete.
    virtual void MarkTaskComplete(const std::string& taskId) = 0;
    // To the shown area's SetDecoreItemSelectedOption.
    virtual void SetTaskSelectedOption(const std::string& taskId, std::int32_t selectedOptionIndex) = 0;
    // Called back by an area: into the area record.
    virtual void MarkAreaTaskComplete(const std::string& areaId, const std::string& taskId) = 0;
    virtual void SetAreaTaskSelectedOption(const std::string& areaId, const std::string& taskId,
                                           std::int32_t selectedOptionIndex) = 0;
    // Writes the area record; false when it could not be written.
    virtual bool SaveData() = 0;
    // Adds the actions to the shown area's icon events; the raises raise them on it.
    virtual void RegisterIconActions(NeighbourAction showIconAction, NeighbourAction hideIconAction) = 0;
    virtual void RaiseShowIconsAction() = 0;
    virtual void RaiseHideIconsAction() = 0;
    // Ends a visit to a completed area (nothing without one).
    virtual void UnloadVisitedArea() = 0;
};

// The meta tasks as a decor item reports its placing; without them (the decor alone) the
// placing is reported to nobody and recorded nowhere.
class IDecorTaskManager {
public:
    virtual ~IDecorTaskManager() = default;
    // The player has confirmed the decor of the task: the task is paid and recorded, its decor
    // in the area record (with the option the item has set), and both records are saved. The
    // item saves nothing itself. A decor placed without a task started records nothing.
    virtual void ConfirmDecor(const std::string& taskId) = 0;
    // The decor's placing animation has ended.
    virtual void UpdateCompleteTaskUI() = 0;
};

// The strip of options a player chooses a decor variant from (the area views'
// OptionSelectionView).
class IOptionSelectionView {
public:
    using IndexAction = std::function<void(std::int32_t)>;
    virtual ~IOptionSelectionView() = default;
    virtual void RegisterActions(IndexAction onSuccess, NeighbourAction onClose, IndexAction onOptionChange) = 0;
    // Opens on the option at the index; without canClose the player must choose.
    virtual void SetView(const std::vector<OptionData>& optionDatas, std::int32_t selectedIndex, bool canClose) = 0;
};

// The map camera's size, which depends on the area shown (MetaCameraSizeController of
// meta/camera/); a scene without one keeps its camera's size.
class IMetaCameraSizeController {
public:
    virtual ~IMetaCameraSizeController() = default;
    virtual void SetCameraSizeAccordingAreaNo(std::int32_t areaNo) = 0;
};

// The area manager of the current scene library; null without one.
inline IAreaDecorManager* AreaDecorManager() {
    if (!KestrunFramework::CustomBehaviour::ml()) return nullptr;
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<IAreaDecorManager>();
}

}  // namespace Orvyn::MetaGame
