#pragma once

#include <string>

#include "board/items/kinds/recorded_core_item.h"
#include "engine/routine/routine.h"

namespace Orvyn::CoreGame {

// A closed box that becomes a wrapped item of its item id when a merge beside it opens it.
class BoxItem : public RecordedCoreItem<Persistence::BoxItemPlayerData, CoreGame::ItemType::Box> {
public:
    // The box's cell takes the new item this long after the opening starts; the box itself
    // goes kDestroyDelaySeconds later.
    static constexpr double kSpawnDelaySeconds = 0.7;
    static constexpr double kDestroyDelaySeconds = 0.5;

    // A box always opens into the wrapped form of its id, so a fresh record is made for a
    // saved box as well, whatever its text held.
    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;

    static constexpr const char* kDescription = "Merge an item in an adjacent cell to open the box.";

    // The bar's default view with the box's hint: a box offers nothing to do.
    void SetInfoView() override;
    // Opens the box once; later calls while it opens change nothing.
    void OpenBox();
    bool IsOpening() const { return static_cast<bool>(opening_); }

private:
    Engine::Routine GenerateNewItem();

    Engine::Coroutine opening_;
};

}  // namespace Orvyn::CoreGame
