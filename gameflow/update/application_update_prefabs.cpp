#include "gameflow/update/application_update_prefabs.h"

#include <string>

#include "engine/localisation/localised_text.h"
#include "engine/localisation/localisation.h"
#include "gameflow/loading/loading_prefabs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace Orvyn::CoreGame {

namespace {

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
    text->SetFontSize(size);
    text->SetColor(Engine::Color::white());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    rect->gameObject()->AddComponent<Engine::LocalisedText>()->SetTerm(term);
}

Engine::Button* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                           const Engine::Color& color, const char* term) {
    Engine::RectTransform* rect = Rect(name, parent, position, {420, 120});
    rect->gameObject()->AddComponent<Engine::Image>()->SetColor(color);
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    auto* label = Engine::GameObject::CreateWith<Engine::RectTransform>("Label", rect);
    auto* labelRect = static_cast<Engine::RectTransform*>(label->transform());
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({0, 0});
    Term(labelRect, term, 48);
    return button;
}

}  // namespace

void ApplicationUpdatePrefabs::Register() {
    if (!Engine::Prefabs::Contains(kPopupPrefab))
        Engine::Prefabs::Register(kPopupPrefab, [] { return BuildApplicationUpdatePopup(nullptr)->gameObject(); });
}

ApplicationUpdatePopup* ApplicationUpdatePrefabs::BuildApplicationUpdatePopup(Engine::Transform* parent) {
    // Its texts ship with the loading screen's terms.
    LoadingPrefabs::AddLoadingTerms(Engine::Localisation::Main());
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("ApplicationUpdatePopup", parent);
    auto* root = static_cast<Engine::RectTransform*>(object->transform());
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.7f));

    Engine::RectTransform* panel = Rect("Panel", root, {0, 0}, {860, 760});
    panel->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.20f, 0.36f, 0.62f, 1.0f));
    Term(Rect("Title", panel, {0, 280}, {780, 120}), "Update Available", 64);
    Term(Rect("Message", panel, {0, 100}, {760, 220}),
         "A new version of Merge Zelkin is ready. Update now for the newest features!", 40);

    auto* popup = object->AddComponent<ApplicationUpdatePopup>();
    Engine::Ref<ApplicationUpdatePopup> handle(popup);
    Engine::Button* updateNow = MakeButton("UpdateNow", panel, {0, -110}, Engine::Color(0.25f, 0.70f, 0.30f, 1.0f), "Update Now");
    updateNow->onClick.AddListener(popup, [handle] {
        if (ApplicationUpdatePopup* p = handle.get()) p->OnUpdateNowClick();
    });
    Engine::Button* later = MakeButton("UpdateLater", panel, {0, -270}, Engine::Color(0.45f, 0.45f, 0.50f, 1.0f), "Later");
    later->onClick.AddListener(popup, [handle] {
        if (ApplicationUpdatePopup* p = handle.get()) p->OnUpdateLaterClick();
    });
    popup->updateLater = later->gameObject();
    object->SetActive(false);
    return popup;
}

}  // namespace Orvyn::CoreGame
