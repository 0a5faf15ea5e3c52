#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Button;
class Label;
}  // namespace UI
}  // namespace Engine
class characterEquipItem;
class Item;
class SmritiPackageUI;
class Strength_costDef;

// The forge's inheritance page: a source and a target slot, the target as it would be after, the
// bound-coin price and the button that asks the server. The choice itself lives in
// EquipSmritiDataMgr; the page redraws from it on every EquipSmritiUI.
class EquipSmritiUI : public Engine::Behaviour {
public:
    const Strength_costDef* CurDef = nullptr;
    bool m_isCan = false;
    std::shared_ptr<Item> m_PreviewItem;

    void InitData();
    void PreviewItemInfos();
    void SetEffect(bool show);
    void RuleBtnOnClick();
    void RuleCloseOnClick();
    void BeforeSmritiPackageOpen();
    void AfterSmritiPackageOpen();
    void ItemPreviewOnClick();
    void SmritiBtnOnClick();

    // The strengthen-table key of a quality, a use level and a strengthen level written one after
    // the other; none when that number does not fit.
    static std::optional<std::int32_t> CostKey(std::int32_t quality, std::int32_t useLevel,
                                               std::int32_t strongLevel);

    Engine::Ref<Engine::SceneObject> m_ruleBtn, m_ruleTips, m_ruleClose;
    Engine::Ref<SmritiPackageUI> m_package;
    Engine::Ref<Engine::SceneObject> m_before, m_after, m_beforeAdd, m_afterAdd, m_preview;
    Engine::Ref<characterEquipItem> m_beforeCell, m_afterCell, m_previewCell;
    Engine::Ref<Engine::UI::Label> m_consume, m_own;
    Engine::Ref<Engine::SceneObject> m_smritiBtn, m_effect;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<EquipSmritiUI> s_class;
};
