#include "purchases/adverts/adverts_prefabs.h"

#include <string>

#include "engine/culture/culture.h"
#include "engine/scene/prefab.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::Plugin::Ad {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Stretch;

constexpr Engine::Vector2 kPanelSize{820, 640};

// A message of the panel: its own object, so that the popup shows one or the other.
GameObject* Message(const std::string& name, Engine::Transform* panel, const std::string& text) {
    GameObject* message = Node(name, panel, {0.5f, 0.5f}, {0, 40}, {720, 260});
    Label(Stretch("Text", message->transform()), text, 40);
    return message;
}

[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(AdvertsPrefabs::kNoAdAvailablePopup, &AdvertsPrefabs::BuildNoAdAvailablePopup,
                           {{"_rewardCompanSationObject", &NoAdAvailablePopup::_rewardCompanSationObject},
                            {"_noAdAvailable", &NoAdAvailablePopup::_noAdAvailable}},
                           UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

NoAdAvailablePopup* AdvertsPrefabs::BuildNoAdAvailablePopup(Engine::Transform* parent) {
    GameObject* root = Stretch("NoAdAvailablePopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, "No Video Available");
    auto* popup = root->AddComponent<NoAdAvailablePopup>();
    Engine::Transform* p = panel->transform();
    const Foundation::RewardData& reward = popup->_rewardEnergyData;
    popup->_rewardCompanSationObject =
        Message("Compensation", p,
                "No video is available right now.\nHave " + Engine::Culture::FormatInteger(reward.quantity) + " " +
                    reward.rewardId.stringId + " for free!");
    popup->_noAdAvailable = Message("NoAdAvailable", p, "No video is available right now.\nPlease try again later.");
    LabelledButton("OkButton", p, {0, -220}, {320, 110}, "OK", popup, &NoAdAvailablePopup::OnOkClick, kOkColour);
    LabelledButton("CloseButton", p, {kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 50}, {80, 80}, "X", popup,
                   &NoAdAvailablePopup::OnCloseClick, kCloseColour);
    root->SetActive(false);
    return popup;
}

void AdvertsPrefabs::Register() {
    Engine::Prefabs::Register(kNoAdAvailablePopup, [] { return BuildNoAdAvailablePopup(nullptr)->gameObject(); });
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
