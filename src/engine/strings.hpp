#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Transparent hash so string-keyed maps can be searched with string_view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace engine
