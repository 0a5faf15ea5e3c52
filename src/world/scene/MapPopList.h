#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/ui/MenuPopupList.h"

// A drop-down of targets on the current map (NPCs, monsters or portals): a click on an item walks
// there and moves the current-map window's flag. Each item is bound to the target it was made
// for, so a target without a row, or a repeated portal text, never shifts the later items.
class MapPopList : public Engine::UI::MenuPopupList {
public:
    static constexpr const char* BackChoose = "vardel_LeftToggle";
    static constexpr const char* BackNoChoose = "vardel_LeftToggle";
    static constexpr const char* TweenChoose = "vardel_LeftBtnTurn";
    static constexpr const char* TweenNoChoose = "vardel_LeftBtnTurn";

    // kind 1 NPCs, 2 monsters, 3 portals; data: target id -> world position, in order.
    void SetPop(int kind, const std::vector<std::pair<std::int32_t, Engine::Vector3>>& data);
    void OnClick() { ClickHeader(); }
    void Show() override;
    void SetTween(bool open) override;
    void OnItemClick(Engine::UI::Label* item);
    void OnSelect(bool selected) { (void)selected; }

    // The targets, in the order they were added.
    const std::vector<std::pair<std::int32_t, Engine::Vector3>>& Dic() const { return m_dic; }

    Engine::Ref<Engine::UI::Sprite> tween;

protected:
    void OnEntryClick(Engine::SceneObject* entry) override;

private:
    std::vector<std::pair<std::int32_t, Engine::Vector3>> m_dic;
    // Item index -> entry of m_dic.
    std::vector<std::size_t> m_itemEntry;
    static const Engine::ClassInfo<MapPopList> s_class;
};
