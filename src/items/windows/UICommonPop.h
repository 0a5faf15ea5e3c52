#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class Prop;
class TitleDef;

// The common popup: the items of a reward string, or the attribute lines of a title. Only one of
// the two is meaningful at a time; setting one clears the other.
class UICommonPop : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void Show() override;

    void SetRewardStr(const std::string& text);
    // The id of a title.
    void SetItemId(int id);

    bool isInit = false;
    std::string cur_rewardstr;
    int cur_itemId = -1;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UICommonPop> s_class;
};

// One attribute row.
class PopItem : public Engine::Behaviour {
public:
    void InitShow(const std::string& text);

    Engine::Ref<Engine::UI::Label> m_attrlbl;

private:
    static const Engine::ClassInfo<PopItem> s_class;
};

// The popup's content; it remembers what it last showed.
class CommonPopPanel : public Engine::Behaviour {
public:
    void Show();
    void RefreshData(const std::string& text);
    void RefreshItemAttr(int id);
    void OnClickClose();

    std::string rewards;
    int m_itemId = 0;
    std::vector<Engine::Ref<Prop>> m_rewardList;
    std::vector<std::string> m_goods;
    std::vector<std::string> m_noEmptyList;
    Engine::Ref<Engine::SceneObject> m_attrPanel;
    Engine::Ref<Engine::SceneObject> m_desPanel;
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Label> m_gain;
    std::vector<Engine::Ref<PopItem>> m_attrObjList;
    Engine::Ref<Engine::UI::Grid> m_attrgrid;
    const TitleDef* _titleDef = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<CommonPopPanel> s_class;
};
