#pragma once

#include "board/input/i_box_open_animation.h"
#include "board/input/i_drop_animations.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The drop rules' animations played by the board's animation components: the straight move
// of a dropped item (ItemInAnimation), the slide of a swapped or pushed item
// (ItemSlideAnimation), the drag's merge marker (CoreItemMergingAnimation) and a box's
// opening (the box's own EmptyBoxUnlockAnimation). Without the component an item stands at
// its end at once and the end action runs, so a drop never leaves an item mid-way.
class BoardDropAnimations : public KestrunFramework::CustomBehaviour,
                            public IDropAnimations,
                            public IBoxOpenAnimation {
public:
    void PlayWrongDropAnimation(BaseItem* item, const Engine::Vector3& endPosition, EndAction onEnd) override;
    void PlaySlideAnimation(BaseItem* item, Engine::Transform* start, Engine::Transform* end,
                            EndAction onEnd) override;
    void StopMergeableEffect() override;
    // A box whose drawing has no opening animation opens without one.
    void PlayBlockCellRemoveAnimation(BoxItem* box) override;
};

}  // namespace Orvyn::CoreGame
