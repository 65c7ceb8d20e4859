#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// A condition placed beside a view that the automatic popup queue asks before it opens the
// view. The game flow's conditions derive from it; the base never holds.
class BasePopupOpenCondition : public KestrunFramework::CustomBehaviour {
public:
    virtual bool IsConditionTrue() { return false; }
};

}  // namespace Orvyn::UI
