#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {

class SceneObject;

namespace detail {
struct FieldOps;
struct FieldSlot;
struct MemberSlot;
}  // namespace detail

// Where a layout's references are resolved while its fields are bound, and, for a copy of a
// live object, which copied object stands for which original.
struct BindContext {
    SceneObject* root = nullptr;  // reference paths are relative to it ("" or "." is the root)
    const std::unordered_map<const Object*, Object*>* copies = nullptr;

    SceneObject* Resolve(std::string_view path) const;
    // The copy of `original` when it was copied along, else `original` itself.
    Object* Remap(Object* original) const;
};

struct FieldBinding {
    std::string name;
    std::string typeName;
    bool isList = false;
    // Sets the field from its layout text; false with the reason in `error` (what could be set
    // is set: a list keeps null entries where a reference was not found).
    std::function<bool(Component&, std::string_view, const BindContext&, std::string&)> parse;
    // Lists only: sets the field from separate items (<m_list><Item>..</Item></m_list>).
    std::function<bool(Component&, const std::vector<std::string>&, const BindContext&, std::string&)>
        parseItems;
    std::function<void(Component& target, const Component& source, const BindContext&)> copy;
};

struct MethodBinding {
    std::string name;
    std::function<void(Component&)> call;
};

// One registered component class: its name, how to make one, its layout-bound fields and its
// methods callable by name. A class's look-ups include the registered base named with Base<>().
class ClassDef {
public:
    const std::string& name() const noexcept { return m_name; }
    std::type_index type() const noexcept { return m_type; }
    std::uint32_t typeId() const noexcept { return m_typeId; }
    bool creatable() const noexcept { return static_cast<bool>(m_factory); }
    std::unique_ptr<Component> Create() const { return m_factory ? m_factory() : nullptr; }
    // The per-frame callbacks the class overrides (FrameCallbacks bits).
    std::uint8_t frameCallbacks() const noexcept { return m_frameCallbacks; }
    const ClassDef* base() const;
    const FieldBinding* FindField(std::string_view name) const;
    const MethodBinding* FindMethod(std::string_view name) const;
    // Base classes' first, each in registration order.
    std::vector<const FieldBinding*> Fields() const;
    std::vector<const MethodBinding*> Methods() const;
    bool IsA(std::string_view className) const;

    // Registration (ClassInfo).
    void SetBase(std::type_index base) {
        m_base = base;
        m_baseDef = nullptr;
    }
    void AddField(FieldBinding field);
    void AddMethod(MethodBinding method);
    // As AddField and AddMethod, the binding made when the class is first looked up (ClassInfo).
    void DeferField(std::string_view name, const detail::FieldOps& ops, const detail::FieldSlot* field);
    void DeferMethod(std::string_view name, void (*call)(Component&, const detail::MemberSlot&),
                     const detail::MemberSlot* method);
    void SetFactory(std::function<std::unique_ptr<Component>()> factory) { m_factory = std::move(factory); }
    void SetFrameCallbacks(std::uint8_t bits) noexcept { m_frameCallbacks = bits; }

private:
    friend class ClassRegistry;
    ClassDef(std::string name, std::type_index type)
        : m_name(std::move(name)), m_type(type), m_base(type), m_typeId(ClassTypeId::Of(type)) {}

    std::string m_name;
    std::type_index m_type;
    std::type_index m_base;  // == m_type when there is none
    // Found once: every field and method look-up walks the bases, and defs are never freed.
    mutable const ClassDef* m_baseDef = nullptr;
    std::uint32_t m_typeId;
    std::uint8_t m_frameCallbacks = FrameCallbacks::kAll;
    std::function<std::unique_ptr<Component>()> m_factory;
    std::vector<FieldBinding> m_fields;
    std::vector<MethodBinding> m_methods;

    // What ClassInfo registers at static initialisation is kept as given (the name, a literal, and
    // how the member is reached) and made into bindings when the class is first looked up: most
    // classes are not in a run, and making every binding cost the start milliseconds.
    struct DeferredField {
        std::string_view name;
        const detail::FieldOps* ops;
        const detail::FieldSlot* field;
    };
    struct DeferredMethod {
        std::string_view name;
        void (*call)(Component&, const detail::MemberSlot&);
        const detail::MemberSlot* method;
    };
    // The deferred bindings made, in registration order; returns this.
    const ClassDef* Settled() const;
    void Settle() const;
    mutable std::vector<DeferredField> m_deferredFields;
    mutable std::vector<DeferredMethod> m_deferredMethods;
    mutable std::atomic<bool> m_deferred{false};
};

