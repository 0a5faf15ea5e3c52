#pragma once

#include <memory>

#include "core/states/GameState.h"
#include "platform/Asset.h"

class GS_ChoieRole : public GameState {
public:
    GS_ChoieRole() : GameState(GameStateEnum::Choice_Role) {}

    void Enter(GameStateData& data) override;
    void Update(GameStateData& data) override;
    void Release(GameStateData& data) override;

private:
    bool m_enabled = false;
    // The pending load of the role scene, or none when it was already cached.
    std::shared_ptr<Engine::AsyncOperation> m_async;
};
