#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/module/Registry.h"
#include "platform/module/Value.h"

namespace Engine::Module {

enum class LoadStatus { Loaded, NotFound, Refused, Failed, AlreadyLoaded };
const char* ToString(LoadStatus status);

struct LoadResult {
    LoadStatus status = LoadStatus::Failed;
    std::string error;  // empty when loaded

    bool ok() const { return status == LoadStatus::Loaded; }
};

enum class CallStatus { Called, NotLoaded, ClassMissing, MethodMissing };

// Where a caller that calls one static method again and again (every frame) keeps what it found:
// while the same module stays loaded, the next call skips the look-up by name. It holds the module
// weakly, so it neither keeps an unloaded module nor mistakes a later one for it.
struct StaticCallSite {
    std::weak_ptr<const Registry> module;
    const StaticMethod* method = nullptr;
};
const char* ToString(CallStatus status);

struct CallResult {
    CallStatus status = CallStatus::NotLoaded;
    Value value;  // the method's result; none when it answers nothing or was not called

    bool called() const { return status == CallStatus::Called; }
};

// An object of a module class, made by the class's factory. It keeps the module's code mapped
// while it lives, so it may outlive an Unload.
class ModuleObject {
public:
    const std::string& className() const { return m_class->name(); }
    const ObjectRef& self() const { return m_self; }
    // The module object when its class exposes it as exactly T.
    template <class T>
    T* As() const {
        return m_self.As<T>();
    }

    bool HasMethod(std::string_view method, std::size_t argc) const;
    // A missing method is logged and answers MethodMissing; what the method raises reaches the caller.
    CallResult Call(std::string_view method, Args args = {}) const;
    CallResult Call(std::string_view method, std::initializer_list<Value> args) const {
        return Call(method, Args(args.begin(), args.size()));
    }

private:
    friend class Host;
    ModuleObject(std::shared_ptr<const Registry> module, const ClassInfo* info, ObjectRef self)
        : m_module(std::move(module)), m_class(info), m_self(std::move(self)) {}

    // Declared first so that it goes last: the object's destructor is module code.
    std::shared_ptr<const Registry> m_module;
    const ClassInfo* m_class;
    ObjectRef m_self;
};

// The hot-update module service: loads one module and calls into its classes by name.
//
// Without a loaded module (none asked for, file missing, load refused or failed) every call is a
// logged no-op answering nothing, so the client runs the same with and without it. What a module
// method raises is not caught: it reaches the caller as a C++ exception.
//
// Calls may come from the main thread and from socket workers at once; Load, Unload, Install and
// Reset belong to the main thread while no worker calls in.
//
// Default instance (nothing installed, or after Reset): the native host with nothing loaded.
class Host {
public:
    static Host& Instance();
    static void Install(std::unique_ptr<Host> host);
    static void Reset();

    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    // A module named by its resource path ("HotFix/OtherGameRes"), read from the resource root.
    virtual LoadResult LoadResource(std::string_view resourcePath) = 0;
    // A module file anywhere; outside the resource root it must carry a valid signature.
    virtual LoadResult LoadFile(const std::filesystem::path& file) = 0;
    // Drops the module's classes and then its code (the code stays while ModuleObjects of it live).
    void Unload();
    bool IsLoaded() const;

    bool HasClass(std::string_view className) const;
    bool HasStaticMethod(std::string_view className, std::string_view method, std::size_t argc) const;
    CallResult CallStaticMethod(std::string_view className, std::string_view method, Args args = {}) const;
    CallResult CallStaticMethod(std::string_view className, std::string_view method,
                                std::initializer_list<Value> args) const {
        return CallStaticMethod(className, method, Args(args.begin(), args.size()));
    }
    // The same call, remembering the method found in `site`.
    CallResult CallStaticMethod(StaticCallSite& site, std::string_view className, std::string_view method,
                                Args args = {}) const;
    // An object of the class from its factory; none (logged) without a module, class or factory.
    std::optional<ModuleObject> CreateInstance(std::string_view className) const;

protected:
    // Makes a filled registry the loaded module. Its owner's deleter unloads the code, after the
    // registry is gone.
    void Adopt(std::shared_ptr<const Registry> module);
    std::shared_ptr<const Registry> Current() const;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const Registry> m_current;
};

}  // namespace Engine::Module
