#pragma once

#include <string>
#include <vector>

#include "contracts/neighbours/shell_services.h"
#include "contracts/seams/settings_seams.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class LanguageButton;

// The language picker. At the very first start the device's language is applied when the
// game has it, and the picker asks the player to confirm or choose; only Apply goes on, and
// it records that a choice was made ("LanguagePrefKey"). From the settings it has a close
// button that leaves the language as it was. The current language itself is kept by the
// localisation.
class LanguageSelectionView : public UI::BaseView,
                              public ILanguageSelectionView,
                              public ILanguageSelectionFromSettings {
public:
    static constexpr const char* AcceptedKey = "LanguagePrefKey";
    static constexpr const char* kFallbackLanguage = "English";

    // Set in the editor.
    std::vector<Engine::Ref<LanguageButton>> languageButtons;
    Engine::Ref<Engine::GameObject> _closeButton;

    // The current language when the picker opened.
    std::string previouslanguage;

    static bool IsSelected();
    static void MarkSelected();

    void CheckForLanguagePopUp(NeighbourAction onCheckFinish) override;
    // The device's system language, when the localisation offers it; otherwise nothing changes.
    void ApplyDeviceLanguage();
    void ShowPopUpOnGameStart();
    void ShowPopUpFromSetting() override;

    using BaseView::ShowView;
    void ShowView() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnApplyClick();
    void OnCloseClick();
    // In the first-start form only Apply goes on: a back key must not strand the start.
    void OnBack() override;
    void SetCurrentButton(LanguageButton* button);
    void OnLanguageSet(Action onLanguageSet) { OnLanguageSetAction = std::move(onLanguageSet); }

    LanguageButton* CurrentSelectedButton() const;
    bool HasPendingLanguage() const { return static_cast<bool>(OnLanguageSetAction); }
    // Real seconds the first start's picker has waited for the player's Apply (until now
    // while it still shows): the start's own time leaves it out.
    double FirstStartWaitSeconds() const;

private:
    void MarkCurrentLanguage();

    Engine::Ref<LanguageButton> _currentSelectedButton;
    Action OnLanguageSetAction;
    Action _onCheckFinish;
    bool _gameStartForm = false;
    // When the first-start form showed (negative: not waiting), and what earlier waits took.
    double _waitingSince = -1.0;
    double _waited = 0.0;
};

}  // namespace Orvyn::CoreGame
