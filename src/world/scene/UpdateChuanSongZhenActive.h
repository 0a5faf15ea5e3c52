#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// Shows only the portal circles near the player: every 30 frames each direct child closer than
// 25 units (on the ground) is switched on, every other one off.
class UpdateChuanSongZhenActive : public Engine::Behaviour {
public:
    int UpdateFrameCount = 30;
    float DES = 25;

    void StartCheck();
    void ClearCheck();
    // One pass over the children.
    void Check();

    std::vector<Engine::Ref<Engine::Transform>> m_Childs;
    bool isON = false;

protected:
    void OnUpdate() override;
};
