/*
 * Builds and runs the popup that holds the player at a network error until they retry. Build
 * creates the whole view in code, hidden, and wires its button. ShowView then hands the retry
 * callback to the retry lock and brings the view up, and a click travels from the button through
 * the popup to that lock. The lock also plays the click sound through a callback set when the
 * button is bound.
 */
#include "gameflow/boot/network_error_popup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/io/files.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {

// Above the loading screen's canvas: the gate blocks the start while the bar waits.
constexpr int kSortingOrder = 200;

// Sets only position and size, so anchors and pivot keep their defaults. Callers that must fill
// their parent set the anchors themselves.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                            Engine::Vector2 size) {
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

void Term(Engine::RectTransform* rect, const char* term, int size) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    // The raw term is written first, so the text has content even before the localiser below
    // replaces it.
    text->SetText(term);
    text->SetFontSize(size);
    text->SetColor(Engine::Color::white());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    // The text must not take pointer hits, since on the retry button the label covers the whole
    // face.
    text->SetRaycastTarget(false);
    rect->gameObject()->AddComponent<Engine::LocalisedText>()->SetTerm(term);
}

// The popup's terms ship in localisation/boot/; a language that has them keeps its own.
void AddTerms() {
    Engine::Localisation& terms = Engine::Localisation::Main();
    for (const auto& file : Engine::Files::ListFiles(Engine::Localisation::DefaultFolder() / "boot", "*.json")) {
        const auto text = Engine::Files::ReadAllText(file);
        // The first test keeps an unreadable file from being merged. Either failure costs only
        // that file: the loop goes on to the next one.
        if (!text || !terms.MergeLanguageText(*text, file.string()))
            Engine::Log::Warning("NetworkErrorPopup: the terms in " + file.string() + " could not be read");
    }
}

}  // namespace

// Must run before the popup is used, as it gives the lock both its button and its sound.
void NetworkErrorPopup::BindRetryButton(Engine::Button* button) {
    _retryButton = button;
    _retryLock.Bind(this, _retryButton);
    // The callback holds a handle, not a bare this, and looks it up on each call. If the popup is
    // gone, or has no sound handler, the click is silent.
    Engine::Ref<NetworkErrorPopup> self(this);
    _retryLock.playClickSound = [self] {
        NetworkErrorPopup* popup = self.get();
        if (UI::SoundHandler* sound = popup ? popup->GetSoundHandler() : nullptr) sound->PlaySound(UI::SoundType::ButtonClick);
    };
}

void NetworkErrorPopup::ShowView(Persistence::NetworkErrorRetry retry) {
    // The lock receives the retry before the view appears, so a click on the freshly shown button
    // already has something to run. The callback is moved on, and the popup keeps no copy.
    _retryLock.OnShown(std::move(retry));
    BaseView::ShowView();
}

void NetworkErrorPopup::OnRetryButtonClick() { _retryLock.OnRetryButtonClicked(); }

NetworkErrorPopup* NetworkErrorPopup::Build(Engine::Transform* parent) {
    AddTerms();
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("NetworkErrorPopup", parent);
    auto* root = static_cast<Engine::RectTransform*>(object->transform());
    // Anchors at the parent's corners with a zero size delta make the root exactly as large as its
    // parent, whatever the screen size.
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.7f));
    auto* canvas = object->AddComponent<Engine::Canvas>();
    // Without the override, the sorting order on the next line would not lift the popup out of its
    // parent canvas's order.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    object->AddComponent<Engine::GraphicRaycaster>();

    // With centred pivots the parts stack without overlap in the 640 high panel: the title spans
    // 155 to 265, the message -60 to 140 and the button -260 to -140, above the bottom edge at
    // -320.
    Engine::RectTransform* panel = Rect("Panel", root, {0, 0}, {860, 640});
    panel->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.55f, 0.16f, 0.14f, 1.0f));
    Term(Rect("Title", panel, {0, 210}, {780, 110}), kTitleTerm, 56);
    Term(Rect("Message", panel, {0, 40}, {760, 200}), kMessageTerm, 40);

    Engine::RectTransform* retryRect = Rect("RetryButton", panel, {0, -200}, {420, 120});
    retryRect->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.25f, 0.70f, 0.30f, 1.0f));
    auto* retry = retryRect->gameObject()->AddComponent<Engine::Button>();
    auto* label = Engine::GameObject::CreateWith<Engine::RectTransform>("Label", retryRect);
    auto* labelRect = static_cast<Engine::RectTransform*>(label->transform());
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({0, 0});
    Term(labelRect, kRetryTerm, 48);

    // Added once the button exists, because binding needs it.
    auto* popup = object->AddComponent<NetworkErrorPopup>();
    popup->BindRetryButton(retry);
    Engine::Ref<NetworkErrorPopup> handle(popup);
    retry->onClick.AddListener(popup, [handle] {
        if (NetworkErrorPopup* p = handle.get()) p->OnRetryButtonClick();
    });
    // Hidden last, when everything is wired. The caller keeps the returned pointer and shows the
    // view when needed.
    object->SetActive(false);
    return popup;
}

}  // namespace Orvyn::CoreGame
