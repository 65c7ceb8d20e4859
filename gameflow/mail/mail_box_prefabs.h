#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "gameflow/mail/mail_box_view.h"
#include "ui/helpers/palette.h"

namespace Orvyn::CoreGame {

// The mail box's scene objects as an editor would have laid them out: the box (a dimmed
// backdrop, a panel with a header and close button, the list column, the detail pane with
// its title and the claim, update and OK buttons), the list entry, the detail component of
// each slot type and the reward line, each registered as a template and wired to its
// components. The box's terms are the mail term set of the localisation folder.
struct MailBoxPrefabs {
    static constexpr const char* kMailBoxView = "mail/MailBoxView";
    static constexpr const char* kMailInfoUiButton = "mail/MailInfoUiButton";
    static constexpr const char* kRewardComponent = "mail/MailCurrencyRewardUiComponent";
    static constexpr const char* kUpdateComponent = "mail/MailUpdateMessageUiComponent";
    static constexpr const char* kTextComponent = "mail/MailOnlyTextUiComponent";
    static constexpr const char* kItemTextUiSet = "mail/ItemTextUiSet";

    // Colours of the parts, so that screenshots can be checked by pixel.
    static constexpr Engine::Color kPanelColour = UI::Palette::kMailPanelCream;
    static constexpr Engine::Color kHeaderColour = UI::Palette::kHeaderBrown;
    static constexpr Engine::Color kListColour = UI::Palette::kListTan;
    static constexpr Engine::Color kEntryColour = UI::Palette::kCardWhite;
    static constexpr Engine::Color kSelectedColour = UI::Palette::kSelectedOrange;
    static constexpr Engine::Color kDetailColour = UI::Palette::kDetailWhite;
    static constexpr Engine::Color kTitleColour = UI::Palette::kTitleGold;
    static constexpr Engine::Color kRewardSlotColour = UI::Palette::kSkyBlue;
    static constexpr Engine::Color kTextSlotColour = UI::Palette::kTextSlotGrey;
    static constexpr Engine::Color kClaimColour = UI::Palette::kClaimGreen;
    static constexpr Engine::Color kUpdateColour = UI::Palette::kBlue;
    static constexpr Engine::Color kOkColour = UI::Palette::kGrey;

    // Registers every template (again, replacing earlier ones).
    static void Register();
    // The box under the parent (a canvas), switched off until shown, with the templates set.
    static MailBoxView* BuildMailBoxView(Engine::Transform* parent);

    static Engine::GameObject* BuildMailInfoUiButton();
    static Engine::GameObject* BuildRewardComponent();
    static Engine::GameObject* BuildUpdateComponent();
    static Engine::GameObject* BuildTextComponent();
    static Engine::GameObject* BuildItemTextUiSet();
};

}  // namespace Orvyn::CoreGame
