/*
 * Builds the conversation screen and the templates of its lines and bubbles in code, and registers
 * the templates by address. Register combines two kinds, two sides and, for bubbles, three sizes,
 * which makes four line templates and twelve bubble templates. Build registers first, then fetches
 * the line templates into the view's list and lays out the chat, its scrollbar and the buttons. A
 * line holds the portrait frame and an empty holder for a bubble; the bubble is a template of its
 * own. The frame, the holder and the scrolling list share size constants, so a change to one must
 * still fit the others.
 */
#include "meta/dialogue/dialogue_prefabs.h"

#include <array>
#include <utility>

#include "engine/anim/animation_library.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "meta/animation/object_animation.h"
#include "meta/dialogue/background_view_handler.h"
#include "meta/dialogue/character_dialog_view.h"
#include "meta/dialogue/dialog_chat_view.h"
#include "meta/dialogue/dialogs_view.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::MetaGame::DialogSystem {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// These three lists drive registration, so a value missing here gets no template. NONE is left out
// of them; the Name functions fold it into a value that is listed.
constexpr std::array kTypes = {DialogViewType::SIMPLE, DialogViewType::THINKING};
constexpr std::array kSizes = {DialogBackgroundSize::SMALL, DialogBackgroundSize::MEDIUM, DialogBackgroundSize::LARGE};
constexpr std::array kDirections = {DialogViewDirection::LEFT, DialogViewDirection::RIGHT};

// One colour of the bubbles and frames, from the palette.
struct ColourLook {
    DialogViewColor colour;
    Engine::Color tint;
};
// Every DialogViewColor but NONE. Line and bubble templates both copy the whole list, so colour is
// no part of an address.
constexpr std::array kColours = {
    ColourLook{DialogViewColor::ORANGE, UI::Palette::kCloudOrange},
    ColourLook{DialogViewColor::PINK, UI::Palette::kLongOrderTint},
    ColourLook{DialogViewColor::SKYBLUE, UI::Palette::kSkyBlue},
    ColourLook{DialogViewColor::BLUE, UI::Palette::kInfoBlue},
    ColourLook{DialogViewColor::LIGHTCHOCOLATE, UI::Palette::kListTan},
    ColourLook{DialogViewColor::SANDBLUE, UI::Palette::kWelcomeBackTint},
    ColourLook{DialogViewColor::YELLOW, UI::Palette::kIconApricot},
};
constexpr Engine::Color kNameHolderColour = UI::Palette::kHeaderBrown;

// The frame and the bubble holder are both 280 tall, which leaves 10 above and below them in a
// line. The width is also the content width of the scrolling list in Build.
constexpr Vector2 kLineSize{1000, 300};
constexpr Vector2 kFrameSize{220, 280};
// Must hold the largest bubble: LARGE is 700 by 270, so 20 of the width and 10 of the height are
// spare.
constexpr Vector2 kBubbleHolderSize{720, 280};
// The bubble's in-animation: the shared pop-in controller.
constexpr const char* kBubbleController = "PopUp";

// These names go into addresses and object names. A value other than THINKING reads as SIMPLE, and
// below one other than RIGHT reads as LEFT, which agrees with the `left` test in the builders.
const char* Name(DialogViewType type) { return type == DialogViewType::THINKING ? "THINKING" : "SIMPLE"; }
const char* Name(DialogViewDirection direction) { return direction == DialogViewDirection::RIGHT ? "RIGHT" : "LEFT"; }
const char* Name(DialogBackgroundSize size) {
    switch (size) {
        case DialogBackgroundSize::SMALL: return "SMALL";
        case DialogBackgroundSize::LARGE: return "LARGE";
        // NONE lands here as well as in the default of BubbleSize, so name and extent agree:
        // "MEDIUM" and 580 by 210.
        default: return "MEDIUM";
    }
}

