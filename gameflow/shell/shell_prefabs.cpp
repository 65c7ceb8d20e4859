#include "gameflow/shell/shell_prefabs.h"

#include <string>

#include "engine/localisation/localised_text.h"
#include "engine/localisation/localisation.h"
#include "engine/localisation/set_language.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "gameflow/shell/community_data_so.h"
#include "gameflow/shell/language_button.h"
#include "gameflow/shell/privacy_policy_so.h"
#include "gameflow/shell/version_level_reward_so.h"
#include "gameflow/shell/welcome_back_reward_so.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

const Engine::Color kBackdrop{0, 0, 0, 0.7f};
const Engine::Color kPanel{0.96f, 0.90f, 0.78f, 1.0f};
const Engine::Color kText{0.25f, 0.15f, 0.08f, 1.0f};
const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kGreen{0.25f, 0.68f, 0.30f, 1.0f};
const Engine::Color kGrey{0.55f, 0.55f, 0.60f, 1.0f};
const Engine::Color kBlue{0.22f, 0.45f, 0.80f, 1.0f};
const Engine::Color kRed{0.90f, 0.20f, 0.20f, 1.0f};

RectTransform* Box(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Image* Paint(RectTransform* rect, Engine::Color colour, bool raycast = true) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(raycast);
    return image;
}

// A text; with a term it is localised, otherwise the code fills it.
Engine::Text* Label(RectTransform* rect, int size, Engine::Color colour, const char* term = nullptr) {
    auto* text = rect->gameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    text->SetRaycastTarget(false);
    if (term) rect->gameObject()->AddComponent<Engine::LocalisedText>()->SetTerm(term);
    return text;
}

template <class T>
Engine::Button* OnClick(RectTransform* rect, T* target, void (T::*handler)()) {
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    Engine::Ref<T> handle(target);
    button->onClick.AddListener(target->gameObject(), [handle, handler] {
        if (T* t = handle.get()) (t->*handler)();
    });
    return button;
}

RectTransform* TermButton(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size,
                          Engine::Color colour, const char* term) {
    RectTransform* rect = Box(name, parent, position, size);
    Paint(rect, colour);
    Label(Box("Label", rect, {0, 0}, size), 42, kWhite, term);
    return rect;
}

// The full-screen backdrop and the panel of a popup.
RectTransform* Frame(const char* name, Engine::Transform* parent, Vector2 panelSize, RectTransform*& panel) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* root = static_cast<RectTransform*>(object->transform());
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    root->SetSizeDelta({0, 0});
    Paint(root, kBackdrop);
    panel = Box("Panel", root, {0, 0}, panelSize);
    Paint(panel, kPanel);
    return root;
}

}  // namespace

void ShellPrefabs::RegisterDataAssetTypes() {
    CommunityDataSO::RegisterType();
    PrivacyPolicySO::RegisterType();
    WelcomeBackRewardSO::RegisterType();
    VersionLevelRewardSO::RegisterType();
}

