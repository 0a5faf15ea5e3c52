#pragma once

#include <string>

#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class NewShaBaKe;

// The new castle-war window: the castle page and the castle suit page. An open command ("1" or "2",
// the tab) given before the layout has loaded is applied once it has.
class UINewShaBaKe : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UINewShaBaKe";

    void InitOver(bool ok, Engine::SceneObject* obj);
    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void SetCommand(const std::string& command) override;

    Engine::Ref<NewShaBaKe> m_sbkPanel;
    bool meshInited = false;
    std::string m_commond;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UINewShaBaKe> s_class;
};
