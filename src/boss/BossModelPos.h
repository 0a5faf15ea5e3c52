#pragma once

#include <string>

#include "core/resources/GameUnitBase.h"
#include "platform/ClassRegistry.h"

namespace Engine {
class SceneObject;
}

// The anchor a boss page loads its boss model under.
class BossModelPos : public GameUnitBase<> {
public:
    // The loaded model at scale 1 on the UI layer with its rim light off, drawn over the page as a
    // boss named `figure`.
    static void PrepareModel(Engine::SceneObject* anchor, Engine::SceneObject* model,
                             const std::string& figure);

private:
    static const Engine::ClassInfo<BossModelPos> s_class;
};
