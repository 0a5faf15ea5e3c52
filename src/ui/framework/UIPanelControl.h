#pragma once

#include "core/resources/MeshControllerBase.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/EnumField.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Panel;
}
}  // namespace Engine

// Whether the layout root gets a click blocker behind the window.
enum class ePanelBoxStyle : int {
    NONE = 0,
    NormalBox = 1,
    BlackBox = 2,
};
std::span<const std::string_view> EnumNames(ePanelBoxStyle);

// The controller on a window layout's root.
class UIPanelControl : public MeshControllerBase {
public:
    Engine::UI::Panel* GetUIPanel() const;
    void Show();
    void Hide();
    // Opening adds the blocker once; closing leaves it.
    void JoinBoxPanel(bool isopen);

    Engine::Ref<Engine::UI::Panel> m_panel;
    ePanelBoxStyle m_box = ePanelBoxStyle::NONE;
    bool IsJoinPanel = false;
    Engine::Vector3 boxV{1920, 1080, 0};
    Engine::Vector3 boxC{0, 0, 0};

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIPanelControl> s_class;
};

ORRIN_UI_NAMED_ENUM(ePanelBoxStyle);
