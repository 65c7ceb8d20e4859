/*
 * Assembles the two area-download popups in code and publishes them under their prefab names. Each
 * builder makes a stretched root, a framed panel and the popup component on the root, then adds
 * the children, wires them to that component and hands it back with the root switched off.
 * Register wraps both builders in factories, while the two view-catalogue entries are added during
 * static initialisation, so they do not depend on Register being called.
 */
#include "meta/downloads/area_download_prefabs.h"

#include <string>

#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "meta/downloads/download_progress.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::AssetManagement {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Engine::Vector2 kPanelSize{820, 620};
constexpr Engine::Vector2 kFailedPanelSize{820, 520};
constexpr float kBarHeight = 56;

// The constant exists only so that Add runs when this file's statics are initialised; its value is
// not read. Each string repeats the spelling of the member beside it, so a renamed field must
// change in both places. Ignoring the back key agrees with the popup's empty OnBack.
[[maybe_unused]] const bool kCatalogued = UI::ViewCatalogue::Add(
    AreaDownloadPrefabs::kAssetUpdateAvailablePopup, &AreaDownloadPrefabs::BuildAssetUpdateAvailablePopup,
    {{"_downloadButton", &AssetUpdateAvailablePopup::_downloadButton},
     {"_downloadButtonAnimation", &AssetUpdateAvailablePopup::_downloadButtonAnimation},
     {"_downloadFillBarGO", &AssetUpdateAvailablePopup::_downloadFillBarGO},
     {"_downloadFillBar", &AssetUpdateAvailablePopup::_downloadFillBar},
     {"_downloadFillBarText", &AssetUpdateAvailablePopup::_downloadFillBarText}},
    UI::ViewCatalogue::BackKey::Ignored);

// The field list is empty because this popup keeps no references to its children: the retry button
// is bound straight to RedownloadButtonClick.
[[maybe_unused]] const bool kFailedCatalogued = UI::ViewCatalogue::Add(
    AreaDownloadPrefabs::kAssetDownloadFailedPopup, &AreaDownloadPrefabs::BuildAssetDownloadFailedPopup, {},
    UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

AssetUpdateAvailablePopup* AreaDownloadPrefabs::BuildAssetUpdateAvailablePopup(Engine::Transform* parent) {
    GameObject* root = Stretch("AssetUpdateAvailablePopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, "Download Area");
    // Added before the button is built, because LabelledButton needs the object whose method a
    // press calls.
    auto* popup = root->AddComponent<AssetUpdateAvailablePopup>();
    Engine::Transform* p = panel->transform();
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 110}, {720, 180}), "This area needs a download.\nKeep the game open.",
          38);

    GameObject* bar = Node("DownloadFillBar", p, {0.5f, 0.5f}, {0, -30}, {kBarWidth, kBarHeight});
    popup->_downloadFillBarGO = bar;
    popup->_downloadFillBar = UI::PopupParts::FillBar(bar, {.back = kBarBackColour, .fill = kBarFillColour});
    // As a child of the bar, the text appears and disappears with it, so the popup switches only
    // the bar. Its offset of one bar height puts it 56 units below the bar's centre, clear of the
    // fill.
    popup->_downloadFillBarText =
        Label(Node("ProgressText", bar->transform(), {0.5f, 0.5f}, {0, -kBarHeight}, {kBarWidth, kBarHeight}),
              DownloadProgress::Text(0), 34);
    // Stays off until ShowProgress has a download handle to follow.
    bar->SetActive(false);

    GameObject* button = LabelledButton("DownloadButton", p, {0, -200}, {340, 110}, "Download", popup,
                                        &AssetUpdateAvailablePopup::OnDownaloadButtonClick, kDownloadColour);
    popup->_downloadButton = button->GetComponent<Engine::Button>();
    // The animation sits on the button's own object, which is what AnimationObject falls back to
    // when SpriteObject is not set.
    popup->_downloadButtonAnimation = button->AddComponent<UI::ScaleWithCurve>();
    button->SetActive(false);

    root->SetActive(false);
    return popup;
}

AssetDownloadFailedPopup* AreaDownloadPrefabs::BuildAssetDownloadFailedPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("AssetDownloadFailedPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kFailedPanelSize, "Download Failed");
    auto* popup = root->AddComponent<AssetDownloadFailedPopup>();
    Engine::Transform* p = panel->transform();
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 60}, {720, 200}),
          "The area could not be downloaded.\nCheck your connection and try again.", 38);
    LabelledButton("RedownloadButton", p, {0, -170}, {340, 110}, "Retry", popup,
                   &AssetDownloadFailedPopup::RedownloadButtonClick, kDownloadColour);
    root->SetActive(false);
    return popup;
}

void AreaDownloadPrefabs::Register() {
    // Built without a parent; whoever creates the prefab gets the root object, still switched off.
    Engine::Prefabs::Register(kAssetUpdateAvailablePopup,
                              [] { return BuildAssetUpdateAvailablePopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kAssetDownloadFailedPopup,
                              [] { return BuildAssetDownloadFailedPopup(nullptr)->gameObject(); });
}

}  // namespace Orvyn::AssetManagement
