#include "gameflow/popups/auto_popup_handler.h"

#include <string>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "gameflow/popups/i_popup_tutorial_manager.h"
#include "gameflow/popups/startup_iap_tracker.h"

namespace Orvyn::CoreGame {

void AutoPopupHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAutoPopupHandlerAllowAutoOpen,
                                 [this](const CoreGame::FanOutContext&) { SetCanShowAutoOpenPopup(true); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAutoPopupHandlerBlockAutoOpen,
                                 [this](const CoreGame::FanOutContext&) { SetCanShowAutoOpenPopup(false); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kAutoPopupHandlerRemoveMissingRef,
                                 [this](const CoreGame::FanOutContext&) { RemoveMissingRef(); });
}

void AutoPopupHandler::AddInAutoPopupList(UI::BaseView* baseView, Action action) {
    Debug("AddInAutoPopupList : ", baseView);
    if (baseView && baseView->IsAlive()) {
        autoOpenViewList.push_back(PopupData{Engine::Ref<UI::BaseView>(baseView), std::move(action), baseView->priorityToShow, {}});
        SortAutoOpenViewList();
    } else {
        // The walk would drop such an entry unseen; it is not kept in the first place.
        Engine::Log::Warning(std::string(LogPrefix) + "AddInAutoPopupList : no view; nothing queued");
    }
    ShowAutoOpenPopup();
}

void AutoPopupHandler::AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, Action action) {
    auto* baseView = dynamic_cast<UI::BaseView*>(view.get());
    if (!baseView && view) {
        // Only a view reports its closing; anything else would hold the queue for good.
        Engine::Log::Warning(std::string(LogPrefix) + "AddInAutoPopupList : " + view->name() +
                             " is not a view; nothing queued");
        return;
    }
    AddInAutoPopupList(baseView, std::move(action));
}

void AutoPopupHandler::AddLateInAutoPopupList(Persistence::LatePopupEntry popup, Action action) {
    if (!popup.standIn) {
        AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup.MakeView()), std::move(action));
        return;
    }
    Debug("AddInAutoPopupList : ", popup.name);
    PopupData entry{{}, std::move(action), popup.priorityToShow, std::move(popup)};
    if (entry.Exists()) {
        autoOpenViewList.push_back(std::move(entry));
        SortAutoOpenViewList();
    } else {
        Engine::Log::Warning(std::string(LogPrefix) + "AddInAutoPopupList : no view; nothing queued");
    }
    ShowAutoOpenPopup();
}

void AutoPopupHandler::AddImmediateNextInAutoPopupList(UI::BaseView* baseView, Action action) {
    Debug("AddImmediateNextInAutoPopupList : ", baseView);
    if (baseView && baseView->IsAlive()) {
        immediateOpenPopupList.push_back(
            PopupData{Engine::Ref<UI::BaseView>(baseView), std::move(action), baseView->priorityToShow, {}});
    } else {
        // Immediate entries are opened without a look at the view: a missing one would be
        // counted as open and hold the queue until the end of the run.
        Engine::Log::Warning(std::string(LogPrefix) + "AddImmediateNextInAutoPopupList : no view; nothing queued");
    }
    ShowAutoOpenPopup();
}

void AutoPopupHandler::AddAction(Action action) {
    Engine::Log::Info(std::string(LogPrefix) + "AddAction");
    if (action) actions.push_back(std::move(action));
    ShowAutoOpenPopup();
}

void AutoPopupHandler::SetCanShowAutoOpenPopup(bool value) {
    canShowAutoOpenPopup = value;
    Engine::Log::Info(std::string(LogPrefix) + "SetCanShowAutoOpenPopup : " + Engine::Culture::FormatBool(value));
    if (!value) return;
    if (auto* tracker = FindOne<StartupIAPTracker>()) tracker->StartTracking();
    ShowAutoOpenPopup();
}

