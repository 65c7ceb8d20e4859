#include "board/guidance/item_merge_hint_manager.h"

#include "board/grid/board_manager.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "ui/guards/i_tutorial_manager.h"

namespace Orvyn::CoreGame {

float ItemMergeHintManager::Now() { return Engine::Time::realtimeSinceStartup(); }

bool ItemMergeHintManager::IsPointerHeld() {
    return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0;
}

bool ItemMergeHintManager::IsTutorialActive() const {
    const auto* tutorials = FindOne<UI::ITutorialManager>();
    return tutorials && tutorials->IsAnyTutorialActive();
}

void ItemMergeHintManager::Init() {
    _lastTouchTime = Now();
    // The library builds a type's look-up list on its first question; asked here, the idle
    // frames that follow allocate nothing.
    (void)IsTutorialActive();
    if (loop_) return;
    loop_ = StartCoroutine(HintLoop());
    // A merge ends the hint running, whatever pair it showed.
    if (auto* board = FindOne<BoardManager>())
        board->onMerged.Add(this, [this](const MergeEvent&) { StopBlinkItems(); });
}

Engine::Routine ItemMergeHintManager::HintLoop() {
    while (true) {
        if (IsPointerHeld()) {
            _lastTouchTime = Now();
            StopBlinkItems();
        }
        if (Now() - _lastTouchTime > _delayHint) {
            BlinkItems();
            // Also after a search that found nothing, so it is tried again a whole delay later.
            _lastTouchTime = Now();
        }
        co_await Engine::NextFrame{};
    }
}

void ItemMergeHintManager::BlinkItems() {
    if (_isItemHintRunning || IsTutorialActive()) return;
    for (const Engine::Ref<BaseItemFinder>& finder : _baseItemFinders) {
        if (!finder || !finder->IsMergeableItemAvailable()) continue;
        _currentItemFinder = finder;
        finder->ApplyIndicator();
        _isItemHintRunning = true;
        return;
    }
}

void ItemMergeHintManager::StopBlinkItems() {
    if (!_isItemHintRunning) return;
    if (_currentItemFinder) {
        _currentItemFinder->StopIndicator();
        _currentItemFinder = {};
    }
    _isItemHintRunning = false;
}

}  // namespace Orvyn::CoreGame
