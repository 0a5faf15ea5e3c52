#pragma once

#include <cstdint>
#include <vector>

#include "platform/Vector.h"
#include "platform/ui/MenuPopupList.h"

// One category menu of the auction browse column: a tab for the category whose drop-down lists
// its sub-categories. Opening it or choosing an entry sets the browse category and searches.
class AuctionPopList : public Engine::UI::MenuPopupList {
public:
    static constexpr const char* BackNoChoose = "ui_common_tab_02";
    static constexpr const char* BackChoose = "ui_common_tab_01";

    Engine::Vector3 downListOffset;
    std::int32_t Type = 0;
    // Empty for a category without sub-categories.
    std::vector<std::int32_t> detailType;

    void SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype);
    void SetTween(bool selected) override;
    void OnItemPress(Engine::SceneObject* entry, bool pressed);
    void OnItemClick(Engine::SceneObject* entry);
    void OnSelect(bool selected) { (void)selected; }
    void OnClick() { ClickHeader(); }
    void Show() override;

protected:
    void OnMenuClosed() override;
    void OnEntryClick(Engine::SceneObject* entry) override { OnItemClick(entry); }
    void OnEntryPress(Engine::SceneObject* entry, bool pressed) override { OnItemPress(entry, pressed); }

private:
    static const Engine::ClassInfo<AuctionPopList> s_class;
};
