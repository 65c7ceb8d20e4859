/*
 * Builds the loading screen and the transition curtain in code and publishes both as prefabs, the
 * curtain in the view catalogue as well. Rect, Stretch and Label make the pieces, and the build
 * functions then add the view component and, for the loading screen, point its fields at them.
 * BuildLoadingView also prepares what the view reads, the tips type and the loading terms, so it
 * works for a caller such as BuildLoadingScene that does not run Register itself. AddLoadingTerms
 * fills gaps in known languages from JSON files and never overwrites a term.
 */
#include "gameflow/loading/loading_prefabs.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameflow/loading/scene_object_asset.h"
#include "ui/helpers/palette.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

const Engine::Color LoadingPrefabs::kBackground = UI::Palette::kLoadingTeal;
const Engine::Color LoadingPrefabs::kBarBack = UI::Palette::kLoadingBarBack;
const Engine::Color LoadingPrefabs::kBarFill = UI::Palette::kLoadingFill;
const Engine::Color LoadingPrefabs::kCurtain = UI::Palette::kCurtain;

namespace {

// On an axis where the two anchors are equal, size is the element's own size; where they differ,
// it is added to the stretch between them, which is why Stretch passes zero to match the parent
// exactly.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                            Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size,
                            Engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    // The cast holds because CreateWith was asked to make the object with a RectTransform as its
    // transform.
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::RectTransform* Stretch(const std::string& name, Engine::Transform* parent) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Engine::Text* Label(Engine::RectTransform* rect, const std::string& value, int size) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetText(value);
    text->SetFontSize(size);
    text->SetColor(Engine::Color::white());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    return text;
}

