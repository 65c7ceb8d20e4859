#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"

namespace Engine {

// Clip sets and skeletons by name: "<folder>/<name>.json" (the folder defaults to data/anim
// under the assets root, Assets::DataFolder()), read once and shared; a change of the assets
// root starts over. A name may hold sub-folders ("popups/InOut") but
// no "..". A missing or broken file is logged once and gives nullptr until Clear.
// Entries registered in code take precedence over files. Main thread only.
struct AnimationLibrary {
    static std::shared_ptr<const AnimatorController> Controller(std::string_view name);
    static std::shared_ptr<const SkeletonData> Skeleton(std::string_view name);

    static void Register(std::string_view name, std::shared_ptr<const AnimatorController> controller);
    static void Register(std::string_view name, std::shared_ptr<const SkeletonData> skeleton);

    static std::filesystem::path Folder();
    // Changes the folder and forgets everything read so far; the empty path restores the default.
    static void SetFolder(std::filesystem::path folder);
    // Forgets what was read and registered.
    static void Clear();
};

}  // namespace Engine
