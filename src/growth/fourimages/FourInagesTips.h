#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class EuqipSourceAttributePanel;
class FourPowerDef;
class Item;
class ItemDef;
namespace Engine::UI {
class Label;
class Sprite;
class Table;
}  // namespace Engine::UI

// The item tips of the four-images pages: one item by id, and the buttons of the place it was
// opened from. It also carries the inlay page's slot highlight.
class FourInagesTips : public Engine::Behaviour {
public:
    // Where the tips were opened from; the buttons follow.
    enum Mode { kInlay = 0, kDecompose = 1, kChangeSlot = 2, kChangeBag = 3 };

    Engine::Ref<Engine::SceneObject> m_preSoltchoose;
    bool m_isSeleclt = false;
    Engine::Ref<Engine::UI::Label> m_goodName, m_level, m_power, m_type;
    Engine::Ref<Engine::UI::Sprite> m_Icon, m_qua;
    std::vector<Engine::Ref<Engine::UI::Label>> m_attrs;
    Engine::Ref<Engine::SceneObject> m_equip, m_takeoff, m_oneKeyOut, m_out, m_quexia, m_fenjieTR;
    Engine::Ref<EuqipSourceAttributePanel> _sourcePanel;
    Engine::Ref<Engine::UI::Table> m_talbe;
    std::shared_ptr<Item> m_item;
    const FourPowerDef* _def = nullptr;
    std::shared_ptr<Item> m_curSecDecopouseItem;
    const ItemDef* _itemDef = nullptr;

    void SetData(std::int32_t goodId, int type, bool isInBag);
    void OnClose();
    void OnClickEquip();
    void OnClickTakeOff();
    void OnClickOneKey();
    void OnClickOut();
    void OnClickTouRu();
    void OnClickQuXia();

    // The attribute rows of a row for a career, in the order shown.
    static std::vector<std::string> AttributeRows(const FourPowerDef& row, int career);

private:
    void Hide();
    static const Engine::ClassInfo<FourInagesTips> s_class;
};
