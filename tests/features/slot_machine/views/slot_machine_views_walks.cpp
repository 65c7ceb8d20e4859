#include "support/shipped_game/walk_lists.h"

namespace {

// The slot machine opens at level 3 (its shipped row's unlock level); its views are placed
// with the main scene, whatever the level.
constexpr int kUnlockLevel = 3;

[[maybe_unused]] const bool kDeclared = ShippedGame::Declare({
    .folder = "features/slot_machine",
    .catalogue =
        {
            {"slot_machine/SlotMachineView", {kUnlockLevel}},
            {"slot_machine/SlotMachineRewardRoadPopUp", {kUnlockLevel}},
            {"slot_machine/SlotMachineAnnouncementPopup", {kUnlockLevel}},
            {"slot_machine/SlotMachineEventEndConfirmView", {kUnlockLevel}},
            {"slot_machine/SlotMachineEventInfoView", {kUnlockLevel}},
        },
    .mainSceneViews = {"SlotMachineView", "SlotMachineRewardRoadPopUp", "SlotMachineAnnouncementPopup",
                       "SlotMachineEventEndConfirmView", "SlotMachineEventInfoView"},
    .fewestTaps = 5,
});

}  // namespace
