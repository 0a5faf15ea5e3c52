#pragma once

#include <string>

#include "platform/ClassRegistry.h"
#include "ui/framework/SettingBtnType.h"
#include "ui/framework/UIPanelBase.h"

// The settings window: base settings, auto potions, push, other and auto-skill pages behind a tab
// strip. Its parts talk through the settings hub (UISSBE).
class UISystem : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    // The page to select; before the layout has loaded it is selected once loading ends.
    void ShowType(SettingBtnType type);

    std::string ResName = "UISystem";
    bool m_init = false;
    SettingBtnType m_showType = SettingBtnType::BaseSetting;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISystem> s_class;
};
