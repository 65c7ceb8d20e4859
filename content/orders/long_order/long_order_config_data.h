#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/formats/level_data.h"
#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::OrderSystem {

// One long order of the chain: its customer order, when it may become current, what accepting
// it grants, the story told around it and the two chains that leave the game once it is served.
// Conversations and story pictures are named by their ids in the dialogue system; an empty
// picture id means none.
struct LongOrderConfigData {
    std::int32_t unlockAt = 0;
    std::string orderStartConversation;
    std::string orderEndConversation;
    KestrunFramework::ComponentId orderCategoryId;
    KestrunFramework::ComponentId sourceCategoryId;
    std::int32_t orderIconCharacterId = 0;
    std::int32_t orderIconCharacterExpression = 0;
    std::string beforeStartDialogPictureView;
    std::string afterStartDialogPictureView;
    std::string beforeEndDialogPictureView;
    std::string afterEndDialogPictureView;
    OrderData orderData;
    Foundation::RewardData unlockReward;
    // Localisation terms.
    std::string orderRequestText;
    std::string orderRewardText;
    std::string orderCompleteText;
};
MZ_JSON_RECORD(LongOrderConfigData, unlockAt, orderStartConversation, orderEndConversation, orderCategoryId,
               sourceCategoryId, orderIconCharacterId, orderIconCharacterExpression, beforeStartDialogPictureView,
               afterStartDialogPictureView, beforeEndDialogPictureView, afterEndDialogPictureView, orderData,
               unlockReward, orderRequestText, orderRewardText, orderCompleteText)

// The chain of long orders in story order; the index into it is the long order's index.
class LongOrdersConfigData : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "orders/LongOrdersConfigData";

    std::vector<LongOrderConfigData> longOrderConfigDatas;

    MZ_JSON_RECORD_INTRUSIVE(LongOrdersConfigData, longOrderConfigDatas)

    static void RegisterType() { Engine::DataAssets::Register<LongOrdersConfigData>(); }
};

// The chain's progress, saved and synced.
struct LongOrderPlayerData {
    bool isRequestAccepted = false;
    // The last served entry; -1 before the first serve.
    std::int32_t servedOrderIndex = -1;
    // The current entry; -1 when none is current.
    std::int32_t currentOrderIndex = 0;
};
MZ_JSON_RECORD(LongOrderPlayerData, isRequestAccepted, servedOrderIndex, currentOrderIndex)

}  // namespace Orvyn::CoreGame::OrderSystem
