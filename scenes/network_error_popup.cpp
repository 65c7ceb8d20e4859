/*
 * Builds the blocking popup entirely in code and connects its button to a press lock. The
 * catalogue entry, added during static initialisation, points to Build, so the view can be made by
 * its prefab name. ShowView hands the lock the retry to run and then shows the view; a click goes
 * from the button's listener through OnRetryButtonClick to that same lock.
 */
#include "scenes/network_error_popup.h"

#include <string>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/io/files.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/popup_parts.h"
#include "ui/sound/sound_handler.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace PopupParts = UI::PopupParts;

namespace {

// Above the loading screen's canvas: the gate blocks the start while the bar waits.
constexpr int kSortingOrder = 200;

// The popup's texts are white on its dark panel.
const PopupParts::LabelLook kOnPanel{.colour = Engine::Color::white()};

// The popup's terms ship in localisation/boot/; a language that has them keeps its own.
void AddTerms() {
    Engine::Localisation& terms = Engine::Localisation::Main();
    const std::filesystem::path folder = Engine::Localisation::DefaultFolder() / "boot";
    // Read with the default folder: the language has them.
    terms.EnsureInitialised();
    if (terms.HasReadFolder(folder)) return;
    for (const auto& file : Engine::Files::ListFiles(folder, "*.json")) {
        const auto text = Engine::Files::ReadAllText(file);
        // A file that cannot be read and one that cannot be merged give the same warning. The loop
        // then goes on, so one bad file does not cost the terms of the others.
        if (!text || !terms.MergeLanguageText(*text, file.string()))
            Engine::Log::Warning("NetworkErrorPopup: the terms in " + file.string() + " could not be read");
    }
}

// Only a successful check closes the gate.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(NetworkErrorPopup::kPrefab, &NetworkErrorPopup::Build,
                           {{"_retryButton", &NetworkErrorPopup::RetryButton}}, UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

void NetworkErrorPopup::BindRetryButton(Engine::Button* button) {
    _retryButton = button;
    _retryLock.Bind(this, _retryButton);
    // The sound handler is looked up at each press, not at binding, so one that appears later is
    // still found; without one the press is silent.
    _retryLock.playClickSound = Engine::BindTo(this, [this] {
        if (UI::SoundHandler* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
    });
}

void NetworkErrorPopup::ShowView(Persistence::NetworkErrorRetry retry) {
    // The lock takes the retry before the view appears, so a press on the visible button already
    // has this showing's callback.
    _retryLock.OnShown(std::move(retry));
    BaseView::ShowView();
}

void NetworkErrorPopup::OnRetryButtonClick() { _retryLock.OnRetryButtonClicked(); }

NetworkErrorPopup* NetworkErrorPopup::Build(Engine::Transform* parent) {
    // Comes before the labels below, so their terms are merged by the time they are made.
    AddTerms();
    Engine::GameObject* object = PopupParts::Stretch("NetworkErrorPopup", parent);
    PopupParts::Paint(object, Engine::Color(0, 0, 0, 0.7f));
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    object->AddComponent<Engine::GraphicRaycaster>();

    Engine::GameObject* panel = PopupParts::Node("Panel", object->transform(), {0.5f, 0.5f}, {0, 0}, {860, 640});
    PopupParts::Paint(panel, Engine::Color(0.55f, 0.16f, 0.14f, 1.0f));
    PopupParts::Label(PopupParts::Node("Title", panel->transform(), {0.5f, 0.5f}, {0, 210}, {780, 110}), kTitleTerm, 56,
                      kTitleTerm, kOnPanel);
    PopupParts::Label(PopupParts::Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 40}, {760, 200}), kMessageTerm,
                      40, kMessageTerm, kOnPanel);

    Engine::GameObject* retryObject =
        PopupParts::Node("RetryButton", panel->transform(), {0.5f, 0.5f}, {0, -200}, {420, 120});
    PopupParts::Paint(retryObject, Engine::Color(0.25f, 0.70f, 0.30f, 1.0f));
    auto* retry = retryObject->AddComponent<Engine::Button>();
    PopupParts::Label(PopupParts::Stretch("Label", retryObject->transform()), kRetryTerm, 48, kRetryTerm, kOnPanel);

    auto* popup = object->AddComponent<NetworkErrorPopup>();
    popup->BindRetryButton(retry);
    // The listener holds a Ref and checks it at each click, so a click that outlives the popup
    // does nothing instead of using a dangling pointer.
    Engine::Ref<NetworkErrorPopup> handle(popup);
    retry->onClick.AddListener(popup, [handle] {
        if (NetworkErrorPopup* p = handle.get()) p->OnRetryButtonClick();
    });
    // Switched off last, once the button is bound and listening; the caller shows it through
    // ShowView with a retry.
    object->SetActive(false);
    return popup;
}

}  // namespace Orvyn::CoreGame
