#pragma once

#include <vector>

#include "board/guidance/base_item_finder.h"
#include "board/input/i_merge_hint_blinker.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The main board's idle hint. Once the board has been left untouched for _delayHint seconds
// of real time it asks its finders, in priority order, for something to point at and shows the
// first find until the screen is touched or the board changes. No hint starts while a tutorial
// runs: the tutorial points at the board itself.
class ItemMergeHintManager : public KestrunFramework::CustomBehaviour,
                             public IItemMergeHintManager,
                             public IMergeHintBlinker {
public:
    static constexpr float kDefaultDelayHint = 10.0f;

    // ---- Set by the builder ----
    // In priority order.
    std::vector<Engine::Ref<BaseItemFinder>> _baseItemFinders;
    float _delayHint = kDefaultDelayHint;

    // Starts the idle clock and the per-frame loop, and from then on a merge on the board ends
    // the hint; once, when the board opens.
    void Init() override;
    void StopBlinkItems() override;
    void SetIsItemHintRunning(bool status) { _isItemHintRunning = status; }
    void BlinkItems();

    bool IsItemHintRunning() const { return _isItemHintRunning; }
    BaseItemFinder* CurrentItemFinder() const { return _currentItemFinder.get(); }

private:
    static float Now();
    static bool IsPointerHeld();
    bool IsTutorialActive() const;
    Engine::Routine HintLoop();

    float _lastTouchTime = 0;
    bool _isItemHintRunning = false;
    Engine::Ref<BaseItemFinder> _currentItemFinder;
    Engine::Coroutine loop_;
};

}  // namespace Orvyn::CoreGame
