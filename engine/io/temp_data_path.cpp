#include "engine/io/temp_data_path.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"

namespace Engine {

namespace fs = std::filesystem;

ScopedTempDataPath::ScopedTempDataPath() : previous_(DataPath::Override()) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "mz-data-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Log::Error("Failed to create a temporary data folder under " + base.string());
        pattern = (base / ("mz-data-" + std::to_string(::getpid()))).string();
        Files::CreateDirectories(pattern);
    }
    path_ = pattern;
    DataPath::SetPersistent(path_);
}

ScopedTempDataPath::~ScopedTempDataPath() {
    DataPath::SetPersistent(previous_.value_or(fs::path()));
    Files::DeleteDirectoryRecursive(path_);
}

}  // namespace Engine
