/*
 * Runs the plates screen through a game: it lays out the plates for a round, puts a prize or the
 * fish under each, opens and closes them, slides the rows between rounds and sends a won prize to
 * the pot. allHotPlateList is the fixed set, while hotPlateList holds the plates in play, refilled
 * by OnStartRound and shrunk by RemoveHotplate. Steps that take time accept a done callback, which
 * still runs when there is nothing to animate, so the caller's sequence goes on.
 */
#include "features/hot_plate/views/hot_plate_view.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/ui/rect_transform.h"
#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/views/hot_plate_exit_and_claim_view.h"
#include "features/hot_plate/views/hot_plate_start_view.h"

namespace Orvyn::Feature::HotPlate {

// Without a manager, or with one that holds no source, the engine's shared source is used, so the
// caller gets a valid reference either way.
Engine::RandomSource& HotPlateView::Random() const {
    const auto* manager = FindOne<HotPlateManager>();
    return manager && manager->random ? *manager->random : Engine::Random::Source();
}

void HotPlateView::ShowView() {
    if (auto* manager = FindOne<HotPlateManager>()) {
        manager->MutableCurrentData().roundNumber = 1;
        manager->ResetMiniShopSharedTrackingData();
    }
    if (RewardsHolder* pot = rewardsHolder.get()) pot->Reset();
    OnStartHotPlate();
    // The first round's plates stand covered under the start popup.
    OnStartRound(1);
    // Has to follow OnStartRound, which ends by switching the plates in play on; placed before it,
    // this would be undone.
    SetAllPlateInteractable(false);
    UI::BaseView::ShowView();
    if (HotPlateStartView* start = hotPlateStartPopup.get()) start->ShowView();
    if (RoundsNumberHolder* strip = roundsNumberHolder.get()) strip->ShowHolder();
    SetActiveRewardHolder(true);
}

void HotPlateView::OnStartHotPlate() {
    for (std::size_t i = 0; i < allHotPlateList.size(); ++i)
        if (HotPlate* plate = allHotPlateList[i].get()) plate->Init(static_cast<std::int32_t>(i));
}

// Rebuilds hotPlateList from the round's table row. A missing manager, table or row gives a count
// of 0, which hides every plate and leaves the list empty.
void HotPlateView::OnStartRound(std::int32_t round) {
    hotPlateList.clear();
    const auto* manager = FindOne<HotPlateManager>();
    const HotPlateDataSO* data = manager ? manager->hotPlateDataSO.get() : nullptr;
    const HotPlateRoundData* row = data ? data->GetHotPlateRoundData(round) : nullptr;
    const std::int32_t count = row ? row->plateCount : 0;
    const HotPlateRoundType type = row ? row->hotPlateRoundType : HotPlateRoundType::Normal;
    const bool golden = type == HotPlateRoundType::Jackpot || type == HotPlateRoundType::Final;
    // An earlier round may have hidden the bottom row, so it is switched on before the count
    // decides again.
    if (Engine::GameObject* bottom = bottomPlateContainer.get()) bottom->SetActive(true);
    for (std::size_t i = 0; i < allHotPlateList.size(); ++i) {
        HotPlate* plate = allHotPlateList[i].get();
        if (!plate) continue;
        // Plates are taken from the front of the list: with a count of 3 and four plates, indices
        // 0 to 2 are shown and 3 is hidden.
        if (static_cast<std::int32_t>(i) < count) {
            plate->SetPlate(GetPlateSprite(type), GetPlateCapSprite(type));
            plate->SetGoldenGlowActive(golden);
            hotPlateList.push_back(allHotPlateList[i]);
            plate->gameObject()->SetActive(true);
        } else {
            plate->gameObject()->SetActive(false);
        }
    }
    const auto screen = static_cast<std::int32_t>(allHotPlateList.size());
    // With four plates on the screen the limit is 2: a round of two hides the bottom container, a
    // round of three keeps it.
    if (count <= screen - 2)
        if (Engine::GameObject* bottom = bottomPlateContainer.get()) bottom->SetActive(false);
    SetAllPlateInteractable(true);
    // The pot is empty in round 1: nothing to claim yet.
    if (round == 1)
        if (Engine::Button* claim = exitAndClaimButton.get()) claim->SetInteractable(false);
    SetRound(round);
}

// An open plate stays off even when input is switched on, so it can't be picked twice. The claim
// button follows the flag alone, which is why OnStartRound switches it off for round 1 after this
// call.
void HotPlateView::SetAllPlateInteractable(bool interactable) {
    for (const auto& plate : hotPlateList)
        if (plate) plate->SetPlateInteractable(interactable && !plate->IsOpen());
    if (Engine::Button* claim = exitAndClaimButton.get()) claim->SetInteractable(interactable);
}

// Takes the plate out of play only; it stays in allHotPlateList, where FlyCO can still find it and
// the next OnStartRound can bring it back. Empty references go too.
void HotPlateView::RemoveHotplate(std::int32_t plateId) {
    std::erase_if(hotPlateList, [plateId](const Engine::Ref<HotPlate>& plate) { return !plate || plate->plateId == plateId; });
}

// With fishGiven the fish lies under the lifted plate and liftedReward is not used; otherwise it
// goes under another plate. The remaining plates take others in list order. With four plates and
// no fish given, one is lifted, one hides the fish and two take others[0] and others[1].
void HotPlateView::SetRewardAndFish(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                    bool fishGiven, const Foundation::RewardData* liftedReward) {
    const auto n = static_cast<std::int32_t>(hotPlateList.size());
    std::int32_t fish = liftedPlateId;
    if (!fishGiven && n > 1) {
        // Uniformly among the other plates in play.
        std::int32_t f = Random().Range(0, n);
        // If the draw hits the lifted plate, a step of 1 to n - 1 moves off it and can't come full
        // circle. With n = 4, f = 2 and a step of 3, the result is (2 + 3) % 4 = 1.
        if (hotPlateList[static_cast<std::size_t>(f)]->plateId == liftedPlateId) f = (f + Random().Range(1, n)) % n;
        fish = hotPlateList[static_cast<std::size_t>(f)]->plateId;
    } else if (!fishGiven) {
        // The lifted plate is the only one left, so no plate gets the fish.
        fish = -1;
    }
    fishPlateId_ = fish;
    std::size_t next = 0;
    for (const auto& plate : hotPlateList) {
        if (!plate) continue;
        if (plate->plateId == fish) {
            plate->SetFish(kFishSprite);
        } else if (plate->plateId == liftedPlateId) {
            if (liftedReward) plate->SetReward(*liftedReward);
        } else if (next < others.size()) {
            plate->SetReward(others[next++]);
        }
    }
}

// Works like SetRewardAndFish without a fish: each plate takes a prize as long as others lasts.
void HotPlateView::SetJackPotRound(std::int32_t liftedPlateId, const std::vector<Foundation::RewardData>& others,
                                   const Foundation::RewardData& liftedReward) {
    std::size_t next = 0;
    for (const auto& plate : hotPlateList) {
        if (!plate) continue;
        if (plate->plateId == liftedPlateId)
            plate->SetReward(liftedReward);
        else if (next < others.size())
            plate->SetReward(others[next++]);
    }
}

// A plate that is no longer in play can't open, so done runs at once.
void HotPlateView::OnPlateClick(std::int32_t plateId, Action done) {
    if (HotPlate* plate = GetHotPlateFromPlateId(plateId))
        plate->OpenPlate(std::move(done));
    else if (done)
        done();
}

void HotPlateView::RevealOtherPlates(std::int32_t liftedPlateId, Action done) {
    std::vector<Engine::Ref<HotPlate>> others;
    for (const auto& plate : hotPlateList)
        if (plate && plate->plateId != liftedPlateId) others.push_back(plate);
    if (others.empty()) {
        if (done) done();
        return;
    }
    // Only the last plate carries done, so it is handed over once however many plates open.
    for (std::size_t i = 0; i < others.size(); ++i) others[i]->OpenPlate(i + 1 == others.size() ? done : nullptr);
}

// Goes over the full set, so plates already removed from play are closed too. The last non-empty
// one is found first because it alone carries done.
void HotPlateView::CloseAllPlates(Action done) {
    HotPlate* last = nullptr;
    for (const auto& plate : allHotPlateList)
        if (plate) last = plate.get();
    for (const auto& plate : allHotPlateList)
        if (plate) plate->ClosePlate(plate.get() == last ? done : nullptr);
    if (!last && done) done();
}

// On an inactive screen the slide is skipped, but done still runs, as it carries the next round's
// set-up.
void HotPlateView::PlatesInOutAnimation(Action done) {
    if (!gameObject()->activeInHierarchy()) {
        if (done) done();
        return;
    }
    StartCoroutine(InOutCO(std::move(done)));
}

Engine::Routine HotPlateView::InOutCO(Action done) {
    Engine::RectTransform* rows = _platesAnimator.get();
    // The resting place is read afresh on each run, so a slide must start with the rows at rest.
    const Engine::Vector2 home = rows ? rows->anchoredPosition() : Engine::Vector2{};
    double elapsed = 0;
    while (rows && elapsed < kPlatesOutSeconds) {
        // Moves left by up to 1200: halfway through the time, x is home.x - 600. The way back
        // starts at home.x + 1200, so the rows return from the right.
        rows->SetAnchoredPosition({home.x - 1200 * static_cast<float>(elapsed / kPlatesOutSeconds), home.y});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    // The next round is set up while the rows come back in.
    if (done) done();
    elapsed = 0;
    while (rows && elapsed < kPlatesInSeconds) {
        rows->SetAnchoredPosition({home.x + 1200 * static_cast<float>(1 - elapsed / kPlatesInSeconds), home.y});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    // The loop ends without drawing its final step, so the rows are set exactly home; otherwise
    // each run would start slightly off.
    if (rows) rows->SetAnchoredPosition(home);
}

void HotPlateView::AddNewReward(std::int32_t plateId, std::int32_t position, const Foundation::RewardData& reward,
                                Action done) {
    if (!gameObject()->activeInHierarchy()) {
        if (RewardsHolder* pot = rewardsHolder.get()) pot->AddNewReward(position, reward);
        if (done) done();
        return;
    }
    // Index -1 tells FlyCO to add a new entry at position; an index of 0 or more means an existing
    // entry grows.
    StartCoroutine(FlyCO(plateId, position, -1, reward, std::move(done)));
}

void HotPlateView::AddExistingReward(std::int32_t plateId, std::int32_t index, const Foundation::RewardData& entry,
                                     Action done) {
    if (!gameObject()->activeInHierarchy()) {
        if (RewardsHolder* pot = rewardsHolder.get()) pot->AddRewardQuantityToExistingReward(index, entry);
        if (done) done();
        return;
    }
    StartCoroutine(FlyCO(plateId, 0, index, entry, std::move(done)));
}

// The reward is taken by value because the coroutine outlives the caller's reference once it
// waits.
Engine::Routine HotPlateView::FlyCO(std::int32_t plateId, std::int32_t position, std::int32_t index,
                                    Foundation::RewardData reward, Action done) {
    co_await Engine::WaitForSeconds(kScrollSeconds);
    RewardsHolder* pot = rewardsHolder.get();
    HotPlate* plate = GetHotPlateFromPlateId(plateId);
    // The plate may have left play by now, so the full set is searched as well.
    if (!plate)
        for (const auto& any : allHotPlateList)
            if (any && any->plateId == plateId) plate = any.get();
    Engine::Vector3 end{};
    if (pot) {
        if (index >= 0) {
            if (Engine::Transform* at = pot->GetExstingRewardPos(index)) end = at->position();
        } else {
            end = pot->GetNewRewardEndPos(position);
        }
    }
    // The flight shows what the plate held; an existing entry grows by it.
    const Foundation::RewardData shown = [&] {
        const auto* manager = FindOne<HotPlateManager>();
        return manager && manager->ClickPlateReward() ? *manager->ClickPlateReward() : reward;
    }();
    // Captures copies, since the flight may call it after this coroutine has ended. The pot
    // changes only here, on landing.
    auto landed = [this, index, position, reward, done] {
        if (RewardsHolder* holder = rewardsHolder.get()) {
            if (index >= 0)
                holder->AddRewardQuantityToExistingReward(index, reward);
            else
                holder->AddNewReward(position, reward);
        }
        if (done) done();
    };
    RewardAnimationView* flight = rewardAnimationView.get();
    // With no flight to show, the prize still has to reach the pot, so the landing step runs
    // directly.
    if (!flight || !plate) {
        landed();
        co_return;
    }
    flight->PlayRewardCollectAnimation(shown, plate->GetRewardImageTransform(), end, landed);
}

void HotPlateView::SetActiveRewardHolder(bool active) {
    if (RewardsHolder* pot = rewardsHolder.get()) pot->gameObject()->SetActive(active);
}

// Hiding goes through the strip's own HideHolder, while showing just activates its object.
void HotPlateView::SetActiveRoundHolder(bool active) {
    if (RoundsNumberHolder* strip = roundsNumberHolder.get()) {
        if (active)
            strip->gameObject()->SetActive(true);
        else
            strip->HideHolder();
    }
}

void HotPlateView::SetRound(std::int32_t round) {
    if (RoundsNumberHolder* strip = roundsNumberHolder.get()) strip->SetCurrentRound(round);
}

// The golden types here must match the test in OnStartRound, or the glow and the plate colour
// would disagree.
Engine::Color HotPlateView::GetPlateSprite(HotPlateRoundType type) const {
    return type == HotPlateRoundType::Jackpot || type == HotPlateRoundType::Final ? goldenPlateSprite : silverPlateSprite;
}

Engine::Color HotPlateView::GetPlateCapSprite(HotPlateRoundType type) const {
    return type == HotPlateRoundType::Jackpot || type == HotPlateRoundType::Final ? goldenPlateCapSprite
                                                                                : silverPlateCapSprite;
}

// Searches only the plates in play, so callers must handle null for a removed plate.
HotPlate* HotPlateView::GetHotPlateFromPlateId(std::int32_t plateId) const {
    for (const auto& plate : hotPlateList)
        if (plate && plate->plateId == plateId) return plate.get();
    return nullptr;
}

void HotPlateView::OnClickClaimAndExitButton() {
    if (HotPlateExitAndClaimView* claim = hotPlateExitAndClaim.get()) claim->ShowView();
}

}  // namespace Orvyn::Feature::HotPlate
