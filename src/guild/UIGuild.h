#pragma once

#include <string>
#include <vector>

#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine::UI

class UIJoinedFace;
class UIFindorCreateFace;
class UIGuildFindTypeButton;
class CreateInterFace;

// The build tab: the host of the named guild faces, each reached through its "{0}Btn" button.
class UIBulidFace : public Engine::Behaviour, public IBuildInterface {
public:
    static constexpr const char* back_choose = "ui_common_tab_01";
    static constexpr const char* back_no_choose = "ui_common_tab_02";

    std::vector<Engine::Ref<Engine::SceneObject>> m_toggleButton;
    std::vector<Engine::Ref<Engine::SceneObject>> m_GuildBuild;
    Engine::Ref<Engine::SceneObject> m_toggleArrow;
    IBuildInterface* currentFace = nullptr;

    void ShowCopy() { ShowBuild("CopyFace"); }
    void ShowMall() { ShowBuild("GuildMall"); }
    void ShowGuildjuanxial() { ShowBuild("GuildJuanxian"); }
    void ShowGuildMembers() { ShowBuild("GuildMembers"); }
    // The members face, switched to its applications list.
    void ShowApplyMember();
    void ShowGuildWareHouse() { ShowBuild("GuildWarehouse"); }
    void ShowGuildFlag() { ShowBuild("GuildFlag"); }
    void ShowGuildPurgatory() { ShowBuild("GuildPurgatory"); }
    void ShowGuildRedPacket() { ShowBuild("GuildRedPacket"); }
    void ShowBuild(const std::string& name);
    Engine::SceneObject* FindButtonIndx(const std::string& name) const;
    Engine::SceneObject* FindBuildFace(const std::string& name) const;
    void HideAll();
    void SetButton(Engine::SceneObject* button);
    // The warehouse face is the tab's default.
    void OnShow() override { ShowGuildWareHouse(); }
    void OnHide() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Reminder(const std::string& face, bool show);
    bool m_registered = false;
    static const Engine::ClassInfo<UIBulidFace> s_class;
};

// The info tab: fund bar with the level-up button, level badge, the player's contribution and help.
class UIGuildInfoFace : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_money;
    Engine::Ref<Engine::UI::Label> m_contribution;
    Engine::Ref<Engine::UI::Label> m_totalContribution;
    Engine::Ref<Engine::UI::Sprite> m_level;
    Engine::Ref<Engine::UI::ProgressBar> m_fund;
    Engine::Ref<Engine::SceneObject> m_upBtn;
    Engine::Ref<Engine::SceneObject> UpBtn_Reminder;
    // The help parts, found when the face starts.
    Engine::Ref<Engine::SceneObject> m_ObjHelpBtn;
    Engine::Ref<Engine::SceneObject> m_ObjHelpBG;
    Engine::Ref<Engine::UI::Label> m_HelpLab;

    void InitFace();
    void RefInfo();
    void UpBtnCallBack();
    void HelpBtnCallBack();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { RefInfo(); }
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIGuildInfoFace> s_class;
};

// The joined view: info, task, build and castle-war tabs.
class UIJoinedFace : public Engine::Behaviour {
public:
    static constexpr const char* back_choose = "ui_common_tab_03";
    static constexpr const char* back_no_choose = "ui_common_tab_04";

    Engine::Ref<UIGuildInfoFace> m_infoFace;
    // Faces whose own classes live with their features; shown and hidden here.
    Engine::Ref<Engine::SceneObject> m_memberFace;
    Engine::Ref<Engine::SceneObject> m_guildTask;
    Engine::Ref<Engine::SceneObject> m_sandcastleFace;
    Engine::Ref<UIBulidFace> m_UIBulidFace;
    Engine::Ref<Engine::SceneObject> m_infoButton, m_taskButton, m_BuildButton, m_sandButton;
    Engine::Ref<Engine::SceneObject> m_copyFaceBtn_Reminder, m_infoBtn_reminder, m_taskBtnReminder;

    void Init();
    void ShowInfo();
    void ShowMember();
    void ShowTask();
    void ShowBulidFace();
    void ShowSand();
    void ShowCopy();
    void ShowMall();
    void ShowApplyMember();
    void ShowGuildHouse();
    void ShowJuanxuan();
    void ShowGuildPurgatory();
    void SetButton(Engine::SceneObject* sender);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The five parts' visibility; the build tab and castle-war face are hidden through their own step.
    void Parts(bool info, bool member, bool task, bool build, bool sand);
    static const Engine::ClassInfo<UIJoinedFace> s_class;
};

// The face of a player without a guild: the guild list, the filters and the creation face.
class UIFindorCreateFace : public Engine::Behaviour {
public:
    Engine::Ref<CreateInterFace> m_createInterFace;
    Engine::Ref<Engine::UI::Label> m_findKey;
    Engine::Ref<UIGuildFindTypeButton> m_allButton;

    void Init();
    void OpenCreateFace() { ShowCreateFace(true); }
    void ShowCreateFace(bool active);
    void Join();
    void HaveCampGuild();

protected:
    void OnCreate() override;
    void OnEnable() override { ShowCreateFace(false); }

private:
    static const Engine::ClassInfo<UIFindorCreateFace> s_class;
};

// The face switch: the joined view for a member, the find-or-create face otherwise.
class UIGuildControl : public Engine::Behaviour {
public:
    Engine::Ref<UIFindorCreateFace> m_findOrCreateFace;
    Engine::Ref<UIJoinedFace> m_JoinFace;

    void Ref();
    void Close();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIGuildControl> s_class;
};

// The guild window. Commands "1" to "10" pick the joined view's tab; one given before the layout
// has loaded waits in lastJoin.
class UIGuild : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIGuild";

    Engine::Ref<UIJoinedFace> m_joinface;
    std::string lastJoin = "0";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    void LoadFinished(bool ok);
    static const Engine::ClassInfo<UIGuild> s_class;
};
