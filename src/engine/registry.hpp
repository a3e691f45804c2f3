#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/object.hpp"
#include "engine/strings.hpp"
#include "engine/value.hpp"

namespace engine {

/// What a field or parameter holds.
enum class Kind : uint8_t { Int, Float, Bool, String, Object, Sprite, Enum, List };

/// A type of field or parameter; lists name their element type.
struct TypeDesc {
    Kind kind = Kind::Int;
    Kind element = Kind::Int;           ///< for lists
    const struct EnumInfo* enumType = nullptr; ///< for enums (and lists of enums)
};
std::string describe(const TypeDesc& t);

/// An enumeration registered by name: values in order from 0.
struct EnumInfo {
    std::string name;
    std::vector<std::string> values;
    int find(std::string_view v) const {
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == v) return static_cast<int>(i);
        return -1;
    }
};
template <class E> struct EnumTraits { static inline const EnumInfo* info = nullptr; };

struct FieldInfo {
    std::string name;
    TypeDesc type;
    std::function<Value(const Behaviour&)> get;
    std::function<void(Behaviour&, const Value&)> set;
    /// Its text is the name of a scene object the behaviour looks up (--check-scenes).
    bool namesObject = false;
};

struct ParamInfo {
    std::string name;
    TypeDesc type;
    /// Its text is the name of a scene object the handler looks up (--check-scenes).
    bool namesObject = false;
};

struct HandlerInfo {
    std::string name;
    std::vector<ParamInfo> params;
    /// Converts `args` (already of the parameter types) and runs the handler;
    /// a handler that is a timed sequence is started on the behaviour.
    std::function<void(Behaviour&, const ValueList&)> invoke;
};

/// A scene object that a behaviour finds by name: a scene that carries the
/// behaviour must hold an object of one of `anyOf` (active or not; the
/// behaviour may show it first). A name that begins with "/" is a path from
/// the scene's root ("/Canvas/NoVideo"). With `scenes` set, only scenes of
/// those names need it.
struct NameNeed {
    std::vector<std::string> anyOf;
    std::vector<std::string> scenes;

    bool appliesTo(std::string_view scene) const {
        if (scenes.empty()) return true;
        for (auto& s : scenes) if (s == scene) return true;
        return false;
    }
};

/// Everything known about a behaviour type, by name.
struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::function<std::unique_ptr<Behaviour>(const Behaviour&)> clone;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    /// Optional check of the scene layout the behaviour relies on (--check-scenes).
    std::function<void(const Behaviour&, std::vector<std::string>& problems)> check;
    /// The scene objects the behaviour looks up by name (--check-scenes).
    std::vector<NameNeed> needs;

    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields) if (f.name == n) return &f;
        return nullptr;
    }
    /// The overloads of a handler name (usually one).
    std::vector<const HandlerInfo*> handlersNamed(std::string_view n) const {
        std::vector<const HandlerInfo*> out;
        for (auto& h : handlers) if (h.name == n) out.push_back(&h);
        return out;
    }
};

namespace detail_registry {
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using elem = T; };

template <class T> constexpr Kind scalarKind() {
    if constexpr (std::is_same_v<T, int>) return Kind::Int;
    else if constexpr (std::is_same_v<T, float>) return Kind::Float;
    else if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) return Kind::String;
    else if constexpr (std::is_same_v<T, Object*>) return Kind::Object;
    else if constexpr (std::is_same_v<T, Sprite>) return Kind::Sprite;
    else if constexpr (std::is_enum_v<T>) return Kind::Enum;
    else static_assert(sizeof(T) == 0, "unsupported field or parameter type");
}

template <class T> TypeDesc typeOf() {
    if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::elem;
        TypeDesc d{Kind::List, scalarKind<E>(), nullptr};
        if constexpr (std::is_enum_v<E>) d.enumType = EnumTraits<E>::info;
        return d;
    } else {
        TypeDesc d{scalarKind<T>(), Kind::Int, nullptr};
        if constexpr (std::is_enum_v<T>) d.enumType = EnumTraits<T>::info;
        return d;
    }
}

template <class T> Value toValue(const T& v) {
    if constexpr (IsVector<T>::value) {
        ValueList out;
        out.reserve(v.size());
        for (auto& e : v) out.push_back(toValue(e));
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        return EnumValue{EnumTraits<T>::info, static_cast<int>(v)};
    } else {
        return Value{v};
    }
}

template <class T> T fromValue(const Value& v) {
    if constexpr (IsVector<T>::value) {
        T out;
        if (auto* l = v.get<ValueList>())
            for (auto& e : *l) out.push_back(fromValue<typename IsVector<T>::elem>(e));
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        if (auto* e = v.get<EnumValue>()) return static_cast<T>(e->value);
        if (auto* i = v.get<int>()) return static_cast<T>(*i);
        return T{};
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = v.get<float>()) return *f;
        if (auto* i = v.get<int>()) return static_cast<float>(*i);
        return 0.f;
    } else {
        if (auto* p = v.get<T>()) return *p;
        return T{};
    }
}
} // namespace detail_registry

