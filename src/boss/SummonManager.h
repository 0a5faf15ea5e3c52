#pragma once

#include <cstdint>
#include <optional>

#include "core/SingleInstance.h"
#include "core/Timer.h"
#include "net/ProcesserBase.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/MessageId.h"
#include "protocol/block_21xxx.pb.h"

namespace Engine::UI {
class Label;
}

// The boss summoned somewhere in the world: where it stands and for how long.
class SummonManager : public SingleInstance::SingleInstance<SummonManager> {
public:
    std::int32_t m_monsterID = 0;
    bool m_worldBoss = false;
    float m_worldBossTime = 0;
    std::optional<TimeCounter> m_time;
    std::int32_t m_mapID = 0;
    std::int32_t m_lineID = 0;
    // Wire coordinates, as the notice gives them.
    std::int32_t m_posX = 0;
    std::int32_t m_posY = 0;

    void OpenWorldBoss(float time, bool world);
    void CloseWorldBoss();
    void Clear();
    // A summon's time has not run out yet.
    bool Live() const;
    // A notice: a summon while its kind or time is set, else the summon's end.
    void Apply(const ProtoNetWorkMessage::gs2c_call_boss_info& msg);
};

// The button that offers a flight to the summoned boss.
class SummonButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_lable;

    void Click();
    static void CanFly();
    void Open();
    void Close();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<SummonButton> s_class;
};

namespace NetWorkMessage {

class Processergs2c_call_boss_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_call_boss_info, Processergs2c_call_boss_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_call_boss_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_call_boss_info"; }
};

}  // namespace NetWorkMessage
