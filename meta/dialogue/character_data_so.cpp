/*
 * Looks up characters and their expressions by linear search, returning pointers into the owning
 * lists, which hold only until those lists change.
 */
#include "meta/dialogue/character_data_so.h"

#include "engine/core/log.h"

namespace Orvyn::MetaGame::DialogSystem {

const CharacterExpressionSkeletalAnimationInfo* CharacterDataSO::ExpressionOrDefault(
    CharacaterExpression expression) const {
    const auto& infos = characterViewData.characterDialogueUIAnimator.characterExpressionSkeletalAnimationInfos;
    // The exact match gets a full pass first, so a DEFAULT entry listed earlier cannot hide it.
    for (const auto& info : infos)
        if (info.characaterExpressionType == expression) return &info;
    for (const auto& info : infos)
        if (info.characaterExpressionType == CharacaterExpression::DEFAULT) return &info;
    return nullptr;
}

const CharacterDataSO* AllCharacterDataSO::GetDataByCharacterId(CharacterId characterId) const {
    for (const CharacterDataSO& data : characterDatas)
        if (data.characterId == characterId) return &data;
    Engine::Log::Error("No character Data Found :" + CharacterName(characterId));
    return nullptr;
}

}  // namespace Orvyn::MetaGame::DialogSystem
