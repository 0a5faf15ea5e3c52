#include "core/hotfix/HotFixManager.h"

#include <exception>
#include <string>

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/Singletons.h"

using Engine::Module::CallResult;
using Engine::Module::CallStatus;
using Engine::Module::Host;
using Engine::Module::LoadStatus;
using Engine::Module::ObjectRef;
using Engine::Module::Value;

ORRIN_CLASS(HotFixManager, "HotFixManager");

namespace {

constexpr const char* kDefaultVersion = "999";
constexpr std::string_view kGlobalInstance = "HotFix.HFGlobalInstance";

bool& LoadingStarted() {
    static bool started = false;
    return started;
}

}  // namespace

std::string HotFixManager::HFVersion = kDefaultVersion;
std::array<Value, 1> HotFixManager::sPara1;
std::array<Value, 2> HotFixManager::sPara2;
std::array<Value, 3> HotFixManager::sPara3;

namespace {

[[maybe_unused]] const int kResetRegistration = Engine::Singletons::AddReset([] {
    HotFixManager::HFVersion = kDefaultVersion;
    HotFixManager::sPara1 = {};
    HotFixManager::sPara2 = {};
    HotFixManager::sPara3 = {};
    LoadingStarted() = false;
});

}  // namespace

Host* HotFixManager::mAppDomain() {
    return LoadingStarted() ? &Host::Instance() : nullptr;
}

void HotFixManager::LoadAppDomain() {
    if (m_loadingStarted)
        return;
    m_loadingStarted = true;
    StartRoutine(Loading());
}

Engine::Routine HotFixManager::Loading() {
    LoadingStarted() = true;
    Host& host = Host::Instance();
    // The host reads the module from the resource folder itself and keeps no copy of its bytes.
    const Engine::Module::LoadResult loaded = host.LoadResource(HotFixDllName);
    if (!loaded.ok() && loaded.status != LoadStatus::AlreadyLoaded) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "热更加载失败 : " + HotFixDllName + " (" +
                                                           Engine::Module::ToString(loaded.status) + ": " +
                                                           loaded.error + "); the client runs without it");
        isLoaded = true;
        co_return;
    }
    if (!InitHotFix(host)) {
        isLoaded = true;
        co_return;
    }
    co_await Engine::NextFrame{};
    isLoaded = true;
}

bool HotFixManager::InitHotFix(Host& host) {
    // The module links the client library and calls it directly, so there are no bindings,
    // adaptors or callback shapes to register: the module only hears of the host.
    try {
        const Value domain[1] = {Value(ObjectRef::Borrow(&host))};
        CallStaticMethod(kGlobalInstance, "RegistDelegate", domain);
        const CallResult version = Call(kGlobalInstance, "InitInstance", {});
        if (const std::string* text = version.value.Get<std::string>())
            HFVersion = *text;
        mUpdate = HFMethod::FindStatic(kGlobalInstance, "Update", 0);
        return true;
    } catch (const std::exception& e) {
        // A module that cannot start is treated as one that could not be loaded: half-initialised
        // code must not be called.
        DebugHelper::LogError(DebugTypeEnum::OtherLog,
                              std::string("热更初始化失败 : ") + e.what() + "; the client runs without it");
        mUpdate.reset();
        host.Unload();
        return false;
    }
}

void HotFixManager::OnUpdate() {
    if (isLoaded && mUpdate)
        mUpdate->Invoke();
}

void HotFixManager::CallStaticMethod(std::string_view pClass, std::string_view pMethod,
                                     Engine::Module::Args pPara) {
    Call(pClass, pMethod, pPara);
}

CallResult HotFixManager::Call(std::string_view pClass, std::string_view pMethod,
                               Engine::Module::Args pPara) {
    // The host's method cache is keyed on class, method and argument count, so neither two
    // overloads nor two names that join to the same text ("A.B"+"Cx", "A.BC"+"x") share an entry.
    CallResult result = Host::Instance().CallStaticMethod(pClass, pMethod, pPara);
    switch (result.status) {
        case CallStatus::Called:
            break;
        case CallStatus::NotLoaded:
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "HF没有初始化!");
            break;
        case CallStatus::ClassMissing:
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "没有在热更里面找到类型 : " + std::string(pClass));
            break;
        case CallStatus::MethodMissing:
            DebugHelper::LogError(
                DebugTypeEnum::OtherLog,
                "没有在热更里面找到类型对应的方法 : " + std::string(pClass) + "_" + std::string(pMethod));
            break;
    }
    return result;
}

void HotFixManager::WrongResult(std::string_view pClass, std::string_view pMethod, const Value& value) {
    DebugHelper::LogError(DebugTypeEnum::OtherLog,
                          std::string(pClass) + "." + std::string(pMethod) + " answered a value of kind " +
                              Engine::Module::ToString(value.kind()) + ", not the one the caller expects");
}