Vector2 BubbleSize(DialogBackgroundSize size) {
    switch (size) {
        case DialogBackgroundSize::SMALL: return {440, 150};
        case DialogBackgroundSize::LARGE: return {700, 270};
        default: return {580, 210};
    }
}

// Anchored at the holder's edge on the speaker's side, so a short bubble sits by its speaker.
GameObject* BuildBubble(DialogViewType type, DialogBackgroundSize size, DialogViewDirection direction) {
    const Vector2 extent = BubbleSize(size);
    const bool left = direction != DialogViewDirection::RIGHT;
    GameObject* root = GameObject::CreateWith<Engine::RectTransform>(std::string("Bubble_") + Name(type) + "_" +
                                                                     Name(size) + "_" + Name(direction));
    Engine::RectTransform* rect = RectOf(root);
    rect->SetAnchorMin({left ? 0.0f : 1.0f, 0.5f});
    rect->SetAnchorMax({left ? 0.0f : 1.0f, 0.5f});
    // Half the width brings the near edge onto the anchor: a SMALL bubble, 440 wide, sits at 220
    // on the left and at -220 on the right.
    rect->SetAnchoredPosition({left ? extent.x / 2 : -extent.x / 2, 0});
    rect->SetSizeDelta(extent);
    auto* bubble = root->AddComponent<DialogChatView>();
    bubble->_chatBackgroundImage = Paint(root, UI::Palette::kChatCream);
    // The click handler is on the chat window behind the lines, so the bubble must not catch the
    // tap itself.
    bubble->_chatBackgroundImage->SetRaycastTarget(false);
    for (const ColourLook& look : kColours) bubble->_chatColorDatas.push_back({look.colour, "", look.tint});
    if (type == DialogViewType::THINKING) {
        // A thought trails off towards its thinker in two dots.
        const float side = left ? -1.0f : 1.0f;
        // On the left the first dot is 34 wide at x -30, and the second is 20 wide at x -66 and 20
        // lower, both outside the bubble's edge. On the right the x values change sign.
        for (int i = 0; i < 2; ++i) {
            const float dot = i == 0 ? 34.0f : 20.0f;
            GameObject* trail =
                Node("ThoughtDot" + std::to_string(i), root->transform(), {left ? 0.0f : 1.0f, 0.3f},
                     {side * (30.0f + 36.0f * static_cast<float>(i)), -20.0f * static_cast<float>(i)}, {dot, dot});
            Paint(trail, UI::Palette::kChatCream)->SetRaycastTarget(false);
        }
    }
    // Leaves a margin of 25 at the sides and 15 above and below: a LARGE bubble has 650 by 240 for
    // its text.
    GameObject* text = Node("Text", root->transform(), {0.5f, 0.5f}, {0, 0}, {extent.x - 50, extent.y - 30});
    UI::PopupParts::LabelLook look;
    if (type == DialogViewType::THINKING) look.colour = UI::Palette::kShellText;
    Label(text, "", 34, {}, look);
    bubble->_dialogText = text->AddComponent<Engine::LocalisedText>();
    return root;
}

