#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/units/UIObjectBind.h"

class MainCharacterHead;

// The player's overhead bind: it loads the "MainCharacterBind" layout, sends its name bar to the
// HUD panel and lays its ground piece flat under the character. Pooled: a reused bind keeps its
// layout and sets up at once.
class UIMainCharacterBind : public UIObjectBind {
public:
    static constexpr const char* m_name = "MainCharacterBind";

    void Remove() override;
    void SetEnable(bool b) override;
    void SetTitle(std::int32_t titleId) override;
    void ShowHitNum(std::int32_t type, std::int64_t num, std::int64_t casterID) override;
    void ShowHitNum(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) override;
    void AddExp(std::int64_t num) override;
    void AddHp(std::int64_t num) override;
    void ChangeNameColorByPkValue(GameCharacterInfo* info) override;
    void ChangeLeague(const std::string& name) override;
    void SetMine(GameCharacterInfo* info, const std::vector<ProtoNetWorkMessage::mine>& mines) override;
    void ChangeVipLV(std::int32_t vip) override;
    // Run at the end of every set-up.
    void SetAction(std::function<void()> action) override { m_action = std::move(action); }

    MainCharacterHead* Head() const;
    Engine::SceneObject* Up() const { return m_up.Get(); }
    Engine::SceneObject* Clone() const { return m_clone.Get(); }

protected:
    const char* BindName() const override { return m_name; }
    const char* HeadPath() const override { return "Up/MainCharacterHead"; }
    void FillKind() override;
};
