/*
 * Registers three entries of one argument with empty bodies, so calls by name are accepted and
 * have no effect.
 */
#include "hotfix/HFTopRightBtns.h"

namespace HotFix {

void HFTopRightBtns::Register(Engine::Module::Registry& registry) {
    registry.Class("HotFix.HFTopRightBtns")
        .Static("Awake", 1, [](Engine::Module::Args) {})
        .Static("Start", 1, [](Engine::Module::Args) {})
        .Static("OnDestroy", 1, [](Engine::Module::Args) {});
}

}  // namespace HotFix
