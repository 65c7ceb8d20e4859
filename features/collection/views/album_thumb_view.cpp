/*
 * Fills one album tile from the album's data and the player's record, and answers taps on it.
 * SetAlbumThumb stores the album first, because the other methods read its id, name and cards from
 * that copy. It then picks the locked or unlocked side and, for a completed album, swaps the
 * progress bar for the complete state. RefreshThumbnail replays the progress with a moving bar and
 * looks at the record again when the bar ends.
 */
#include "features/collection/views/album_thumb_view.h"

#include <vector>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/collection/collection_manager.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Collections {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void AlbumThumbView::SetAlbumThumb(const CollectionAlbumDataSO& album) {
    _albumData = album;
    auto* manager = Require<CollectionManager>();
    // With no manager the album counts as locked, which is why the unlocked branch below can use
    // `manager` without another null check.
    isUnlocked = manager && manager->IsAlbumUnlocked(album.albumId);
    SetLockedObject(isUnlocked);
    SetActive(_unlockedObject, isUnlocked);
    if (isUnlocked) {
        if (Engine::LocalisedText* name = _albumNameText.get()) name->SetTerm(album.albumName);
        if (Engine::Image* image = _albumThumbImage.get())
            image->SetSprite(Engine::Sprites::Get(album.albumThumb).get());
        // The marks are cleared and the bar shown before completion is tested. ShowProgress turns
        // the bar on and ShowCompleteState turns it off, so in the other order a completed album
        // would show its bar again.
        SetActive(_claimButton, false);
        SetActive(_completeText, false);
        ShowProgress(false);
        const AlbumPlayerData& record = manager->GetAlbumPlayerData(album.albumId);
        if (record.isCompleted) ShowCompleteState();
        SetNewCardCounts();
    }
    gameObject()->SetActive(true);
}

void AlbumThumbView::SetLockedObject(bool unlocked) {
    SetActive(_lockedObject, !unlocked);
    if (unlocked) return;
    if (Engine::LocalisedText* name = _lockedAreaName.get()) name->SetTerm(_albumData.albumName);
    if (Engine::Image* icon = _lockedObjectIcon.get())
        icon->SetSprite(Engine::Sprites::Get(_albumData.albumThumb).get());
}

void AlbumThumbView::SetNewCardCounts() {
    auto* manager = Require<CollectionManager>();
    const int count = manager ? manager->GetUnVisitedCardCount(_albumData.albumId) : 0;
    // A count below one gives blank text, not "0", and hides the dot; a count of 3 shows "3" with
    // the dot.
    if (Engine::Text* text = _newCardCount.get()) text->SetText(count < 1 ? "" : std::to_string(count));
    SetActive(_redDot, count >= 1);
}

void AlbumThumbView::ShowProgress(bool animated) {
    auto* manager = Require<CollectionManager>();
    const std::size_t owned = manager ? static_cast<std::size_t>(manager->GetAlbumUnlockedCardCount(AlbumId())) : 0;
    const std::size_t total = _albumData.albumCards.size();
    if (Engine::Text* status = _albumStatusText.get())
        status->SetText(std::to_string(owned) + "/" + std::to_string(total));
    UI::UIPerfectFillSmooth* fill = _perfectFill.get();
    if (!fill) return;
    fill->gameObject()->SetActive(true);
    // An album with no cards gives 0 instead of a division by zero. With 3 of 12 owned the text
    // reads "3/12" and the bar goes to 0.25.
    const float value = total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total);
    if (!animated) {
        fill->InstantFill(value);
        return;
    }
    // Completion waits for the end of the fill because ShowCompleteState hides the bar. The
    // manager is looked up again since this runs later.
    fill->Fill(value, kFillSpeed, Engine::BindTo(this, [this] {
                   SetNewCardCounts();
                   auto* m = Require<CollectionManager>();
                   if (m && m->GetAlbumPlayerData(AlbumId()).isCompleted) ShowCompleteState();
               }));
}

void AlbumThumbView::ShowCompleteState() {
    auto* manager = Require<CollectionManager>();
    const bool paid = manager && manager->GetAlbumPlayerData(AlbumId()).isRewardGiven;
    if (UI::UIPerfectFillSmooth* fill = _perfectFill.get()) fill->gameObject()->SetActive(false);
    SetActive(_claimButton, !paid);
    SetActive(_completeText, paid);
}

void AlbumThumbView::RefreshThumbnail() { ShowProgress(true); }

void AlbumThumbView::ShakeLockObject() {
    Engine::Transform* lock = _lockedObjectIconTransform.get();
    if (!lock) return;
    // A repeated tap can catch the lock in mid-swing. Killing its tweens and setting it upright
    // keeps the tilt from adding up, and the target set below is what lets this call find the
    // running sequence.
    Engine::Tweens::Kill(lock);
    lock->SetLocalEulerAngles(Engine::Vector3::zero());
    Engine::SequenceHandle shake = Engine::Tweens::Sequence();
    shake.Append(Engine::Tweens::PunchRotation(lock, {0, 0, 30}, 0.3f, 30, 1.0f));
    shake.Append(Engine::Tweens::LocalRotate(lock, Engine::Vector3::zero(), 0.1f));
    shake.SetTarget(lock);
}

void AlbumThumbView::OnViewClick() {
    if (isUnlocked) {
        if (auto* manager = Require<CollectionManager>()) manager->ShowAlbumView(AlbumId());
        return;
    }
    ShakeLockObject();
    std::string text;
    std::vector<std::string> parameters;
    _albumData.AlbumToastMessage(text, parameters);
    if (auto* toasts = FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(Engine::Vector3::zero(), text, parameters);
}

}  // namespace Orvyn::Collections
