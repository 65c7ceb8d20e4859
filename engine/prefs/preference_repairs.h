#pragma once

#include <string_view>

namespace Engine {

// A preference its reader found out of its range and repaired: keeps a copy of the
// preferences file as it was (once a store: "PlayerPrefs.json.<stamp>.corrupt", the copy an
// entry that does not read makes too) and logs one warning, at error level so release builds
// log it too, naming the file, the key and the repair, e.g. ReportRepairedPreference("DailyDeals", "holds ...; it is
// set to 1, ...").
void ReportRepairedPreference(std::string_view key, std::string_view repair);

}  // namespace Engine
