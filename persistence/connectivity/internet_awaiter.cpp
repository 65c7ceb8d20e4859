/*
 * Sends the checker one query at a time, pauses after each answer, and runs the caller's action
 * once an answer reports a connection.
 */
#include "persistence/connectivity/internet_awaiter.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace Orvyn::Persistence {

Engine::Coroutine InternetAwaiter::WaitForInternet(Action action) { return StartCoroutine(WaitRoutine(std::move(action))); }

Engine::Routine InternetAwaiter::WaitRoutine(Action action) {
    for (;;) {
        InternetChecker* checker = internetChecker.get();
        if (!checker) {
            Engine::Log::Error("[InternetAwaiter] There is no internet checker to wait on; the waiting action will not run");
            co_return;
        }
        // No callback is passed, because the loop below reads the answer from the handle it shares
        // with the checker.
        InternetCheckHandlePtr query = InternetCheckHandle::Make(Engine::Ref<Engine::Object>(this), nullptr, true);
        checker->CheckConnection(query);
        while (!query->IsDone()) {
            // A checker destroyed during the wait would leave the query undone forever.
            if (!internetChecker) {
                Engine::Log::Error("[InternetAwaiter] The internet checker is gone; the waiting action will not run");
                co_return;
            }
            co_await Engine::NextFrame{};
        }
        co_await Engine::WaitForSeconds(static_cast<double>(interQueryTime));
        if (query->IsConnectionAvailable()) break;
    }
    co_await Engine::NextFrame{};
    if (action) action();
}

}  // namespace Orvyn::Persistence
