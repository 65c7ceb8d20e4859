#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/areas/decore_option_data_so.h"

namespace Orvyn::MetaGame {

// What an area built from its template keeps of it, on the area's root object: the option
// data its items with options point at (owned here, so the template can be released while
// the area lives), its gameplay bounds and its dialogue episode's address.
class AreaTemplateContent : public KestrunFramework::CustomBehaviour {
public:
    std::vector<std::unique_ptr<DecoreOptionDataSO>> optionDatas;
    Engine::Rect gameplayBounds;
    std::string dialogEpisode;
};

}  // namespace Orvyn::MetaGame
