/*
 * Shows the stored items as a row of slot views and pages through them. Views are generated
 * hidden, one per slot, and ActivateSlot and DeactivateSlot reveal or hide them at the end of the
 * row. The count of revealed views, _currentSelectedSlot, is therefore also the index of the next
 * hidden one; it drives the empty note, the drop target and the paging limits. Changes to that
 * count or to the page end in UpdatePage, which keeps position, colliders and arrows in step.
 * Drops are passed to GameStorageHandler, and the bar's height is worked out from the home canvas.
 */
#include "economy/storage/storage_mini_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/storage/game_storage_handler.h"
#include "economy/storage/storage_layers.h"
#include "economy/storage/storage_system_analytics.h"
#include "economy/storage/storage_view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/collider2d.h"
#include "engine/world/physics2d.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "ui/sound/sound_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

constexpr float kRayLength = 100.0f;

}  // namespace

MiniStorageSlotView* StorageMiniView::GenerateSlot(SlotData& slot) {
    if (!slotTemplate || !_slotParent) return nullptr;
    MiniStorageSlotView* view = slotTemplate(_slotParent.get());
    if (!view) return nullptr;
    // Slot views are found in the library (the movers' taps reach them) and leave it with the board.
    if (ml()) CacheReference(view, true);
    // Read before the view is added, so it is this view's own position. With slotStart 0 and
    // slotPitch 130 the first slot is centred at 65 and the third at 325.
    const auto index = static_cast<float>(storageSlotViewList.size());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(view->transform()))
        rect->SetAnchoredPosition({slotStart + slotPitch * (index + 0.5f), 0});
    storageSlotViewList.emplace_back(view);
    view->gameObject()->SetName("Slot-" + std::to_string(slot.SlotIndex));
    view->Init(&slot);
    view->gameObject()->SetActive(false);
    UpdatePage(_firstVisibleSlot);
    return view;
}

void StorageMiniView::ClearSlots() {
    for (const auto& view : storageSlotViewList)
        if (view) {
            if (ml()) DeCacheReference(view.get(), true);
            Engine::Destroy(view->gameObject());
        }
    storageSlotViewList.clear();
    // Reset before paging, because UpdatePage limits the first visible slot by this count.
    _currentSelectedSlot = 0;
    UpdatePage(0);
    UpdateEmptyStorageVisibility();
}

void StorageMiniView::AddItem(IDraggable* item, const Answer& answer) {
    auto* storage = FindOne<GameStorageHandler>();
    // When every view is revealed the count equals the list's size and there is no next slot to
    // index.
    const bool inRange = _currentSelectedSlot < static_cast<std::int32_t>(storageSlotViewList.size());
    if (!storage || !storage->IsSlotAvailable() || !inRange) {
        if (answer) answer(false);
        return;
    }
    const MiniStorageSlotView* slot = storageSlotViewList[static_cast<std::size_t>(_currentSelectedSlot)].get();
    const std::int32_t index = slot && slot->slotData ? slot->slotData->SlotIndex : _currentSelectedSlot;
    storage->OnDropItem(index, item, answer);
}

void StorageMiniView::ActivateSlot() {
    if (_currentSelectedSlot < static_cast<std::int32_t>(storageSlotViewList.size())) {
        if (auto* view = storageSlotViewList[static_cast<std::size_t>(_currentSelectedSlot)].get())
            view->gameObject()->SetActive(true);
        ++_currentSelectedSlot;
    }
    UpdateEmptyStorageVisibility();
}

void StorageMiniView::DeactivateSlot() {
    if (_currentSelectedSlot > 0) {
        // Hides the last revealed view whichever item left: the storage closes its gaps, so it is
        // the end of the row that becomes empty.
        if (auto* view = storageSlotViewList[static_cast<std::size_t>(_currentSelectedSlot - 1)].get())
            view->gameObject()->SetActive(false);
        --_currentSelectedSlot;
    }
    UpdateEmptyStorageVisibility();
}

void StorageMiniView::UpdateEmptyStorageVisibility() {
    if (Engine::GameObject* empty = emptyStorageGO.get()) empty->SetActive(_currentSelectedSlot < 1);
    UpdatePage(_firstVisibleSlot);
}

std::int32_t StorageMiniView::SlotsPerPage() const {
    const auto* window = dynamic_cast<const Engine::RectTransform*>(_viewport.get());
    if (!window || slotPitch <= 0) return static_cast<std::int32_t>(storageSlotViewList.size());
    // Only whole slots count: a window 700 wide with slotStart 20 and slotPitch 130 holds 5. At
    // least 1 is returned so that the arrows still move in a very narrow window.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>((window->rect().width - slotStart) / slotPitch));
}

void StorageMiniView::OnPageLeft() {
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
    UpdatePage(_firstVisibleSlot - SlotsPerPage());
}

void StorageMiniView::OnPageRight() {
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
    UpdatePage(_firstVisibleSlot + SlotsPerPage());
}

void StorageMiniView::ScrollToSlot(std::int32_t position) {
    const std::int32_t perPage = SlotsPerPage();
    if (position < _firstVisibleSlot) UpdatePage(position);
    else if (position >= _firstVisibleSlot + perPage) UpdatePage(position - perPage + 1);
}

