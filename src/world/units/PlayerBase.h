#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "world/units/MessageCharacterController.h"

class NPCMine;

// Another player's unit.
class PlayerBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;

    // Dresses the body: the show decision, then the weapon and helmet its wear calls for.
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    // Remembers the show decision; a bound model applies it at once and restarts its state's look.
    void ShowMesh(bool b);
    // Digging at a mine.
    void Mine(NPCMine* npc);

    // What the player wears, from the look and the stored fashions: the body model; the weapon
    // that replaces the one hung with the body (none: keep it); the helmet (empty: none of its own).
    struct WeaponChoice {
        std::string name;
        std::int32_t strongLevel = 0;
        std::int32_t start = 0;
        bool IsMainPlayer = false;
    };
    std::string ChooseBodyModel();
    std::optional<WeaponChoice> ChooseWeapon() const;
    std::string ChooseHelmet() const;

    bool m_bShowMesh = true;
    std::optional<ProtoNetWorkMessage::fashion_info> m_fashionCloth;

protected:
    void OnStart() override;
};
