#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class HoldOn;
class Pay;
namespace RedDot {
class ZRedDot;
}
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
class ProgressBar;
class ScrollBar;
class ScrollView;
class Sprite;
class Texture;
class Toggle;
}  // namespace UI
}  // namespace Engine

// The VIP window's pages.
enum class VIPShowType : int { Privilege = 0, Prepaid = 1, VipCard = 2 };

// The VIP and recharge window: the VIP level and progress above three pages. Every caller opens it
// and then picks the page with ShowVIPPanel.
class UIVipPrepaid : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIVipPrepaid";

    // Shown at once when the layout is there; otherwise when it has loaded.
    void ShowVIPPanel(VIPShowType type);
    VIPShowType showType() const { return m_showType; }
    bool init() const { return m_init; }

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InstantiateComplete(bool ok);

    VIPShowType m_showType = VIPShowType::Privilege;
    bool m_init = false;
    static const Engine::ClassInfo<UIVipPrepaid> s_class;
};

// The window's shell: the page tabs, the VIP level and the progress to the next level.
class VipPrepaidPanel : public Engine::Behaviour {
public:
    // Below this level the next level's threshold is shown; at it the bar is full.
    static constexpr int kTopLevel = 15;

    VIPShowType m_curType = VIPShowType::Prepaid;
    int m_maxExpValue = 0;
    int m_curExpValue = 0;
    std::string str_curVIPLv;
    int m_curVIP = 0;
    Engine::Ref<Engine::SceneObject> m_prepaidPanel;
    Engine::Ref<Engine::SceneObject> m_privilegePanel;
    Engine::Ref<Engine::SceneObject> _mVipCardWindow;
    Engine::Ref<Engine::UI::Label> m_money;
    Engine::Ref<Engine::UI::Label> m_curVIPLevel;
    Engine::Ref<Engine::UI::ProgressBar> m_curVIPProgressSpr;
    Engine::Ref<Engine::UI::Label> m_curVIPProgressLab;
    Engine::Ref<Engine::UI::Label> m_nextVipLv;
    Engine::Ref<Engine::SceneObject> m_obj1;
    Engine::Ref<Engine::SceneObject> m_obj2;
    Engine::Ref<Engine::UI::Toggle> m_vipTab;
    Engine::Ref<Engine::UI::Toggle> m_payTab;
    Engine::Ref<Engine::UI::Toggle> m_vipCardTab;
    Engine::Ref<Engine::SceneObject> m_vipCardReminder;
    Engine::Ref<Engine::SceneObject> m_vipCardBgTexture;

    void ShowPanelType(VIPShowType type);
    void InitPanel();
    void SetMaxExpValue(int value);
    void SetExpValue(int value);
    void VIPCardReminder(bool show);
    void CloseBtnCallBack();
    // The tabs.
    void OnPrivilegeTab() { RaisePage(VIPShowType::Privilege); }
    void OnPrepaidTab() { RaisePage(VIPShowType::Prepaid); }
    void OnVipCardTab() { RaisePage(VIPShowType::VipCard); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    static void RaisePage(VIPShowType type);
    void ShowPanel();
    void RefreshBar();
    static const Engine::ClassInfo<VipPrepaidPanel> s_class;
};

// The recharge page: the privilege button with its red dot and the payment wait.
class PrepaidPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_ObjRedDot;
    Engine::Ref<HoldOn> m_payHoldOn;
    // Over the rows while an order waits for the server's reply, saying so.
    Engine::Ref<Engine::SceneObject> m_orderWait;

    void PayHoldOn(bool open);
    void OrderUnanswered(bool waiting);
    void PriBtnCallBack();
    void ShowHideRedDot(bool show);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_started = false;
    std::shared_ptr<RedDot::ZRedDot> m_redDot;
    static const Engine::ClassInfo<PrepaidPanel> s_class;
};

class PaidNode;

// The recharge list: the template row (also the first row) and its copies, one per item.
class UIPaidList : public Engine::Behaviour {
public:
    // Beyond this many rows the scroll-down button shows.
    static constexpr std::size_t kRowsInView = 6;

    Engine::Ref<PaidNode> m_node;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_down;
    Engine::Ref<Engine::UI::ScrollBar> m_downBar;
    std::vector<Engine::Ref<PaidNode>> m_createNode;

    void Refresh(const std::vector<std::shared_ptr<Pay>>& list);
    void RefreshNode(const std::vector<std::shared_ptr<Pay>>& list);
    void OnClickDown();
    void OnScrollBarValueChange();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIPaidList> s_class;
};

// One recharge row.
class PaidNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> giveTit;
    Engine::Ref<Engine::UI::Label> m_goldIngot;
    Engine::Ref<Engine::UI::Label> m_goldIngot2;
    Engine::Ref<Engine::UI::Label> m_rmb;
    Engine::Ref<Engine::SceneObject> m_select;
    Engine::Ref<Engine::UI::Sprite> m_double;
    std::shared_ptr<Pay> info;
    std::string str_money;
    std::string str_gold;
    std::string str_extraGold;

    void SetNode(std::shared_ptr<Pay> pay);
    void Refresh();
    void OnSelete(Engine::SceneObject* tapped);
    // False when no order went out.
    bool Paid();
    void ClearColor();
    void Tap() { OnSelete(sceneObject()); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<PaidNode> s_class;
};
