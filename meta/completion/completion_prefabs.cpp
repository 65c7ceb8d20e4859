/*
 * Builds the area completion popup's object tree in code and wires its parts into the popup's
 * references. BuildAreaCompletionPopup makes the root and the popup component first, because
 * BuildEffect and BuildCharacter store what they create in it. Nothing starts during the build:
 * the root, the glyphs and the character are switched off and the effect does not play on waking,
 * which leaves the start to ShowView. The same builder serves both the view catalogue and the
 * prefab registry, under one key.
 */
#include "meta/completion/completion_prefabs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "meta/completion/effect_glyphs.h"
#include "meta/completion/skeletal_character_popup_animation.h"
#include "meta/completion/translate_object.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::MetaGame {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
constexpr Engine::Vector2 kPictureSize{420, 420};
constexpr Engine::Vector2 kCharacterSize{260, 260};
// The character stands left of the picture and enters from beyond the left edge of the
// widest canvas.
constexpr Engine::Vector2 kCharacterEnd{-330, -120};
// Shares its height, -120, with the end, so the slide is level: 1070 units to the right, from
// -1400 to -330.
constexpr Engine::Vector2 kCharacterStart{-1400, -120};

// Kept for its side effect alone: static initialisation enters the popup in the catalogue. Each
// string is the name of the member beside it, and the back key is marked as ignored, in step with
// the popup's empty OnBack.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(CompletionPrefabs::kAreaCompletionPopup, &CompletionPrefabs::BuildAreaCompletionPopup,
                           {{"characterPopupAnimation", &AreaCompletionPopup::characterPopupAnimation},
                            {"characterTranslateObject", &AreaCompletionPopup::characterTranslateObject},
                            {"_effect", &AreaCompletionPopup::_effect},
                            {"completeFontAnimator", &AreaCompletionPopup::completeFontAnimator},
                            {"_areaCompleteImage", &AreaCompletionPopup::_areaCompleteImage}},
                           UI::ViewCatalogue::BackKey::Ignored);

Engine::Image* Glyph(const std::string& name, Engine::Transform* parent, Engine::Vector2 position, Engine::Vector2 size,
                     const char* sprite) {
    return UI::PopupParts::Picture(Node(name, parent, kCentre, position, size), sprite);
}

void BuildEffect(AreaCompletionPopup* popup, Engine::Transform* parent) {
    GameObject* effectObject = Stretch("CelebrationEffect", parent);
    auto* effect = effectObject->AddComponent<Engine::ParticleSystem>();
    // Looping keeps the effect alive from ShowView's Play until HideView's Stop; without it the
    // glyphs would vanish when one run ended.
    effect->main.loop = true;
    effect->main.playOnAwake = false;
    auto* glyphs = effectObject->AddComponent<EffectGlyphs>();
    glyphs->effect = effect;
    struct Spot {
        Engine::Vector2 position;
        const char* sprite;
    };
    // Beside the picture's upper corners and below its right one, clear of the text and the
    // character.
    constexpr Spot kSpots[] = {{{-330, 210}, CompletionPrefabs::kConfettiSprite},
                               {{330, 210}, CompletionPrefabs::kConfettiSprite},
                               {{330, -110}, CompletionPrefabs::kSparkleSprite},
                               {{0, -250}, CompletionPrefabs::kSparkleSprite}};
    int index = 0;
    for (const Spot& spot : kSpots) {
        Engine::Image* image =
            Glyph("Glyph" + std::to_string(index++), effectObject->transform(), spot.position, {120, 120}, spot.sprite);
        // Off until EffectGlyphs finds the effect alive, so no glyph is seen before it plays.
        image->gameObject()->SetActive(false);
        glyphs->glyphs.emplace_back(image->gameObject());
    }
    popup->_effect = effect;
}

