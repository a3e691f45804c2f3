#pragma once
#include <filesystem>
#include <string>

#include "engine/services/links.hpp"

namespace engine {

/// Reads the link settings from a JSON file of this form (every member optional):
///
///     { "store":  { "host": "https://...", "appId": "...", "developer": "..." },
///       "policy": { "host": "https://...", "document": "..." },
///       "maker":  { "host": "https://..." } }
///
/// A file that cannot be read or parsed, a member of the wrong type, a host
/// that is not an http(s) address: `error` gets one clear line naming the
/// file, and the defaults are returned whole.
LinkSettings loadLinkSettings(const std::filesystem::path& path, std::string* error = nullptr);
/// The shipped settings file, assets/settings.json.
std::filesystem::path defaultLinkSettingsPath();

} // namespace engine
