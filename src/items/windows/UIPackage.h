#pragma once

#include "helpers/GameEnums.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class characterEquipPanel;

// The chat's item picker: only the bag grid; a tap on an item inserts it, a tap beside closes.
class UIPackage : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIPackage";

    bool misJoinDepthManage() override { return true; }
    // Asked right after opening; before the layout is there only the host is kept.
    void ShowPackage(ePackageLeftMenu menu);

    Engine::Ref<characterEquipPanel> m_equipPanel;

protected:
    void OnStart() override;

private:
    void SetPackage();
    void Loaded(bool ok, Engine::SceneObject* layout);
    static const Engine::ClassInfo<UIPackage> s_class;
};
