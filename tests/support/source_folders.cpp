/*
 * Wraps two path macros as filesystem paths, built anew on each call.
 */
#include "support/source_folders.h"

#include "source_paths.h"

namespace TestSourceFolders {

std::filesystem::path Assets() { return MZ_SOURCE_ASSETS_DIR; }
std::filesystem::path Tests() { return MZ_TESTS_DIR; }

}  // namespace TestSourceFolders
