#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Orvyn::Feature::SlotMachine {

class SlotMachineEventButton;
class SlotMachineEventProgressView;
class SlotMachineView;
class SlotMachineRewardRoadPopUp;
class SlotMachineAnnouncementPopup;
class SlotMachineEventEndConfirmView;
class SlotMachineEventInfoView;

// The machine's views built from tiles and colour glyphs: the machine screen with its reels,
// selector, road bar and overlays; the road popup; the announcement, end-confirm and info
// popups; the home button and the board widget.
struct SlotMachinePrefabs {
    static constexpr const char* kScreen = "slot_machine/SlotMachineView";
    static constexpr const char* kRoadPopup = "slot_machine/SlotMachineRewardRoadPopUp";
    static constexpr const char* kAnnouncementPopup = "slot_machine/SlotMachineAnnouncementPopup";
    static constexpr const char* kEndConfirmView = "slot_machine/SlotMachineEventEndConfirmView";
    static constexpr const char* kInfoView = "slot_machine/SlotMachineEventInfoView";
    static constexpr const char* kTitleTerm = "Lucky Slots";
    static constexpr const char* kIconSprite = "slot_machine/icon";
    static constexpr const char* kTokenSprite = "items/SlotMachine_SpinPoint";
    static constexpr const char* kPointSprite = "slot_machine/point";
    static constexpr const char* kPointIconTemplate = "slot_machine/PointIcon";
    static constexpr Engine::Vector2 kButtonAnchor{1, 1};
    static constexpr Engine::Vector2 kButtonOffset{-90, -1100};
    static constexpr Engine::Vector2 kWidgetAnchor{1, 1};
    static constexpr Engine::Vector2 kWidgetOffset{-82, 420};
    static constexpr Engine::Vector2 kWidgetSize{150, 200};
    // Views per reel: at least one per symbol, so every symbol can reach the middle.
    static constexpr int kReelViews = 8;
    static constexpr int kReels = 3;

    static SlotMachineEventButton* BuildButton(Engine::Transform* parent);
    static SlotMachineEventProgressView* BuildWidget(Engine::Transform* parent);
    static SlotMachineView* BuildScreen(Engine::Transform* parent);
    static SlotMachineRewardRoadPopUp* BuildRoadPopup(Engine::Transform* parent);
    static SlotMachineAnnouncementPopup* BuildAnnouncementPopup(Engine::Transform* parent);
    static SlotMachineEventEndConfirmView* BuildEndConfirmView(Engine::Transform* parent);
    static SlotMachineEventInfoView* BuildInfoView(Engine::Transform* parent);
};

}  // namespace Orvyn::Feature::SlotMachine
