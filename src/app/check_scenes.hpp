#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine { class Registry; class Resources; class TextMetrics; }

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
/// With `metrics`, every text with a box is laid out as the window would and
/// reported when a word is wider than the box or its lines overrun its height;
/// a text without a box that sits inside its parent's image or sprite is
/// reported when it runs past that.
/// Every scene's start layout is checked too (`checkScreenLayout`).
SceneCheck checkScenes(engine::Registry& registry, engine::Resources& resources,
                       engine::TextMetrics* metrics = nullptr);

/// `runway --check-scenes`: prints every fault and a closing line; 0 when
/// clean, 1 otherwise. Texts are measured with the fonts of `textMetricsHook`
/// when the build has them.
int runCheckScenes(engine::Registry& registry, engine::Resources& resources, std::ostream& out);

} // namespace app
