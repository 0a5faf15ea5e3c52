#pragma once

#include <cstdint>

#include "core/resources/GameUnitBase.h"
#include "core/resources/MeshControllerBase.h"
#include "platform/Vector.h"

// A trap lying on the map: only its model is shown; what it does is the server's.
class Trap : public GameUnitBase<MeshControllerBase> {
public:
    // Keeps the trap table id and places the unit.
    void SetInfo(Engine::Vector3 pos, std::int32_t id);
    void MeshSetOver() override;

    std::int32_t m_id = 0;
    // The reach a drawn world view rings it with: the server's, unknown here.
    static constexpr float kShownRadius = 1.0f;

protected:
    void OnStart() override;
};