/// Builds a TypeInfo from member pointers: one registration function per behaviour.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M> TypeBuilder& field(std::string name, M T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name), detail_registry::typeOf<M>(),
            [member](const Behaviour& b) { return detail_registry::toValue(static_cast<const T&>(b).*member); },
            [member](Behaviour& b, const Value& v) { static_cast<T&>(b).*member = detail_registry::fromValue<M>(v); }});
        return *this;
    }

    template <class R, class... Args> TypeBuilder& handler(std::string name, R (T::*fn)(Args...),
                                                             std::vector<std::string> paramNames = {}) {
        HandlerInfo h;
        h.name = std::move(name);
        size_t i = 0;
        ((h.params.push_back(ParamInfo{i < paramNames.size() ? paramNames[i] : "arg" + std::to_string(i),
                                       detail_registry::typeOf<std::decay_t<Args>>()}),
          ++i),
         ...);
        h.invoke = [fn](Behaviour& b, const ValueList& args) {
            invokeWith(static_cast<T&>(b), fn, args, std::index_sequence_for<Args...>{});
        };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    /// A layout check run by --check-scenes: `void T::checkLayout(std::vector<std::string>&) const`.
    TypeBuilder& check(void (T::*fn)(std::vector<std::string>&) const) {
        info_.check = [fn](const Behaviour& b, std::vector<std::string>& out) { (static_cast<const T&>(b).*fn)(out); };
        return *this;
    }

    /// Names the behaviour finds in every scene that carries it, one need each
    /// (a name beginning with "/" is a path it finds).
    TypeBuilder& needs(std::vector<std::string> names) {
        for (auto& n : names) info_.needs.push_back(NameNeed{{std::move(n)}, {}});
        return *this;
    }
    /// Names needed only in the scenes `scenes` (the behaviour looks them up
    /// only there, e.g. in one mode's scene).
    TypeBuilder& needsIn(std::vector<std::string> scenes, std::vector<std::string> names) {
        for (auto& n : names) info_.needs.push_back(NameNeed{{std::move(n)}, scenes});
        return *this;
    }
    /// One need met by any of `names` (a lookup with a fallback).
    TypeBuilder& needsOneOf(std::vector<std::string> names) {
        info_.needs.push_back(NameNeed{std::move(names), {}});
        return *this;
    }
    /// The text fields (registered before) whose value names an object the
    /// behaviour looks up: each scene's value must name one of its objects.
    TypeBuilder& needsField(std::initializer_list<std::string_view> fields) {
        for (std::string_view f : fields)
            for (auto& fi : info_.fields)
                if (fi.name == f) fi.namesObject = true;
        return *this;
    }
    /// The text parameters, by index, of the handler `handler` (every overload,
    /// registered before) that name an object it looks up: each scene binding's
    /// argument there must name one of the scene's objects.
    TypeBuilder& needsArgs(std::string_view handler, std::initializer_list<size_t> params) {
        for (auto& h : info_.handlers)
            if (h.name == handler)
                for (size_t i : params)
                    if (i < h.params.size() && h.params[i].type.kind == Kind::String) h.params[i].namesObject = true;
        return *this;
    }

private:
    template <class R, class... Args, size_t... I>
    static void invokeWith(T& self, R (T::*fn)(Args...), const ValueList& args, std::index_sequence<I...>) {
        static const Value none;
        if constexpr (std::is_same_v<R, Sequence>) {
            self.startSequence((self.*fn)(detail_registry::fromValue<std::decay_t<Args>>(I < args.size() ? args[I] : none)...));
        } else {
            (self.*fn)(detail_registry::fromValue<std::decay_t<Args>>(I < args.size() ? args[I] : none)...);
        }
    }
    TypeInfo& info_;
};

/// The name registry of behaviour types and enumerations.
class Registry {
public:
    template <class T> TypeBuilder<T> type(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->create = [] { return std::make_unique<T>(); };
        info->clone = [](const Behaviour& b) -> std::unique_ptr<Behaviour> {
            if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(b));
            else return std::make_unique<T>();
        };
        TypeInfo& ref = *info;
        byType_[std::type_index(typeid(T))] = &ref;
        types_[name] = std::move(info);
        order_.push_back(&ref);
        return TypeBuilder<T>(ref);
    }

    template <class E> const EnumInfo& enumeration(std::string name, std::vector<std::string> values) {
        auto info = std::make_unique<EnumInfo>(EnumInfo{name, std::move(values)});
        EnumTraits<E>::info = info.get();
        auto& ref = *info;
        enums_[name] = std::move(info);
        return ref;
    }

    const TypeInfo* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second.get();
    }
    const EnumInfo* findEnum(std::string_view name) const {
        auto it = enums_.find(name);
        return it == enums_.end() ? nullptr : it->second.get();
    }
    const std::vector<const TypeInfo*>& types() const { return order_; }
    template <class T> const TypeInfo* infoOf() const {
        auto it = byType_.find(std::type_index(typeid(T)));
        return it == byType_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>, StringHash, std::equal_to<>> types_;
    std::unordered_map<std::string, std::unique_ptr<EnumInfo>, StringHash, std::equal_to<>> enums_;
    std::vector<const TypeInfo*> order_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

} // namespace engine
