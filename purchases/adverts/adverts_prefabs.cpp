/*
 * Builds the two advert popups in code and makes them known to the view catalogue and the prefab
 * registry. Both builders take the same path: a stretched root, a framed panel on it, the popup
 * component on the root, then the contents, with the component's fields pointed at the objects it
 * later changes. The catalogue entries are added during static initialisation, while the prefab
 * templates exist only after Register has been called. Buttons are bound to methods of the
 * component, so it has to be added before them.
 */
#include "purchases/adverts/adverts_prefabs.h"

#include <string>

#include "engine/culture/culture.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::Plugin::Ad {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Stretch;

// The builders also derive the close button's place from these sizes, so a resized panel keeps the
// button in its corner.
constexpr Engine::Vector2 kPanelSize{820, 640};
constexpr Engine::Vector2 kBreakPanelSize{820, 560};

// A message of the panel: its own object, so that the popup shows one or the other.
GameObject* Message(const std::string& name, Engine::Transform* panel, const std::string& text) {
    GameObject* message = Node(name, panel, {0.5f, 0.5f}, {0, 40}, {720, 260});
    Label(Stretch("Text", message->transform()), text, 40);
    return message;
}

// The constant exists so that Add runs during static initialisation; nothing reads its value,
// hence maybe_unused. The field names are plain strings paired with member pointers, so renaming a
// member means looking at its string too.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(AdvertsPrefabs::kNoAdAvailablePopup, &AdvertsPrefabs::BuildNoAdAvailablePopup,
                           {{"_rewardCompanSationObject", &NoAdAvailablePopup::_rewardCompanSationObject},
                            {"_noAdAvailable", &NoAdAvailablePopup::_noAdAvailable}},
                           UI::ViewCatalogue::BackKey::Ignored);

[[maybe_unused]] const bool kBreakCatalogued =
    UI::ViewCatalogue::Add(AdvertsPrefabs::kAdBreakPopup, &AdvertsPrefabs::BuildAdBreakPopup,
                           {{"_rewardImage", &AdBreakPopup::_rewardImage},
                            {"_rewardText", &AdBreakPopup::_rewardText},
                            {"_canvasGroup", &AdBreakPopup::_canvasGroup}});

}  // namespace

// The reward text is composed once, from the reward the freshly added component holds; changing
// _rewardEnergyData afterwards does not alter the label. Both messages sit at the same place on
// the panel, so they overlap if both are active.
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
    // With the 820 by 640 panel the offset is 820 / 2 - 50 = 360 across and 640 / 2 - 50 = 270 up,
    // measured like the OK button's.
    LabelledButton("CloseButton", p, {kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 50}, {80, 80}, "X", popup,
                   &NoAdAvailablePopup::OnCloseClick, kCloseColour);
    root->SetActive(false);
    return popup;
}

AdBreakPopup* AdvertsPrefabs::BuildAdBreakPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("AdBreakPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kBreakPanelSize, "Ad Break");
    auto* popup = root->AddComponent<AdBreakPopup>();
    popup->_textColor = kRewardTextColour;
    Engine::Transform* p = panel->transform();
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 90}, {720, 160}),
          "An advert starts in a moment.\nWatch it to the end for a reward!", 40);
    GameObject* reward = Node("Reward", p, {0.5f, 0.5f}, {0, -90}, {360, 160});
    // The group sits on the Reward node, the parent of the picture and the quantity, so fading it
    // affects those two and leaves the message and the close button alone.
    popup->_canvasGroup = reward->AddComponent<Engine::CanvasGroup>();
    popup->_rewardImage = UI::PopupParts::Paint(
        Node("RewardImage", reward->transform(), {0.5f, 0.5f}, {-80, 0}, {140, 140}), UI::Palette::kWhite);
    // Built empty, because the reward is not known here; the popup keeps the label to fill it in.
    popup->_rewardText = Label(Node("RewardText", reward->transform(), {0.5f, 0.5f}, {90, 0}, {180, 140}), "", 56);
    LabelledButton("CloseButton", p, {kBreakPanelSize.x / 2 - 50, kBreakPanelSize.y / 2 - 50}, {80, 80}, "X", popup,
                   &AdBreakPopup::OnCloseButtonClick, kCloseColour);
    root->SetActive(false);
    return popup;
}

void AdvertsPrefabs::Register() {
    // The templates are built without a parent. The component lives on the root, so its
    // gameObject() hands over the whole popup and not just the panel.
    Engine::Prefabs::Register(kNoAdAvailablePopup, [] { return BuildNoAdAvailablePopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kAdBreakPopup, [] { return BuildAdBreakPopup(nullptr)->gameObject(); });
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
