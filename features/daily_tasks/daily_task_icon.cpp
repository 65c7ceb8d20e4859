/*
 * Opens the popup on a tap and sets the map entry's face and dot from the manager's state. Refresh
 * decides both and keeps nothing between calls, so it can be repeated at will.
 */
#include "features/daily_tasks/daily_task_icon.h"

#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_popup.h"

namespace Orvyn::Feature::DailyTask {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool Shown(const Engine::Ref<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.get();
    // Parents count too: an object that is switched on under a hidden map is reported as not
    // shown.
    return o && o->activeInHierarchy();
}

}  // namespace

void DailyTaskIcon::OnButtonClick() {
    if (auto* popup = FindOne<DailyTaskPopup>()) popup->ShowView();
}

void DailyTaskIcon::ShowButton() { SetShown(_button, true); }

void DailyTaskIcon::HideButton() { SetShown(_button, false); }

void DailyTaskIcon::ShowNotificationIcon() { SetShown(notificationIcon, true); }

void DailyTaskIcon::HideNotificationIcon() { SetShown(notificationIcon, false); }

void DailyTaskIcon::Refresh() {
    const auto* manager = FindOne<DailyTaskManager>();
    // An active system without a day set hides the entry as well. The dot is not touched here; the
    // next Refresh that shows the button sets it again.
    if (!manager || !manager->IsSystemActive() || !manager->GetDailyTaskSet()) {
        HideButton();
        return;
    }
    ShowButton();
    if (manager->GetNumberOfUnclaimedTask() > 0)
        ShowNotificationIcon();
    else
        HideNotificationIcon();
}

bool DailyTaskIcon::IsShown() const { return Shown(_button); }

bool DailyTaskIcon::IsNotificationShown() const { return Shown(notificationIcon); }

void DailyTaskIcon::OnEnable() {
    if (ml()) Refresh();
}

}  // namespace Orvyn::Feature::DailyTask
