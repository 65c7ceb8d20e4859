/*
 * Draws the vault's state on its map button from what the handler reports. SetButton picks between
 * two looks, filling or full, and starts the countdown for a full paid vault, whose end goes back
 * to the handler through OnTimerEnd. SetProgressBar refreshes just the text and bar, so it can run
 * after a fill step without touching the mark or the countdown.
 */
#include "features/bonus_bank/bonus_bank_button.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_to.h"
#include "features/bonus_bank/bonus_bank_handler.h"
#include "features/bonus_bank/bonus_bank_popup.h"

namespace Orvyn {

using Feature::BonusBank::BonusBankHandler;
using Feature::BonusBank::BonusBankPopup;

// Hides everything first, then turns on what the state needs, so a repeated call leaves nothing
// over from the previous look; without a handler it all stays hidden.
void BonusBankButton::SetButton() {
    const auto* handler = FindOne<BonusBankHandler>();
    CoreGame::RemainingTimerClock* timer = _timer.get();
    if (timer) {
        timer->StopTimer();
        timer->gameObject()->SetActive(false);
    }
    if (Engine::GameObject* fill = _fillBarHolder.get()) fill->SetActive(false);
    if (Engine::GameObject* mark = _indication.get()) mark->SetActive(false);
    if (!handler) return;
    if (!handler->IsBankFull()) {
        if (Engine::GameObject* fill = _fillBarHolder.get()) fill->SetActive(true);
        SetProgressBar();
        return;
    }
    if (Engine::GameObject* mark = _indication.get()) mark->SetActive(true);
    // The free vault waits for its claim however long it takes: no countdown.
    if (timer && !handler->IsRewardFree()) {
        timer->gameObject()->SetActive(true);
        timer->SetEndTime(handler->EndTime(), Engine::BindTo(this, &BonusBankButton::OnTimerEnd));
    }
    SetProgressBar();
}

void BonusBankButton::OnTimerEnd() {
    if (auto* handler = FindOne<BonusBankHandler>()) handler->ShowPopUpOnTimerEnd();
}

void BonusBankButton::SetProgressBar() {
    const auto* handler = FindOne<BonusBankHandler>();
    const std::int32_t collected = handler ? handler->CollectedRewardCount() : 0;
    const std::int32_t size = handler ? handler->MaxRewardCount() : 0;
    if (Engine::Text* text = _progressText.get()) text->SetText(std::to_string(collected) + "/" + std::to_string(size));
    // A size of 0 gives an empty bar in place of a division by zero; 30 of 120 gives 0.25.
    if (Engine::Image* bar = _fillBar.get())
        bar->SetFillAmount(size > 0 ? std::clamp(static_cast<float>(collected) / static_cast<float>(size), 0.0f, 1.0f)
                                    : 0.0f);
}

void BonusBankButton::ShowButton() {
    SetProgressBar();
    if (Engine::GameObject* face = _button.get()) face->SetActive(true);
}

void BonusBankButton::HideButton() {
    if (CoreGame::RemainingTimerClock* timer = _timer.get()) timer->StopTimer();
    if (Engine::GameObject* face = _button.get()) face->SetActive(false);
}

// A face that is itself active still counts as hidden when a parent is inactive.
bool BonusBankButton::IsShown() const {
    const Engine::GameObject* face = _button.get();
    return face && face->activeInHierarchy();
}

void BonusBankButton::OnButtonClick() {
    if (auto* popup = FindOne<BonusBankPopup>()) popup->ShowView();
}

}  // namespace Orvyn