// Component classes by name: filled once per class at start-up (ORRIN_CLASS / ClassInfo) and
// never reset, so that tests see every class the libraries register.
class ClassRegistry {
public:
    static const ClassDef* Find(std::string_view name);
    static const ClassDef* Find(std::type_index type);
    // The class of an attached component, by its type number.
    static const ClassDef* Find(const Component& component);
    // Null (nothing logged) when no creatable class has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    // Calls the method registered under that name for the component's class or a base;
    // false when there is none.
    static bool Call(Component& target, std::string_view method);
    static std::vector<std::string> Names();

    // Registering a name again for the same type adds to it; for another type it is refused (an
    // error logged): the name keeps its first class, and the def returned is registered nowhere.
    static ClassDef& Register(std::string name, std::type_index type);
    // The type's own name without namespaces or template arguments.
    static std::string TypeName(const std::type_info& type);
};

// A method bound by name on a component, as a layout wires a button to its handler: written as
// "Path:Method" (the first component on the object at Path with such a method) or
// "Path:Class.Method"; an empty path is the layout's root.
struct MethodRef {
    Ref<Component> target;
    std::string method;

    bool valid() const { return target && !method.empty(); }
    // False (and an error logged) when the target is gone or has no such method.
    bool Invoke() const;
};

}  // namespace Engine

#include "platform/FieldCodec.h"

namespace Engine {

namespace detail {
// A member pointer kept without its types: the only code made for each class and field (or
// method) is the small function that reaches it in a component (Access, CallMethod); how a field
// is read and copied is made once for each field type and shared by every class with such a field.
struct MemberSlot {
    alignas(std::max_align_t) unsigned char bytes[2 * sizeof(void*)];
};

// Kept by the registry for good (never freed, never moved), so bindings hold it by pointer and
// stay small enough for std::function to keep without a heap block.
const MemberSlot* KeepSlot(const MemberSlot& slot);

template <class P>
MemberSlot SlotOf(P pointer) {
    static_assert(sizeof pointer <= sizeof(MemberSlot));
    MemberSlot slot{};
    std::memcpy(slot.bytes, &pointer, sizeof pointer);
    return slot;
}

template <class P>
const MemberSlot* Keep(P pointer) {
    return KeepSlot(SlotOf(pointer));
}

template <class T, class C, class M>
M& Access(Component& c, const MemberSlot& slot) {
    M C::*member;
    std::memcpy(&member, slot.bytes, sizeof member);
    return static_cast<T&>(c).*member;
}

// A field kept for good: its member pointer and the function of its class that reaches it.
struct FieldSlot {
    MemberSlot member;
    void (*access)();  // an M& (*)(Component&, const MemberSlot&) of the field's type M
};

const FieldSlot* KeepFieldSlot(const FieldSlot& slot);

template <class T, class C, class M>
const FieldSlot* KeepField(M C::*member) {
    return KeepFieldSlot({SlotOf(member), reinterpret_cast<void (*)()>(&Access<T, C, M>)});
}

template <class M>
M& FieldIn(const FieldSlot& field, Component& c) {
    return reinterpret_cast<M& (*)(Component&, const MemberSlot&)>(field.access)(c, field.member);
}

// How fields of one type are read and copied: plain functions made once per type, so that a
// binding's wrappers (FieldBinding) are of one type for every field and made once, out of line.
struct FieldOps {
    using Parse = bool (*)(const FieldSlot&, Component&, std::string_view, const BindContext&, std::string&);
    using ParseItems = bool (*)(const FieldSlot&, Component&, const std::vector<std::string>&,
                                const BindContext&, std::string&);
    using Copy = void (*)(const FieldSlot&, Component&, const Component&, const BindContext&);