void ShellPrefabs::Register() {
    RegisterDataAssetTypes();
    Engine::Prefabs::Register(kRateUsPopup, [] { return BuildRateUsPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kCommunityPopup, [] { return BuildCommunityPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kTermsPopup, [] { return BuildTermsPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kLanguageSelectionView, [] { return BuildLanguageSelectionView(nullptr)->gameObject(); });
}

RateUsPopup* ShellPrefabs::BuildRateUsPopup(Engine::Transform* parent) {
    RectTransform* panel = nullptr;
    RectTransform* root = Frame("RateUsPopup", parent, {860, 820}, panel);
    auto* popup = root->gameObject()->AddComponent<RateUsPopup>();
    Label(Box("Title", panel, {0, 300}, {780, 110}), 60, kText, "Enjoying Merge Zelkin?");
    Label(Box("Message", panel, {0, 150}, {760, 160}), 40, kText, "Tap five stars to rate us on the store!");
    RectTransform* stars = Box("Stars", panel, {0, 10}, {600, 110});
    for (int i = 0; i < 5; ++i) Paint(Box("Star", stars, {-240.0f + 120.0f * i, 0}, {96, 96}), {1.0f, 0.80f, 0.15f, 1});
    OnClick(TermButton("FiveStar", panel, {0, -140}, {460, 120}, kGreen, "Rate 5 Stars"), popup,
            &RateUsPopup::OnFiveStarButtonClick);
    OnClick(TermButton("Complain", panel, {0, -290}, {460, 110}, kGrey, "Tell Us Why"), popup,
            &RateUsPopup::OnComplainbuttonClick);
    OnClick(TermButton("Close", panel, {380, 360}, {90, 90}, kRed, "X"), popup, &RateUsPopup::OnCloseButtonClick);
    root->gameObject()->SetActive(false);
    return popup;
}

CommunityPopup* ShellPrefabs::BuildCommunityPopup(Engine::Transform* parent) {
    RectTransform* panel = nullptr;
    RectTransform* root = Frame("CommunityPopup", parent, {900, 1000}, panel);
    auto* popup = root->gameObject()->AddComponent<CommunityPopup>();
    CommunityDataSO::RegisterType();
    popup->communityDataSO = Engine::DataAssets::Load<CommunityDataSO>(CommunityDataSO::kAddress);
    Label(Box("Title", panel, {0, 410}, {800, 110}), 60, kText, "Community");
    Label(Box("Message", panel, {0, 300}, {780, 100}), 38, kText, "Follow us and get a gift!");
    struct Row {
        const char* name;
        const char* term;
        void (CommunityPopup::*tap)();
        Engine::Ref<Engine::Button> CommunityPopup::*button;
        Engine::Ref<Engine::GameObject> CommunityPopup::*dot;
        Engine::Ref<Engine::Image> CommunityPopup::*image;
        Engine::Ref<Engine::Text> CommunityPopup::*amount;
    };
    const Row rows[] = {
        {"Social", "Like Us", &CommunityPopup::OnSocialLikeClick, &CommunityPopup::socialLikeButton,
         &CommunityPopup::socialNotificationDot, &CommunityPopup::socialRewardImage, &CommunityPopup::socialRewardAmount},
        {"Photo", "Follow Us", &CommunityPopup::OnPhotoLikeClick, &CommunityPopup::photoLikeButton,
         &CommunityPopup::photoNotificationDot, &CommunityPopup::photoRewardImage, &CommunityPopup::photoRewardAmount},
        {"Video", "Subscribe", &CommunityPopup::OnVideoLikeClick, &CommunityPopup::videoLikeButton,
         &CommunityPopup::videoNotificationDot, &CommunityPopup::videoRewardImage, &CommunityPopup::videoRewardAmount},
    };
    float y = 140;
    for (const Row& row : rows) {
        RectTransform* button = TermButton(std::string(row.name) + "Button", panel, {-120, y}, {460, 140}, kBlue, row.term);
        popup->*row.button = OnClick(button, popup, row.tap);
        RectTransform* dot = Box("NotificationDot", button, {215, 55}, {40, 40});
        Paint(dot, kRed, false);
        popup->*row.dot = dot->gameObject();
        popup->*row.image = Paint(Box("RewardImage", panel, {230, y + 15}, {90, 90}), kWhite, false);
        popup->*row.amount = Label(Box("RewardAmount", panel, {330, y}, {160, 60}), 40, kText);
        y -= 190;
    }
    OnClick(TermButton("Close", panel, {400, 450}, {90, 90}, kRed, "X"), popup, &CommunityPopup::OnCloseButtonClick);
    root->gameObject()->SetActive(false);
    return popup;
}

TermsAndConditionPopup* ShellPrefabs::BuildTermsPopup(Engine::Transform* parent) {
    RectTransform* panel = nullptr;
    RectTransform* root = Frame("TermsAndConditionPopup", parent, {860, 760}, panel);
    auto* popup = root->gameObject()->AddComponent<TermsAndConditionPopup>();
    Label(Box("Title", panel, {0, 280}, {780, 110}), 56, kText, "Terms and Privacy");
    Label(Box("Message", panel, {0, 120}, {760, 200}), 38, kText,
          "Please read and accept our Terms of Service and Privacy Policy to play.");
    OnClick(TermButton("Terms", panel, {-200, -60}, {340, 100}, kGrey, "Terms of Service"), popup,
            &TermsAndConditionPopup::OnTermsClick);
    OnClick(TermButton("Privacy", panel, {200, -60}, {340, 100}, kGrey, "Privacy Policy"), popup,
            &TermsAndConditionPopup::OnPrivacyButtonClick);
    OnClick(TermButton("Agree", panel, {0, -240}, {460, 120}, kGreen, "Accept"), popup,
            &TermsAndConditionPopup::OnAgreeButtonClick);
    root->gameObject()->SetActive(false);
    return popup;
}

LanguageSelectionView* ShellPrefabs::BuildLanguageSelectionView(Engine::Transform* parent) {
    const std::vector<std::string> languages = Engine::Localisation::Main().GetAllLanguages();
    RectTransform* panel = nullptr;
    const float height = 420.0f + 130.0f * static_cast<float>(languages.size());
    RectTransform* root = Frame("LanguageSelectionView", parent, {800, height}, panel);
    // The view wakes inactive: its buttons must be wired before it first becomes active.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<LanguageSelectionView>();
    Label(Box("Title", panel, {0, height / 2 - 80}, {700, 100}), 56, kText, "Language");
    float y = height / 2 - 200;
    for (const std::string& language : languages) {
        RectTransform* rect = Box(language + "Button", panel, {0, y}, {520, 110});
        auto* button = rect->gameObject()->AddComponent<LanguageButton>();
        button->buttonImage = Paint(rect, kBlue);
        Label(Box("Label", rect, {0, 0}, {520, 110}), 42, kWhite)->SetText(language);
        RectTransform* check = Box("Check", rect, {220, 0}, {60, 60});
        auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
        toggle->SetGraphic(Paint(check, kGreen, false));
        toggle->SetIsOnWithoutNotify(false);
        Engine::Ref<LanguageButton> handle(button);
        toggle->onValueChanged.AddListener(rect->gameObject(), [handle](bool) {
            if (LanguageButton* b = handle.get()) b->OnToggleClick();
        });
        button->toggle = toggle;
        auto* setter = rect->gameObject()->AddComponent<Engine::SetLanguage>();
        setter->language = language;
        button->setLanguage = setter;
        button->view = view;
        view->languageButtons.emplace_back(button);
        y -= 130;
    }
    OnClick(TermButton("Apply", panel, {0, -height / 2 + 90}, {420, 110}, kGreen, "Apply"), view,
            &LanguageSelectionView::OnApplyClick);
    RectTransform* close = TermButton("Close", panel, {350, height / 2 - 50}, {80, 80}, kRed, "X");
    OnClick(close, view, &LanguageSelectionView::OnCloseClick);
    view->_closeButton = close->gameObject();
    return view;
}

}  // namespace Orvyn::CoreGame
