#pragma once

#include <filesystem>

// The source tree's folders, for tests that read the shipped assets or their own data files
// wherever the build tree is. Defined in one file of each test program, so that the headers
// including this one compile the same in every checkout.
namespace TestSourceFolders {

std::filesystem::path Assets();
std::filesystem::path Tests();

}  // namespace TestSourceFolders
