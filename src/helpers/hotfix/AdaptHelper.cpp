/*
 * Looks up a module method on first use and caches it in the caller's record.
 */
#include "helpers/hotfix/AdaptHelper.h"

#include <stdexcept>

#include "helpers/Format.h"

const HFMethod& AdaptHelper::GetMethod(const Engine::Module::ModuleObject& type, AdaptMethod& m) {
    // A filled record is returned without looking at the type, so one record must serve one class.
    if (m.Method)
        return *m.Method;
    // A negative count skips the search and ends in the throw.
    if (m.ParamCount >= 0)
        m.Method = HFMethod::FindMethod(type, m.Name, static_cast<std::size_t>(m.ParamCount));
    if (m.Method)
        return *m.Method;
    // Module classes name no client base class or interface.
    throw std::runtime_error(Format("can't find the method: {0}.{1}:{2}, paramCount={3}", type.className(),
                                    m.Name, std::string(), m.ParamCount));
}
