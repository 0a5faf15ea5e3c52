#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace Engine::UI

// One row of the quick-item chooser: an item kind with its total count in the bag.
class QuickItem : public Engine::Behaviour {
public:
    void Init(std::shared_ptr<Item> item);
    void UnInit();
    void Select() {}
    void UnSelect() {}
    const std::shared_ptr<Item>& item() const { return m_item; }

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_medicineName;
    Engine::Ref<Engine::UI::Label> m_medicineDes;
    Engine::Ref<Engine::UI::Label> m_medicineNum;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Item> m_item;
    static const Engine::ClassInfo<QuickItem> s_class;
};

// The chooser's list: the quick-usable kinds in the bag, one row each, without the kinds of the
// two other quick keys, the key's own kind preselected and scrolled into view.
class QuickItemPanel : public Engine::Behaviour {
public:
    void Init(std::int32_t quickType);
    void OnSelectClick(QuickItem* row);
    void Close();

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Label> m_tips;
    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<QuickItem>> m_list;
    Engine::Ref<QuickItem> m_select;
    std::int32_t m_quickType = 5;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSelect(QuickItem* row) { OnSelectClick(row); }
    static const Engine::ClassInfo<QuickItemPanel> s_class;
};

// The quick-slot chooser window: which slot (quick index 5, 6 or 9) is being chosen.
class UIQuickItem : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool misJoinDepthManage() override { return true; }
    void Show() override;
    void SetQuickType(std::int32_t index);
    std::int32_t m_quickType = 5;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIQuickItem> s_class;
};
