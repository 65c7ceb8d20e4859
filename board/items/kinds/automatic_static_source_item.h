#pragma once

#include <cstdint>
#include <vector>

#include "board/items/kinds/static_simple_source_item.h"
#include "engine/routine/routine.h"

namespace Orvyn::CoreGame {

// A bag generator that releases by itself into the ring of cells around it: one item, then a
// gap of itemSpwanTime seconds, while a cell of the ring is free. A tap releases one at once
// onto the nearest free cell anywhere, free of energy, and the gap follows it as well. No
// release happens during the bag's cool-down, in the storage bar or while it is dragged.
class AutomaticStaticSourceItem : public StaticSimpleSourceItem {
public:
    static constexpr float kSearchSeconds = 0.1f;

    // ---- Set on the template ----
    // The clock of the gap between releases.
    Engine::Ref<Timer> _miniCoolDownTimer;

    static void BuildTemplate(Engine::GameObject& root, AutomaticStaticSourceItem& item);

    CoreGame::ItemType ItemType() const override { return CoreGame::ItemType::AutomaticStaticSimpleSource; }
    void AssignCell(ICell* cell) override;
    void SetDataSO(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void SpawnItem() override;
    void StartTimer() override;
    void StopTimer() override;
    void OnPointerSecondClick() override;
    void OnStartDrag() override;
    void OnEndDrag() override;
    void OnEnterStorage() override;
    void OnExitStorage() override;

    void StartAutoSpawn();
    void StopAutoSpawn();
    bool CanSpawnItem() const { return _canAutoSpawn && record_.canSpawn && !_isInMiniCool; }
    // The first empty cell of the ring, or none.
    Cell* GetEmptyCell() const;

    const std::vector<Engine::Ref<Cell>>& NearestCells() const { return _nearestCellList; }
    bool IsInMiniCool() const { return _isInMiniCool; }

private:
    const AutomaticSourceItemDataSO* AutomaticData() const {
        return dynamic_cast<const AutomaticSourceItemDataSO*>(asset_.get());
    }
    Engine::Routine AutoSpawn(std::uint32_t generation);
    void EndMiniCool();

    std::vector<Engine::Ref<Cell>> _nearestCellList;
    bool _canAutoSpawn = true;
    bool _isInMiniCool = false;
    bool _isForceQuitFindCell = false;
    Engine::Coroutine autoSpawn_;
    // Tells a routine that was stopped while it released that it must not go on.
    std::uint32_t generation_ = 0;
};

}  // namespace Orvyn::CoreGame
