/*
 * Runs the end-of-area celebration from the completed event to the hand-back of the map. ShowView
 * fixes the area's id once and uses it for both the picture and the analytics, then starts the
 * effect, text and character. The tap hides the popup and passes OnCompletionSequenceEnd to the
 * area manager as the callback for the end of its reveal; that callback lifts the back-key lock,
 * restores the map's views and leads to the to-do popup. Services are looked up when needed and
 * null-checked, so a scene lacking one skips that step and the chain still goes on.
 */
#include "meta/completion/area_completion_popup.h"

#include "contracts/neighbours/meta_services.h"
#include "contracts/neighbours/shell_services.h"
#include "contracts/seams/home_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "meta/areas/area_manager.h"
#include "meta/sprites/area_sprite_handler.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::MetaGame {

void AreaCompletionPopup::ShowView() {
    UI::BaseView::ShowView();
    UI::SoundHandler* sound = GetSoundHandler();
    if (sound) sound->PlaySound(UI::SoundType::AreaCompleteBackground);

    // AreaId() keeps reporting this value after the popup hides, until the next show replaces it.
    areaId_ = CurrentAreaId();
    if (Engine::Image* image = _areaCompleteImage.get()) {
        if (auto* sprites = FindOne<AreaSpriteHandler>())
            image->SetSprite(sprites->GetAreaCompleteSprite(areaId_).get());
        else
            Engine::Log::Warning("[AreaCompletionPopup] No area pictures in the scene; the picture stays as it was");
    }
    if (Engine::ParticleSystem* effect = _effect.get()) effect->Play();
    PlayCharacter();

    if (sound) sound->PlaySound(UI::SoundType::AreaCompleteText);
    if (Engine::Animator* text = completeFontAnimator.get()) text->Play(kTextInAnimation);

    if (auto* analytics = FindOne<TaskSystem::IMetaTaskAnalytics>()) {
        // A scene without a level source reports level 0 rather than dropping the event.
        const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
        analytics->Area_Complete(levels ? levels->CurrentCoreGameLevel() : 0, areaId_);
    }
}

void AreaCompletionPopup::Listen(TaskSystem::ITaskFlow& tasks) {
    tasks.onAreaCompleted.Add(this, [this](const TaskSystem::AreaCompletedEvent&) { ShowView(); });
}

std::string AreaCompletionPopup::CurrentAreaId() const {
    // Falls through to the map's area both without a task system and when that system has no
    // current area data; with no area manager either, the result is an empty string.
    if (const auto* tasks = FindOne<TaskSystem::ITaskFlow>())
        if (const Orvyn::TaskSystem::TaskAreaData* area = tasks->CurrentTaskAreaData()) return area->areaId.stringId;
    const auto* areas = FindOne<CoreGame::IAreaManager>();
    const std::string areaId = areas ? areas->CurrentAreaId() : std::string();
    Engine::Log::Warning(
        "[AreaCompletionPopup] The task system knows no current area; celebrating the area on the "
        "map (\"" +
        areaId + "\")");
    return areaId;
}

void AreaCompletionPopup::PlayCharacter() {
    SkeletalCharacterPopupAnimation* character = characterPopupAnimation.get();
    if (!character) return;
    if (Engine::SkeletonAnimation* skeleton = character->charactorToAnimate.get())
        skeleton->gameObject()->SetActive(true);
    character->PlayInAnimation();
    // The character is looked up again inside the action, since the action waits for the end of
    // the slide and the character may be gone by then. Without a mover it runs at once, right
    // after the entering animation starts.
    auto act = Engine::BindTo(this, [this] {
        if (SkeletalCharacterPopupAnimation* c = characterPopupAnimation.get()) c->PlayActionToPerformAnimation();
    });
    if (TranslateObject* move = characterTranslateObject.get())
        move->OnTranslate(std::move(act));
    else
        act();
}

void AreaCompletionPopup::HideView() {
    UI::BaseView::HideView();
    if (Engine::ParticleSystem* effect = _effect.get()) effect->Stop();
}

void AreaCompletionPopup::OnTapToContinueClicked() {
    HideView();
    if (UI::SoundHandler* sound = GetSoundHandler()) sound->StopSound(UI::SoundType::AreaCompleteBackground);
    // Locked before the reveal is requested, because without an area manager onEnd runs right here
    // and unlocks it; locking afterwards would leave the back key off.
    if (UI::BackHandler* back = GetBackHandler()) back->SetCanBack(false);
    auto onEnd = Engine::BindTo(this, &AreaCompletionPopup::OnCompletionSequenceEnd);
    if (auto* areas = FindOne<AreaManager>()) {
        areas->OnAreaComplete(std::move(onEnd));
    } else {
        Engine::Log::Warning("[AreaCompletionPopup] No area manager in the scene; no reveal plays");
        onEnd();
    }
}

void AreaCompletionPopup::OnCompletionSequenceEnd() {
    if (UI::BackHandler* back = GetBackHandler()) back->SetCanBack(true);
    if (auto* edit = FindOne<CoreGame::IAreaEditMode>()) edit->EnableAreaCollider();
    if (auto* top = FindOne<UI::ITopView>()) top->ShowTopBar(nullptr);
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->ShowView();
    // The to-do popup leads on to the next area, whether rate-us shows or not.
    auto openTodo = Engine::BindTo(this, [this] {
        if (auto* tasks = FindOne<TaskSystem::ITaskFlow>()) tasks->OnOpenTodoTaskViewOpen();
    });
    if (auto* rateUs = FindOne<CoreGame::IRateUsPopupManager>())
        rateUs->ShowRateUsPopUp(std::move(openTodo));
    else
        openTodo();
}

}  // namespace Orvyn::MetaGame
