#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

// Where a screenshot test leaves its picture for a look by eye: "screenshots/<name>" beside
// the test executable, in the build folder, so each run replaces the last one's and nothing
// piles up in the system's temporary folder. A second copy of a program run beside the first
// (scripts/test.sh does, to find the tests that fail beside themselves) names a folder of its
// own in MZ_TEST_SCREENSHOTS, where its "<name>" folders go instead.
namespace TestScreenshots {

inline std::filesystem::path Folder(std::string_view name) {
    if (const char* own = std::getenv("MZ_TEST_SCREENSHOTS"); own && *own) return std::filesystem::path(own) / name;
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path base = ec ? std::filesystem::current_path(ec) : executable.parent_path();
    return base / "screenshots" / name;
}

}  // namespace TestScreenshots
