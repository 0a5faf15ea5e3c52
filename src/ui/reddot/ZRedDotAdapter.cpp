/*
 * Carries each node operation over to an object of the hot-update module and falls back to a
 * default answer when that object has no such method. Create asks the host for the object and
 * CreateCLRInstance wraps it in an Adaptor, which owns the object but only points at the host.
 * Every override goes through Has before it calls.
 */
#include "ui/reddot/ZRedDotAdapter.h"

#include <cstdint>

namespace RedDot {

using Engine::Module::Value;

ZRedDotAdapter::Adaptor::Adaptor() = default;

ZRedDotAdapter::Adaptor::Adaptor(const Engine::Module::Host* appdomain_,
                                 Engine::Module::ModuleObject instance_)
    : instance(std::move(instance_)), appdomain(appdomain_) {}

bool ZRedDotAdapter::Adaptor::Has(Slot& slot, const char* method, std::size_t argc) {
    // The slot is marked before the lookup, so a miss is remembered as well as a hit. A true
    // answer also means that instance is set, which is why callers dereference it unchecked.
    if (!slot.got) {
        slot.got = true;
        slot.found = instance && instance->HasMethod(method, argc);
    }
    return slot.found;
}

bool ZRedDotAdapter::Adaptor::CheckDotState() {
    if (!Has(mCheckDotStateMethod, "CheckDotState", 0))
        return false;
    const Engine::Module::CallResult r = instance->Call("CheckDotState");
    // A result that holds no bool gives a null pointer here and counts as no dot.
    const bool* b = r.value.Get<bool>();
    return b && *b;
}

void ZRedDotAdapter::Adaptor::OnDestroy() {
    if (Has(mOnDestroyMethod, "OnDestroy", 0))
        instance->Call("OnDestroy");
}

void ZRedDotAdapter::Adaptor::OnChildShow() {
    if (Has(mOnChildShowMethod0, "OnChildShow", 0))
        instance->Call("OnChildShow");
    else
        ZRedDot::OnChildShow();
}

void ZRedDotAdapter::Adaptor::OnChildShow(ZRedDotEnum edot, bool show) {
    // The two forms of OnChildShow keep separate slots because the lookup depends on the argument
    // count; a class may offer either one alone.
    if (!Has(mOnChildShowMethod2, "OnChildShow", 2)) {
        ZRedDot::OnChildShow(edot, show);
        return;
    }
    param2[0] = Value(static_cast<std::int32_t>(edot));
    param2[1] = Value(show);
    instance->Call("OnChildShow", Engine::Module::Args(param2.data(), param2.size()));
}

std::string ZRedDotAdapter::Adaptor::ToString() {
    if (!instance)
        return "RedDot::ZRedDotAdapter::Adaptor";
    if (Has(mToStringMethod, "ToString", 0)) {
        const Engine::Module::CallResult r = instance->Call("ToString");
        // A result that is not a string falls through to the class name.
        if (const std::string* text = r.value.Get<std::string>())
            return *text;
    }
    return instance->className();
}

std::shared_ptr<ZRedDotAdapter::Adaptor> ZRedDotAdapter::CreateCLRInstance(
    const Engine::Module::Host* appdomain, Engine::Module::ModuleObject instance) {
    return std::make_shared<Adaptor>(appdomain, std::move(instance));
}

std::shared_ptr<ZRedDotAdapter::Adaptor> ZRedDotAdapter::Create(std::string_view className) {
    const Engine::Module::Host& host = Engine::Module::Host::Instance();
    std::optional<Engine::Module::ModuleObject> object = host.CreateInstance(className);
    if (!object)
        return nullptr;
    return CreateCLRInstance(&host, std::move(*object));
}

}  // namespace RedDot
