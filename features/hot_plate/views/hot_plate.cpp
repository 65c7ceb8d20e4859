/*
 * Drives one plate: a cover that rises and vanishes over a reward or fish picture, a tint, a glow
 * and a button whose tap is passed to the manager with the plate's id. Opening and closing share
 * one coroutine slot, clip_, so a new clip stops the one before it. The cover's active flag
 * doubles as the open state that IsOpen reads, so a plate counts as open once its clip has ended,
 * not when it starts.
 */
#include "features/hot_plate/views/hot_plate.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/loop/time.h"
#include "engine/ui/rect_transform.h"
#include "features/hot_plate/hot_plate_manager.h"

namespace Orvyn::Feature::HotPlate {

namespace {

// The cover rises this far while it opens.
constexpr float kLift = 70;

}  // namespace

void HotPlate::Init(std::int32_t id) {
    plateId = id;
    if (Engine::Image* cap = _plateCapImage.get()) {
        cap->gameObject()->SetActive(true);
        if (auto* rect = cap->gameObject()->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
}

void HotPlate::OnDisable() {
    // The clips' defaults: a plate switched off mid-clip comes back covered.
    clip_ = {};
    // Position alone is reset. A cover in mid-rise is still active, so it lands back on the plate,
    // while a plate already open keeps its cover hidden.
    if (Engine::Image* cap = _plateCapImage.get()) {
        if (auto* rect = cap->gameObject()->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
}

void HotPlate::OpenPlate(Action done) {
    SetGoldenGlowActive(false);
    // `done` is the last step of AfterCO, so a clip stopped here does not get to call its own.
    if (clip_.IsRunning()) StopCoroutine(clip_);
    // An inactive object cannot run a coroutine, so the end state is applied at once and the
    // caller still gets its callback.
    if (!gameObject()->activeInHierarchy()) {
        if (Engine::Image* cap = _plateCapImage.get()) cap->gameObject()->SetActive(false);
        if (done) done();
        return;
    }
    clip_ = StartCoroutine(AfterCO(kOpenSeconds, true, std::move(done)));
}

void HotPlate::ClosePlate(Action done) {
    if (UI::RewardItemView* reward = _reward.get()) reward->gameObject()->SetActive(true);
    // The cover is back in place before the wait starts; AfterCO then merely holds `done` back for
    // kCloseSeconds.
    if (Engine::Image* cap = _plateCapImage.get()) {
        cap->gameObject()->SetActive(true);
        if (auto* rect = cap->gameObject()->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    }
    showsFish_ = false;
    if (clip_.IsRunning()) StopCoroutine(clip_);
    if (!gameObject()->activeInHierarchy()) {
        if (done) done();
        return;
    }
    clip_ = StartCoroutine(AfterCO(kCloseSeconds, false, std::move(done)));
}

// `hideCap` picks the direction: true lifts the cover and then hides it, false just waits. Halfway
// through opening, 0.175 of 0.35 seconds, the cover stands at 70 * 0.5 = 35.
Engine::Routine HotPlate::AfterCO(double seconds, bool hideCap, Action done) {
    auto* rect = _plateCapImage ? _plateCapImage->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
    double elapsed = 0;
    while (hideCap && rect && elapsed < seconds) {
        rect->SetAnchoredPosition({0, kLift * static_cast<float>(elapsed / seconds)});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    if (!hideCap) co_await Engine::WaitForSeconds(seconds);
    // Tested again because the image may have gone during the awaits.
    if (hideCap && _plateCapImage) _plateCapImage->gameObject()->SetActive(false);
    if (done) done();
}

void HotPlate::SetPlateInteractable(bool interactable) {
    if (Engine::Button* button = _plateButton.get()) button->SetInteractable(interactable);
}

void HotPlate::SetPlate(Engine::Color plate, Engine::Color cap) {
    if (Engine::Image* image = _plateImage.get()) image->SetColor(plate);
    if (Engine::Image* image = _plateCapImage.get()) image->SetColor(cap);
}

void HotPlate::SetGoldenGlowActive(bool active) {
    if (Engine::GameObject* glow = _goldenGlowGO.get()) glow->SetActive(active);
}

void HotPlate::SetReward(const Foundation::RewardData& reward) {
    showsFish_ = false;
    if (UI::RewardItemView* view = _reward.get()) {
        view->SetRewardData(reward);
        if (Engine::Text* text = view->RewardText()) text->gameObject()->SetActive(true);
    }
}

void HotPlate::SetFish(const std::string& fishSprite) {
    showsFish_ = true;
    if (UI::RewardItemView* view = _reward.get()) {
        view->gameObject()->SetActive(true);
        view->SetRewardImage(Engine::Sprites::Get(fishSprite).get());
        if (Engine::Text* text = view->RewardText()) text->gameObject()->SetActive(false);
    }
}

Engine::Transform* HotPlate::GetRewardImageTransform() const {
    return _reward ? _reward->transform() : transform();
}

void HotPlate::OnClickPlateButton() {
    if (auto* manager = FindOne<HotPlateManager>()) manager->OnPlateClick(plateId);
}

}  // namespace Orvyn::Feature::HotPlate
