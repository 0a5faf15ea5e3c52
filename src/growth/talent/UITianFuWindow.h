#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "growth/talent/UITianFuItem.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UINameAndValue.h"

// The talent page: the career's three chains side by side, the summary of what is studied, the cost
// of the shown talent with the player's stock, and the level-up button. Hosted by the character
// window or shown by the window of the same layout.
class UITianFuWindow : public Engine::Behaviour {
public:
    static constexpr float kJiShu = 10000;

    void Show();
    void InitTianFuByCareer();
    void SetDataByType(std::int32_t etype);
    void ShowTianFuDetails(UITianFuItem* obj);
    void SelectNextTianFu();
    UITianFuItem* GetNextStudyTianFu();
    UITianFuItem* GetTianFuById(std::int32_t id, std::int32_t listIndex);
    UITianFuItem* AutoSelectTianFu();
    void UpdateAsset();
    void TianFuLevelUp(Engine::SceneObject* obj);
    // The talent-boss button: the boss window on its talent-boss tab, once the boss is open.
    void ChangeFuc(Engine::SceneObject* obj);
    void InitAllAttributeType();
    // Each group whose last studied talent sits at position 3 or later is centred, a moment later,
    // on the talent after it.
    void UpdatePos();
    static std::string Percent(float ratio);
    static std::string AttributeName(std::int32_t type, bool ratio);

    UITianFuItem* CurrentTianFuItem() const { return m_currentTianFuItem.Get(); }
    void set_CurrentTianFuItem(UITianFuItem* item);

    std::array<std::vector<Engine::Ref<UITianFuItem>>, 3> m_lists;
    Engine::Ref<UITianFuItem> m_currentTianFuItem;
    OrderedMap<std::string, float> m_myHaveAttributeDic;
    OrderedMap<std::string, float> m_currentAddAttributeDic;
    std::vector<std::string> m_allAttributeTypeList;
    OrderedMap<std::int32_t, std::int32_t> m_costItemDic;
    bool m_assetFull = false;
    bool canMove = false;
    std::array<std::int32_t, 3> startIndex{-1, -1, -1};
    std::vector<Engine::Ref<UINameAndValue>> m_attributesList;
    std::array<Engine::Ref<UINameAndValue>, 3> m_costArr;
    std::array<Engine::Ref<Engine::UI::Label>, 3> m_haveLabelArr;
    std::array<Engine::Ref<Engine::UI::Grid>, 3> m_grids;
    std::array<Engine::Ref<Engine::UI::ScrollView>, 3> m_views;
    std::array<Engine::Ref<Engine::UI::Label>, 3> m_studyNum;
    std::array<Engine::Ref<Engine::UI::Sprite>, 3> m_titles, m_groupIcons;
    Engine::Ref<Engine::SceneObject> m_levelUpBtn, m_changeBtn, m_selectObj;
    Engine::Ref<Engine::UI::Grid> m_btnGrid, m_attrGrid;
    // The cell each group was last centred on, until it is centred again.
    std::array<Engine::Ref<UITianFuItem>, 3> m_centred;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine UpdateSelectItemPos(Engine::Ref<UITianFuItem> selectObj);
    void CenterPos(std::int32_t group, UITianFuItem* obj);
    void AddEntries(OrderedMap<std::string, float>& into, const TalentDef& def, bool ratio);

    static const Engine::ClassInfo<UITianFuWindow> s_class;
};

// The stand-alone talent window: it only loads the layout, whose page runs by itself.
class UITianFu : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override { LoadLayout("UITianFu", "UITianFu"); }

private:
    static const Engine::ClassInfo<UITianFu> s_class;
};
