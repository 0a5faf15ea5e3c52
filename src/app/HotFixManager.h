#pragma once

#include <string_view>

#include "platform/module/Value.h"

// The one way the client calls into the hot-update module. So far only the static call the
// connections need; the start-up code completes the bridge (loading, per-frame entry).
class HotFixManager {
public:
    // Calls a static method of a module class by name and argument count. Without a loaded module,
    // or with the class or method missing, it logs and calls nothing. What the method raises
    // reaches the caller. Safe from the main thread and the socket workers.
    static void CallStaticMethod(std::string_view pClass, std::string_view pMethod,
                                 Engine::Module::Args pPara = {});
};