void BuildCharacter(AreaCompletionPopup* popup, Engine::Transform* parent) {
    GameObject* characterParent = Stretch("CharacterParent", parent);
    // Start and end are empty markers of zero size: TranslateObject reads only their positions.
    GameObject* start = Node("CharacterStart", characterParent->transform(), kCentre, kCharacterStart, {0, 0});
    GameObject* end = Node("CharacterEnd", characterParent->transform(), kCentre, kCharacterEnd, {0, 0});
    // Placed at the start already, so the character is out of view from the moment it is switched
    // on.
    Engine::Image* picture = Glyph("Character", characterParent->transform(), kCharacterStart, kCharacterSize,
                                   CompletionPrefabs::kCharacterSprite);
    GameObject* character = picture->gameObject();
    auto* skeleton = character->AddComponent<Engine::SkeletonAnimation>();
    if (!skeleton->SetSkeletonData(std::string_view(CompletionPrefabs::kCharacterSkeleton)))
        Engine::Log::Warning(std::string("CompletionPrefabs: no skeleton \"") + CompletionPrefabs::kCharacterSkeleton +
                             "\"; the character shows without its animations");
    // The character shows once the popup brings it in.
    character->SetActive(false);

    // Both behaviours sit on the parent, not on the character: they start routines only while
    // their own object is active, and the character is switched off before it enters and after it
    // leaves.
    auto* animation = characterParent->AddComponent<SkeletalCharacterPopupAnimation>();
    animation->charactorToAnimate = skeleton;
    // The ids name animations of kCharacterSkeleton; one that the skeleton lacks has a length of
    // 0, so a step timed by it follows with no wait.
    animation->inAnimId = "in";
    animation->actionToPerformAnimId = "cheer";
    animation->idleAnimId = "idle";
    animation->outAnimationId = "out";
    animation->characterParent = UI::RectOf(characterParent);

    auto* move = characterParent->AddComponent<TranslateObject>();
    move->objectToTranslate = character;
    move->startPos = start->transform();
    move->endPos = end->transform();
    move->time = CompletionPrefabs::kCharacterSlideSeconds;
    move->animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    popup->characterPopupAnimation = animation;
    popup->characterTranslateObject = move;
}

}  // namespace

AreaCompletionPopup* CompletionPrefabs::BuildAreaCompletionPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("AreaCompletionPopup", parent);
    Paint(root, kBackdropColour);
    auto* popup = root->AddComponent<AreaCompletionPopup>();
    Engine::Transform* r = root->transform();

    BuildEffect(popup, r);
    GameObject* title = Node("CompleteText", r, kCentre, {0, 350}, {900, 140});
    Label(title, kTitle, 84, {}, {.colour = kTitleColour});
    auto* textAnimator = title->AddComponent<Engine::Animator>();
    // A missing clip set is only logged; the animator is still handed to the popup, which calls
    // Play on it at the show.
    if (!textAnimator->SetController(std::string_view(kTextController)))
        Engine::Log::Warning(std::string("CompletionPrefabs: no clip set \"") + kTextController +
                             "\"; the celebration text does not animate");
    popup->completeFontAnimator = textAnimator;

    // The default picture holds until ShowView puts in the area's own, and stays if the scene has
    // no AreaSpriteHandler.
    popup->_areaCompleteImage = Glyph("AreaCompleteImage", r, {0, 40}, kPictureSize, "meta/areas/default");
    BuildCharacter(popup, r);
    // This button is the player's way on, since the popup's OnBack does nothing.
    LabelledButton("TapToContinueButton", r, {0, -370}, {560, 130}, kContinue, popup,
                   &AreaCompletionPopup::OnTapToContinueClicked, kContinueColour);
    root->SetActive(false);
    return popup;
}

void CompletionPrefabs::Register() {
    Engine::Prefabs::Register(kAreaCompletionPopup, [] { return BuildAreaCompletionPopup(nullptr)->gameObject(); });
}

}  // namespace Orvyn::MetaGame
