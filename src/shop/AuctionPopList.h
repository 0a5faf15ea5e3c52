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

// One category menu of the auction browse column: a tab for the category whose drop-down lists
// its sub-categories. Opening it or choosing an entry sets the browse category and searches.
class AuctionPopList : public Engine::UI::PopupList {
public:
    static constexpr const char* BackNoChoose = "ui_common_tab_02";
    static constexpr const char* BackChoose = "ui_common_tab_01";

    Engine::Ref<Engine::UI::Table> table;
    Engine::Ref<Engine::UI::Sprite> back;
    Engine::Ref<Engine::UI::Label> name;
    Engine::Vector3 downListOffset;
    bool Btable = false;
    std::int32_t Type = 0;
    // Empty for a category without sub-categories.
    std::vector<std::int32_t> detailType;

    void SetPop(std::int32_t type, const std::vector<std::int32_t>& detailtype);
    void SetTween(bool selected);
    void OnItemPress(Engine::SceneObject* entry, bool pressed);
    void OnItemClick(Engine::SceneObject* entry);
    void OnSelect(bool selected) { (void)selected; }
    void OnClick();
    void HandleClick() override { OnClick(); }
    void Show();

protected:
    void OnUpdate() override {}
    void OnFixedUpdate() override;

private:
    Engine::Routine Table(bool flag);
    static const Engine::ClassInfo<AuctionPopList> s_class;
};
