#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine { class Registry; class Resources; }

namespace app {

/// What `checkScenes` found.
struct SceneCheck {
    size_t scenes = 0;               ///< scene files looked at
    std::vector<std::string> faults; ///< one line each: file, object path, what
};

/// Builds every scene file of `resources.assetsDir()/scenes` with the real
/// loader into a throwaway scene (no behaviour wakes or starts), and for each
/// behaviour reports every name it looks up that the scene lacks (the type's
/// `needs`) and runs its layout check. A file that does not load is one fault.
SceneCheck checkScenes(engine::Registry& registry, engine::Resources& resources);

/// `runway --check-scenes`: prints every fault and a closing line; 0 when
/// clean, 1 otherwise.
int runCheckScenes(engine::Registry& registry, engine::Resources& resources, std::ostream& out);

} // namespace app
