#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
class Texture;
}  // namespace Engine::UI
class Prop;

// The endless purgatory tower window.
class UIEndlessPurgatory : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIEndlessPurgatory";

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIEndlessPurgatory> s_class;
};

// One floor of the tower list: its picture, boss, fighting power and rewards; passed floors are
// marked and drawn grey.
class EndlessTowerItemInfos : public Engine::Behaviour {
public:
    static constexpr const char* KOSprite = "icon_yitongguan";
    static constexpr const char* PKSprite = "1fra_zhuangshidian";
    static constexpr const char* KOBgSprite = "Wjly_Point";
    static constexpr const char* NoPKBgSprite = "Wjly_Point_Disable";
    static constexpr const char* Shader_Gray = "UI/Colored MaskGray";

    // `shown`: the number of floors in the list.
    void SetData(int iIndex, int shown);
    void LayerOnClick();

    Engine::Ref<Engine::SceneObject> m_line;
    Engine::Ref<Engine::SceneObject> m_Infos;
    Engine::Ref<Engine::UI::Texture> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_State;
    Engine::Ref<Engine::UI::Label> m_NameLabel;
    Engine::Ref<Engine::UI::Label> m_LvLabel;
    Engine::Ref<Engine::UI::Label> m_FightNum;
    Engine::Ref<Engine::UI::Label> m_FightLabel;
    Engine::Ref<Engine::UI::Label> m_TowerLabel;
    Engine::Ref<Engine::UI::Sprite> m_BgSprite;
    std::vector<Engine::Ref<Prop>> m_prop;
    // The shader the picture is drawn with; empty for its own.
    std::string m_iconShader;

private:
    static const Engine::ClassInfo<EndlessTowerItemInfos> s_class;
};

// The tower window's content: the floor list in blocks of five, the daily gift of the highest floor
// passed, the rules and the challenge of the current floor.
class EndlessPurgatory : public Engine::Behaviour {
public:
    void Init();
    void Refresh();
    void hideDailyBtn();
    void dailyBtnClick();
    void SetTower();
    void RefreshInfos() { SetTower(); }
    void SetChooseInfos();
    void RefreshChoosePos();
    void RefreshChallengeState();
    void LastOnClick();
    void NextOnClick();
    void ChallengeOnClick();
    void ExitOnClick();
    void BuyTimeFail() {}
    // The floors the list shows: blocks of five up to the one holding the floor after the reached.
    static int ShownFloors(int layers, int maxLayer);

    Engine::Ref<Engine::UI::Label> m_layerNumber;
    Engine::Ref<Engine::UI::Label> m_ruleText;
    Engine::Ref<Engine::UI::Label> m_ruleLabel;
    Engine::Ref<Engine::UI::Label> m_dekaron;
    Engine::Ref<Engine::UI::Button> m_dailyButton;
    Engine::Ref<Engine::UI::Button> m_dekaronButton;
    Engine::Ref<Prop> dailyProp;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<EndlessTowerItemInfos> m_ItemInfos;
    Engine::Ref<Engine::UI::Grid> m_TowerGrid;
    Engine::Ref<Engine::UI::ScrollView> m_towerScroll;
    Engine::Ref<Engine::SceneObject> m_ChooseSprite;
    std::vector<Engine::Ref<EndlessTowerItemInfos>> m_listTower;
    Engine::Ref<Engine::UI::Sprite> m_dailySpr;
    Engine::Ref<Engine::UI::Label> m_dailyLabel;
    Engine::Ref<Engine::UI::Sprite> m_challengeSpr;
    Engine::Ref<Engine::UI::Label> m_challengeLabel;
    std::string enableBtnStr = "ui_common_btn_401";
    std::string disenableBtnStr = "ui_common_btn_402";
    std::string enableLebelStr;
    std::string disenableLabelStr;
    Engine::Color enableColor{1, 210.0f / 255, 150.0f / 255, 1};
    Engine::Color disenableColor{145.0f / 255, 145.0f / 255, 145.0f / 255, 1};
    Engine::Ref<Engine::SceneObject> m_CloseBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void ClickArea(const Engine::Ref<Engine::UI::Sprite>& sprite, bool on);
    static const Engine::ClassInfo<EndlessPurgatory> s_class;
};
