#pragma once

#include "board/items/base_item.h"
#include "board/items/i_item_frame_handler.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The selection on the main board: the frame jumps to the selected item's cell with a short
// punch and the info bar shows the item. Losing and regaining focus clears the selection,
// unless a tutorial runs or a bubble is selected (its countdown stays in view).
class ItemFrameHandler : public KestrunFramework::CustomBehaviour, public IItemFrameHandler {
public:
    static constexpr float kPunch = -0.17f;
    static constexpr float kPunchSeconds = 0.6f;
    static constexpr int kPunchVibrato = 5;
    static constexpr float kPunchElasticity = 1.0f;
    static constexpr float kRestScale = 0.75f;

    // ---- Set by the builder ----
    Engine::Ref<Engine::Transform> _currentFrameTransform;

    Engine::Ref<BaseItem> currentFramedItem;

    BaseItem* CurrentFramedItem() const override { return currentFramedItem.get(); }
    // The item must stand in a cell; one that does not is logged and not selected.
    void SetSelectedFrame(BaseItem* item) override;
    void ResetSelectedFrame() override;
    void ShowFrameAt(Engine::Transform* target);
    // The selected item does not change.
    void HideFrame() override;
    void AnimateFrame();

    bool IsFrameShown() const;
    void OnApplicationFocus(bool focused) override;

private:
    bool _isFromPause = false;
    Engine::TweenerHandle<Engine::Vector3> tween;
};

}  // namespace Orvyn::CoreGame
