#pragma once

#include <optional>

#include "world/units/MessageCharacterController.h"

class NPCMine;

// Another player's unit.
class PlayerBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;

    // Remembers the show decision; a bound model applies it at once and restarts its state's look.
    void ShowMesh(bool b);
    // Digging at a mine.
    void Mine(NPCMine* npc);

    bool m_bShowMesh = true;
    std::optional<ProtoNetWorkMessage::fashion_info> m_fashionCloth;

protected:
    void OnStart() override;
};
