#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/dice_roll/views/dice_roll_cash_rain_note.h"
#include "features/dice_roll/views/dice_roll_reward_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// The cash rain: for a fixed time banknotes of a few kinds fall from the top, one at a time at
// jittered gaps, and every note pressed adds its value to the counter; two seconds of grace
// follow the rain. The caught amount times the run's multiplier is paid in notes and shown in
// the reward view; nothing caught closes it at once. The saved mini-game stays until the
// payout, so a game broken off starts again from the beginning at the next visit.
class DiceRollCashRainView : public UI::BaseView {
public:
    struct NoteType {
        Engine::Prefab noteTemplate;
        int minSpawnCount = 0;
        int maxSpawnCount = 0;
    };
    static constexpr double kStartDelay = 0.2;
    static constexpr double kGraceSeconds = 2.0;

    std::vector<NoteType> noteTypes;
    Engine::Ref<Engine::Text> clockText;
    Engine::Ref<Engine::GameObject> clockPanel;
    Engine::Ref<Engine::Text> noteCountText;
    // The area the notes fall in; their positions are local to it, its centre the origin.
    Engine::Ref<Engine::RectTransform> sky;
    Engine::Ref<DiceRollRewardView> rewardView;
    float spawnDuration = 16;
    float horizontalMargin = 0.15f;
    float verticalTopMargin = 0.1f;
    // The notes' kinds, counts, places and gaps; the engine's generator when unset.
    Engine::RandomSource* random = nullptr;

    void Show(std::function<void(std::int32_t)> onComplete);
    using UI::BaseView::HideView;
    void HideView() override;
    void OnBack() override {}
    void OnDisable() override;

    // A note pressed: its value counts.
    void AddNotes(DiceRollCashRainNote* note);
    void RemoveSpawnedNote(DiceRollCashRainNote* note);

    // The half width and height of the sky.
    Engine::Vector2 SkyBounds() const;
    float StartY() const;
    float MinX() const;
    float MaxX() const;

    // ---- Read by the tests ----
    std::int32_t Notes() const { return notes_; }
    int NotesMade() const { return made_; }
    int NotesReleased() const { return released_; }
    int RemainingNotesToSpawn() const { return remainingNotesToSpawn_; }
    float TimeBetweenSpawns() const { return timeBetweenSpawns_; }
    const std::vector<float>& ReleaseTimes() const { return releaseTimes_; }
    const std::vector<Engine::Ref<DiceRollCashRainNote>>& FallingNotes() const { return spawnedNotes_; }
    bool IsFinished() const { return finished_; }

private:
    Engine::Routine StartAfterDelay();
    Engine::Routine Rain();
    void ReleaseOne(float elapsed);
    void Finish();
    void DestroyNotes();
    void PlayValueText(const Engine::Vector3& localAt, int value);
    Engine::RandomSource& Random() const;

    std::function<void(std::int32_t)> onComplete_;
    std::vector<Engine::Ref<DiceRollCashRainNote>> notePool_;
    std::vector<Engine::Ref<DiceRollCashRainNote>> spawnedNotes_;
    std::vector<float> releaseTimes_;
    std::int32_t notes_ = 0;
    int made_ = 0;
    int released_ = 0;
    int remainingNotesToSpawn_ = 0;
    float timeBetweenSpawns_ = 0;
    float nextSpawnTime_ = 0;
    bool finished_ = true;
    Engine::Coroutine start_;
    Engine::Coroutine rain_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
