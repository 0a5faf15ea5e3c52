#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/SingleInstance.h"
#include "core/hotfix/HFMethod.h"
#include "platform/Routine.h"
#include "platform/module/Host.h"
#include "platform/module/Value.h"

// The one way the client calls into the hot-update module: loads it at start-up, drives its
// per-frame entry and calls its static methods by class, method and argument count.
//
// A module that is absent or fails to load or to initialise is logged and start-up goes on
// (isLoaded is set all the same); every later call into it is a logged no-op.
class HotFixManager : public SingleInstance::ComponentSingleInstanceDontDestroy<HotFixManager> {
public:
    std::string HotFixDllName = "HotFix/OtherGameRes";
    // Kept for the record only: the module carries no separate symbol file that we load.
    std::string HotFixPdbName = "HotFix/OtherGameRes.pdb";
    // The loaded module's version text; "999" until the module reports one.
    static std::string HFVersion;
    // Loading has ended (loaded and initialised, or given up on).
    bool isLoaded = false;
    // The module's per-frame entry, resolved once while loading.
    std::optional<HFMethod> mUpdate;

    // Shared argument arrays that main-thread callers fill right before a call.
    static std::array<Engine::Module::Value, 1> sPara1;
    static std::array<Engine::Module::Value, 2> sPara2;
    static std::array<Engine::Module::Value, 3> sPara3;

    // Starts loading, a routine across frames; the module is loaded once, later calls do nothing.
    void LoadAppDomain();
    // The module service once loading has started, else null.
    static Engine::Module::Host* mAppDomain();

    // Calls a static method of a module class by name and argument count. Without a loaded module,
    // or with the class or method missing, it logs and calls nothing. What the method raises
    // reaches the caller. Safe from the main thread and the socket workers.
    static void CallStaticMethod(std::string_view pClass, std::string_view pMethod,
                                 Engine::Module::Args pPara = {});
    // The same, answering the method's result as T (a value kind of the module, or a pointer to a
    // client type handed back as an object). T's default when nothing could be called, when the
    // method answered nothing, or when it answered another kind (logged).
    template <class T>
    static T CallStaticMethod(std::string_view pClass, std::string_view pMethod,
                              Engine::Module::Args pPara = {}) {
        const Engine::Module::CallResult result = Call(pClass, pMethod, pPara);
        if (!result.called() || result.value.IsNone())
            return T{};
        if constexpr (std::is_pointer_v<T>) {
            if (const auto* object = result.value.Get<Engine::Module::ObjectRef>()) {
                if (auto* typed = object->As<std::remove_cv_t<std::remove_pointer_t<T>>>())
                    return typed;
            }
        } else {
            if (const T* value = result.value.Get<T>())
                return *value;
        }
        WrongResult(pClass, pMethod, result.value);
        return T{};
    }

protected:
    void OnUpdate() override;

private:
    static Engine::Module::CallResult Call(std::string_view pClass, std::string_view pMethod,
                                           Engine::Module::Args pPara);
    static void WrongResult(std::string_view pClass, std::string_view pMethod,
                            const Engine::Module::Value& value);
    Engine::Routine Loading();
    // Registrations and the module's own start; false when the module failed it.
    bool InitHotFix(Engine::Module::Host& host);

    bool m_loadingStarted = false;
};
