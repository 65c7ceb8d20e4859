#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "meta/dialogue/dialogue_types.h"

namespace Orvyn::MetaGame::DialogSystem {

// One expression of a portrait: the looping animation of its skeleton and the picture drawn
// while it plays (a sprite of the catalogue).
struct CharacterExpressionSkeletalAnimationInfo {
    CharacaterExpression characaterExpressionType = CharacaterExpression::DEFAULT;
    std::string characterExpressionAnimationID;
    std::string sprite;
};
MZ_JSON_RECORD(CharacterExpressionSkeletalAnimationInfo, characaterExpressionType, characterExpressionAnimationID,
               sprite)

// The portrait template of a character: what CharacterDialogueUIAnimator::Instantiate builds.
// The expression list holds a DEFAULT entry, which stands in for any expression it lacks.
struct CharacterPortraitData {
    std::string skeletonDataName;
    std::vector<CharacterExpressionSkeletalAnimationInfo> characterExpressionSkeletalAnimationInfos;
    std::string inAnimationID;
    std::string outAnimationID;
};
MZ_JSON_RECORD(CharacterPortraitData, skeletonDataName, characterExpressionSkeletalAnimationInfos, inAnimationID,
               outAnimationID)

struct CharacterViewData {
    CharacterPortraitData characterDialogueUIAnimator;
};
MZ_JSON_RECORD(CharacterViewData, characterDialogueUIAnimator)

// One character of the roster. The name label shows characterName as authored (no term);
// the full name is not shown by the conversation player.
struct CharacterDataSO {
    CharacterId characterId = CharacterId::NONE;
    std::string characterName;
    std::string characterFullName;
    CharacterViewData characterViewData;

    // The expression's entry, else the DEFAULT entry; null when neither exists.
    const CharacterExpressionSkeletalAnimationInfo* ExpressionOrDefault(CharacaterExpression expression) const;
};
MZ_JSON_RECORD(CharacterDataSO, characterId, characterName, characterFullName, characterViewData)

// Every character, shared by the conversation player and the features that show a portrait
// (the long orders' invite icon).
class AllCharacterDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "dialogue/AllCharacterDataSO";

    std::vector<CharacterDataSO> characterDatas;

    MZ_JSON_RECORD_INTRUSIVE(AllCharacterDataSO, characterDatas)

    // The first character with that id; null, with the error line "No character Data Found :"
    // and the character's name, when none has it.
    const CharacterDataSO* GetDataByCharacterId(CharacterId characterId) const;

    static void RegisterType() { Engine::DataAssets::Register<AllCharacterDataSO>(); }
};

}  // namespace Orvyn::MetaGame::DialogSystem
