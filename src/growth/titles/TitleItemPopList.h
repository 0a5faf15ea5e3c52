#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/PopupList.h"

namespace Engine::UI {
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI

// One title category: a header that opens a list of title entries. Entries are named by their
// index; the category table keeps re-laying out for a short while after the list opens or closes.
class TitleItemPopList : public Engine::UI::PopupList {
public:
    Engine::Ref<Engine::UI::Table> table;
    Engine::Ref<Engine::UI::Sprite> back;
    Engine::Ref<Engine::UI::Label> name;
    // Entry template, with a TitleItemInfos.
    Engine::Ref<Engine::SceneObject> itemObj;
    bool Btable = false;
    Engine::Ref<Engine::SceneObject> lastPrs;
    // The category's title ids in display order.
    std::vector<std::int32_t> m_data;
    std::int32_t iEquippedId = 0;
    // Closes the list once an entry is used; the categories keep theirs open.
    bool IsCloseUse = true;

    void SetData(const std::string& header, const std::vector<std::int32_t>& ids);
    void Show();
    void OnClick();
    void HandleClick() override { OnClick(); }
    void OnItemPress(Engine::SceneObject* go, bool pressed);
    void OnItemClick(Engine::SceneObject* go);
    void RefreshState(std::int32_t id);
    void SetInfos(Engine::SceneObject* parent, int index);
    void SetTween(bool open) { (void)open; }
    // Losing focus does not close the list.
    void OnSelect(bool selected) { (void)selected; }

protected:
    void OnStart() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override;

private:
    Engine::Routine Settle(bool value);
    static const Engine::ClassInfo<TitleItemPopList> s_class;
};
