/*
 * Answers whether an album tied to a map area is open by asking the scene library's area source
 * afresh on each call, and fills the toast from the same area id.
 */
#include "features/collection/area_album_unlock_condition.h"

#include "foundation/component/custom_behaviour.h"
#include "meta/downloads/area_utility.h"
#include "meta/sprites/sprite_seams.h"

namespace Orvyn::Collections {

bool AreaAlbumUnlockCondition::IsLocked() const {
    auto* areas =
        KestrunFramework::CustomBehaviour::RequireInLibrary<MetaGame::IAreaProgressSource>("AreaAlbumUnlockCondition");
    return areas == nullptr || areas->IsAreaLocked(areaId);
}

void AreaAlbumUnlockCondition::ToastMessage(std::string& text, std::vector<std::string>& parameters) const {
    text = kToastTerm;
    parameters = {std::to_string(MetaGame::AreaUtility::AreaIdToAreaNo(areaId))};
}

}  // namespace Orvyn::Collections
