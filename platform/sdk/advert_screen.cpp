/*
 * Builds the test advert's window from code and runs it until a button ends it. Show creates the
 * overlay, lays out its labels and both buttons, and remembers the screen as the current one.
 * Update then adds real time each frame and Refresh derives the countdown text and the visible
 * button from it. Either button leads to Close, which destroys the window and reports to the
 * callback whether the advert was watched.
 */
#include "platform/sdk/advert_screen.h"

#include <cmath>
#include <utility>

#include "engine/core/ref.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_overlay.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"

namespace Platform::Sdk {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// One advert at a time is on the screen, as on a phone.
Engine::Ref<AdvertScreen>& Shown() {
    static Engine::Ref<AdvertScreen> shown;
    return shown;
}

// Anchors the node to its parent's centre, so positions are offsets from there in reference units,
// x to the right and y upwards. On the 1080 by 1920 layout the edges lie at 540 and 960 from the
// centre.
GameObject* Node(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

void Paint(GameObject* object, Engine::Color colour) { object->AddComponent<Engine::Image>()->SetColor(colour); }

Engine::Text* Label(GameObject* object, const std::string& text, int size) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(AdvertScreen::kTextColour);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // A press on a button's label reaches the button.
    label->SetRaycastTarget(false);
    return label;
}

// The image and the label are added along with the button; the click handler is a member pointer,
// so Skip and Close share this builder and differ only in what they call.
Engine::Button* AdvertButton(const char* name, Engine::Transform* parent, Vector2 position, Vector2 size,
                             const std::string& text, Engine::Color colour, AdvertScreen* screen,
                             void (AdvertScreen::*onClick)()) {
    GameObject* object = Node(name, parent, position, size);
    Paint(object, colour);
    Label(Engine::ScreenOverlay::FullScreen("Label", object->transform()), text, 44);
    auto* button = object->AddComponent<Engine::Button>();
    button->onClick.AddListener(screen, [screen, onClick] { (screen->*onClick)(); });
    return button;
}

}  // namespace

AdvertScreen* AdvertScreen::Show(Kind kind, double seconds, OnClosed onClosed) {
    // A second advert replaces one still up; the SDK never shows two, this only keeps the
    // screen from stacking them should it be asked to.
    if (AdvertScreen* old = Current()) old->Close(false);

    Engine::ScreenOverlay::Options overlay;
    overlay.sortingOrder = kSortingOrder;
    overlay.referenceResolution = Vector2(kReferenceWidth, kReferenceHeight);
    GameObject* root = Engine::ScreenOverlay::Create(kObjectName, overlay);
    // The SDK's own window: a scene load of the game must not take it away mid-advert.
    Engine::DontDestroyOnLoad(root);

    auto* screen = root->AddComponent<AdvertScreen>();
    screen->kind_ = kind;
    // Zero or a negative length makes the advert over from the start, since Over compares 0 with
    // 0, and the close button shows at once.
    screen->seconds_ = seconds > 0 ? seconds : 0;
    // Must not be empty: Close takes an empty callback to mean that the advert was closed already.
    screen->onClosed_ = std::move(onClosed);
    // The full-screen backdrop takes every press meant for the game below.
    Paint(Engine::ScreenOverlay::FullScreen("AdvertBackdrop", root->transform()), kBackColour);
    Engine::Transform* r = root->transform();
    Paint(Node("Creative", r, {0, 120}, {900, 900}), kPanelColour);
    const std::string title = kind == Kind::Rewarded ? "Rewarded video advert" : "Advert";
    screen->titleText = Label(Node("AdvertTitle", r, {0, 420}, {860, 110}), title, 60);
    Label(Node("AdvertBody", r, {0, 150}, {860, 300}), "A test advert of the embedded SDK", 44);
    screen->countdownText = Label(Node("AdvertCountdown", r, {0, -180}, {860, 100}), "", 52);
    // Where a phone's advert puts them: the top right corner.
    screen->skipButton = AdvertButton(kSkipButtonName, r, {380, 850}, {240, 110}, "Skip", kSkipColour, screen,
                                      &AdvertScreen::OnSkipClicked);
    // Takes the same place as the skip button; Refresh keeps just one of the two active.
    screen->closeButton = AdvertButton(kCloseButtonName, r, {380, 850}, {240, 110}, "Close X", kCloseColour, screen,
                                       &AdvertScreen::OnCloseClicked);
    // Run once here so that the text and the buttons are right before the first Update.
    screen->Refresh();
    Shown() = Engine::Ref<AdvertScreen>(screen);
    return screen;
}

AdvertScreen* AdvertScreen::Current() { return Shown().get(); }

int AdvertScreen::SecondsLeft() const {
    const double left = seconds_ - elapsed_;
    // Rounded up, so the count reaches 0 only when the advert is over: 4.2 seconds left read as 5
    // and 0.1 as 1.
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void AdvertScreen::Update() {
    // Once over, nothing changes any more: the frame that crossed the end has already refreshed
    // the text and swapped the buttons.
    if (Over()) return;
    elapsed_ += Engine::Time::unscaledDeltaTime();
    Refresh();
}

void AdvertScreen::Refresh() {
    // Read once, so the text and both buttons agree within a refresh.
    const bool over = Over();
    if (countdownText) {
        const std::string seconds = std::to_string(SecondsLeft()) + " s";
        if (kind_ == Kind::Rewarded)
            countdownText->SetText(over ? "Reward earned: close the advert" : "Reward in " + seconds);
        else
            countdownText->SetText(over ? "The advert is over" : "The advert ends in " + seconds);
    }
    if (skipButton) skipButton->gameObject()->SetActive(!over);
    if (closeButton) closeButton->gameObject()->SetActive(over);
}

void AdvertScreen::Close(bool watched) {
    // Taking the callback out of the member marks the advert as closed. A second press before the
    // object is gone finds it empty and returns, so the callback cannot run twice.
    OnClosed onClosed = std::exchange(onClosed_, nullptr);
    if (!onClosed) return;
    Engine::Destroy(gameObject());
    // The close button alone does not prove a full view: OnCloseClicked called with 2 of 5 seconds
    // played still reports false.
    onClosed(watched && Over());
}

}  // namespace Platform::Sdk
