#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Log;

/// A stored value: a 32-bit integer or a text.
using PrefValue = std::variant<int32_t, std::string>;

/// Where committed preferences live (SQLite file, or nowhere for tests).
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    /// Every stored key.
    virtual std::map<std::string, PrefValue, std::less<>> loadAll() = 0;
    /// Writes one frame's changes in one transaction (nullopt = deleted).
    /// Returns false when nothing could be written; the caller retries later.
    virtual bool write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) = 0;
};

/// The persistent key-value preference store. Reads come from memory; the
/// writes of one frame are committed together by `commit()`.
class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsBackend> backend = nullptr, Log* log = nullptr);
    ~Prefs();

    int32_t getInt(std::string_view key) const;      ///< 0 when missing or a text
    std::string getString(std::string_view key) const; ///< "" when missing or an integer
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);

    /// Writes the keys changed since the last commit, in one transaction.
    /// On failure the changes stay pending and are retried at the next commit.
    void commit();
    bool hasPending() const { return !pending_.empty(); }
    const std::map<std::string, PrefValue, std::less<>>& all() const { return values_; }

private:
    std::unique_ptr<PrefsBackend> backend_;
    Log* log_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    bool failing_ = false;
};

} // namespace engine
