/*
 * Keeps the one installed host and answers calls into its loaded module by class name, method name
 * and argument count. A host's look-ups start from Current(), which copies the shared registry
 * pointer under the mutex; the look-up and the module's code then run outside the lock on that
 * copy. Adopt and Unload only swap the pointer, so a caller already inside finishes on the
 * registry it took. Failed calls are logged and come back as a status or an empty optional, while
 * exceptions of module code pass through.
 */
#include "platform/module/Host.h"

#include "platform/Log.h"
#include "platform/module/NativeHost.h"

namespace Engine::Module {
namespace {

std::unique_ptr<Host>& Installed() {
    static std::unique_ptr<Host> host;
    return host;
}

// Class Shop, method Open and argc 1 give "Shop.Open with 1 argument"; argc 0 or 2 gives
// "arguments".
std::string Describe(std::string_view className, std::string_view method, std::size_t argc) {
    return std::string(className) + "." + std::string(method) + " with " + std::to_string(argc) +
           " argument" + (argc == 1 ? "" : "s");
}

}  // namespace

const char* ToString(LoadStatus status) {
    switch (status) {
        case LoadStatus::Loaded:
            return "loaded";
        case LoadStatus::NotFound:
            return "not found";
        case LoadStatus::Refused:
            return "refused";
        case LoadStatus::Failed:
            return "failed";
        case LoadStatus::AlreadyLoaded:
            return "already loaded";
    }
    return "unknown";
}

const char* ToString(CallStatus status) {
    switch (status) {
        case CallStatus::Called:
            return "called";
        case CallStatus::NotLoaded:
            return "no module loaded";
        case CallStatus::ClassMissing:
            return "class missing";
        case CallStatus::MethodMissing:
            return "method missing";
    }
    return "unknown";
}

bool ModuleObject::HasMethod(std::string_view method, std::size_t argc) const {
    return m_class->FindMethod(method, argc) != nullptr;
}

CallResult ModuleObject::Call(std::string_view method, Args args) const {
    // Looks in the class kept by the object, not in the host's current module, so it still works
    // after an Unload: m_module holds the registry that m_class came from.
    const InstanceMethod* found = m_class->FindMethod(method, args.size());
    if (found == nullptr) {
        Log::Error("Module: no method " + Describe(m_class->name(), method, args.size()));
        return {CallStatus::MethodMissing, {}};
    }
    return {CallStatus::Called, (*found)(m_self, args)};
}

Host& Host::Instance() {
    // Filled on first use and again after Reset or a null Install, which both leave the slot
    // empty. A reference handed out earlier dies with the host that is replaced.
    auto& host = Installed();
    if (!host) {
        host = std::make_unique<NativeHost>();
    }
    return *host;
}

void Host::Install(std::unique_ptr<Host> host) {
    Installed() = std::move(host);
}

void Host::Reset() {
    Installed().reset();
}

Host::~Host() = default;

void Host::Adopt(std::shared_ptr<const Registry> module) {
    std::lock_guard lock(m_mutex);
    m_current = std::move(module);
}

std::shared_ptr<const Registry> Host::Current() const {
    std::lock_guard lock(m_mutex);
    return m_current;
}

void Host::Unload() {
    std::shared_ptr<const Registry> dropped;
    {
        std::lock_guard lock(m_mutex);
        // Only the pointer moves under the lock. The last release may run module destructors;
        // `dropped` goes at the end of the function, when the mutex is free, so they can ask the
        // host something without a deadlock.
        dropped = std::move(m_current);
    }
    if (dropped) {
        Log::Message("Module: unloaded");
    }
    // The code goes once the last caller still inside it and the last ModuleObject of it let go.
}

bool Host::IsLoaded() const {
    return Current() != nullptr;
}

bool Host::HasClass(std::string_view className) const {
    const auto module = Current();
    return module && module->FindClass(className) != nullptr;
}

bool Host::HasStaticMethod(std::string_view className, std::string_view method, std::size_t argc) const {
    const auto module = Current();
    return module && module->FindStatic(className, method, argc) != nullptr;
}

CallResult Host::CallStaticMethod(std::string_view className, std::string_view method, Args args) const {
    const auto module = Current();
    if (!module) {
        Log::Warning("Module: no module is loaded; the call of " + Describe(className, method, args.size()) +
                     " does nothing");
        return {CallStatus::NotLoaded, {}};
    }
    if (const StaticMethod* found = module->FindStatic(className, method, args.size())) {
        // The module stays mapped for the whole call, even if another thread unloads it meanwhile.
        return {CallStatus::Called, (*found)(args)};
    }
    // FindStatic answers null for an unknown class and for an unknown method or argument count
    // alike; this second look-up, paid only on failure, tells them apart.
    if (module->FindClass(className) == nullptr) {
        Log::Error("Module: no class " + std::string(className) + " in the loaded module");
        return {CallStatus::ClassMissing, {}};
    }
    Log::Error("Module: no static method " + Describe(className, method, args.size()));
    return {CallStatus::MethodMissing, {}};
}

CallResult Host::CallStaticMethod(StaticCallSite& site, std::string_view className, std::string_view method,
                                  Args args) const {
    const auto module = Current();
    // Neither pointer ordered before the other means the same control block, so the same module,
    // without a lock() of the weak pointer. The site keeps its control block allocated, so a later
    // module cannot get the same one and pass for the old.
    const bool same = module && site.method != nullptr && !site.module.owner_before(module) &&
                      !module.owner_before(site.module);
    if (same)
        return {CallStatus::Called, (*site.method)(args)};
    // Emptied before the new look-up, so a miss leaves no method pointer of an earlier registry
    // behind.
    site = {};
    if (module)
        if (const StaticMethod* found = module->FindStatic(className, method, args.size())) {
            site = {module, found};
            return {CallStatus::Called, (*found)(args)};
        }
    // Nothing found: the plain overload does the logging and picks the status.
    return CallStaticMethod(className, method, args);
}

std::optional<ModuleObject> Host::CreateInstance(std::string_view className) const {
    const auto module = Current();
    if (!module) {
        Log::Warning("Module: no module is loaded; no object of " + std::string(className) + " is made");
        return std::nullopt;
    }
    const ClassInfo* info = module->FindClass(className);
    if (info == nullptr) {
        Log::Error("Module: no class " + std::string(className) + " in the loaded module");
        return std::nullopt;
    }
    const Factory* factory = info->factory();
    if (factory == nullptr) {
        Log::Error("Module: class " + std::string(className) + " has no constructor");
        return std::nullopt;
    }
    // What the factory throws goes to the caller; only an empty result becomes nullopt.
    ObjectRef self = (*factory)();
    if (self.empty()) {
        Log::Error("Module: the constructor of " + std::string(className) + " made no object");
        return std::nullopt;
    }
    return ModuleObject(module, info, std::move(self));
}

}  // namespace Engine::Module
