/*
 * Declares a behaviour that keeps the widgets of a tips view together with the item it presents.
 * Widgets and scene objects are held through engine refs, the item through a shared pointer and
 * its two definition records through plain pointers. The integer type and the item come in through
 * separate calls, so the choice of buttons and the content shown are set independently.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class Item;
class WingEquipmentDef;
class WingDef;
class EuqipSourceAttributePanel;
namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
}  // namespace UI
}  // namespace Engine

// The view of the wing tips window: one wing piece, and the action buttons of the type the
// window was opened with.
class WingGoodsTips : public Engine::Behaviour {
public:
    void ShowByType(std::int32_t type);
    void SetBtnState(std::int32_t type);
    void SetShowData(const std::shared_ptr<Item>& item);

    void OnClickEquip();
    void OnClickFenXiang();
    void OnclickTouRu();
    void OnclickXieXia();
    void OnClickCunRu();
    void OnClickQuChu();
    void OnClickFuLiQuChu();
    void OnClickClose();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Label> m_curRank;
    Engine::Ref<Engine::UI::Label> m_durableValue;
    Engine::Ref<Engine::UI::Label> m_yaoqiu;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Panel> m_Panel;
    Engine::Ref<Engine::UI::Table> m_Table;
    std::vector<Engine::Ref<Engine::SceneObject>> m_baseAttribute;
    Engine::Ref<Engine::UI::Label> m_RecoverLab;
    Engine::Ref<EuqipSourceAttributePanel> equipSourceAttributePanel;
    Engine::Ref<Engine::SceneObject> m_BaseAtts;
    Engine::Ref<Engine::SceneObject> m_equipBtn, m_fenxiangBtn, m_touruBtn, m_xiexiaBtn, m_cunru, m_quchu,
        m_fuliquchu;
    Engine::Ref<Engine::UI::Label> m_base;
    // From the layout.
    Engine::Ref<Engine::SceneObject> m_expTrans;
    Engine::Ref<Engine::UI::Label> m_tips;

    // Null until a wing has been looked up, so readers have to allow for that. The class declares
    // no destructor, so it does not free this record or `_wingDef`.
    const WingEquipmentDef* _wingEqudef = nullptr;
    // Shared ownership: the item stays alive while the view holds it, even if its other holders
    // let go.
    std::shared_ptr<Item> m_Item;
    Engine::Vector3 _depth{0, 0, -2100};
    const WingDef* _wingDef = nullptr;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<WingGoodsTips> s_class;
};
