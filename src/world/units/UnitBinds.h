#pragma once

#include <functional>
#include <string>

#include "core/PoolManager.h"
#include "platform/Transform.h"
#include "world/units/UIObjectBind.h"

class CharacterBase;

// The bind of other players and of monsters drawn as players.
class UIOtherPlayerBind : public UIObjectBind {
public:
    static constexpr const char* m_name = "OtherPlayerBind";

    void Remove() override;
    void SetEnable(bool b) override;
    void ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) override;
    void ShowHitNum(std::int32_t num, bool isMainCharacter, std::int64_t casterID) override;
    void ChangeNameColorByPkValue(GameCharacterInfo* info) override;
    void ChangeLeague(const std::string& name) override;
    void ChangeVipLV(std::int32_t vip) override;
    void SetCamp(std::int32_t camp) override;
    void SetTitle(std::int32_t titleId) override;
    void SetMine(GameCharacterInfo* info, const std::vector<ProtoNetWorkMessage::mine>& mines) override;
    void ChangeNameColorByAttack(bool b) override;

protected:
    const char* BindName() const override { return m_name; }
    const char* HeadPath() const override { return "Up/OtherPlayerHead"; }
    void FillKind() override;
};

// The bind of monsters, pets and escort carriages.
class UIMonsterBind : public UIObjectBind {
public:
    static constexpr const char* m_name = "MonsterBind";

    void Remove() override;
    void ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) override;
    void ShowHitNum(std::int32_t num, bool isMainCharacter, std::int64_t casterID) override;
    void SetAction(std::function<void()> action) override { m_action = std::move(action); }

protected:
    const char* BindName() const override { return m_name; }
    const char* HeadPath() const override { return "Up/MonsterHead"; }
    void FillKind() override;
};

// The bind of NPCs: the name and the task mark it computes itself.
class UINPCBind : public UIObjectBind {
public:
    static constexpr const char* m_name = "NPCBind";

    void Remove() override;
    void SetEnable(bool b) override;
    void SetAction(std::function<void()> action) override { m_action = std::move(action); }
    void SetState(std::int32_t state) override;

    std::int32_t state = 0;

protected:
    const char* BindName() const override { return m_name; }
    const char* HeadPath() const override { return "Up/NPCHead"; }
    void FillKind() override;
};

// Takes a bind of type T from the named pool for the unit: parented under it, given the unit's
// record, filled. None when the pool yields nothing; the unit then has no bar.
template <class T>
T* SpawnBind(CharacterBase& unit, const std::string& poolName);
