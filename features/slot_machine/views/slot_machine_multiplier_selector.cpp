/*
 * Lets the player step through the spin multipliers and shows them as a sliding strip. The manager
 * owns the value; the selector keeps a copy in currentMultiplier and builds one slot per available
 * multiplier from it. An accepted tap advances the manager, then Show starts two coroutines, one
 * that slides the strip by a place and one that hides it after a pause. isAnimationPlaying and
 * freeSpins_ together decide whether the button takes taps.
 */
#include "features/slot_machine/views/slot_machine_multiplier_selector.h"

#include <algorithm>
#include <string>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::SlotMachine {

namespace {

std::string Times(std::int32_t multiplier) { return "x" + std::to_string(multiplier); }

}  // namespace

// The value is stored before SetLayout runs, since SetLayout compares it with the selected one.
void SlotMachineMultiplierSlot::Init(std::int32_t value, std::int32_t selectedMultiplier) {
    multiplier = value;
    if (Engine::Text* plain = multiPlierText.get()) plain->SetText(Times(value));
    if (Engine::Text* selected = selectdeMultiPlierText.get()) selected->SetText(Times(value));
    SetLayout(selectedMultiplier);
}

void SlotMachineMultiplierSlot::SetLayout(std::int32_t selectedMultiplier) {
    const bool selected = multiplier == selectedMultiplier;
    if (Engine::Text* plain = multiPlierText.get()) plain->gameObject()->SetActive(!selected);
    // The parent is switched, not the text, because the highlight's painted background sits there;
    // the text must therefore always have a parent.
    if (Engine::Text* chosen = selectdeMultiPlierText.get()) chosen->transform()->parent()->gameObject()->SetActive(selected);
}

void SlotMachineMultiplierSelector::CheckForSetLayout() {
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    // A tap has already copied the manager's new value, so a check during the slide finds no
    // difference and does not rebuild the strip under it. The copy starts at 0, so a first check
    // against a real multiplier builds the slots.
    if (!manager || manager->CurrentMultiplier() == currentMultiplier) return;
    currentMultiplier = manager->CurrentMultiplier();
    SetSlots();
}

// Throws the old entries away and builds the strip anew from the manager's list, or from a lone x1
// when there is no manager. It also leaves the strip hidden, so a caller that wants it seen must
// switch it on afterwards.
void SlotMachineMultiplierSelector::SetSlots() {
    const SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    const std::vector<std::int32_t> ring = manager ? manager->AvailableMultipliers() : std::vector<std::int32_t>{1};
    if (manager) currentMultiplier = manager->CurrentMultiplier();
    for (const auto& slot : slots)
        if (slot) Engine::Destroy(slot->gameObject());
    slots.clear();
    Engine::RectTransform* box = content.get();
    if (box) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            using UI::PopupParts::Node;
            // Entries are centred in cells of one step: with a step of 120 they stand at 60, 180
            // and 300, each 112 wide, which leaves a gap of 8.
            Engine::GameObject* entry = Node("Multiplier" + std::to_string(ring[i]), box, {0, 0.5f},
                                             {step * (static_cast<float>(i) + 0.5f), 0}, {step - 8, 90});
            auto* slot = entry->AddComponent<SlotMachineMultiplierSlot>();
            UI::PopupParts::Paint(entry, {1, 1, 1, 0.85f})->SetRaycastTarget(false);
            slot->multiPlierText = UI::PopupParts::Label(UI::PopupParts::Stretch("Plain", entry->transform()), "", 40);
            Engine::GameObject* chosen = UI::PopupParts::Stretch("Selected", entry->transform());
            UI::PopupParts::Paint(chosen, UI::Palette::kClaimGreen)->SetRaycastTarget(false);
            slot->selectdeMultiPlierText = UI::PopupParts::Label(UI::PopupParts::Stretch("Text", chosen->transform()), "",
                                                                 44, {}, {.colour = UI::Palette::kWhite});
            slot->Init(ring[i], currentMultiplier);
            slots.emplace_back(slot);
        }
        box->SetAnchoredPosition({0, 0});
    }
    if (Engine::GameObject* shown = strip.get()) shown->SetActive(false);
    SetLabel();
}

void SlotMachineMultiplierSelector::SetLabel() {
    // Before the manager has been read the copy is 0, which is shown as x1.
    if (Engine::Text* label = multiplierText.get()) label->SetText(Times(std::max(currentMultiplier, 1)));
}

void SlotMachineMultiplierSelector::SetButtonInteractable(bool interactable) {
    // Free spins win over every request to enable, so the end of a slide or a Hide cannot switch
    // the button on while they are held.
    if (Engine::Button* button = multiplierButton.get()) button->SetInteractable(interactable && !freeSpins_);
}

void SlotMachineMultiplierSelector::SetState(bool isFreeSpinAvailable) {
    // Must be set first, as SetButtonInteractable reads it. Passing the animation flag keeps the
    // button off when the state changes in the middle of a slide.
    freeSpins_ = isFreeSpinAvailable;
    SetButtonInteractable(!isAnimationPlaying);
    if (Engine::GameObject* cover = disableButton.get()) cover->SetActive(isFreeSpinAvailable);
    if (Engine::Image* line = outline.get()) line->SetColor(isFreeSpinAvailable ? kDisabledOutline : kEnabledOutline);
}

