#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pay/VIPHelper.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Button;
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace UI
}  // namespace Engine

// The text of one privilege line: "id" or "id,argument".
std::string VipPrivilegeLine(std::string_view part);
// "ui_common_vip_" and the level in two digits.
std::string VipBadgeSprite(int level);

// One level of the privilege list.
class VipInfoItem : public Engine::Behaviour {
public:
    using ClickHandler = std::function<void(VipInfoItem*)>;
    void SetData(VIP* data, ClickHandler handler);
    // The claimable mark shows exactly when the level gift is claimable.
    void RefreshDot(const VIP* data);
    void SetGray(bool gray);
    void Show();
    void Hide();
    VIP* Data() const { return m_data; }
    int Level() const;

    Engine::Ref<Engine::UI::Label> m_vipName;
    Engine::Ref<Engine::SceneObject> mObjRedDot;

private:
    VIP* m_data = nullptr;
    static const Engine::ClassInfo<VipInfoItem> s_class;
};

// One privilege line.
class VipContentItem : public Engine::Behaviour {
public:
    void SetContent(const std::string& text);
    void Show();
    void Hide();
    Engine::Ref<Engine::UI::Label> m_content;

private:
    static const Engine::ClassInfo<VipContentItem> s_class;
};

// One item of a VIP gift.
class VIPRewardItem : public Engine::Behaviour {
public:
    void Init(const VipAward& award);
    void Reset();
    void ShowItemTips();
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Label> m_number;
    VipAward m_data;

private:
    static const Engine::ClassInfo<VIPRewardItem> s_class;
};

// The privilege page in its list form: the levels beside the selected level's lines and gift.
class NewVipPrivilege : public Engine::Behaviour {
public:
    static constexpr int kPreviewTooHigh = 1011630, kClaimable = 1010528, kTaken = 301701004;
    static constexpr int kTooLowSelected = 1011215, kTooLowRefreshed = 1011214;

    void Refresh();
    void UpdateState();
    void OnItemClick(VipInfoItem* item);
    void ReceiveOnClick();
    void PrepaidBtnCallBack();

    std::vector<Engine::Ref<VipInfoItem>> m_items;
    Engine::Ref<Engine::UI::Grid> m_itemGrid;
    Engine::Ref<Engine::UI::ScrollView> m_sv;
    // On only from a jump to a claimable level until the next drag.
    Engine::Ref<Engine::UI::CenterOnChild> m_center;
    Engine::Ref<Engine::SceneObject> m_itemSelect;
    std::vector<Engine::Ref<VipContentItem>> m_contents;
    Engine::Ref<Engine::UI::Grid> m_contentGrid;
    Engine::Ref<Engine::UI::Sprite> vipIcon;
    std::vector<Engine::Ref<VIPRewardItem>> m_rewardList;
    Engine::Ref<Engine::UI::Button> m_receiveBtn;
    Engine::Ref<Engine::UI::Label> m_btnLabel;
    Engine::Ref<Engine::SceneObject> particle;

    VipInfoItem* curItem = nullptr;
    VIP* curData = nullptr;
    eVipAwardStateType curState = eVipAwardStateType::CantGet;
    std::int32_t previewRange = 1;
    std::int32_t btnRange = 3;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowDetail(const VIP& record);
    void SetButton(int tooLowText);
    void JumpTo(VipInfoItem* item);
    static const Engine::ClassInfo<NewVipPrivilege> s_class;
};

// The privilege page in its paged form: one level per page, with the daily gift.
class PrivilegePanel : public Engine::Behaviour {
public:
    static constexpr int kLowerDaily = 10104, kBuyConfirm = 902361;

    void PageMove(int level);
    void NextPage();
    void LastPage();
    // The page of a strip position: pages lie m_pageWidth apart, leftwards.
    static int PageAt(float targetX, float pageWidth);
    // The page a drag settles on: the target's page, or the next (previous) one when the strip was
    // pulled left (right) by more than a fifth of a page, within pages 0 .. pages - 1.
    static int SettledPage(float targetX, float stripX, float pageWidth, int pages);
    // The strip follows a drag on a page (UI units).
    void DragStrip(float dx);
    // A press on a page ends: a dragged strip springs to its settled page, then both gifts show the
    // page of the spring's target.
    void DragPageCheck();
    void RefreshVipAward(int page);
    void RefreshDailyAward(int page);
    void DailyRevice();
    // Buys the level gift of the page shown.
    void Revice();
    void PrepaidBtnCallBack();

    std::int32_t m_pageNum = 16;
    std::int32_t m_curPage = 1;
    std::int32_t m_curVipLevel = 0;
    float m_pageWidth = 500;
    std::int32_t m_vipLvNum = 15;
    bool started = false;
    std::vector<int> m_vipList;
    // The page strip the spring moves.
    Engine::Ref<Engine::SceneObject> m_target;
    Engine::Ref<Engine::SceneObject> m_nextPage, m_lastPage;
    Engine::Ref<Engine::SceneObject> m_dailyReviceBtn, m_dailyIsGet, m_dailyCantGet;
    std::vector<Engine::Ref<VIPRewardItem>> m_dailyList;
    Engine::Ref<Engine::SceneObject> dailyReward, labTip, labLastPageTip;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    void SpringTo(float x);
    float TargetX() const;
    static eVipAwardStateType PageState(eVipAwardStateType state, int page, int vipLevel);
    void DailyPageChanged(int level) { RefreshDailyAward(level); }
    void VipPageChanged(int level) { RefreshVipAward(level); }
    float m_targetX = 0;
    bool m_dragged = false;
    static const Engine::ClassInfo<PrivilegePanel> s_class;
};

// One page of the paged form: a level's title, its recharge line and its privilege lines.
class PriviNode : public Engine::Behaviour {
public:
    static constexpr int kTitle = 100001, kOwnLevel = 1011749, kPrivilege = 100002;
    void SetNode(const VIP& record);
    Engine::Ref<Engine::UI::Label> m_title, m_privilege, m_content;
    // The title and privilege formats, read once when the page is made.
    std::string strTitle, str;
    std::string privititile;
    std::int32_t cast = 0;

protected:
    void OnCreate() override;

private:
    void ReadFormats();
    static const Engine::ClassInfo<PriviNode> s_class;
};

// The page strip of the paged form: one page per level, copies of the template page.
class UIVipList : public Engine::Behaviour {
public:
    static constexpr float kPageStep = 500;
    void Rebuild(std::vector<int> pages);

    Engine::Ref<PriviNode> m_node;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<PrivilegePanel> m_panel;
    // Entry 0 is the template.
    std::vector<Engine::Ref<PriviNode>> m_createNode;
    std::int32_t count = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HookDrag(PriviNode* page);
    static const Engine::ClassInfo<UIVipList> s_class;
};
