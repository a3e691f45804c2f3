#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/sprite.hpp"

namespace engine {

class Object;
struct EnumInfo;

/// A value of an enumeration registered by name.
struct EnumValue {
    const EnumInfo* type = nullptr;
    int value = 0;
    bool operator==(const EnumValue&) const = default;
};

struct Value;
using ValueList = std::vector<Value>;

/// A field or handler-argument value as it crosses the data boundary.
struct Value : std::variant<std::monostate, int, float, bool, std::string, Object*, Sprite, EnumValue, ValueList> {
    using variant::variant;
    template <class T> bool is() const { return std::holds_alternative<T>(*this); }
    template <class T> const T* get() const { return std::get_if<T>(this); }
};

} // namespace engine
