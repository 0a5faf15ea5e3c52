/*
 * Shows the tip for a worn item and lets the player flip between the pieces on the left and right
 * hand. ShowTips fills the view and arms the switch button when the other hand holds a ring or
 * bracelet, keeping that piece in curChooseItem. A tap flips isRight and runs ShowTips again with
 * the kept piece, which in turn arms the way back.
 */
#include "items/tips/CompartGoodsTip.h"

#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/store/EquipMents.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/ui/Label.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<CompartGoodsTip> CompartGoodsTip::s_class =
    Engine::ClassInfo<CompartGoodsTip>("CompartGoodsTip").Base<TipsControl>();
ORRIN_BUILDS_ITSELF("CompartGoodsTip");

void CompartGoodsTip::OnInit() {
    FindBaseWidgets(false, 0);
    Engine::SceneObject* root = sceneObject();
    m_Type = UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(root, "Type/Label");
    m_ChangeShowBtn = UICommon::UICommonMethod::FindGameObject(root, "ChangeShowBtn");
    m_ChangeShowLabel =
        UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(root, "ChangeShowBtn/Label");
    if (Engine::UI::Label* l = m_rand.Get())
        l->set_text(GameHelpers::Language(300301002));
    if (Engine::UI::Label* l = m_base.Get())
        l->set_text(GameHelpers::Language(300301003));
    // A tap that comes after this view is gone does nothing.
    Engine::Ref<CompartGoodsTip> self(this);
    UICommon::UICommonMethod::SetUiEventListenerClick(m_ChangeShowBtn.Get(), [self](Engine::SceneObject*) {
        if (CompartGoodsTip* view = self.Get())
            view->OnChangeShow();
    });
}

void CompartGoodsTip::ShowTips(const std::shared_ptr<Item>& item, bool isright) {
    OnShow();
    m_CurrentItem = item;
    isRight = isright;
    // Hidden first because BasePowerChangeShowBtn only ever turns the button on; otherwise it
    // would stay up from the previous item.
    if (Engine::SceneObject* b = m_ChangeShowBtn.Get())
        b->set_active(false);
    BasePowerChangeShowBtn(item, isRight);
    // The label names the hand a tap leads to, not the one on view.
    if (Engine::UI::Label* l = m_ChangeShowLabel.Get())
        l->set_text(GameHelpers::Language(isRight ? kShowLeftHand : kShowRightHand));
    SetShowData(item);
    if (Engine::UI::Label* l = m_Type.Get())
        l->set_text(item ? item->GetEquipmentTypeToString() : std::string());
}

void CompartGoodsTip::BasePowerChangeShowBtn(const std::shared_ptr<Item>& item, bool right) {
    if (!item)
        return;
    const EquipMents& worn = GameHelpers::playerData().m_equips;
    const std::int32_t code = item->Equipment();
    if (!worn.GetEquipMentItem(code))
        return;
    // Length means no counterpart. With code 9 and right true, other becomes LeftRing; after a tap
    // right is false and it becomes RightRing.
    EquipPart other = EquipPart::Length;
    if (code == 9)
        other = right ? EquipPart::LeftRing : EquipPart::RightRing;
    else if (code == 8)
        other = right ? EquipPart::LeftBracelet : EquipPart::RightBracelet;
    if (other == EquipPart::Length)
        return;
    if (std::shared_ptr<Item> piece = worn.GetEquipMentItem(other)) {
        curChooseItem = std::move(piece);
        if (Engine::SceneObject* b = m_ChangeShowBtn.Get())
            b->set_active(true);
    }
}

void CompartGoodsTip::OnChangeShow() {
    isRight = !isRight;
    // The copy is needed: ShowTips takes a reference and reassigns curChooseItem before
    // SetShowData reads the item, so passing the field itself would show the wrong piece.
    const std::shared_ptr<Item> next = curChooseItem;
    ShowTips(next, isRight);
}
