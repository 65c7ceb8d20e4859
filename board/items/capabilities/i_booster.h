#pragma once

namespace Orvyn::CoreGame {
class BaseItem;

// A dragged booster highlights the items it applies to; no board item kind is one.
class IBooster {
public:
    virtual ~IBooster() = default;
    virtual bool CanBoosterApplyOnItem(const BaseItem* item) const = 0;
};

}  // namespace Orvyn::CoreGame
