#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "gameflow/mail/mail_box_view.h"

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
    static constexpr Engine::Color kPanelColour{0.97f, 0.93f, 0.84f, 1.0f};
    static constexpr Engine::Color kHeaderColour{0.55f, 0.33f, 0.18f, 1.0f};
    static constexpr Engine::Color kListColour{0.89f, 0.80f, 0.64f, 1.0f};
    static constexpr Engine::Color kEntryColour{1.0f, 0.98f, 0.93f, 1.0f};
    static constexpr Engine::Color kSelectedColour{0.95f, 0.55f, 0.10f, 1.0f};
    static constexpr Engine::Color kDetailColour{1.0f, 0.99f, 0.96f, 1.0f};
    static constexpr Engine::Color kTitleColour{0.93f, 0.76f, 0.40f, 1.0f};
    static constexpr Engine::Color kRewardSlotColour{0.80f, 0.90f, 0.97f, 1.0f};
    static constexpr Engine::Color kTextSlotColour{0.93f, 0.93f, 0.90f, 1.0f};
    static constexpr Engine::Color kClaimColour{0.25f, 0.68f, 0.30f, 1.0f};
    static constexpr Engine::Color kUpdateColour{0.22f, 0.45f, 0.80f, 1.0f};
    static constexpr Engine::Color kOkColour{0.55f, 0.55f, 0.60f, 1.0f};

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