    std::string (*typeName)();
    bool isList;
    Parse parse;
    ParseItems parseItems;  // lists only
    Copy copy;
};

template <class M>
bool ParseAt(const FieldSlot& field, Component& c, std::string_view text, const BindContext& ctx,
             std::string& error) {
    return FieldCodec<M>::Parse(text, FieldIn<M>(field, c), ctx, error);
}

template <class M>
bool ParseItemsAt(const FieldSlot& field, Component& c, const std::vector<std::string>& items,
                  const BindContext& ctx, std::string& error) {
    return FieldCodec<M>::ParseItems(items, FieldIn<M>(field, c), ctx, error);
}

// The source is only read: the access is shared with the setters.
template <class M>
void CopyAt(const FieldSlot& field, Component& target, const Component& source, const BindContext& ctx) {
    FieldCodec<M>::Copy(FieldIn<M>(field, target), FieldIn<M>(field, const_cast<Component&>(source)), ctx);
}

template <class M>
constexpr FieldOps::ParseItems ParseItemsOf() {
    if constexpr (FieldCodec<M>::kIsList)
        return &ParseItemsAt<M>;
    else
        return nullptr;
}

template <class M>
inline constexpr FieldOps kFieldOps{&FieldCodec<M>::TypeName, FieldCodec<M>::kIsList, &ParseAt<M>,
                                    ParseItemsOf<M>(), &CopyAt<M>};

// Out of line, so that a class's registration is a chain of plain calls.
using Factory = std::unique_ptr<Component> (*)();
ClassDef* RegisterClass(std::string_view name, std::type_index type, Factory factory,
                        std::uint8_t frameCallbacks);

template <class T, class C>
void CallMethod(Component& c, const MemberSlot& slot) {
    void (C::*method)();
    std::memcpy(&method, slot.bytes, sizeof method);
    (static_cast<T&>(c).*method)();
}

struct MethodCall {
    void (*call)(Component&, const MemberSlot&);
    const MemberSlot* method;
    void operator()(Component& c) const { call(c, *method); }
};

template <class T>
std::unique_ptr<Component> Make() {
    return std::unique_ptr<Component>(new T());
}
}  // namespace detail

// Registers component class T under `name` and describes it, one line per class:
//   ORRIN_CLASS(UIMallControl, "UIMallControl")
//       .Field("m_day", &UIMallControl::m_day)
//       .Method("OnClickBuy", &UIMallControl::OnClickBuy);
// Classes that can be default-constructed get a factory, so layouts and code can create them
// by name. Private fields are reachable from the definition of a static member, which has the
// class's access:  (header) static const Engine::ClassInfo<UIFoo> s_class;
//                  (.cpp)   const Engine::ClassInfo<UIFoo> UIFoo::s_class =
//                               Engine::ClassInfo<UIFoo>("UIFoo").Field("m_x", &UIFoo::m_x);
template <class T>
class ClassInfo {
    static_assert(std::is_base_of_v<Component, T>, "only component classes are registered");

public:
    explicit ClassInfo(std::string_view name)
        : m_def(detail::RegisterClass(name, typeid(T), FactoryOf(), FrameCallbacksOf<T>())) {}

    template <class B>
    ClassInfo& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        m_def->SetBase(typeid(B));
        return *this;
    }

    template <class C, class M>
    ClassInfo& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of the class or a base");
        static_assert(!std::is_function_v<M>, "use Method for member functions");
        m_def->DeferField(name, detail::kFieldOps<M>, detail::KeepField<T, C, M>(member));
        return *this;
    }

    template <class C>
    ClassInfo& Method(std::string_view name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must be a member of the class or a base");
        m_def->DeferMethod(name, &detail::CallMethod<T, C>, detail::Keep(method));
        return *this;
    }

    const ClassDef& def() const noexcept { return *m_def; }

private:
    static constexpr detail::Factory FactoryOf() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            return &detail::Make<T>;
        else
            return nullptr;
    }

    ClassDef* m_def;
};

}  // namespace Engine

#define ORRIN_CLASS_CONCAT2(a, b) a##b
#define ORRIN_CLASS_CONCAT(a, b) ORRIN_CLASS_CONCAT2(a, b)
// One registration line per class, at namespace scope in the class's .cpp file.
#define ORRIN_CLASS(Type, Name)                                                 \
    [[maybe_unused]] static const ::Engine::ClassInfo<Type> ORRIN_CLASS_CONCAT( \
        orrin_class_registration_, __COUNTER__) = ::Engine::ClassInfo<Type>(Name)