// The curtain goes when the switch it covers is done, never on the back key.
[[maybe_unused]] const bool kCatalogued = UI::ViewCatalogue::Add(
    LoadingPrefabs::kTransitionViewPrefab, &LoadingPrefabs::BuildTransitionView, {}, UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

void LoadingPrefabs::Register() {
    TipsDataSO::RegisterType();
    SceneObjectAsset::RegisterType();
    // An existing entry is kept, so a second Register call changes nothing here. The lambda builds
    // a new, parentless object on each call.
    if (!Engine::Prefabs::Contains(kLoadingViewPrefab))
        Engine::Prefabs::Register(kLoadingViewPrefab, [] { return BuildLoadingView(nullptr)->gameObject(); });
    if (!Engine::Prefabs::Contains(kTransitionViewPrefab))
        Engine::Prefabs::Register(kTransitionViewPrefab, [] { return BuildTransitionView(nullptr)->gameObject(); });
}

LoadingView* LoadingPrefabs::BuildLoadingView(Engine::Transform* parent) {
    TipsDataSO::RegisterType();
    AddLoadingTerms(Engine::Localisation::Main());
    Engine::RectTransform* root = Stretch("LoadingView", parent);
    root->gameObject()->AddComponent<Engine::Image>()->SetColor(kBackground);

    Label(Rect("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 420}, {900, 160}), "Merge Zelkin", 96);

    Engine::RectTransform* barBack =
        Rect("LoadingBar", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -380}, {kBarWidth, kBarHeight});
    barBack->gameObject()->AddComponent<Engine::Image>()->SetColor(kBarBack);
    // The fill grows from the bar's left edge: its right edge is the bar's fill times its length.
    Engine::RectTransform* fill = Rect("Fill", barBack, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0.5f});
    fill->gameObject()->AddComponent<Engine::Image>()->SetColor(kBarFill);
    auto* fillBar = fill->gameObject()->AddComponent<UI::UIPerfectFill>();
    fillBar->zero = 0;
    // At a fill of 0.25 the right edge stands 200 units from the left end of the 800-unit bar.
    fillBar->totalWidth = kBarWidth;
    fillBar->minusOne = 0;
    fillBar->_rect = fill;

    // Under the bar, which sits low: the start-up popups (network, language) stand over the
    // middle of the screen and would hide a label above it.
    Engine::RectTransform* dots = Rect("Dots", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {92, -460}, {120, 60}, {0, 0.5f});
    Engine::Text* dotsText = Label(dots, "", 44);
    // Left pivot and left alignment pin the first dot in place; centred text would shift sideways
    // with each dot added.
    dotsText->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Label(Rect("LoadingLabel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -460}, {340, 60}), "Loading", 44);

    Engine::RectTransform* tip = Rect("Tip", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -600}, {900, 140});
    Engine::Text* tipText = Label(tip, "", 38);
    tipText->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    auto* localisedTip = tip->gameObject()->AddComponent<Engine::LocalisedText>();
    // Stays off until LoadingView::SetTipsText turns it on, so the empty label does not show
    // before that call.
    tip->gameObject()->SetActive(false);

    Engine::RectTransform* version = Rect("Version", root, {1, 0}, {1, 0}, {-24, 24}, {300, 50}, {1, 0});
    Engine::Text* versionText = Label(version, "", 30);
    versionText->SetAlignment(Engine::TextAnchor::LowerRight);

    // The fields below are set after the component exists, so LoadingView::Awake must not read
    // them; Start is the first to do so, through ShowView.
    auto* view = root->gameObject()->AddComponent<LoadingView>();
    view->_fillBar = fillBar;
    view->_tipsText = localisedTip;
    view->_tipsDataSO = Engine::DataAssets::Load<TipsDataSO>(kTipsAsset);
    view->_appVersionText = versionText;
    view->_loadingDotAnimationText = dotsText;
    return view;
}

TransitionView* LoadingPrefabs::BuildTransitionView(Engine::Transform* parent) {
    Engine::RectTransform* root = Stretch("TransitionView", parent);
    root->gameObject()->AddComponent<Engine::Image>()->SetColor(kCurtain);
    auto* view = root->gameObject()->AddComponent<TransitionView>();
    root->gameObject()->SetActive(false);
    return view;
}

void LoadingPrefabs::BuildLoadingScene(Engine::Scene&) {
    auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Engine::Vector2(1080.0f, 1920.0f));
    // Weighs width and height equally against 1080 by 1920: a 540 by 960 screen scales by 0.5, so
    // the 800-unit bar is 400 pixels long.
    scaler->SetMatchWidthOrHeight(0.5f);
    BuildLoadingView(canvasObject->transform());
}

size_t LoadingPrefabs::AddLoadingTerms(Engine::Localisation& localisation) {
    size_t added = 0;
    const std::filesystem::path folder = Engine::Localisation::DefaultFolder() / "loading";
    // Read with the default folder: every term of the set is in its language already.
    localisation.EnsureInitialised();
    if (localisation.HasReadFolder(folder)) return added;
    for (const auto& file : Engine::Files::ListFiles(folder, "*.json")) {
        const auto text = Engine::Files::ReadAllText(file);
        // Parsing with exceptions off turns malformed text into a discarded value, and an
        // unreadable file gives null; neither is an object, so the check below skips both.
        const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!root.is_object() || !root.contains("language") || !root["language"].is_string() || !root.contains("terms") ||
            !root["terms"].is_object()) {
            Engine::Log::Error("LoadingPrefabs: " + file.string() + " is not a term file; skipped");
            continue;
        }
        const auto name = localisation.FindLanguage(root["language"].get<std::string>(), true, false);
        // No match means no entry to merge into, so the file is passed over without a log line.
        if (!name) continue;
        for (const Engine::LanguageData& language : localisation.languages()) {
            if (language.name != *name) continue;
            // The entry is read-only here, so the terms go into a copy that is handed back through
            // AddLanguage. The break must follow that call, which may alter the list this loop is
            // walking.
            Engine::LanguageData merged = language;
            for (const auto& [term, translation] : root["terms"].items()) {
                // A file with three terms, one of them already in the language, adds two and
                // raises the count by two.
                if (!translation.is_string() || merged.terms.contains(term)) continue;
                merged.terms.emplace(term, translation.get<std::string>());
                ++added;
            }
            localisation.AddLanguage(std::move(merged));
            break;
        }
    }
    return added;
}

}  // namespace Orvyn::CoreGame
