#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/Behaviour.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// One cell of the bag grid (and of other lists that borrow it): icon, count, quality frame,
// strengthen level, bound mark and cannot-use mask. A cell beyond the unlocked count shows a lock
// and offers to unlock more cells; a click on an item acts by the bag's current host.
class characterEquipItem : public Engine::Behaviour {
public:
    static constexpr const char* kLockSprite = "fra_gezisuo";

    // None empties the cell.
    void SetData(std::shared_ptr<Item> item, bool isShowBox, bool isShowLv, bool isShowEquiped);
    void RemoveData();
    void Hide();
    characterEquipItem* CreateEquipItem();
    void Lock(bool _lock);
    bool IsLock() const { return b_lock; }

    void ItemCallBackHandler();
    void UnLock();
    // The ready mark and the mask of a wing, special or samsara piece, redone when the manager says
    // the worn piece of a place changed; a cell showing another kind or place is left alone.
    void SetWingEquipState(std::int32_t _place);
    void SetBaEquipState(std::int32_t _place);
    void SetLunHuiEquipState(std::int32_t _place);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Sprite> m_mark;
    Engine::Ref<Engine::UI::Label> m_markLab;
    Engine::Ref<Engine::SceneObject> m_bind;
    Engine::Ref<Engine::SceneObject> m_mask;
    Engine::Ref<Engine::UI::Label> m_Lv;
    Engine::Ref<Engine::SceneObject> m_EquipSpr;
    Engine::Ref<Engine::UI::Sprite> m_levelBg;
    Engine::Ref<Engine::BoxCollider> m_box;
    std::shared_ptr<Item> m_CurrentItem;
    bool b_lock = true;
    bool m_isShowBox = true;
    bool m_isShowLv = false;
    bool m_isShowEquiped = false;
    eShowGoodTipsType mEquipType = eShowGoodTipsType::SHOW_COMPER;
    // The equipment place of the wing, special or samsara piece shown (its table row's).
    std::optional<std::int32_t> _placeDef;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetEquipMark(const Item& item);
    // The word beside m_mark, looked for once per mark: a bag's fill shows and hides it on every cell.
    Engine::UI::Label* MarkWord();
    Engine::detail::Handle m_markWordOf;
    bool m_markWordLooked = false;
    Engine::Ref<Engine::UI::Label> m_markWord;
    // Whether the cell shows a piece of this type in this place.
    bool ShowsPiece(eItemType type, std::int32_t place) const;
    void SpecialState(bool mark, bool mask);
    void SetIconClick(void (characterEquipItem::*handler)());
    static const Engine::ClassInfo<characterEquipItem> s_class;
};
