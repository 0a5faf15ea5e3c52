/*
 * Pairs a one-time lookup with later calls by name. The Find functions return a handle only if the
 * method exists with that argument count, and both Invoke forms check the count again before
 * calling through the host or the object.
 */
#include "core/hotfix/HFMethod.h"

#include "core/DebugHelper.h"

using Engine::Module::Host;
using Engine::Module::Value;

std::optional<HFMethod> HFMethod::FindStatic(std::string_view className, std::string_view name,
                                             std::size_t paramCount) {
    if (!Host::Instance().HasStaticMethod(className, name, paramCount))
        return std::nullopt;
    // The names are copied into the handle, so the caller's views need not outlive this call.
    return HFMethod(std::string(className), std::string(name), paramCount);
}

std::optional<HFMethod> HFMethod::FindMethod(const Engine::Module::ModuleObject& object,
                                             std::string_view name, std::size_t paramCount) {
    if (!object.HasMethod(name, paramCount))
        return std::nullopt;
    return HFMethod(object.className(), std::string(name), paramCount);
}

bool HFMethod::CountMatches(std::size_t given) const {
    if (given == m_paramCount)
        return true;
    DebugHelper::LogError(DebugTypeEnum::OtherLog, m_className + "." + m_name + " takes " +
                                                       std::to_string(m_paramCount) + " arguments, given " +
                                                       std::to_string(given));
    return false;
}

Value HFMethod::Invoke(Engine::Module::Args args) const {
    // A handle found for 1 argument and given 2 logs the mismatch and returns an empty Value
    // without calling anything.
    if (!CountMatches(args.size()))
        return {};
    return Host::Instance().CallStaticMethod(m_site, m_className, m_name, args).value;
}

Value HFMethod::Invoke(const Engine::Module::ModuleObject& self, Engine::Module::Args args) const {
    if (!CountMatches(args.size()))
        return {};
    return self.Call(m_name, args).value;
}
