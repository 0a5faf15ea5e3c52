#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/MenuPopupList.h"

// One filter menu of the 'ba' compose panel: a tab for one compose category whose drop-down lists
// its sub-pages. The tab and each entry carry a red dot for recipes the bag pays for, dark until
// the menu was first opened.
class UIBaEquipPopList : public Engine::UI::MenuPopupList {
public:
    static constexpr const char* BackChoose = "ui_common_tab_01";
    static constexpr const char* BackNoChoose = "ui_common_tab_02";

    Engine::Vector3 _redPos;
    Engine::Ref<Engine::SceneObject> m_redlbl;
    Engine::Ref<Engine::SceneObject> m_redbtn;
    std::vector<Engine::Ref<Engine::SceneObject>> m_redColoneList;
    Engine::Vector3 downListOffset;
    std::int32_t Type = 0;
    std::vector<std::int32_t> detailType;
    bool _canEvent = false;
    // Closes the drop-down once an entry is used; this menu keeps it open.
    bool IsCloseUse = true;

    void SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype);
    void SetTween(bool selected) override;
    void FreshRed();
    void OnClick() { ClickHeader(); }
    void Show() override;
    void OnItemPress(Engine::SceneObject* entry, bool pressed);
    void OnItemClick(Engine::SceneObject* entry);
    void OnSelect(bool selected) { (void)selected; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnMenuClosed() override;
    void OnEntryClick(Engine::SceneObject* entry) override { OnItemClick(entry); }
    void OnEntryPress(Engine::SceneObject* entry, bool pressed) override { OnItemPress(entry, pressed); }

private:
    void AddRedDot(Engine::SceneObject* entry);
    static const Engine::ClassInfo<UIBaEquipPopList> s_class;
};
