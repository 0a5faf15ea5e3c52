#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/framework/UIPanelBase.h"
#include "world/units/TeamMemberInfo.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Button;
class Grid;
}  // namespace UI
}  // namespace Engine
class ChangeTarget;
class TeamInterFace;
class UIButtonExtend;
class UICopyBossHomeInfo;

// The overlay of a boss-home map: the boss list or the party panel on the left. It stays open when
// all windows close and lets taps through to the world.
class UICopyBossHome : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIBossHome";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return false; }
    bool IsIgnoreClose() override { return true; }

protected:
    void OnStart() override;

private:
    void MeshInitOver(bool ok, Engine::SceneObject* layout);
    static const Engine::ClassInfo<UICopyBossHome> s_class;
};

// The left panel of the boss-home overlay: the boss list or the party panel, and the fold button.
class UIBossHomeLeft : public Engine::Behaviour {
public:
    Engine::Ref<TeamInterFace> m_teamInterFace;
    Engine::Ref<UICopyBossHomeInfo> m_copyInfo;
    Engine::Ref<ChangeTarget> m_changeTarget;
    Engine::Ref<Engine::UI::Button> m_infoButton, m_teamButton;
    Engine::Ref<Engine::SceneObject> m_info;
    Engine::Ref<UIButtonExtend> m_teamButtonExtend;
    Engine::Ref<TeamInterFace> m_team;
    Engine::Ref<Engine::UI::Grid> m_BossItemGrid;
    Engine::Ref<Engine::Transform> m_displayBtn;

    void CopyInfo();
    void Team();
    void DisplayBossItem();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnTeamCreate();
    void OnTeamDismiss();
    void OnTeamInfo(const TeamMembers& members, std::int64_t leaderId);
    static Engine::Routine HideTaskLater(Engine::Ref<UIBossHomeLeft> self);
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIBossHomeLeft> s_class;
};
