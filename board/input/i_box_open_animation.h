#pragma once

namespace Orvyn::CoreGame {

class BoxItem;

// The effect of a box opening over its cell, which arrives with the board animations. Found in
// the scene library; without one the box opens without it.
class IBoxOpenAnimation {
public:
    virtual ~IBoxOpenAnimation() = default;
    virtual void PlayBlockCellRemoveAnimation(BoxItem* box) = 0;
};

}  // namespace Orvyn::CoreGame
