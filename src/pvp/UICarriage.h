#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "pvp/CarriageManager.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class ActivityDef;
class Prop;

// The carriage escort window; its content is Carriage. The command "0" or "1" chooses the kind.
class UICarriage : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UICarriage";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }

    std::string lastCommand = "0";

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICarriage> s_class;
};

// The escort window's content: the two kinds with their costs and prizes (the double-hour rows in
// the double hours), the escorts left today, the rules and the start button.
class Carriage : public Engine::Behaviour {
public:
    // The activity row of the escort, whose hours are the double-prize windows.
    static constexpr int kActivityId = 50;

    void Show();
    void SetTimes(std::int32_t times);
    void SetSelectCarriage(yabiao_Type type);
    void UpdateNumberByType(yabiao_Type type);
    void CheckIsDouble();
    void GetReward(int type, std::vector<Engine::Ref<Prop>>& propList, Engine::UI::Grid* grid);
    void EscortCarriage();
    // The hour and minute lies inside one of the two "h1,m1,h2,m2" windows of `times`, ends included.
    static bool InDoubleHours(std::string_view times, int hour, int minute);

    Engine::Ref<Engine::SceneObject> mCloseBtn;
    Engine::Ref<Engine::UI::Label> mLeftCount, mDesc;
    Engine::Ref<Engine::SceneObject> mCarriage1;
    Engine::Ref<Engine::UI::Label> mUseLab1, mNumLab1;
    Engine::Ref<Engine::SceneObject> mCarriage2;
    Engine::Ref<Engine::UI::Label> mUseLab2, mNumLab2;
    Engine::Ref<Engine::SceneObject> mSelect, mEscortCarriageBtn, mRuleBtn, mRulePanel;
    Engine::Ref<Engine::UI::Label> mRulePanelLabel;
    Engine::Ref<Engine::SceneObject> mRuleCloseBtn;
    Engine::Ref<Engine::UI::Grid> m_CarriageGrid1;
    std::vector<Engine::Ref<Prop>> m_CarriageProp1;
    Engine::Ref<Engine::UI::Grid> m_CarriageGrid2;
    std::vector<Engine::Ref<Prop>> m_CarriageProp2;
    Engine::Ref<Engine::UI::Label> m_number;
    const ActivityDef* _def = nullptr;

    // Kept across windows while the client runs.
    inline static yabiao_Type chooseCarriageType = yabiao_Type::yabiao_Normal;
    inline static bool isOpenDobule = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Carriage> s_class;
};
