/*
 * Registers two entries without arguments whose bodies are empty, so calling them by name runs and
 * changes nothing.
 */
#include "hotfix/HFSceneChangeOver.h"

namespace HotFix {

void HFSceneChangeOver::Register(Engine::Module::Registry& registry) {
    registry.Class("HotFix.HFSceneChangeOver")
        .Static("Enter", 0, [](Engine::Module::Args) { Enter(); })
        .Static("Close", 0, [](Engine::Module::Args) { Close(); });
}

void HFSceneChangeOver::Enter() {}

void HFSceneChangeOver::Close() {}

}  // namespace HotFix
