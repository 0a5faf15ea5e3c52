#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "world/units/UIObjectBind.h"

class MainCharacterHead;
namespace Engine {
class Transform;
class SceneObject;
}  // namespace Engine

// The player's overhead bind: it loads the "MainCharacterBind" layout, sends its name bar to the
// HUD panel and lays its ground piece flat under the character. Pooled: a reused bind keeps its
// layout and sets up at once.
class UIMainCharacterBind : public UIObjectBind {
public:
    static constexpr const char* m_name = "MainCharacterBind";
    static constexpr float START_HIGHT = 2.5f;

    void SetHead(GameCharacterInfo* info) override { m_info = info; }
    void Init() override;
    void Remove() override;
    void Clear() override;
    void SetEnable(bool b) override;
    void SetTitle(std::int32_t titleId) override;
    void ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) override;
    void ShowHitNum(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) override;
    void AddExp(std::int64_t num);
    void AddHp(std::int64_t num);
    void ChangeNameColorByPkValue(GameCharacterInfo* info) override;
    void ChangeLeague(const std::string& name) override;
    void SetMine(GameCharacterInfo* info, const std::vector<ProtoNetWorkMessage::mine>& mines) override;
    void ChangeVipLV(std::int32_t vip) override;

    MainCharacterHead* Head() const { return m_head.Get(); }

    Engine::Ref<Engine::Transform> m_clone;
    Engine::Ref<Engine::SceneObject> m_down;
    Engine::Ref<Engine::Transform> m_up;
    Engine::Ref<MainCharacterHead> m_head;
    GameCharacterInfo* m_info = nullptr;
    bool m_meshIsOver = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUp();
    bool m_wantInit = false;
};