void StorageMiniView::UpdatePage(std::int32_t first) {
    const std::int32_t perPage = SlotsPerPage();
    // The last page is kept full: with 7 revealed and 5 per page, a step right from 0 asks for 5
    // and gets 2. The inner max keeps the upper limit from going below 0 when fewer slots are
    // revealed than fit.
    _firstVisibleSlot = std::clamp(first, 0, std::max(0, _currentSelectedSlot - perPage));
    if (auto* content = dynamic_cast<Engine::RectTransform*>(_slotParent.get())) {
        Engine::Vector2 at = content->anchoredPosition();
        // The whole row slides left under the window; the slots keep their places within it.
        at.x = -slotPitch * static_cast<float>(_firstVisibleSlot);
        content->SetAnchoredPosition(at);
    }
    // Slots outside the window are clipped from sight, but their colliders would still answer
    // the movers' rays (over the arrows or the storage button).
    for (std::size_t i = 0; i < storageSlotViewList.size(); ++i)
        if (MiniStorageSlotView* view = storageSlotViewList[i].get())
            if (auto* collider = view->gameObject()->GetComponent<Engine::Collider2D>()) {
                const auto position = static_cast<std::int32_t>(i);
                collider->SetEnabled(position >= _firstVisibleSlot && position < _firstVisibleSlot + perPage);
            }
    if (Engine::GameObject* left = pageLeftButton.get()) left->SetActive(_firstVisibleSlot > 0);
    if (Engine::GameObject* right = pageRightButton.get())
        right->SetActive(_firstVisibleSlot + perPage < _currentSelectedSlot);
}

void StorageMiniView::OnSearchClick() {
    if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::ButtonClick);
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    StorageSystemAnalytics::StorageClick(*this, levels ? levels->CurrentCoreGameLevel() : 0);
    if (auto* clicks = FindOne<UI::IButtonClickAnalytics>()) clicks->OnButtonClick(UI::ButtonName::Storage);
    if (auto* view = FindOne<StorageView>()) view->OnSearchClick();
}

Engine::Transform* StorageMiniView::boardBottomPoint() const {
    if (_boardBottomPoint) {
        // Fitting moves the bar, hence the cast in a const getter. The canvases are then updated
        // so the returned point reflects the new position.
        const_cast<StorageMiniView*>(this)->FitToHomeCanvas();
        Engine::Canvas::ForceUpdateCanvases();
    }
    return _boardBottomPoint.get();
}

void StorageMiniView::Start() { FitToHomeCanvas(); }

void StorageMiniView::FitToHomeCanvas() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const auto* own = gameObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* canvas = own ? own->rootCanvas() : nullptr;
    if (!rect || !canvas || homeReferenceResolution.x <= 0 || homeReferenceResolution.y <= 0) return;
    // Brings the canvas up to date before its scale and pixel rectangle are read below.
    Engine::Canvas::ForceUpdateCanvases();
    const float scale = canvas->scaleFactor();
    if (scale <= 0) return;
    // The home canvas scales with the screen, matching width and height half each.
    const float homeScale = std::sqrt(static_cast<float>(Engine::Screen::width()) / homeReferenceResolution.x *
                                      static_cast<float>(Engine::Screen::height()) / homeReferenceResolution.y);
    // Takes the home bar's height to screen pixels, subtracts where this canvas starts, then
    // converts to this canvas's units. A 1080 by 2400 screen against 1080 by 1920 gives a home
    // scale of about 1.118, so a home bar of 200 is about 224 pixels; with the canvas starting at
    // 50 and a scale of 1, bottom is about 174.
    const float bottom = (homeBarHeight * homeScale - canvas->pixelRect().y) / scale;
    Engine::Vector2 at = rect->anchoredPosition();
    // The position set is the pivot's, so the part of the bar below the pivot is added: a height
    // of 160 with pivot 0.5 adds 80.
    at.y = bottom + rect->rect().height * rect->pivot().y;
    rect->SetAnchoredPosition(at);
}

MiniStorageSlotView* StorageMiniView::SlotUnder(const Engine::Vector2& screenPosition) const {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    // The mask limits the ray to the slot layer, so the bar's drop area cannot be hit instead.
    // Colliders that UpdatePage switched off are not found either, which keeps paged-out slots
    // from taking drops.
    const Engine::Collider2D* hit =
        Engine::Physics2D::GetRayIntersection(ray, kRayLength, StorageLayers::SlotMask()).collider;
    return hit ? hit->gameObject()->GetComponent<MiniStorageSlotView>() : nullptr;
}

void StorageMiniView::DropItem(IDraggable* item, const Engine::Vector2& screenPosition, Answer answer) {
    const MiniStorageSlotView* slot = SlotUnder(screenPosition);
    if (slot && slot->slotData) {
        // Uses the slot's own index as the insert position. With no storage, control falls through
        // to AddItem, which answers false.
        if (auto* storage = FindOne<GameStorageHandler>()) return storage->OnDropItem(slot->slotData->SlotIndex, item, answer);
    }
    AddItem(item, answer);
}

}  // namespace Orvyn::CoreGame::StorageSystem
