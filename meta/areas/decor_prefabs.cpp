/*
 * Builds decor items and the area edit mode in code, as trees of objects with their components
 * wired together. Both item builders use BuildDecorObject for the animated decor and Placeholder
 * for its shadow, and Picture sizes and orders every sprite in the world. Edit mode is split
 * between a collider in the world and widgets on the canvas. The parts that should not show at
 * first, such as shadows, icons and edit widgets, are left switched off for other code to show.
 */
#include "meta/areas/decor_prefabs.h"

#include "board/input/board_layers.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/toggle.h"
#include "engine/world/collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "meta/animation/skeletal_animation_play_behaviour.h"
#include "meta/areas/decor_look.h"
#include "meta/areas/decor_skeleton_look.h"
#include "meta/areas/decor_sparkles.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::MetaGame {

namespace {

using namespace UI::PopupParts;

Engine::SpriteRenderer* Picture(Engine::GameObject* object, const std::string& sprite, float size, int order) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::Sprites::Get(sprite).get());
    renderer->SetSortingOrder(order);
    if (const Engine::Sprite* picture = renderer->sprite()) {
        const Engine::Vector2 drawn = picture->worldSize();
        if (drawn.x > 0.0f && drawn.y > 0.0f)
            object->transform()->SetLocalScale({size / drawn.x, size / drawn.y, 1.0f});
    }
    return renderer;
}

// The decor to come drawn as its shadow, where it will stand; off until its task is next.
Engine::GameObject* Placeholder(Engine::Transform* parent, const DecorGlyphs& glyphs) {
    Engine::GameObject* shadow = Engine::GameObject::Create(DecorPrefabs::kPlaceholderName, parent);
    const Engine::Color tint = DecorPrefabs::kPlaceholderTint;
    // The shadow's two pictures sort at two and one below kDecorOrder, the decor's own at
    // kDecorOrder and one above, so the decor covers its shadow wherever they overlap.
    Picture(Engine::GameObject::Create("NextDecorBase", shadow->transform()), glyphs.base, DecorPrefabs::kDecorSize,
            DecorPrefabs::kDecorOrder - 2)
        ->SetColor(tint);
    Engine::GameObject* glyph = Engine::GameObject::Create(DecorPrefabs::kPlaceholderGlyphName, shadow->transform());
    // The same lift as the glyph in BuildDecorObject; the two must change together, or the shadow
    // no longer matches the place of the decor.
    glyph->transform()->SetLocalPosition({0.0f, DecorPrefabs::kDecorSize * 0.35f, 0.0f});
    Picture(glyph, glyphs.glyph, DecorPrefabs::kDecorSize, DecorPrefabs::kDecorOrder - 1)->SetColor(tint);
    shadow->SetActive(false);
    return shadow;
}

}  // namespace

