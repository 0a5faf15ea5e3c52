#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/module/Host.h"
#include "ui/reddot/ZRedDot.h"

namespace RedDot {

// Lets red-dot nodes written in the hot-update module stand wherever the client expects a ZRedDot:
// the module's object answers the node's operations by method name and argument count.
class ZRedDotAdapter {
public:
    class Adaptor : public ZRedDot {
    public:
        // No module object: every operation answers as the base does (the check answers false).
        Adaptor();
        Adaptor(const Engine::Module::Host* appdomain, Engine::Module::ModuleObject instance);

        bool CheckDotState() override;
        void OnDestroy() override;
        void OnChildShow() override;
        void OnChildShow(ZRedDotEnum edot, bool show) override;
        // The module class's own "ToString" when it has one, else its full name.
        std::string ToString();

        const std::optional<Engine::Module::ModuleObject>& ILInstance() const { return instance; }
        const Engine::Module::Host* AppDomain() const { return appdomain; }

    private:
        // A method looked up once, found or not.
        struct Slot {
            bool got = false;
            bool found = false;
        };
        bool Has(Slot& slot, const char* method, std::size_t argc);

        std::optional<Engine::Module::ModuleObject> instance;
        const Engine::Module::Host* appdomain = nullptr;
        Slot mCheckDotStateMethod;
        Slot mOnDestroyMethod;
        Slot mOnChildShowMethod0;
        Slot mOnChildShowMethod2;
        Slot mToStringMethod;
        std::array<Engine::Module::Value, 2> param2;
    };

    // The client type the adaptor stands in for, and the type that stands for a module object.
    static const std::type_info& BaseCLRType() { return typeid(ZRedDot); }
    static const std::type_info& AdaptorType() { return typeid(Adaptor); }
    // A node for one module object of a class derived from ZRedDot.
    static std::shared_ptr<Adaptor> CreateCLRInstance(const Engine::Module::Host* appdomain,
                                                      Engine::Module::ModuleObject instance);
    // A node for a new object of the module class, or null (logged by the host) when the module,
    // the class or its factory is missing.
    static std::shared_ptr<Adaptor> Create(std::string_view className);
};

}  // namespace RedDot
