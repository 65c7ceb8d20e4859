/*
 * Picks a bubble template by scanning the entries for a match on kind, size and side.
 */
#include "meta/dialogue/dialog_chat_view_variation_data_so.h"

namespace Orvyn::MetaGame::DialogSystem {

Engine::Prefab DialogChatViewVariationDataSO::GetChatByData(DialogViewType type, DialogBackgroundSize size,
                                                            DialogViewDirection direction) const {
    for (const DialogChatViewVariationData& entry : _dialogChatViewVariationDatas)
        if (entry.dialogViewType == type && entry.dialogBackgroundSize == size &&
            entry.dialogViewDirection == direction)
            return Engine::Prefabs::Contains(entry.dialogBackgroundView)
                       ? Engine::Prefabs::Get(entry.dialogBackgroundView)
                       : Engine::Prefab();
    return {};
}

}  // namespace Orvyn::MetaGame::DialogSystem
