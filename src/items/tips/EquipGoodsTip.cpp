/*
 * Shows one wearable item in the tips view: its kind, its wearing requirement and the buttons that
 * fit the current show style. ShowTips stores the item, fills the kind and requirement labels by
 * item type, hands the item to SetShowData and then chooses the buttons. The style comes from the
 * static GoodsTipsControl::m_CurrentStyle, so it has to be set before ShowTips runs. Styles with a
 * single action go through OwnButton, which reads the stored item and closes the tips after the
 * action.
 */
#include "items/tips/EquipGoodsTip.h"

#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

const Engine::ClassInfo<EquipGoodsTip> EquipGoodsTip::s_class =
    Engine::ClassInfo<EquipGoodsTip>("EquipGoodsTip").Base<TipsControl>();

namespace {

using Style = eShowGoodTipsType;

// The word before the piece's part ("部位").
constexpr std::int32_t kKindCaption = 1093308;

void CloseTips() {
    UIManager::instance().CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// The caption is a label on the parent object of the value label, so for "Type/Label" it is the
// one on "Type". The result is null when the value is missing, has no parent, or the parent
// carries no label, and callers must check for that.
Engine::UI::Label* Caption(const Engine::Ref<Engine::UI::Label>& value) {
    Engine::UI::Label* l = value.Get();
    Engine::Transform* parent = l ? l->transform()->parent() : nullptr;
    return parent ? parent->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

}  // namespace

void EquipGoodsTip::OnInit() {
    FindBaseWidgets(true, kGridSlots);
    m_Type = UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(sceneObject(), "Type/Label");
    if (Engine::UI::Label* l = m_base.Get())
        l->set_text(GameHelpers::Language(300301003));
    if (Engine::UI::Label* l = m_rand.Get())
        l->set_text(GameHelpers::Language(300301002));
}

// Reads m_CurrentItem rather than taking the item as an argument, so ShowTips must have stored the
// new item before calling this.
void EquipGoodsTip::OwnButton(std::int32_t label, std::function<void(const std::shared_ptr<Item>&)> action) {
    ChangeBtnShow(1);
    Engine::SceneObject* button = m_Btn3.Get();
    if (!button)
        return;
    if (auto* l = UICommon::UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"))
        l->set_text(GameHelpers::Language(label));
    // The click handler keeps its own shared pointer. A later tap acts on the item that was on
    // show when the button was set up, even if m_CurrentItem has changed since.
    std::shared_ptr<Item> item = m_CurrentItem;
    UICommon::UICommonMethod::SetUiEventListenerClick(
        button, [item, action = std::move(action)](Engine::SceneObject*) {
            // The actions use the item without a check of their own, so this test covers them all.
            // Without an item the tap only closes the tips.
            if (item)
                action(item);
            CloseTips();
        });
}

void EquipGoodsTip::ShowTips(const std::shared_ptr<Item>& item, const std::vector<GoodsTipsBtn>* extraBtn) {
    if (!sceneObject())
        return;
    OnShow();
    m_CurrentItem = item;
    // The view is reused between items, so the requirement row is hidden first. Only the samsara
    // and ghost branch below turns it on again.
    if (Engine::UI::Label* l = m_equipRequire.Get())
        l->sceneObject()->set_active(false);
    if (item) {
        Engine::UI::Label* type = m_Type.Get();
        Engine::UI::Label* caption = Caption(m_Type);
        // The same two conditions pick the samsara and ghost branch further down, so a change here
        // must be made there as well.
        const bool typeless = item->ItemType() == eItemType::LunHui_EQUIP ||
                              (item->ItemType() == eItemType::VALUE_ITEM && item->detailtype() == 15);
        // A piece with no kind to name shows no empty kind row.
        if (caption) {
            // The value label is a child of the caption's object, so switching that object off
            // hides both words. Without a caption only the value itself can be hidden.
            caption->sceneObject()->set_active(!typeless);
            // A samsara or ghost piece shown before emptied the word.
            if (!typeless)
                caption->set_text(GameHelpers::Language(kKindCaption));
        } else if (type)
            type->sceneObject()->set_active(!typeless);
        if (item->ItemType() == eItemType::BA_EQUIP) {
            if (type)
                type->set_text(item->GetBaEquipTypeToString());
            _baDef = BaEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
        } else if (item->ItemType() == eItemType::LunHui_EQUIP ||
                   (item->ItemType() == eItemType::VALUE_ITEM && item->detailtype() == 15)) {
            if (type)
                type->set_text("");
            if (caption)
                caption->set_text("");
            // Inside this branch anything that is not samsara is the VALUE_ITEM of detail type 15,
            // which is looked up in the ghost table.
            const bool samsara = item->ItemType() == eItemType::LunHui_EQUIP;
            if (Engine::UI::Label* l = m_equipRequire.Get()) {
                l->sceneObject()->set_active(true);
                l->set_text(GameHelpers::Language(samsara ? 1010679 : 1010678));
            }
            Engine::UI::Label* value = m_equipRequireVal.Get();
            if (samsara) {
                _samsaraEquipDef = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
                if (value && _samsaraEquipDef) {
                    const auto& row = *_samsaraEquipDef;
                    value->set_text(Format(GameHelpers::Language(885832), row.m_level, row.m_star));
                    // Level and star are packed into one number so that a single comparison ranks
                    // level first and star second. A piece of level 3 and star 5 needs 3005: a
                    // current id of 3004 shows the requirement in red, 3005 or 4000 in green. This
                    // holds while stars stay below 1000.
                    const bool met =
                        SamsaraMgr::instance().m_curSamsaraLhId >= row.m_level * 1000 + row.m_star;
                    value->set_color(met ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
                    // Samsara and ghost pieces share this value label but place it differently, so
                    // each branch sets the position itself.
                    value->transform()->set_localPosition({0.2f, -25.8f, 0});
                }
            } else {
                m_moHunEquipDef = GhostEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
                if (value && m_moHunEquipDef) {
                    value->set_text("[E2E2E2]" +
                                    Format(GameHelpers::Language(1010828), m_moHunEquipDef->m_level) + "[-]");
                    value->transform()->set_localPosition({60, -2, 0});
                }
            }
        } else if (type) {
            type->set_text(item->GetEquipmentTypeToString());
        }
    }
    // Runs for an empty item as well, since only the labels above depend on having one.
    SetShowData(item);
    // A true result means the store has set up its own buttons, so the style switch must not run
    // after it and replace them.
    if (SetStoreStyleBtns(item))
        return;
    switch (GoodsTipsControl::m_CurrentStyle) {
        case Style::SHOW_COMPER:
        case Style::SHOW_NOTHING:
            return;
        case Style::SHOW_SMRITIPREVIEW:
            SetBtnShowPreview(item);
            return;
        case Style::SHOW_SHENQIGET:
            SetShenQiEquipGet(item);
            return;
        case Style::SHOW_MOHUNEQUIP:
            ChangeBtnShow(0);
            return;
        case Style::SHOW_BAEQUIPTAKEOFF:
            // Taking off sends the item id, the piece's own id and its slot, all read from the
            // captured item at the moment of the tap.
            OwnButton(30041, [](const std::shared_ptr<Item>& i) {
                BaEquipMgr::instance().ReqEquipDown(i->ItemID(), i->ID(), i->Equipment());
            });
            return;
        case Style::SHOW_BAEQUIPTAKEINFENJIE:
            OwnButton(1011229, [](const std::shared_ptr<Item>& i) {
                // The selection has a fixed number of cells.
                if (BaEquipMgr::instance().AddSelectItem(i))
                    UIEM::instance().OnEvent(UIEventEnum::BaEquipDecompouseFresh);
            });
            return;
        case Style::SHOW_LunHuiEQUIPTAKEOFF:
            OwnButton(30041, [](const std::shared_ptr<Item>& i) {
                SamsaraMgr::instance().ReqEquipDown(i->ItemID(), i->ID(), i->Equipment());
            });
            return;
        case Style::SHOW_LunHuiEQUIPTAKEINFENJIE:
            OwnButton(1011229, [](const std::shared_ptr<Item>& i) {
                // The decompose window has a fixed set of selected cells.
                if (SamsaraMgr::instance().AddSelectItem(i))
                    UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipDecompouseFresh);
            });
            return;
        case Style::SHOW_LunHuiEQUIPTAKEINJinHua:
            OwnButton(1011229, [](const std::shared_ptr<Item>& i) {
                // The piece travels with the event itself here, whereas the decompose styles store
                // it in a manager first and send an event without it.
                UIEM::instance().OnEvent(UIEventEnum::SamsaraEquipJinJieFresh, i);
            });
            return;
        case Style::SHOW_MOHUNEQUIPTAKON:
            OwnButton(800011,
                      [](const std::shared_ptr<Item>& i) { MoHunMgr::instance().ReqEquipOn(i->ItemID()); });
            return;
        case Style::SHOW_MOHUNEQUIPTAKEOFF:
            OwnButton(800012,
                      [](const std::shared_ptr<Item>& i) { MoHunMgr::instance().ReqEquipDown(i->ItemID()); });
            return;
        case Style::SHOW_MOHUNEQUIPTAKEINFENJIE:
            OwnButton(1013407, [](const std::shared_ptr<Item>& i) {
                // The id goes into the list before the event is raised, so a listener that reads
                // the list already finds it there.
                MoHunMgr::instance().m_SelectIdList.push_back(i->ItemID());
                UIEM::instance().OnEvent(UIEventEnum::MoHunPanelEquipDecompouseFresh);
            });
            return;
        default:
            // Every style without a case of its own ends here, and this is the one place where
            // extraBtn is used. The styles above ignore it.
            SetBtnStateWithChange(item, extraBtn);
            return;
    }
}