void AutoPopupHandler::ShowAutoOpenPopup() {
    if (!canShowAutoOpenPopup) return;
    // A view always reports its destruction; one whose scene went first could not, and must
    // not hold the queue for the rest of the run.
    std::erase_if(currentOpenPopupList, [](PopupData& entry) { return !entry.Exists(); });
    if (!currentOpenPopupList.empty() || IsTutorialRunning()) return;

    if (!actions.empty()) {
        SetCanShowAutoOpenPopup(false);
        Action action = std::move(actions.front());
        actions.erase(actions.begin());
        Engine::Log::Info(std::string(LogPrefix) + "ShowAutoOpenPopup : action");
        action();
        return;
    }

    // Entries are taken out of their list before their action runs: an action whose view
    // closes at once re-enters the step, which must not find the same entry again.
    while (!immediateOpenPopupList.empty()) {
        PopupData entry = std::move(immediateOpenPopupList.front());
        immediateOpenPopupList.erase(immediateOpenPopupList.begin());
        if (!entry.Exists()) continue;
        Open(std::move(entry));
        return;
    }

    for (size_t i = 0; i < autoOpenViewList.size();) {
        if (!autoOpenViewList[i].Exists()) {
            autoOpenViewList.erase(autoOpenViewList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!autoOpenViewList[i].CanShowPopup()) {
            ++i;
            continue;
        }
        PopupData entry = std::move(autoOpenViewList[i]);
        autoOpenViewList.erase(autoOpenViewList.begin() + static_cast<std::ptrdiff_t>(i));
        // Its turn: a view not made yet is made now. One its stand-in could not make is gone,
        // and the walk goes on as past any entry whose view no longer exists.
        if (!entry.Make()) continue;
        Open(std::move(entry));
        return;
    }

    // Entries still waiting for their conditions keep the queue from counting as dry.
    if (autoOpenViewList.empty() && immediateOpenPopupList.empty() && actions.empty() &&
        currentOpenPopupList.empty())
        NotifyQueueDry();
}

void AutoPopupHandler::Open(PopupData entry) {
    Debug("ShowAutoOpenPopup : ", entry.View());
    currentOpenPopupList.push_back(PopupData{entry.popup, {}, entry.lastKnownPriority, {}});
    if (entry.triggerAction) entry.triggerAction();
}

void AutoPopupHandler::AddInCurrentOpenPopupList(UI::BaseView* baseView) {
    if (!baseView || IsThisPopupAlreadyOpen(baseView)) return;
    currentOpenPopupList.push_back(PopupData{Engine::Ref<UI::BaseView>(baseView), {}, baseView->priorityToShow, {}});
}

void AutoPopupHandler::OnPopupClose(UI::BaseView* baseView) {
    Debug("OnPopupClose : ", baseView);
    RemoveFirst(currentOpenPopupList, baseView);
    ShowAutoOpenPopup();
}

void AutoPopupHandler::OnPopupDestroy(UI::BaseView* baseView) {
    RemoveFirst(currentOpenPopupList, baseView);
    RemoveFirst(immediateOpenPopupList, baseView);
    RemoveFirst(autoOpenViewList, baseView);
}

void AutoPopupHandler::RemoveInAutoPopupList(UI::BaseView* baseView) { RemoveFirst(autoOpenViewList, baseView); }

void AutoPopupHandler::RemoveInImmediatePopupList(UI::BaseView* baseView) {
    RemoveFirst(immediateOpenPopupList, baseView);
}

void AutoPopupHandler::RemoveMissingRef() {
    std::erase_if(autoOpenViewList, [](PopupData& entry) { return !entry.Exists(); });
}

bool AutoPopupHandler::IsThisPopupAlreadyOpen(const UI::BaseView* baseView) const {
    // The open ones are made views.
    for (const PopupData& entry : currentOpenPopupList)
        if (baseView && entry.popup.Names(baseView)) return true;
    return false;
}

void AutoPopupHandler::SortAutoOpenViewList() {
    // An entry not made yet keeps the priority it was queued with.
    for (PopupData& entry : autoOpenViewList)
        if (const UI::BaseView* view = entry.View()) entry.lastKnownPriority = view->priorityToShow;
    const size_t count = autoOpenViewList.size();
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            if (autoOpenViewList[i].lastKnownPriority >= autoOpenViewList[j].lastKnownPriority)
                std::swap(autoOpenViewList[i], autoOpenViewList[j]);
}

bool AutoPopupHandler::IsTutorialRunning() const {
    // Until the tutorials are part of the scene, nothing holds the queue back.
    const auto* tutorial = FindOne<IPopupTutorialManager>();
    return tutorial && tutorial->IsTutorialRunningForAutoPopup();
}

void AutoPopupHandler::NotifyQueueDry() {
    if (auto* tracker = FindOne<StartupIAPTracker>()) tracker->OnAllPopupsComplete();
}

void AutoPopupHandler::RemoveFirst(std::vector<PopupData>& list, const UI::BaseView* view) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Is(view)) {
            list.erase(it);
            return;
        }
    }
}

std::vector<std::string> AutoPopupHandler::AutoOpenViewNames() {
    std::vector<std::string> names;
    for (PopupData& entry : autoOpenViewList) names.push_back(entry.Name());
    return names;
}

void AutoPopupHandler::Debug(std::string_view what, const std::string& name) {
    std::string line(LogPrefix);
    line += what;
    line += name;
    Engine::Log::Info(line);
}

void AutoPopupHandler::Debug(std::string_view what, const UI::BaseView* view) {
    std::string line(LogPrefix);
    line += what;
    line += view ? view->name() : std::string("null");
    Engine::Log::Info(line);
}

}  // namespace Orvyn::CoreGame