bool SlotMachineMultiplierSelector::IsShown() const {
    const Engine::GameObject* shown = strip.get();
    return shown && shown->activeSelf();
}

// Every refusal comes before the first side effect, so an ignored tap changes neither the
// multiplier nor a tutorial. The first accepted tap also completes the multiplier tutorial.
void SlotMachineMultiplierSelector::OnMultiPlierButtonClick() {
    using CoreGame::TutorialType;
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (tutorials && !tutorials->IsTutorialCompleted(TutorialType::SlotMachineInfo)) return;
    if (isSequenceRunning && isSequenceRunning()) return;
    if (freeSpins_ || isAnimationPlaying) return;
    if (tutorials && !tutorials->IsTutorialCompleted(TutorialType::SlotMachineMultiplier))
        tutorials->SetTutorialState(TutorialType::SlotMachineMultiplier, CoreGame::TutorialState::Completed);
    SetButtonInteractable(false);
    if (buttonClickAction) buttonClickAction();
    SlotMachineEventManager* manager = FindOne<SlotMachineEventManager>();
    if (!manager) return;
    manager->SetSpinMultiplier(true);
    currentMultiplier = manager->CurrentMultiplier();
    Show();
}

void SlotMachineMultiplierSelector::Show() {
    isAnimationPlaying = true;
    lastInteractionTime = Engine::Time::time();
    // The strip is the selector's own object, so it has to be switched on before the hierarchy
    // check below; that check then fails only if a parent is inactive.
    if (Engine::GameObject* shown = strip.get()) shown->SetActive(true);
    // The slide would normally end the animation and free the button. Without coroutines that is
    // done here at once, with the slots rebuilt for the new multiplier.
    if (!gameObject()->activeInHierarchy()) {
        isAnimationPlaying = false;
        SetSlots();
        SetButtonInteractable(true);
        return;
    }
    if (hideTimer_.IsRunning()) StopCoroutine(hideTimer_);
    hideTimer_ = StartCoroutine(HideTimer());
    if (slide_.IsRunning()) StopCoroutine(slide_);
    slide_ = StartCoroutine(Slide());
}

// Moves the content one step to the left, then makes the first slot the last and lays all slots
// out again from zero. With a step of 120 the second slot glides from 180 to 60; afterwards the
// content is back at 0 and that slot's own position is 60, so nothing seems to jump. The steps
// after the loop must stay free of waits, or a frame would show them half done.
Engine::Routine SlotMachineMultiplierSelector::Slide() {
    for (const auto& slot : slots)
        if (slot) slot->SetLayout(currentMultiplier);
    Engine::RectTransform* box = content.get();
    const Engine::Vector2 start = box ? box->anchoredPosition() : Engine::Vector2{0, 0};
    const Engine::Vector2 target{-step, start.y};
    float elapsed = 0;
    while (elapsed < kSlideSeconds) {
        elapsed += Engine::Time::deltaTime();
        // Capped at 1 so that a long frame cannot overshoot: 0.1 s against 0.09 s gives 1, not
        // 1.11.
        const float t = std::min(1.0f, elapsed / kSlideSeconds);
        if (box) box->SetAnchoredPosition({start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t});
        co_await Engine::NextFrame{};
    }
    // The strip stands again with the new current multiplier first.
    if (box) box->SetAnchoredPosition({0, 0});
    if (!slots.empty()) std::rotate(slots.begin(), slots.begin() + 1, slots.end());
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (SlotMachineMultiplierSlot* slot = slots[i].get())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(slot->transform()))
                rect->SetAnchoredPosition({step * (static_cast<float>(i) + 0.5f), 0});
    isAnimationPlaying = false;
    SetButtonInteractable(true);
    SetLabel();
}

Engine::Routine SlotMachineMultiplierSelector::HideTimer() {
    while (true) {
        co_await Engine::WaitForSeconds(inactiveTime);
        // The comparison is strict, so a wake-up at exactly inactiveTime waits one more round.
        if (Engine::Time::time() - lastInteractionTime > inactiveTime) {
            Hide();
            co_return;
        }
    }
}

void SlotMachineMultiplierSelector::Hide() {
    if (!IsShown()) return;
    if (Engine::GameObject* shown = strip.get()) shown->SetActive(false);
    if (slide_.IsRunning()) StopCoroutine(slide_);
    if (hideTimer_.IsRunning()) StopCoroutine(hideTimer_);
    if (isAnimationPlaying) {
        // A slide cut short: the strip is made again for the multiplier it was sliding to.
        isAnimationPlaying = false;
        SetSlots();
    }
    // A slide that was stopped never reaches its own call to enable the button, so it is done
    // here.
    SetButtonInteractable(true);
}

}  // namespace Orvyn::Feature::SlotMachine
