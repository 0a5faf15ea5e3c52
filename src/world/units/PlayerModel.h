#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/resources/GameUnitBase.h"
#include "protocol/records.pb.h"
#include "world/units/PlayerBase.h"
#include "world/units/Weapon.h"

class SbkEquipmentDef;

// The lighter weapon of a window model: the glow above LEVEL, the window's draw order.
class PlayerWeapon : public GameUnitBase<WeaponControll> {
public:
    void MeshOverAction(std::function<void()> action) { m_action = std::move(action); }

    static constexpr int LEVEL = 7;
    int m_strongLevel = 0;

protected:
    void OnStart() override;
    void MeshSetOver() override;

private:
    std::function<void()> m_action;
};

// A player's figure in a window: never driven by the server, built from the values the window
// hands it before it starts, dressed by its own rules.
class PlayerModel : public PlayerBase {
public:
    void SetEquipment(int career, int sex, int clothesId, int weaponId, int strongLevel, int wingId,
                      int wingViewId, int wingLevel, int layer);
    void SetSbkInfo(int sbkClothId, int sbkWeaponId);
    void SetFahionData(std::vector<ProtoNetWorkMessage::fashion_info> infos);
    std::optional<ProtoNetWorkMessage::fashion_info> GetFashionInfoByPart(int part) const;
    void SetLayer(int layer, bool isIncludeChild);
    static void SetLayer(Engine::SceneObject* go, int layer, bool isIncludeChild);
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;

    // The name the model chose for its body; empty when nothing was loaded.
    const std::string& bodyName() const { return m_bodyName; }
    PlayerWeapon* weapon() const { return m_weapon.Get(); }

    int m_career = 1;
    int m_sex = 1;
    int m_sbkclothesId = 0;
    int m_sbkweaponId = 0;
    int m_clothesId = 0;
    int m_weaponId = 0;
    int m_strongLevel = 0;
    int m_wingId = 0;
    int m_wingViewId = 0;
    int m_layer = 0;
    bool IsMoveToUIModelLayer = false;
    std::vector<ProtoNetWorkMessage::fashion_info> m_fashionInfo;
    bool m_hasFashionList = false;
    std::optional<ProtoNetWorkMessage::fashion_info> m_clothF, m_weaponF, m_wingF, m_hetmetF;
    const SbkEquipmentDef* m_sbkclothDef = nullptr;
    const SbkEquipmentDef* m_sbkWeaponDef = nullptr;

protected:
    void OnStart() override;

private:
    void DressWeapon();
    // False when the wing's row is missing, which ends the dressing.
    bool DressWing();
    void DressHelmet();

    std::string m_bodyName;
    Engine::Ref<PlayerWeapon> m_weapon;
};
