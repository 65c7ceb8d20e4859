/*
 * Looks up a speaker's side and bubble size in a conversation's lines, and loads conversations by
 * id from their folder.
 */
#include "meta/dialogue/conversation_data_so.h"

#include "engine/core/log.h"

namespace Orvyn::MetaGame::DialogSystem {

DialogViewDirection ConversationDataSO::GetCharacterDiractionById(CharacterId characterId) const {
    for (const DialogData& line : dialogDatas)
        if (line.characterId == characterId) return line.dialogViewDirection;
    Engine::Log::Error("No CharecterId Avalaible " + CharacterName(characterId));
    return DialogViewDirection::NONE;
}

DialogBackgroundSize ConversationDataSO::GetDialogBackgroundTypeById(CharacterId characterId) const {
    for (const DialogData& line : dialogDatas)
        if (line.characterId == characterId) return line.dialogBackgroundSize;
    // Unlike the side lookup, a miss here is not logged.
    return DialogBackgroundSize::NONE;
}

Engine::Ref<ConversationDataSO> ConversationDataSO::Load(std::string_view conversationId) {
    // Registering on every load means a caller can load a conversation without having registered
    // the type first.
    RegisterType();
    return Engine::DataAssets::Load<ConversationDataSO>(std::string(kFolder) + std::string(conversationId));
}

void ConversationDataSO::RegisterType() { Engine::DataAssets::Register<ConversationDataSO>(); }

}  // namespace Orvyn::MetaGame::DialogSystem
