#pragma once

#include <string_view>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

// The collection's toasts: the common toast at the zero position, its text a term of the text
// table. A scene without the toast manager shows none.
void ShowCollectionToast(const KestrunFramework::CustomBehaviour& from, std::string_view term);

}  // namespace Orvyn::Collections
