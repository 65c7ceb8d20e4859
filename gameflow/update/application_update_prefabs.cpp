/*
 * Builds the update popup in code and makes it known in two places. A static initialiser adds it
 * to the view catalogue when the program loads, while Register adds a prefab that builds it
 * without a parent. Both end in the same build function, which lays out the panel, wires the
 * buttons to the popup component and returns the object switched off.
 */
#include "gameflow/update/application_update_prefabs.h"

#include <string>

#include "engine/localisation/localisation.h"
#include "gameflow/loading/loading_prefabs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace PopupParts = UI::PopupParts;

namespace {

// White on the dark panel; these texts have always been raycast targets and stay so.
const PopupParts::LabelLook kOnPanel{.colour = Engine::Color::white(), .raycastTarget = true};

// Adds a painted 420 by 120 button whose label stretches over it. The caller attaches the click
// listener, and the term goes to the label as its text key.
Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                           const Engine::Color& color, const char* term) {
    Engine::GameObject* object = PopupParts::Node(name, parent, {0.5f, 0.5f}, position, {420, 120});
    PopupParts::Paint(object, color);
    auto* button = object->AddComponent<Engine::Button>();
    PopupParts::Label(PopupParts::Stretch("Label", object->transform()), {}, 48, term, kOnPanel);
    return button;
}

// The gate is answered by one of its buttons, never by the back key.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(ApplicationUpdatePrefabs::kPopupPrefab, &ApplicationUpdatePrefabs::BuildApplicationUpdatePopup,
                           {{"updateLater", &ApplicationUpdatePopup::updateLater}}, UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

void ApplicationUpdatePrefabs::Register() {
    // The check makes repeated calls harmless: a prefab already registered under this name is
    // kept.
    if (!Engine::Prefabs::Contains(kPopupPrefab))
        Engine::Prefabs::Register(kPopupPrefab, [] { return BuildApplicationUpdatePopup(nullptr)->gameObject(); });
}

ApplicationUpdatePopup* ApplicationUpdatePrefabs::BuildApplicationUpdatePopup(Engine::Transform* parent) {
    // Its texts ship with the loading screen's terms.
    LoadingPrefabs::AddLoadingTerms(Engine::Localisation::Main());
    Engine::GameObject* object = PopupParts::Stretch("ApplicationUpdatePopup", parent);
    // Black at 0.7 opacity dims whatever lies behind the panel.
    PopupParts::Paint(object, Engine::Color(0, 0, 0, 0.7f));

    Engine::GameObject* panelObject = PopupParts::Node("Panel", object->transform(), {0.5f, 0.5f}, {0, 0}, {860, 760});
    PopupParts::Paint(panelObject, Engine::Color(0.20f, 0.36f, 0.62f, 1.0f));
    Engine::Transform* panel = panelObject->transform();
    PopupParts::Label(PopupParts::Node("Title", panel, {0.5f, 0.5f}, {0, 280}, {780, 120}), {}, 64, "Update Available",
                      kOnPanel);
    PopupParts::Label(PopupParts::Node("Message", panel, {0.5f, 0.5f}, {0, 100}, {760, 220}), {}, 40,
                      "A new version of Merge Zelkin is ready. Update now for the newest features!", kOnPanel);

    auto* popup = object->AddComponent<ApplicationUpdatePopup>();
    // The listeners hold this reference and not the raw pointer, so a click after the popup is
    // gone does nothing.
    Engine::Ref<ApplicationUpdatePopup> handle(popup);
    Engine::Button* updateNow = MakeButton("UpdateNow", panel, {0, -110}, Engine::Color(0.25f, 0.70f, 0.30f, 1.0f), "Update Now");
    updateNow->onClick.AddListener(popup, [handle] {
        if (ApplicationUpdatePopup* p = handle.get()) p->OnUpdateNowClick();
    });
    // Its centre is 160 below the other button's; at a height of 120 each, that leaves a gap of
    // 40.
    Engine::Button* later = MakeButton("UpdateLater", panel, {0, -270}, Engine::Color(0.45f, 0.45f, 0.50f, 1.0f), "Later");
    later->onClick.AddListener(popup, [handle] {
        if (ApplicationUpdatePopup* p = handle.get()) p->OnUpdateLaterClick();
    });
    // SetPopupAsForceUpdate hides the object stored here, so without this line a forced update
    // would still show the button.
    popup->updateLater = later->gameObject();
    object->SetActive(false);
    return popup;
}

}  // namespace Orvyn::CoreGame
