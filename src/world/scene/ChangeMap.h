#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "world/scene/SceneState.h"

namespace Scene {

// Drives one map change: runs its steps one update per frame and removes itself at the first fixed
// step after the arrival began (or after the commit timed out). Kept across scene loads.
class ChangeMap : public Engine::Behaviour {
public:
    void CreateMapType(ChangeMapTypeEnum kind);

    // The change objects alive now, oldest first.
    static std::vector<ChangeMap*> Running();
    // Ends every running change at once (leaving the world).
    static void EndAll();

    std::unique_ptr<SceneFSM> m_fsm;
    SceneStateDataPtr m_data;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ChangeMap> s_class;
};

}  // namespace Scene
