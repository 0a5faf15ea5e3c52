#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The function preview window: the game functions the server has not opened yet, with when they
// open. Every showing rebuilds the list.
class UIYuGao : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UIYuGaoSystem";
    bool misJoinDepthManage() override { return true; }
    bool IsShield() override { return true; }
    void Show() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIYuGao> s_class;
};

// One entry of the preview list.
class YuGaoItemCell : public Engine::Behaviour {
public:
    void Init(std::int32_t id);
    void ShowLbl(const std::string& openDay);

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Label> m_timeDes;
    Engine::Ref<Engine::UI::Label> m_time;
    std::int32_t m_id = 0;

private:
    static const Engine::ClassInfo<YuGaoItemCell> s_class;
};

// The preview window's content.
class YuGaoSystemPanel : public Engine::Behaviour {
public:
    void Show();
    void OnClickClose();

    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_srcoll;
    std::vector<Engine::Ref<YuGaoItemCell>> m_list;
    std::vector<std::int32_t> m_ids;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<YuGaoSystemPanel> s_class;
};
