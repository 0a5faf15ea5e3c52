#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/module/Value.h"

namespace Engine::Module {

using StaticMethod = std::function<Value(Args)>;
using InstanceMethod = std::function<Value(const ObjectRef& self, Args)>;
using Factory = std::function<ObjectRef()>;

namespace detail {

// Class, method and argument count stay separate fields, so "A.B"+"Cx" and "A.BC"+"x" never meet.
struct MethodKey {
    std::string className;
    std::string method;
    std::size_t argc = 0;
};

struct MethodKeyView {
    std::string_view className;
    std::string_view method;
    std::size_t argc = 0;
};

struct MethodKeyHash {
    using is_transparent = void;
    std::size_t operator()(const MethodKeyView& key) const;
    std::size_t operator()(const MethodKey& key) const {
        return (*this)(MethodKeyView{key.className, key.method, key.argc});
    }
};

struct MethodKeyEqual {
    using is_transparent = void;
    static MethodKeyView View(const MethodKey& k) { return {k.className, k.method, k.argc}; }
    static MethodKeyView View(const MethodKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const MethodKeyView x = View(a);
        const MethodKeyView y = View(b);
        return x.argc == y.argc && x.className == y.className && x.method == y.method;
    }
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class F, class... Leading>
auto ReturningValue(F f) {
    return [f = std::move(f)](Leading... leading, Args args) -> Value {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, Leading..., Args>>) {
            f(leading..., args);
            return {};
        } else {
            return Value(f(leading..., args));
        }
    };
}

}  // namespace detail

// One class of a module: static methods and instance methods by name and argument count, and
// the factory that makes its objects when it has one.
class ClassInfo {
public:
    explicit ClassInfo(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    const StaticMethod* FindStatic(std::string_view method, std::size_t argc) const;
    const InstanceMethod* FindMethod(std::string_view method, std::size_t argc) const;
    const Factory* factory() const { return m_factory ? &m_factory : nullptr; }

private:
    friend class ClassBuilder;

    std::string m_name;
    std::unordered_map<detail::MethodKey, StaticMethod, detail::MethodKeyHash, detail::MethodKeyEqual>
        m_statics;
    std::unordered_map<detail::MethodKey, InstanceMethod, detail::MethodKeyHash, detail::MethodKeyEqual>
        m_methods;
    Factory m_factory;
};

// What a module's entry point uses to declare a class. A method returning void answers none.
// Declaring the same method (name and argument count) twice is a std::logic_error, which fails the load.
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : m_class(&info) {}

    template <class F>
    ClassBuilder& Static(std::string_view name, std::size_t argc, F method) {
        return AddStatic(name, argc, StaticMethod(detail::ReturningValue<F>(std::move(method))));
    }

    ClassBuilder& Constructor(Factory factory);
    // Objects made with T's default constructor, owned by whoever holds them.
    template <class T>
    ClassBuilder& Constructor() {
        return Constructor([] { return ObjectRef::Share(std::make_shared<T>()); });
    }

    template <class F>
    ClassBuilder& Method(std::string_view name, std::size_t argc, F method) {
        return AddMethod(name, argc,
                         InstanceMethod(detail::ReturningValue<F, const ObjectRef&>(std::move(method))));
    }
    // An instance method of objects of type T (as made by Constructor<T>); called on an object
    // of another type it raises ArgumentError.
    template <class T, class F>
    ClassBuilder& Method(std::string_view name, std::size_t argc, F method) {
        auto typed = detail::ReturningValue<F, T&>(std::move(method));
        return AddMethod(name, argc, [typed = std::move(typed)](const ObjectRef& self, Args args) -> Value {
            T* object = self.As<T>();
            if (object == nullptr) {
                throw ArgumentError("module method called on an object of another type");
            }
            return typed(*object, args);
        });
    }

private:
    ClassBuilder& AddStatic(std::string_view name, std::size_t argc, StaticMethod method);
    ClassBuilder& AddMethod(std::string_view name, std::size_t argc, InstanceMethod method);

    ClassInfo* m_class;
};

// The classes of one loaded module. Filled once by the module's entry point; after that it is
// only read, from the main thread and from socket workers alike.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    // Declares the class, or adds to it when it was declared before.
    ClassBuilder Class(std::string_view name);

    const ClassInfo* FindClass(std::string_view name) const;
    // Found methods are cached by class, method and argument count.
    const StaticMethod* FindStatic(std::string_view className, std::string_view method,
                                   std::size_t argc) const;

    std::vector<std::string> ClassNames() const;
    bool empty() const { return m_classes.empty(); }
    // Drops every class, and with them every function object of the module's code.
    void Clear();

private:
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>, detail::StringHash, std::equal_to<>>
        m_classes;
    mutable std::mutex m_cacheMutex;
    mutable std::unordered_map<detail::MethodKey, const StaticMethod*, detail::MethodKeyHash,
                               detail::MethodKeyEqual>
        m_cache;
};

}  // namespace Engine::Module