// Builds one animated decor: the animator or skeleton sits on the object itself, the pictures
// under a Look child and the completion effect under a Sparkles child. The returned behaviour
// drives the animation, and the look component makes the pictures follow it.
Animation::BaseAnimatorPlayBehaviour* DecorPrefabs::BuildDecorObject(Engine::Transform* parent, const std::string& name,
                                                                     const DecorGlyphs& glyphs) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    // A skeleton name selects the skeletal set of components; an empty one selects the animator
    // set. Later steps branch on the same flag, so look and behaviour always fit what was added
    // here.
    const bool skeletal = !glyphs.skeleton.empty();
    Engine::Animator* animator = nullptr;
    Engine::SkeletonAnimation* skeleton = nullptr;
    if (skeletal) {
        skeleton = object->AddComponent<Engine::SkeletonAnimation>();
        // A failure is only logged: the rest of the object is still built, and the caller gets a
        // behaviour as usual.
        if (!skeleton->SetSkeletonData(std::string_view(glyphs.skeleton)))
            Engine::Log::Warning("DecorPrefabs: no skeleton \"" + glyphs.skeleton + "\" for " + glyphs.glyph +
                                 "; the decor shows without its animations");
    } else {
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(kDecorController);
    }

    // A child of its own, because the look is what gets scaled and switched off; doing that to the
    // decor object would also stop the animator or skeleton on it.
    Engine::GameObject* look = Engine::GameObject::Create("Look", object->transform());
    Picture(Engine::GameObject::Create("Base", look->transform()), glyphs.base, kDecorSize, kDecorOrder);
    Engine::GameObject* glyph = Engine::GameObject::Create("Glyph", look->transform());
    glyph->transform()->SetLocalPosition({0.0f, kDecorSize * 0.35f, 0.0f});
    Picture(glyph, glyphs.glyph, kDecorSize, kDecorOrder + 1);
    if (skeletal) {
        auto* drawn = object->AddComponent<DecorSkeletonLook>();
        drawn->skeleton = skeleton;
        drawn->look = look->transform();
        // Out of sight until the skeleton plays: an item not placed shows nothing.
        look->SetActive(false);
    } else {
        // DecorLook::Awake returns without subscribing when it has no animator, so these fields
        // must be set before it wakes. Under the switched-off root of an area it wakes only later.
        auto* drawn = object->AddComponent<DecorLook>();
        drawn->animator = animator;
        drawn->look = look->transform();
    }

    // Beside the look and not below it, so the effect is neither scaled by the reveal nor hidden
    // with the pictures.
    Engine::GameObject* sparkles = Engine::GameObject::Create("Sparkles", object->transform());
    sparkles->transform()->SetLocalPosition({0.0f, kDecorSize * 0.9f, 0.0f});
    auto* effect = sparkles->AddComponent<Engine::ParticleSystem>();
    // Neither looping nor starting by itself: the effect runs once each time it is played.
    effect->main.loop = false;
    effect->main.playOnAwake = false;
    effect->main.duration = kSparkleDuration;
    effect->main.startLifetime = Engine::MinMaxCurve(kSparkleLifetime);
    Engine::GameObject* sparkleGlyph = Engine::GameObject::Create("Glyph", sparkles->transform());
    auto* shown = sparkles->AddComponent<DecorSparkles>();
    shown->effect = effect;
    shown->glyph = Picture(sparkleGlyph, kSparklesSprite, kDecorSize * 0.6f, kDecorOrder + 2);
    shown->glyph->SetEnabled(false);

    if (skeletal) {
        auto* behaviour = object->AddComponent<Animation::SkeletalAnimationPlayBehaviour>();
        behaviour->animator = skeleton;
        behaviour->animationID = kSkeletonReveal;
        behaviour->onAnimationID = kSkeletonOn;
        behaviour->offAnimationID = kSkeletonOff;
        behaviour->isIdelAnimation = true;
        behaviour->idelAnimationID = kSkeletonIdle;
        behaviour->_taskCompletionEffects.emplace_back(effect);
        return behaviour;
    }
    auto* behaviour = object->AddComponent<Animation::AnimatorPlayBehaviour>();
    behaviour->animator = animator;
    // Reveal, On and Idle must stay equal to the state names DecorLook holds, since it hides the
    // look in any state it does not know. Off and Hidden rely on exactly that.
    behaviour->animationID = "Reveal";
    behaviour->onAnimationID = "On";
    behaviour->offAnimationID = "Off";
    behaviour->resetAnimationID = "Hidden";
    behaviour->isIdelAnimation = true;
    behaviour->idelAnimationID = "Idle";
    behaviour->_taskCompletionEffects.emplace_back(effect);
    return behaviour;
}

// The shadow is a child of the item and not of its decor, so it can show while the decor's look is
// hidden.
SimpleDecoreItem* DecorPrefabs::BuildSimpleItem(Engine::Transform* parent, const std::string& taskId,
                                                Engine::Vector3 position, const DecorGlyphs& glyphs) {
    Engine::GameObject* object = Engine::GameObject::Create(taskId, parent);
    object->transform()->SetLocalPosition(position);
    auto* item = object->AddComponent<SimpleDecoreItem>();
    item->id = KestrunFramework::ComponentId(taskId);
    item->animatorPlayBehaviour = BuildDecorObject(object->transform(), "Decor", glyphs);
    item->_placeholder = Placeholder(object->transform(), glyphs);
    return item;
}

