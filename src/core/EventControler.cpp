#include "core/EventControler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <tuple>
#include <typeinfo>

#include "core/DebugHelper.h"

namespace OrrinCommon::EventDetail {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : name;
    std::free(readable);
    return out;
}

}  // namespace

void Raise(const ChainMap& chains, int key, std::type_index signature, bool needsTarget,
           std::string (*keyName)(int), CallEntry call, const void* args) {
    auto it = chains.find(key);
    if (it == chains.end() || !it->second || it->second->empty())
        return;
    // The chain is copied on write, so holding it here is the snapshot.
    const std::shared_ptr<const Chain> snapshot = it->second;
    for (const Entry& e : *snapshot) {
        if (e.tracksOwner && !Engine::detail::Handles::Resolve(e.owner))
            continue;
        if (needsTarget && !e.id.target) {
            LogNoTarget(keyName(key));
            continue;
        }
        if (e.signature != signature) {
            // The chain has one signature: every entry would be skipped alike.
            LogSignatureMismatch(keyName(key), signature, e.signature);
            break;
        }
        try {
            call(e, args);
        } catch (...) {
            LogHandlerError(keyName(key), DescribeCurrentException());
        }
    }
}

void LogNoTarget(const std::string& keyName) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "gateList[i].Target == null, eventName is " + keyName, true);
}

void LogHandlerError(const std::string& keyName, const std::string& error) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "action run error, eventName is " + keyName + "ex is " + error, true);
}

void LogSignatureMismatch(const std::string& keyName, std::type_index raised, std::type_index handled) {
    static std::mutex mutex;
    static std::set<std::tuple<std::string, std::type_index, std::type_index>> said;
    {
        std::lock_guard lock(mutex);
        if (!said.emplace(keyName, raised, handled).second)
            return;
    }
    DebugHelper::LogError(DebugTypeEnum::RunningLog,
                          "event " + keyName + " raised with arguments its handlers do not take (" +
                              Demangle(raised.name()) + " for " + Demangle(handled.name()) + ")",
                          true);
}

std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        std::type_info* t = abi::__cxa_current_exception_type();
        return t ? Demangle(t->name()) : std::string("unknown exception");
    }
}

}  // namespace OrrinCommon::EventDetail
