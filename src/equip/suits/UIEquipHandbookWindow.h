/*
 * Declares three scene behaviours: a window, and the suit row and piece cell types that it keeps
 * in lists. Row and cell are each filled through an InitData call, the row with a shared suit and
 * the cell with a piece passed by reference. The window keeps a suit pointer of its own next to
 * the lists. Engine and model types are only forward-declared, so sources that use their members
 * include those headers, while the protobuf header is needed here because messages are stored and
 * passed by value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/block_321xx.pb.h"

class EquipSuitInfos;
class Item;
class SuitEquipInfo;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One suit row of the overview: icon, name, count, the activate button and the suit's lines.
class EquipSuitItem : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    Engine::Ref<Engine::UI::Sprite> m_EquipIcon, m_EquipQuality;
    Engine::Ref<Engine::UI::Label> m_SuitName, m_CollectNum, m_AttributeInfos;
    ObjRef m_ActivateBtn, m_HaveActivate, m_Red;
    // Shared ownership keeps the suit alive for as long as the row points at it, even if the list
    // it came from is rebuilt.
    std::shared_ptr<EquipSuitInfos> CurEquipSuitInfos;

    void InitData(std::shared_ptr<EquipSuitInfos> suit);
    void SetInfos();
    void ActivateBtnOnClick();
    void EquitSuitBtnClick();

protected:
    void OnCreate() override;

private:
    void Lookup();
    bool m_looked = false;
    // ClassInfo is incomplete here, which is enough to declare a static member; the source that
    // defines it must include the full template.
    static const Engine::ClassInfo<EquipSuitItem> s_class;
};

// One piece cell of a suit's page.
class EquipItemInfosUI : public Engine::Behaviour {
public:
    static constexpr const char* str_Finish = "ui_common_mark_achievement_02";
    static constexpr const char* str_UnFinish = "ui_common_mark_achievement_01";
    Engine::Ref<Engine::UI::Sprite> m_EquipIcon, m_EquipQuality, m_TipsSprite;
    Engine::Ref<Engine::SceneObject> m_BlackSprite;
    Engine::Ref<Engine::UI::Label> m_EquipName, m_TipsLabel;
    // These defaults mean that a cell not yet filled reads as type 0, not collected, with piece id
    // 0 and no item.
    int m_showType = 0;
    bool m_collected = false;
    std::int32_t m_pieceId = 0;
    std::shared_ptr<Item> CurItem;

    // The class has no member of the piece's type, so whatever is needed after this call must be
    // copied into the cell's own fields.
    void InitData(const SuitEquipInfo& piece);
    void SetInfos();
    void BtnOnClick();

protected:
    void OnCreate() override;

private:
    void Lookup();
    bool m_looked = false;
    static const Engine::ClassInfo<EquipItemInfosUI> s_class;
};

// The handbook window's content: the four tabs, their dots, the achievement records kept for
// the achievement page, and the suit tab.
class UIEquipHandbookWindow : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;

    // Set in the layout.
    ObjRef taoZhuangTrans, chengjiuTrans, medalTrans, hunWuTrans;
    Engine::Ref<Engine::UI::Label> achievementPoint;
    ObjRef mObjHunWuBtn, mObjHunWuRedDot;

    ObjRef m_CloseBtn;
    // Holds whole messages by value, so the entries stay valid after the reply they were taken
    // from is gone.
    std::vector<ProtoNetWorkMessage::achieve_infos> m_serverPushList;
    ObjRef mObjAchievementBtn, mObjAchievementRedDot, mObjBookRedDot, mObjxuanZhangBtn, mObjtaozhuangBtn;
    ObjRef m_premark;
    // Three independent flags: nothing in their type stops two from being true together, so code
    // that sets one must see to the others itself.
    bool taozhuang = false;
    bool chengjiu = false;
    bool wuhun = false;

    // The suit tab.
    Engine::Ref<Engine::UI::Grid> m_LeftBtnGrid;
    ObjRef m_BtnItem;
    std::vector<ObjRef> m_ListBtn;
    ObjRef m_UICollectPandect;
    Engine::Ref<Engine::UI::Grid> m_AttributeGrid;
    ObjRef m_AttributeInfos;
    std::vector<ObjRef> m_ListAtr;
    Engine::Ref<Engine::UI::Grid> m_EquipSuitGrid;
    Engine::Ref<EquipSuitItem> m_EquipSuitItem;
    std::vector<Engine::Ref<EquipSuitItem>> m_ListEquipSuitItem;
    ObjRef m_UIEquipSuit;
    Engine::Ref<Engine::UI::Grid> m_EquipItemGrid;
    Engine::Ref<EquipItemInfosUI> m_EquipItemInfos;
    std::vector<Engine::Ref<EquipItemInfosUI>> m_ListEquipItemInfos;
    // The suit page's collected count and what the whole suit gives.
    Engine::Ref<Engine::UI::Label> m_SuitCollect, m_SuitAttributes;
    // Separate from the pointer of the same name in each row; where both refer to one suit they
    // share its ownership.
    std::shared_ptr<EquipSuitInfos> CurEquipSuitInfos;

    void ShowTypeWindow();
    void ShowXunZhang();
    void RefrshAchieve(ProtoNetWorkMessage::gs2c_get_achieve_info reply);
    void OnAchievementBtnClick();
    void OnxunZhangBtnClick();
    void OnHunWuBtnClick();
    void OntaozhuangBtnClick();
    void ChangeTabState(Engine::SceneObject* button);
    void CloseBtnOnClick();
    void ShowHideBookRedDot(bool show);
    void ShowHideAchievementRedDot(bool show);
    void ShowHideWuHunRedDot(bool show);

    void Show();
    void SetLeftBtn();
    void SetAtribute();
    void LeftPandectOnClick(Engine::SceneObject* entry);
    void SetUICollectPandect();
    void LeftBtnOnClick(std::int32_t suitId, Engine::SceneObject* entry);
    // Hands out a plain pointer that carries no ownership.
    Engine::SceneObject* GetObjFollowId(std::int32_t suitId) const;
    void SetLeftBtnState(Engine::SceneObject* entry);
    void SetUIEquipSuit();
    void ShowPandect(bool show);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ReportBottomDot(bool lit);
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIEquipHandbookWindow> s_class;
};