// Both sides share one layout: for RIGHT the anchor moves to the right edge and the x offsets
// change sign. `type` goes into the object's name alone, so the SIMPLE and THINKING lines of a
// side are otherwise built alike.
GameObject* BuildLine(DialogViewType type, DialogViewDirection direction) {
    const bool left = direction != DialogViewDirection::RIGHT;
    GameObject* root =
        GameObject::CreateWith<Engine::RectTransform>(std::string("Line_") + Name(type) + "_" + Name(direction));
    RectOf(root)->SetSizeDelta(kLineSize);
    auto* line = root->AddComponent<CharacterDialogView>();
    line->chatAnimation = root->AddComponent<Animation::ObjectAnimation>();
    line->charecterOutAnimationData.startScale = {1, 1, 1};
    line->charecterOutAnimationData.endScale = {0.8f, 0.8f, 1};
    line->charecterOutAnimationData.startAlpha = 1;
    line->charecterOutAnimationData.endAlpha = 0;

    // 110 + 10 = 120, so on the left the 220-wide frame covers 10 to 230 of the line.
    const float sideX = left ? kFrameSize.x / 2 + 10 : -(kFrameSize.x / 2 + 10);
    GameObject* frame = Node("Frame", root->transform(), {left ? 0.0f : 1.0f, 0.5f}, {sideX, 0}, kFrameSize);
    auto* handler = frame->AddComponent<BackgroundViewHandler>();
    handler->_characterBackgroundImage = Paint(frame, UI::Palette::kWhite);
    handler->_characterBackgroundImage->SetRaycastTarget(false);
    line->charecterCanvasGroup = frame->AddComponent<Engine::CanvasGroup>();
    // Raised by 30, the 180-tall portrait area covers 80 to 260 of the frame's height and stays
    // clear of the name strip, which takes the lowest 56.
    line->charecterParentTransform =
        Node("Character", frame->transform(), {0.5f, 0.5f}, {0, 30}, {180, 180})->transform();
    GameObject* nameHolder = Node("NameHolder", frame->transform(), {0.5f, 0}, {0, 28}, {kFrameSize.x, 56});
    handler->_nameHolderImage = Paint(nameHolder, kNameHolderColour);
    handler->_nameHolderImage->SetRaycastTarget(false);
    UI::PopupParts::LabelLook light;
    light.colour = UI::Palette::kWhite;
    line->charactertNameText = Label(Stretch("Name", nameHolder->transform()), "", 30, {}, light);
    // Only the frame's tint varies between entries; the name strip's colour is the same in each.
    for (const ColourLook& look : kColours)
        handler->_backgroundViewColors.push_back({look.colour, "", "", look.tint, kNameHolderColour});
    line->backgroundImage = handler;

    // 220 + 30 + 360 = 610, so on the left the holder covers 250 to 970 of the 1000: it starts 20
    // past the frame and ends 30 before the far edge.
    const float holderX =
        left ? kFrameSize.x + 30 + kBubbleHolderSize.x / 2 : -(kFrameSize.x + 30 + kBubbleHolderSize.x / 2);
    GameObject* holder = Node("Chat", root->transform(), {left ? 0.0f : 1.0f, 0.5f}, {holderX, 0}, kBubbleHolderSize);
    line->_chatPrafabParentTransform = holder->transform();
    // A canvas group apart from the frame's, so that portrait and bubble can fade separately.
    line->chatCanvasGroup = holder->AddComponent<Engine::CanvasGroup>();
    auto* animator = holder->AddComponent<Engine::Animator>();
    // When the library has no such controller the animator stays without one, and the line is
    // still built and wired.
    if (auto controller = Engine::AnimationLibrary::Controller(kBubbleController)) animator->SetController(controller);
    line->taskAnimator = animator;
    return root;
}

// Where the catalogue builds the view alone: above the popups, as in the scene.
constexpr int kCatalogueCanvasOrder = 42;

