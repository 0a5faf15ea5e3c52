#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/MenuPopupList.h"

// One title category: a header that opens a list of title entries. Entries are named by their
// index; the category table keeps re-laying out for a short while after the list opens or closes.
class TitleItemPopList : public Engine::UI::MenuPopupList {
public:
    // Entry template, with a TitleItemInfos.
    Engine::Ref<Engine::SceneObject> itemObj;
    Engine::Ref<Engine::SceneObject> lastPrs;
    // The category's title ids in display order.
    std::vector<std::int32_t> m_data;
    std::int32_t iEquippedId = 0;
    // Closes the list once an entry is used; the categories keep theirs open.
    bool IsCloseUse = true;

    void SetData(const std::string& header, const std::vector<std::int32_t>& ids);
    void Show() override;
    void OnClick() { ClickHeader(); }
    void OnItemPress(Engine::SceneObject* go, bool pressed);
    void OnItemClick(Engine::SceneObject* go);
    void RefreshState(std::int32_t id);
    void SetInfos(Engine::SceneObject* parent, int index);
    void SetTween(bool open) override { (void)open; }
    // Losing focus does not close the list.
    void OnSelect(bool selected) { (void)selected; }

protected:
    void OnStart() override;
    void OnEntryClick(Engine::SceneObject* entry) override { OnItemClick(entry); }
    void OnEntryPress(Engine::SceneObject* entry, bool pressed) override { OnItemPress(entry, pressed); }

private:
    static const Engine::ClassInfo<TitleItemPopList> s_class;
};