// Builds one variant for each look, in the given order, because the position in the list is the
// option's index: three looks give Option0 to Option2, and index 2 means the third. With no looks
// the item gets no variants and no shadow, which ShowPlaceholder accepts.
DecoreItemWithOption* DecorPrefabs::BuildOptionItem(Engine::Transform* parent, const std::string& taskId,
                                                    Engine::Vector3 position, const std::vector<DecorGlyphs>& options,
                                                    Engine::Ref<DecoreOptionDataSO> optionData) {
    Engine::GameObject* object = Engine::GameObject::Create(taskId, parent);
    object->transform()->SetLocalPosition(position);
    auto* item = object->AddComponent<DecoreItemWithOption>();
    item->id = KestrunFramework::ComponentId(taskId);
    item->_decoreOptionDataSO = optionData;
    for (size_t i = 0; i < options.size(); ++i) {
        Engine::GameObject* option = Engine::GameObject::Create("Option" + std::to_string(i), object->transform());
        auto* variant = option->AddComponent<DecoreOptionObject>();
        variant->animatorPlayBehaviour = BuildDecorObject(option->transform(), "Decor", options[i]);
        item->_decoreOptionObjects.emplace_back(variant);
    }

    // The icon belongs to the item and not to a variant, so there is one icon however many options
    // there are. It stands up and to the right of the item's origin.
    Engine::GameObject* icon = Engine::GameObject::Create("DecoreIcon", object->transform());
    icon->transform()->SetLocalPosition({kDecorSize * 0.6f, kDecorSize * 1.1f, 0.0f});
    Picture(icon, kIconSprite, kDecorSize * 0.5f, kIconOrder);
    icon->AddComponent<Engine::CircleCollider2D>();
    // The map camera's event raycaster sees the touch areas' layer only, as for edit mode's
    // collider, which is off while the icons show.
    icon->SetLayer(CoreGame::BoardLayers::kBoardInput);
    item->_decoreIcon = icon->AddComponent<DecoreIcon>();
    icon->SetActive(false);
    // The option every item starts with.
    if (!options.empty()) item->_placeholder = Placeholder(object->transform(), options.front());
    return item;
}

// The collider goes under the world parent and the widgets under the canvas, so the two halves
// have different parents; the returned parts let the caller reach both. The size is the area's
// extent in world units.
DecorPrefabs::EditModeParts DecorPrefabs::BuildAreaEditMode(Engine::Transform* worldParent, Engine::Transform* canvas,
                                                            Engine::Vector2 areaSize) {
    EditModeParts parts;
    Engine::GameObject* object = Engine::GameObject::Create("AreaEditMode", worldParent);
    auto* collider = object->AddComponent<Engine::BoxCollider2D>();
    collider->SetSize(areaSize);

    Engine::GameObject* toggleObject = Node("DecoreIconToggle", canvas, {1.0f, 0.0f}, {-90.0f, 260.0f}, {120, 120});
    Paint(toggleObject, UI::Palette::kWidgetSand, kToggleSprite);
    auto* toggle = toggleObject->AddComponent<Engine::Toggle>();
    // Starts on without raising a change, so building the toggle does not count as the player
    // switching it.
    toggle->SetIsOnWithoutNotify(true);
    parts.toggle = toggleObject->AddComponent<DecoreIconToggle>();
    parts.toggle->_toggleIcons = toggle;
    toggleObject->SetActive(false);

    Engine::GameObject* back = Node("BackButton", canvas, {0.0f, 0.0f}, {90.0f, 260.0f}, {120, 120});
    Paint(back, UI::Palette::kConfirmGreen, kBackSprite);
    parts.backButton = back->AddComponent<Engine::Button>();
    back->SetActive(false);

    Engine::GameObject* ring = Node("LongPressRing", canvas, {0.0f, 0.0f}, {0.0f, 0.0f}, {140, 140});
    auto* fill = Paint(ring, UI::Palette::kWhite, kRingSprite);
    // A radially filled image can be drawn in part, which lets the ring close gradually around its
    // centre.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Radial360);
    // The ring must not catch touches itself, or it could take the press it is there to show.
    fill->SetRaycastTarget(false);
    parts.longPress = ring->AddComponent<Animation::LongPressAnimatipn>();
    parts.longPress->_targetTransform = ring->transform();
    parts.longPress->_redererOfFillImage = fill;
    parts.longPress->_inputPositionOffset = Engine::Vector3(0.0f, 90.0f, 0.0f);
    ring->SetActive(false);

    // Added after the widgets, as it is handed references to the parts built above.
    parts.editMode = object->AddComponent<AreaEditMode>();
    parts.editMode->_boxCollider2d = collider;
    parts.editMode->_decoreIconToggle = parts.toggle;
    parts.editMode->_backButton = parts.backButton;
    parts.editMode->_longPressAnimatipn = parts.longPress;
    return parts;
}

}  // namespace Orvyn::MetaGame
