#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "meta/dialogue/dialogue_types.h"

namespace Orvyn::MetaGame::DialogSystem {

// One conversation: its lines in order. The id goes with every dialogue analytics event and
// names the asset: a conversation lives at kFolder + its id under assets/data.
class ConversationDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kFolder = "dialogue/conversations/";

    std::string conversationId;
    std::vector<DialogData> dialogDatas;

    MZ_JSON_RECORD_INTRUSIVE(ConversationDataSO, conversationId, dialogDatas)

    // The side of the first line the character speaks; NONE, with an error line, when the
    // character speaks none.
    DialogViewDirection GetCharacterDiractionById(CharacterId characterId) const;
    // The bubble size of the first line the character speaks; NONE when none.
    DialogBackgroundSize GetDialogBackgroundTypeById(CharacterId characterId) const;

    // The conversation of that id, or an empty handle (the loader logs a missing file).
    static Engine::Ref<ConversationDataSO> Load(std::string_view conversationId);
    static void RegisterType();
};

}  // namespace Orvyn::MetaGame::DialogSystem
