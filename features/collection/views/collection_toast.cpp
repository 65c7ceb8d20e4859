/*
 * Looks the toast manager up through the caller's component on each call, so no pointer to it is
 * kept between toasts.
 */
#include "features/collection/views/collection_toast.h"

#include "engine/math/vector3.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Collections {

void ShowCollectionToast(const KestrunFramework::CustomBehaviour& from, std::string_view term) {
    if (auto* toasts = from.FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(Engine::Vector3::zero(), term);
}

}  // namespace Orvyn::Collections
