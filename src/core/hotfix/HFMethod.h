#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/module/Host.h"
#include "platform/module/Value.h"

// A method of a module class that was found once and is then called by name and argument count
// through the host. What the method raises reaches the caller.
class HFMethod {
public:
    HFMethod(std::string className, std::string name, std::size_t paramCount)
        : m_className(std::move(className)), m_name(std::move(name)), m_paramCount(paramCount) {}

    // None (nothing logged) without a loaded module, the class or the method.
    static std::optional<HFMethod> FindStatic(std::string_view className, std::string_view name,
                                              std::size_t paramCount);
    static std::optional<HFMethod> FindMethod(const Engine::Module::ModuleObject& object,
                                              std::string_view name, std::size_t paramCount);

    const std::string& className() const noexcept { return m_className; }
    const std::string& name() const noexcept { return m_name; }
    std::size_t paramCount() const noexcept { return m_paramCount; }

    // A static method. Arguments of another count are refused with a logged error, as is a module
    // that has gone since the method was found.
    Engine::Module::Value Invoke(Engine::Module::Args args = {}) const;
    // An instance method, on an object of its class.
    Engine::Module::Value Invoke(const Engine::Module::ModuleObject& self,
                                 Engine::Module::Args args = {}) const;

private:
    bool CountMatches(std::size_t given) const;

    std::string m_className;
    std::string m_name;
    std::size_t m_paramCount;
    // Found at the first call, kept while its module stays loaded (a static method object is
    // called from one thread: the main thread's update, a button).
    mutable Engine::Module::StaticCallSite m_site;
};
