#pragma once

namespace Engine {
class Transform;
}

namespace Orvyn::CoreGame {

// What the board camera fit needs of the order strip: the start of the strip, the top of the
// area the board may fill. The order strip implements it when it lands; until then the fit
// takes the top bar's lower edge.
class IOrderViewStartPoint {
public:
    virtual ~IOrderViewStartPoint() = default;
    // None while the strip has no start marker.
    virtual Engine::Transform* OrderViewStartTransform() const = 0;
};

}  // namespace Orvyn::CoreGame
