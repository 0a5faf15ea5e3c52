#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/resources/GameUnitBase.h"
#include "platform/Ref.h"
#include "protocol/records.pb.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
class GameCharacterInfo;
class ObjectHead;

// The overhead name bind of a unit: it loads the layout holding the unit's head and ground
// shadow, moves the head onto the HUD panel and keeps itself at the unit's name height. Binds are
// pooled by kind; a unit reaches its bar only through them. Every forwarding call does nothing
// while the layout is not loaded.
class UIObjectBind : public GameUnitBase<> {
public:
    virtual void Init();
    // Gives the bind back to its pool.
    virtual void Remove() {}
    // Empties the head's name and hides the shadow.
    virtual void Clear();
    virtual void SetEnable(bool b) { (void)b; }
    virtual void SetHead(GameCharacterInfo* info) { m_info = info; }
    virtual void ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) {
        (void)type, (void)num, (void)casterID;
    }
    virtual void ShowHitNum(std::int32_t num, bool isMainCharacter, std::int64_t casterID) {
        (void)num, (void)isMainCharacter, (void)casterID;
    }
    virtual void ChangeNameColorByPkValue(GameCharacterInfo* info) { (void)info; }
    virtual void AddExp(std::int64_t exp) { (void)exp; }
    virtual void AddHp(std::int64_t hp) { (void)hp; }
    virtual void ChangeLeague(const std::string& name) { (void)name; }
    virtual void ChangeVipLV(std::int32_t vip) { (void)vip; }
    virtual void SetCamp(std::int32_t camp) { (void)camp; }
    virtual void SetTitle(std::int32_t titleId) { (void)titleId; }
    // The special-mine icons over a player.
    virtual void SetMine(GameCharacterInfo* info, const std::vector<ProtoNetWorkMessage::mine>& mines) {
        (void)info, (void)mines;
    }
    virtual void ChangeNameColorByAttack(bool b) { (void)b; }
    // Run once the bind is filled.
    virtual void SetAction(std::function<void()> action) { (void)action; }
    // The task mark over an NPC.
    virtual void SetState(std::int32_t state) { (void)state; }
    // Status texts over the head.
    virtual void ShowMaBi();
    virtual void ShowZhongDu();
    virtual void ShowKunMo();
    virtual void ShowFangYu();

    ObjectHead* head() const;
    GameCharacterInfo* info() const { return m_info; }
    bool meshIsOver() const { return m_meshIsOver; }
    Engine::SceneObject* shadow() const { return m_down.Get(); }

    static constexpr float START_HIGHT = 2.5f;

    Engine::Ref<ObjectHead> m_head;

protected:
    // The layout's name (also the pool it goes back to) and the head's path in it.
    virtual const char* BindName() const { return ""; }
    virtual const char* HeadPath() const { return ""; }
    // What a kind adds when the bind is filled (the shadow rules, the stored action).
    virtual void FillKind() {}

    void OnStart() override;
    void OnDestroy() override;
    void InitmeshOver(bool ok, Engine::SceneObject* obj);
    void Fill();
    // The head and shadow back inside the layout, before the bind goes back to its pool.
    void PutBack();

    Engine::Ref<Engine::SceneObject> m_clone;
    Engine::Ref<Engine::SceneObject> m_up;
    Engine::Ref<Engine::SceneObject> m_down;
    GameCharacterInfo* m_info = nullptr;
    bool m_meshIsOver = false;
    std::function<void()> m_action;

private:
    void ShowText(int languageId);
};
