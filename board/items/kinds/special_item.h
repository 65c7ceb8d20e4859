#pragma once

#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/data/special_item_data_so.h"
#include "board/items/kinds/recorded_core_item.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace Orvyn::CoreGame {

// A chest that unlocks after a countdown and releases its bag; both arrive with the special items.
class SpecialItem : public RecordedCoreItem<Persistence::SpecialItemPlayerData, CoreGame::ItemType::Special>,
                    public StorageSystem::IStorageItem,
                    public IDraggable,
                    public IPointerSecondClick,
                    public IMergeableItem,
                    public IDragStart,
                    public IDragEnd {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void OnPointerSecondClick() override {}
    void OnStartDrag() override {}
    void OnEndDrag() override {}

    // A timer chest whose countdown started less than CoolDownTime whole seconds ago. An asset
    // that is not a chest's has no timer.
    bool IsTimerOpening() const {
        const auto* chest = dynamic_cast<const SpecialItemDataSO*>(asset_.get());
        if (!chest || !chest->isTimerItem || record_.clickedTime == 0) return false;
        const double now = Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentUtcTime());
        return now - record_.clickedTime < chest->CoolDownTime;
    }
};

}  // namespace Orvyn::CoreGame
