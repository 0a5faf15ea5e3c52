#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Engine::Module {

using Bytes = std::vector<std::uint8_t>;

// A reference to a client object handed to a module (or a module object handed back). It carries
// the object's exact type, so the receiver gets the pointer back only as that type.
class ObjectRef {
public:
    ObjectRef() = default;

    // The caller keeps the object alive while the reference is used; a module that keeps a scene
    // object past the call holds the engine's own reference to it, not this pointer.
    template <class T>
    static ObjectRef Borrow(T* object) {
        return ObjectRef(std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(object)),
                         object != nullptr ? &typeid(T) : nullptr);
    }
    // Shares ownership with the reference.
    template <class T>
    static ObjectRef Share(std::shared_ptr<T> object) {
        const std::type_info* type = object != nullptr ? &typeid(T) : nullptr;
        return ObjectRef(std::static_pointer_cast<void>(std::move(object)), type);
    }

    // The object when it was given as exactly T (not a base or a derived class), else null.
    template <class T>
    T* As() const {
        if (m_type == nullptr || *m_type != typeid(T)) {
            return nullptr;
        }
        return static_cast<T*>(m_object.get());
    }

    bool empty() const { return m_object.get() == nullptr; }
    explicit operator bool() const { return !empty(); }
    void* get() const { return m_object.get(); }
    // Demangling is left to whoever prints it; empty() references answer "void".
    const std::type_info& type() const { return m_type != nullptr ? *m_type : typeid(void); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

private:
    ObjectRef(std::shared_ptr<void> object, const std::type_info* type)
        : m_object(std::move(object)), m_type(type) {}

    std::shared_ptr<void> m_object;
    const std::type_info* m_type = nullptr;
};

enum class ValueKind { None, Int32, Int64, Float, Double, Bool, Text, Bytes, Object };

const char* ToString(ValueKind kind);

// Raised by Value::As when a module method is given an argument of another kind.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One argument or result of a module call. Integers keep their width: an int32 is not an int64.
class Value {
public:
    Value() = default;
    Value(std::int32_t v) : m_data(v) {}
    Value(std::int64_t v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(bool v) : m_data(v) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(std::string_view v) : m_data(std::string(v)) {}
    Value(const char* v) : m_data(std::string(v)) {}
    Value(Bytes v) : m_data(std::move(v)) {}
    Value(ObjectRef v) : m_data(std::move(v)) {}

    ValueKind kind() const { return static_cast<ValueKind>(m_data.index()); }
    bool IsNone() const { return kind() == ValueKind::None; }

    // T is one of std::int32_t, std::int64_t, float, double, bool, std::string, Bytes, ObjectRef.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&m_data);
    }
    // As Get, but a value of another kind is an ArgumentError naming both kinds.
    template <class T>
    const T& As() const {
        if (const T* v = Get<T>()) {
            return *v;
        }
        throw ArgumentError(std::string("module value is ") + ToString(kind()) + ", expected " +
                            ToString(KindOf<T>()));
    }

    template <class T>
    static constexpr ValueKind KindOf() {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return ValueKind::Int32;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return ValueKind::Int64;
        } else if constexpr (std::is_same_v<T, float>) {
            return ValueKind::Float;
        } else if constexpr (std::is_same_v<T, double>) {
            return ValueKind::Double;
        } else if constexpr (std::is_same_v<T, bool>) {
            return ValueKind::Bool;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ValueKind::Text;
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return ValueKind::Bytes;
        } else {
            static_assert(std::is_same_v<T, ObjectRef>, "not a kind of module value");
            return ValueKind::Object;
        }
    }

    friend bool operator==(const Value& a, const Value& b) { return a.m_data == b.m_data; }

private:
    using Data = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string,
                              Bytes, ObjectRef>;
    Data m_data;
};

using Args = std::span<const Value>;

}  // namespace Engine::Module
