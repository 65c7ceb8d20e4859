#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/camera/i_board_bottom_point.h"
#include "board/input/i_storage_bar_drop.h"
#include "economy/storage/storage_slot_views.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::StorageSystem {

// The storage bar under the board: one slot shown per stored item, or the empty-storage note
// when nothing is stored. Items dropped on it are stored; its button opens the storage screen.
class StorageMiniView : public UI::BaseView, public IStorageBarDrop, public IBoardBottomPoint {
public:
    using SlotTemplate = std::function<MiniStorageSlotView*(Engine::Transform* parent)>;

    // ---- Set by the builder ----
    SlotTemplate slotTemplate;
    Engine::Ref<Engine::GameObject> emptyStorageGO;
    Engine::Ref<Engine::Transform> _slotParent;
    Engine::Ref<Engine::Transform> _boardBottomPoint;
    // The home canvas's board bar under this one, in the home canvas's reference units: the
    // bar rests on it wherever the camera's viewport (and so this canvas) starts.
    float homeBarHeight = 0;
    Engine::Vector2 homeReferenceResolution{1080, 1920};
    // Left edge of the first slot and the distance between slots, in the bar's units.
    float slotStart = 0;
    float slotPitch = 130;

    // The bar's window onto its slots, paged by the two arrows when more slots are shown than fit.
    Engine::Ref<Engine::Transform> _viewport;
    Engine::Ref<Engine::GameObject> pageLeftButton;
    Engine::Ref<Engine::GameObject> pageRightButton;

    std::vector<Engine::Ref<MiniStorageSlotView>> storageSlotViewList;

    MiniStorageSlotView* GenerateSlot(SlotData& slot);
    void ClearSlots();
    // A drop on the bar outside any slot: the first empty slot takes the item.
    void AddItem(IDraggable* item, const Answer& answer = nullptr);
    void ActivateSlot();
    void DeactivateSlot();
    void UpdateEmptyStorageVisibility();
    void OnSearchClick();
    // Places the bar on the home canvas's board bar. The bar's canvas follows the camera's
    // viewport, which the safe area and the banner move up, while the home canvas covers the
    // whole screen.
    void FitToHomeCanvas();
    void Start() override;
    // The bar belongs to the board's screen: the back key leaves it standing.
    void OnBack() override {}
    std::int32_t CurrentSelectedSlot() const { return _currentSelectedSlot; }
    // Paging: the first shown slot in the bar's window, and the slots the window holds.
    std::int32_t FirstVisibleSlot() const { return _firstVisibleSlot; }
    std::int32_t SlotsPerPage() const;
    void OnPageLeft();
    void OnPageRight();
    // Pages so the slot at the position stands in the window.
    void ScrollToSlot(std::int32_t position);
    // The bar slot drawn under the screen point, or none.
    MiniStorageSlotView* SlotUnder(const Engine::Vector2& screenPosition) const;

    // IStorageBarDrop
    void DropItem(IDraggable* item, const Engine::Vector2& screenPosition, Answer answer) override;
    // IBoardBottomPoint
    // The bar is laid out against the camera as it is now first, so a fit made in the frame the
    // bar was built (or after the camera changed) reads where the bar will be drawn.
    Engine::Transform* boardBottomPoint() const override;

private:
    // Places the slots for the window's first slot (kept within the shown slots); only the
    // slots in the window can be found under the finger or show their arrows' way.
    void UpdatePage(std::int32_t first);

    std::int32_t _currentSelectedSlot = 0;
    std::int32_t _firstVisibleSlot = 0;
};

}  // namespace Orvyn::CoreGame::StorageSystem
