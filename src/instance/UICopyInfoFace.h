#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelControl.h"
#include "world/units/TeamMemberInfo.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Label;
class Sprite;
class TweenPosition;
}  // namespace Engine::UI
class Prop;
class TeamInterFace;
class UIButtonExtend;
class UICopyMapFinishFace;
class UICopyInfoInterFace;

// The root of the in-copy layout: the info panel and the finish panel, which it shows when an
// arena fight ends, the info panel put away while it stands.
class UICopyAllFace : public UIPanelControl {
public:
    void Ref();
    void Close();

    Engine::Ref<UICopyMapFinishFace> m_face;
    Engine::Ref<UICopyInfoInterFace> m_face1;
    // The info panel was put away for the finish panel, to come back when that closes.
    bool m_infoPutAway = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UICopyAllFace> s_class;
};

// A marker of the layout.
class UICopyInfoFaceLink : public Engine::Behaviour {
private:
    static const Engine::ClassInfo<UICopyInfoFaceLink> s_class;
};

// The in-copy info panel: the copy's name, objectives, rewards and countdown, the leave and
// reward buttons, the team tab and the slide toggle.
class UICopyInfoInterFace : public Engine::Behaviour {
public:
    static constexpr const char* kDontShowName = "UICopyInfoInterFaceDoubleReward";

    void Ref();
    void CopyMapOver();
    void CopyInfo();
    void Team();
    void MovePos();
    void OnFinished();
    void ShowArrowCaption();
    void leaveBtnClick();
    void oneBtnClick();
    void doubleBtnClick();
    void TakeRewardAndLeaveCopyMap();
    void ToggleAction(bool state);
    // The copy countdown's text for `remainingMs`, in the plain (long) or the copy (short) form.
    static std::string CountdownText(std::int64_t remainingMs, bool longForm);

    Engine::Ref<Engine::UI::Button> m_infoButton;
    Engine::Ref<Engine::SceneObject> m_info;
    Engine::Ref<Engine::UI::Button> m_teamButton;
    Engine::Ref<TeamInterFace> m_team;
    Engine::Ref<Engine::UI::Label> m_numberLabel1, m_numberLabel2, m_numberLabel3;
    Engine::Ref<Engine::UI::Sprite> m_item1, m_item2, m_item3, m_item4;
    Engine::Ref<Engine::UI::Sprite> m_qua1, m_qua2, m_qua3, m_qua4;
    Engine::Ref<Engine::SceneObject> m_i1, m_i2, m_i3, m_i4;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_RightLeaveBtn;
    Engine::Ref<Engine::UI::Label> m_endTime;
    Engine::Ref<Engine::SceneObject> m_closecopy;
    Engine::Ref<Engine::SceneObject> m_reward;
    Engine::Ref<Engine::SceneObject> m_list;
    Engine::Ref<Engine::SceneObject> m_back;
    std::array<Engine::Ref<Engine::SceneObject>, 4> m_gos;
    std::array<Engine::Ref<Engine::UI::Sprite>, 4> m_sprs;
    std::array<Engine::Ref<Engine::UI::Sprite>, 4> m_quas;
    Engine::Ref<Engine::UI::Label> titleLabel;
    Engine::Ref<Engine::UI::Label> endtimeLabel;
    Engine::Ref<Engine::UI::Label> m_labeldamage;
    Engine::Ref<Engine::SceneObject> onebutton;
    Engine::Ref<Engine::SceneObject> doublebutton;
    Engine::Ref<Engine::SceneObject> leavebutton;
    Engine::Ref<Engine::SceneObject> doneleavebutton;
    Engine::Ref<Engine::SceneObject> normalBg;
    Engine::Ref<Engine::SceneObject> copyBg;
    Engine::Ref<Engine::SceneObject> m_rewardList;
    Engine::Ref<Engine::UI::Label> copy_timeLabel;
    Engine::Ref<Engine::UI::Label> copy_insLabel;
    Engine::Ref<Engine::UI::Label> copy_nameLabel;
    std::vector<Engine::Ref<Prop>> copy_items;
    Engine::Ref<Engine::UI::Label> m_bossName;
    Engine::Ref<Engine::UI::Label> m_bosskillLbl;
    Engine::Vector3 _startPos{109, 31.9f, 0};
    Engine::Vector3 _endPos{-290, 31.9f, 0};
    Engine::Vector3 m_tablet_startPos{};
    Engine::Vector3 m_tablet_endPos{};
    // End of the copy countdown in server milliseconds; 0 or less: none.
    std::int64_t endtime = 0;
    // End of the guild purgatory countdown in server milliseconds; 0 or less: none.
    std::int64_t endGuildPrugatoryTime = 0;
    // End of the arena countdown in real seconds since start; below 0: none. One per panel, so a
    // late refresh restarts it instead of adding another.
    double m_arenaEnd = -1;
    Engine::Ref<Engine::UI::TweenPosition> tp;
    bool isHide = false;
    Engine::Ref<Engine::SceneObject> hideBtn;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnTeamInfo(const TeamMembers& members, std::int64_t leaderId);
    void OnTeamDismiss();
    void ResetBossLine();
    void ShowBossLine(bool checkDone);
    void ShowCopyView(bool withKills);
    void ShowArenaView();
    void ShowPlainView();
    void ShowGuildCopyView();
    void ShowGuildPurgatoryinfo();
    void UpdateGuildPurgatoryTime();
    void ShowItems(const std::vector<std::int32_t>& ids);
    void Cell(std::size_t k, std::int32_t itemId);

    bool m_subscribed = false;
    // The copy has ended: a later refresh (a late kill count) keeps the end buttons.
    bool m_copyOver = false;
    static const Engine::ClassInfo<UICopyInfoInterFace> s_class;
};

// The in-copy window: its layout holds the info panel and the finish panel.
class UICopyInfoFace : public UIPanelBase<UICopyAllFace, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UICopyInterFace";

    bool IsIgnoreClose() override { return true; }
    bool IsShield() override { return false; }
    void Show() override;
    void Hide() override;
    void MeshInitOver(bool b, Engine::SceneObject* obj);

    Engine::Ref<UICopyInfoInterFace> m_face;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UICopyInfoFace> s_class;
};
