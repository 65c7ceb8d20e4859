#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The caps of a side column's size. The column writes maxHeight; the home view's layout
// reads it when it sizes the column.
class LayoutElementWithMaxValues : public KestrunFramework::CustomBehaviour {
public:
    float maxWidth = 0;
    float maxHeight = 0;
    bool useMaxWidth = false;
    bool useMaxHeight = true;
    bool ignoreOnGettingPreferedSize = false;
};

}  // namespace Orvyn::UI
