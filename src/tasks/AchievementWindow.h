#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/block_321xx.pb.h"

class AchievementDef;
class UIEquipHandbookWindow;
class buttoncell;
class itemcell;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class ScrollView;
}  // namespace UI
}  // namespace Engine

// The achievement page of the handbook window: a column of group buttons and the chosen group's
// rows, drawn from the records the handbook keeps and amended by the change pushes.
class AchievementWindow : public Engine::Behaviour {
public:
    // One row of the chosen group with its record.
    struct AchievementNodeData {
        AchievementNodeData(const AchievementDef* def, std::int32_t count, std::int32_t state);
        // Negative when this row lists first.
        int CompareTo(const AchievementNodeData& other) const;

        std::int32_t achievecount = 0;
        std::int32_t achievestate = 0;
        const AchievementDef* achieveDef = nullptr;
        std::int32_t needCount = 0;
        bool canTakeReward = false;
    };

    // The page created last, or null once it is gone.
    static AchievementWindow* instance() { return s_instance.Get(); }

    void OnInit();
    void RefreshChangeList();
    void SetLeftBtn();
    void RefreshData();
    void RefreshRightItemList(buttoncell* cell);
    void ConvertToAchieveNodeDate(buttoncell* cell);
    void OnRefreshChangeList(ProtoNetWorkMessage::gs2c_get_achieve_info_change changeInfo);
    void CheckChange(const ProtoNetWorkMessage::achieve_infos& info);

    Engine::Ref<Engine::UI::Grid> m_leftBtnGrid;
    Engine::Ref<buttoncell> m_btnPre;
    Engine::Ref<Engine::UI::Grid> m_RightGrid;
    Engine::Ref<itemcell> m_itemPre;
    Engine::Ref<Engine::UI::ScrollView> m_rightScroll;
    Engine::Ref<UIEquipHandbookWindow> _hanbwindow;
    std::vector<const AchievementDef*> m_achieveList;
    // Group id to its rows; groups in the order of their first row.
    std::vector<std::pair<std::int32_t, std::vector<const AchievementDef*>>> m_groudIddic;
    std::vector<Engine::Ref<buttoncell>> m_btnList;
    std::vector<Engine::Ref<itemcell>> m_itemList;
    Engine::Ref<Engine::SceneObject> m_select;
    std::vector<ProtoNetWorkMessage::achieve_infos> m_changeInfos;
    Engine::Ref<buttoncell> m_currentBtnCell;
    bool isNeedInit = true;
    std::vector<AchievementNodeData> m_achieveNodeDataList;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGroupBtnClick(buttoncell* cell);
    void ShowState(buttoncell* cell, std::int32_t group, bool lightTab);

    static Engine::Ref<AchievementWindow> s_instance;
    bool m_subscribed = false;
    static const Engine::ClassInfo<AchievementWindow> s_class;
};
