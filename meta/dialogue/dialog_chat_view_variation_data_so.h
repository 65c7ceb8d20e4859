#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "engine/scene/prefab.h"
#include "meta/dialogue/dialogue_types.h"

namespace Orvyn::MetaGame::DialogSystem {

// One bubble template: the address of a DialogChatView template (DialoguePrefabs registers
// them) for a kind, size and side.
struct DialogChatViewVariationData {
    DialogViewType dialogViewType = DialogViewType::NONE;
    DialogBackgroundSize dialogBackgroundSize = DialogBackgroundSize::NONE;
    DialogViewDirection dialogViewDirection = DialogViewDirection::NONE;
    std::string dialogBackgroundView;
};
MZ_JSON_RECORD(DialogChatViewVariationData, dialogViewType, dialogBackgroundSize, dialogViewDirection,
               dialogBackgroundView)

// The bubbles by kind, size and side; it must cover every combination the conversations use.
class DialogChatViewVariationDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "dialogue/DialogChatViewVariationDataSO";

    std::vector<DialogChatViewVariationData> _dialogChatViewVariationDatas;

    MZ_JSON_RECORD_INTRUSIVE(DialogChatViewVariationDataSO, _dialogChatViewVariationDatas)

    // The template of the first entry matching all three; an empty prefab when none does or
    // its address holds no template.
    Engine::Prefab GetChatByData(DialogViewType type, DialogBackgroundSize size, DialogViewDirection direction) const;

    static void RegisterType() { Engine::DataAssets::Register<DialogChatViewVariationDataSO>(); }
};

}  // namespace Orvyn::MetaGame::DialogSystem
