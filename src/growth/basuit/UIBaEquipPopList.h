#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/PopupList.h"

namespace Engine::UI {
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI

// One filter menu of the 'ba' compose panel: a tab for one compose category whose drop-down lists
// its sub-pages. The tab and each entry carry a red dot for recipes the bag pays for, dark until
// the menu was first opened.
class UIBaEquipPopList : public Engine::UI::PopupList {
public:
    static constexpr const char* BackChoose = "ui_common_tab_01";
    static constexpr const char* BackNoChoose = "ui_common_tab_02";

    Engine::Ref<Engine::UI::Table> table;
    Engine::Ref<Engine::UI::Sprite> back;
    Engine::Ref<Engine::UI::Label> name;
    Engine::Vector3 _redPos;
    Engine::Ref<Engine::SceneObject> m_redlbl;
    Engine::Ref<Engine::SceneObject> m_redbtn;
    std::vector<Engine::Ref<Engine::SceneObject>> m_redColoneList;
    Engine::Vector3 downListOffset;
    bool Btable = false;
    std::int32_t Type = 0;
    std::vector<std::int32_t> detailType;
    bool _canEvent = false;
    // Closes the drop-down once an entry is used; this menu keeps it open.
    bool IsCloseUse = true;

    void SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype);
    void SetTween(bool selected);
    void FreshRed();
    void OnClick();
    void HandleClick() override { OnClick(); }
    void Show();
    void OnItemPress(Engine::SceneObject* entry, bool pressed);
    void OnItemClick(Engine::SceneObject* entry);
    void OnSelect(bool selected) { (void)selected; }

protected:
    void OnCreate() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine Table(bool flag);
    static const Engine::ClassInfo<UIBaEquipPopList> s_class;
};