// The call to Add is what matters: it runs while the program's static objects are initialised, and
// the bool only gives it a place to run. Nothing here reads the result.
[[maybe_unused]] const bool kCatalogued = UI::ViewCatalogue::Add(
    DialoguePrefabs::kDialogsView,
    [](Engine::Transform* parent) { return DialoguePrefabs::Build(parent, kCatalogueCanvasOrder); },
    {{"parentTransform", &DialogsView::parentTransform},
     {"_continueButton", &DialogsView::_continueButton},
     {"_skipButton", &DialogsView::_skipButton},
     {"_scrollbar", &DialogsView::_scrollbar}},
    UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

// Registration builds its keys with this same function, so both sides of a lookup agree. NONE for
// all three arguments gives "Dialogue/Bubble/SIMPLE_MEDIUM_LEFT", which is a registered address.
std::string DialoguePrefabs::BubbleAddress(DialogViewType type, DialogBackgroundSize size,
                                           DialogViewDirection direction) {
    return std::string("Dialogue/Bubble/") + Name(type) + "_" + Name(size) + "_" + Name(direction);
}

std::string DialoguePrefabs::LineAddress(DialogViewType type, DialogViewDirection direction) {
    return std::string("Dialogue/Line/") + Name(type) + "_" + Name(direction);
}

void DialoguePrefabs::Register() {
    for (DialogViewType type : kTypes)
        for (DialogViewDirection direction : kDirections) {
            // The builders copy the loop values; references to them would dangle once the loop has
            // moved on.
            Engine::Prefabs::Register(LineAddress(type, direction),
                                      [type, direction] { return BuildLine(type, direction); });
            for (DialogBackgroundSize size : kSizes)
                Engine::Prefabs::Register(BubbleAddress(type, size, direction),
                                          [type, size, direction] { return BuildBubble(type, size, direction); });
        }
}

DialogsView* DialoguePrefabs::Build(Engine::Transform* parent, int canvasOrder) {
    // Must come before the Get calls below, which look the line templates up by address.
    Register();
    GameObject* root = Stretch("DialogsView", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(canvasOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    Paint(root, UI::Palette::kDeepBackdrop);
    auto* view = root->AddComponent<DialogsView>();
    // Each entry keeps the kind and side beside its template, so that a line's data can be matched
    // to it.
    for (DialogViewType type : kTypes)
        for (DialogViewDirection direction : kDirections)
            view->_characterViewDatas.push_back({type, direction, Engine::Prefabs::Get(LineAddress(type, direction))});

    // The chat: a tap anywhere on it shows the next line; the lines scroll in from below.
    constexpr Vector2 kChatSize{1040, 1480};
    // At 300 a line with 24 between them, four lines take 1272 and fit the 1480-tall window; a
    // fifth makes 1596 and has to scroll.
    const UI::PopupParts::RowList lines = UI::PopupParts::ScrollingRowList(
        "ChatArea", root->transform(), {0.5f, 0.5f}, {0, 40}, kChatSize,
        {.spacing = 24, .padding = {}, .rectMask = false, .contentWidth = kLineSize.x, .contentAsTallAsWindow = false},
        "Lines");
    GameObject* chat = lines.window;
    UI::PopupParts::Clickable(chat, view, &DialogsView::OnClick);
    // Lines belong under the content, not the window: the content is the part that scrolls and
    // spaces its rows.
    view->parentTransform = lines.content->transform();
    // The window's right edge is at 520 and the bar, 10 wide around 530, starts at 525. It repeats
    // the window's y of 40 and its height, so move or resize the two together.
    GameObject* bar = Node("ChatScrollbar", root->transform(), {0.5f, 0.5f}, {530, 40}, {10, kChatSize.y});
    auto* scrollbar = bar->AddComponent<Engine::Scrollbar>();
    scrollbar->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    GameObject* handle = Stretch("Handle", bar->transform());
    Paint(handle, UI::Palette::kWarmGrey)->SetRaycastTarget(false);
    scrollbar->SetHandleRect(RectOf(handle));
    lines.scroll->SetVerticalScrollbar(scrollbar);
    view->_scrollbar = scrollbar;

    GameObject* skip = LabelledButton("SkipButton", root->transform(), {400, 860}, {220, 90}, "Skip", view,
                                      &DialogsView::OnSkipButtonClick, UI::Palette::kButtonBlue);
    view->_skipButton = skip->GetComponent<Engine::Button>();
    // Both buttons are switched off on their own, so activating the screen does not reveal them;
    // each has to be activated through the pointer kept in the view.
    skip->SetActive(false);
    GameObject* next = LabelledButton("ContinueButton", root->transform(), {0, -830}, {360, 110}, "Continue", view,
                                      &DialogsView::OnContinueButtonClicked);
    view->_continueButton = next->GetComponent<Engine::Button>();
    next->SetActive(false);
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::MetaGame::DialogSystem
