#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_29xxx.pb.h"

namespace Engine {
class BoxCollider;
namespace UI {
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace UI
}  // namespace Engine
class Prop;

// One red-packet record: when, the sender's VIP level, and who gave how much for how many packets.
class SMSGuildItem : public Engine::Behaviour {
public:
    static constexpr const char* timeStr = "【{0:00}-{1:00}-{2:00}  {3:00}:{4:00}:{5:00}】";

    Engine::Ref<Engine::BoxCollider> m_collider;
    Engine::Ref<Engine::UI::Label> m_timeLabel, m_vipLevel, m_smsLabel;
    std::string smsStr;

    Engine::BoxCollider* Collider() const;
    void SetData(const ProtoNetWorkMessage::league_redpacket_record& msg);

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<SMSGuildItem> s_class;
};

// The build tab's red-packet face: the records, largest first, and the take button with the
// reward the packets owed give.
class UIGuildRedPacket : public Engine::Behaviour, public IBuildInterface {
public:
    Engine::Ref<Engine::SceneObject> m_topJianTouObj, m_takeBtn, m_smsPrefab;
    Engine::Ref<Engine::SceneObject> m_none;  // the word shown while no record is held
    Engine::Ref<Prop> m_prop;
    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<Engine::UI::ScrollView> m_scrollview;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<SMSGuildItem>> m_items;
    // The records as shown; the manager keeps its own in arrival order, so that the oldest is
    // the one dropped beyond 20 however the face orders them.
    std::vector<ProtoNetWorkMessage::league_redpacket_record> m_smsList;
    std::int32_t m_baseItemCount = 0;

    void OnShow() override;
    void OnHide() override;
    void InitRewardItem();
    void InitData();
    void TakeRedPacketCallBack();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildRedPacket> s_class;
};
