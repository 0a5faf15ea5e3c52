#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources/GameUnitBase.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine::UI {
class Label;
}

// The holder of the god-king hall's boss model.
class ShenWangDianModel : public GameUnitBase<> {
private:
    static const Engine::ClassInfo<ShenWangDianModel> s_class;
};

// The god-king hall tab: the boss, its drops for the player's career, the opening time and the
// entry into the activity map during today's window.
class UIShenWangDian : public Engine::Behaviour {
public:
    static constexpr std::int32_t kActivityId = 56;
    static constexpr int kConstRow = 181;

    Engine::Ref<ShenWangDianModel> m_ModelPos;
    std::int32_t m_MonsterID = 0;
    std::int32_t m_MapID = 0;
    std::vector<Engine::Ref<Prop>> m_Awards;
    Engine::Ref<Engine::UI::Label> m_OpenTime, m_BossName, m_BossLevel;
    Engine::Ref<Engine::SceneObject> m_Go, m_NotGo, m_Tips;

    void OnClickGo();
    void OnClickNotGo();
    void OnClickWen();
    void OnClickClose();
    void CreateAction(bool b, Engine::SceneObject* obj);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    static const Engine::ClassInfo<UIShenWangDian> s_class;
};
