#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// What the board camera fit needs of the storage bar under the board: its marker of the
// board's lower edge. The storage bar implements it when it lands; until then the fit keeps a
// band of the screen's bottom free for it.
class IBoardBottomPoint {
public:
    virtual ~IBoardBottomPoint() = default;
    // None while the bar has no marker.
    virtual Engine::Transform* boardBottomPoint() const = 0;
};

}  // namespace Orvyn::CoreGame
