/*
 * Gives the download views a connection check, a polling watch and a percentage text. The
 * functions keep no state of their own: results go back through callbacks, and the owner passed in
 * decides whether a late one still counts.
 */
#include "meta/downloads/download_progress.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "persistence/connectivity/internet_check_handle.h"
#include "persistence/connectivity/internet_checker.h"
#include "ui/guards/buffering_screen.h"

namespace Orvyn::AssetManagement {

namespace {

void ShowBuffering(const KestrunFramework::CustomBehaviour& owner, bool shown) {
    auto* buffering = owner.FindOne<UI::BufferingScreen>();
    if (!buffering) return;
    if (shown)
        buffering->ShowView();
    else
        buffering->HideView();
}

}  // namespace

std::string DownloadProgress::Text(float progress) {
    return Engine::Culture::FormatValue(progress * 100.0f, "0.00") + "%";
}

void DownloadProgress::CheckConnection(KestrunFramework::CustomBehaviour& owner, OnChecked onChecked, bool buffering) {
    auto* internet = owner.FindOne<Persistence::InternetChecker>();
    if (!internet) return onChecked(true);
    if (buffering) ShowBuffering(owner, true);
    // Bound to the owner, which is why the lambda may hold a plain reference to it. The buffering
    // screen goes first, so it does not cover what onChecked opens.
    auto answer = Engine::BindTo(
        &owner, [&owner, onChecked = std::move(onChecked), buffering](Persistence::InternetCheckHandle& query) {
            if (buffering) ShowBuffering(owner, false);
            onChecked(query.IsConnectionAvailable());
        });
    internet->CheckConnection(
        Persistence::InternetCheckHandle::Make(Engine::Ref<Engine::Object>(&owner), std::move(answer), true));
}

Engine::Routine DownloadProgress::Watch(Engine::Ref<Engine::Object> owner,
                                        std::shared_ptr<Foundation::DownloadOperationHandle> handle, double pollSeconds,
                                        Show show) {
    // A null handle ends the watch at once. Progress is not shown again once IsDone is set, so the
    // last text may be below 100%.
    while (handle && !handle->IsDone) {
        show(handle->progress);
        co_await Engine::WaitForSeconds(pollSeconds);
        if (!owner) co_return;
    }
}

}  // namespace Orvyn::AssetManagement
