#pragma once
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct PrefabParams;

/// A value of scene data as one prefab instance sees it: a text "$name" reads
/// as the instance's parameter `name`, and "${name}" inside a text is replaced
/// by it. Data outside prefabs has no parameters and reads as it stands.
///
/// A node is a pointer into the parsed file plus the parameters in scope, so
/// building from a prefab copies nothing. A missing value (an absent key) is a
/// node whose present() is false; every type test but is_null() fails on it.
class DataNode {
public:
    using json = nlohmann::json;

    DataNode() = default;
    DataNode(const json* j, const PrefabParams* scope) : j_(j), scope_(scope) {}

    bool present() const { return j_ != nullptr; }
    bool is_null() const { return !j_ || j_->is_null(); }
    bool is_object() const { return j_ && j_->is_object(); }
    bool is_array() const { return j_ && j_->is_array(); }
    bool is_string() const { return j_ && j_->is_string(); }
    bool is_number() const { return j_ && j_->is_number(); }
    bool is_number_integer() const { return j_ && j_->is_number_integer(); }
    bool is_boolean() const { return j_ && j_->is_boolean(); }

    /// The value itself; only for a present value of that type.
    template <class T> T get() const { return j_->get<T>(); }
    const std::string& text() const { return j_->get_ref<const std::string&>(); }

    /// Elements of an array, members of an object; 0 otherwise.
    size_t size() const { return is_array() || is_object() ? j_->size() : 0; }
    /// Element i of an array (missing past the end or on other types).
    DataNode operator[](size_t i) const {
        return is_array() && i < j_->size() ? child((*j_)[i]) : DataNode();
    }
    /// Member `key` of an object (missing when absent or on other types).
    DataNode operator[](std::string_view key) const {
        if (!is_object()) return {};
        auto it = j_->find(key);
        return it == j_->end() ? DataNode() : child(*it);
    }

    /// f(const std::string& key, DataNode value) for each member, in key order.
    template <class F> void forEachMember(F&& f) const {
        if (!is_object()) return;
        for (auto it = j_->begin(); it != j_->end(); ++it) f(it.key(), child(it.value()));
    }
    /// f(DataNode element) for each element of an array.
    template <class F> void forEachElement(F&& f) const {
        if (!is_array()) return;
        for (const json& e : *j_) f(child(e));
    }

    /// A copy with the parameters applied, for data kept after the build.
    json materialize() const;
    /// The value as JSON text, parameters applied (for messages).
    std::string dump() const { return materialize().dump(); }

private:
    DataNode child(const json& c) const;

    const json* j_ = nullptr;
    const PrefabParams* scope_ = nullptr;
};

/// The parameters of one prefab instance, in the prefab's order. Values are
/// nodes, so a value handed in from an enclosing prefab keeps reading that
/// prefab's parameters, and a value given in the scene reads as it stands.
struct PrefabParams {
    std::vector<std::pair<std::string, DataNode>> values;
    /// Where texts made by "${name}" substitution live until the build ends.
    std::deque<nlohmann::json>* texts = nullptr;

    DataNode* find(std::string_view name) {
        for (auto& [k, v] : values)
            if (k == name) return &v;
        return nullptr;
    }
    const DataNode* find(std::string_view name) const { return const_cast<PrefabParams*>(this)->find(name); }
    /// `c` (a text holding '$') as read with these parameters.
    DataNode substitute(const nlohmann::json& c, const std::string& s) const;
};

inline DataNode DataNode::child(const json& c) const {
    if (!scope_ || !c.is_string()) return {&c, scope_};
    const std::string& s = c.get_ref<const std::string&>();
    if (s.find('$') == std::string::npos) return {&c, scope_};
    return scope_->substitute(c, s);
}

inline DataNode PrefabParams::substitute(const nlohmann::json& c, const std::string& s) const {
    if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
        if (const DataNode* v = find(std::string_view(s).substr(1))) return *v;
        return {&c, this};
    }
    if (s.find("${") == std::string::npos) return {&c, this};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "${") == 0) {
            const size_t end = s.find('}', i);
            if (end != std::string::npos) {
                if (const DataNode* v = find(std::string_view(s).substr(i + 2, end - i - 2))) {
                    out += v->is_string() ? v->text() : v->dump();
                    i = end + 1;
                    continue;
                }
            }
        }
        out += s[i++];
    }
    texts->emplace_back(std::move(out));
    return {&texts->back(), nullptr};
}

inline nlohmann::json DataNode::materialize() const {
    if (!j_) return json();
    if (j_->is_object()) {
        json out = json::object();
        forEachMember([&out](const std::string& k, DataNode v) { out[k] = v.materialize(); });
        return out;
    }
    if (j_->is_array()) {
        json out = json::array();
        forEachElement([&out](DataNode v) { out.push_back(v.materialize()); });
        return out;
    }
    return *j_;
}

} // namespace engine
