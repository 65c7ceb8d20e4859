/*
 * Builds the confirmation from PopupParts: a full-screen root carrying the popup component, and a
 * panel with the message and two buttons. The popup must exist before the buttons, which bind to
 * its handlers.
 */
#include "ui/helpers/re_confirmation_prefabs.h"

#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::UI {

ReConfirmationPopup* ReConfirmationPrefabs::BuildGiveUp(Engine::Transform* parent, const std::string& name) {
    using PopupParts::LabelledButton;
    using PopupParts::Node;
    Engine::GameObject* root = PopupParts::Stretch(name, parent);
    Engine::GameObject* panel = PopupParts::PopupFrame(root, {820, 600}, "Are you sure?");
    auto* popup = root->AddComponent<ReConfirmationPopup>();
    Engine::Transform* p = panel->transform();
    Engine::GameObject* message = Node("Message", p, {0.5f, 0.5f}, {0, 60}, {740, 200});
    // Starts empty, because ShowPopup sets the term through messageText.
    PopupParts::Label(message, "", 36);
    popup->messageText = message->AddComponent<Engine::LocalisedText>();
    // The two 300 wide buttons sit 180 either side of the centre, leaving a gap of 60.
    LabelledButton("GiveUpButton", p, {-180, -170}, {300, 110}, "Give up", popup, &ReConfirmationPopup::OnGiveUPClick,
                   kGiveUpColour);
    LabelledButton("KeepButton", p, {180, -170}, {300, 110}, "Keep it", popup, &ReConfirmationPopup::OnRethinkClick,
                   kKeepColour);
    root->SetActive(false);
    return popup;
}

}  // namespace Orvyn::UI
