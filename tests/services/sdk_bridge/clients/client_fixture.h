#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "services/sdk_bridge/clients/sdk_clients.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/sdk_fixture.h"
#include "services/sdk_bridge/sdk_manager.h"

// The bridge started over the stand-in SDK as the main scene starts it (the clients
// installed, then the manager), with callbacks that come at once on the SDK's thread.
class ClientTest : public SdkTest {
protected:
    std::thread::id mainThread = std::this_thread::get_id();

    void Start(Platform::Sdk::EmbeddedSdkOptions options = {}) {
        options.callbackLatencySeconds = 0;
        InstallSdk(std::move(options));
        Orvyn::TessaraSdk::SdkClients::Install();
        Orvyn::TessaraSdk::SdkManager::Instance()->OnAwake();
        Deliver();
        sdk->ClearCalls();
    }
    // The SDK sends a message to the game's callback object, on its own thread.
    void FromSdk(std::string method, Platform::Sdk::NativeArgs args) {
        sdk->SendGameCallback(std::move(method), std::move(args));
        sdk->WaitIdle();
    }
    // The SDK's thread is done and the main thread has run what it posted.
    void Deliver() {
        sdk->WaitIdle();
        Orvyn::TessaraSdk::MainThreadExecutor::RunQueued();
    }
    // The recorded SDK calls that start with the text.
    std::vector<std::string> CallsOf(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& call : sdk->Calls())
            if (call.starts_with(prefix)) found.push_back(call);
        return found;
    }
    bool OnMain() const { return std::this_thread::get_id() == mainThread; }
};
