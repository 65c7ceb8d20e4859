#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/assets/asset_operation_handles.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::AssetManagement {

// What the views that download an area share: the look at the connection before a try, the
// watch that shows a running download's progress, and the text of that progress.
class DownloadProgress {
public:
    using OnChecked = std::function<void(bool online)>;
    using Show = std::function<void(float progress)>;

    // "45.67%" for a progress of 0.4567.
    static std::string Text(float progress);

    // Asks the scene's internet checker whether the device is online (a failed check shows
    // the network error popup) and tells the owner, unless it is gone by then. A scene with no
    // checker counts as online and is told at once. With `buffering`, the buffering screen
    // covers the wait for the answer.
    static void CheckConnection(KestrunFramework::CustomBehaviour& owner, OnChecked onChecked, bool buffering = false);

    // Shows the handle's progress, then again every pollSeconds, until the download is done or
    // the owner is gone; the caller's routine awaits it and reads the result.
    static Engine::Routine Watch(Engine::Ref<Engine::Object> owner,
                                 std::shared_ptr<Foundation::DownloadOperationHandle> handle, double pollSeconds,
                                 Show show);
};

}  // namespace Orvyn::AssetManagement
