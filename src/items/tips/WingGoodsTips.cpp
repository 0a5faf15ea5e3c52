/*
 * Fills the wing piece tips and carries out their buttons. ShowByType is the way in: it sets the
 * buttons for a type, takes the current piece from UIWingMgr into m_Item and lets SetShowData
 * write the labels, sprites and attribute rows. The click handlers then work on m_Item, sending a
 * server request, raising an event or opening the chat, and they close the window whatever the
 * outcome. OnCreate must have found the widgets before the first ShowByType.
 */
#include "items/tips/WingGoodsTips.h"

#include <string>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/EuqipSourceAttributePanel.h"
#include "items/tips/TipsRows.h"
#include "items/tips/UIWingGoodsTips.h"
#include "items/windows/UIBag.h"
#include "net/MapServer.h"
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "social/UIChat.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// The handlers and the two fields are registered under strings, which the compiler does not tie to
// the C++ names, so renaming a member leaves its string as it was. OnCreate does not look up
// m_expTrans or m_tips.
const Engine::ClassInfo<WingGoodsTips> WingGoodsTips::s_class =
    Engine::ClassInfo<WingGoodsTips>("WingGoodsTips")
        .Field("m_expTrans", &WingGoodsTips::m_expTrans)
        .Field("m_tips", &WingGoodsTips::m_tips)
        .Method("OnClickEquip", &WingGoodsTips::OnClickEquip)
        .Method("OnClickFenXiang", &WingGoodsTips::OnClickFenXiang)
        .Method("OnclickTouRu", &WingGoodsTips::OnclickTouRu)
        .Method("OnclickXieXia", &WingGoodsTips::OnclickXieXia)
        .Method("OnClickCunRu", &WingGoodsTips::OnClickCunRu)
        .Method("OnClickQuChu", &WingGoodsTips::OnClickQuChu)
        .Method("OnClickFuLiQuChu", &WingGoodsTips::OnClickFuLiQuChu)
        .Method("OnClickClose", &WingGoodsTips::OnClickClose);

namespace {

using UICommon::UICommonMethod;

// "stage;level"; both 0 when the cell does not read.
void Requirement(const WingEquipmentDef* row, std::int32_t& stage, std::int32_t& level) {
    stage = level = 0;
    if (!row)
        return;
    const auto parts = SplitCell(row->m_wingRequirement, ';');
    // Both numbers count or neither does: "2;5" gives stage 2 and level 5, while "3;x" reads the 3
    // first and is then put back to 0 and 0. Parts after the second are ignored.
    if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], stage) ||
        !TableHelper::TryParseInt32(parts[1], level))
        stage = level = 0;
}

using WidgetSet::SetActive;

using FloatingText::Message;

}  // namespace

void WingGoodsTips::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    m_name = UICommonMethod::FindComponent<Engine::UI::Label>(self, "Name");
    m_icon = UICommonMethod::FindComponent<Engine::UI::Sprite>(self, "Good/icon");
    m_qua = UICommonMethod::FindComponent<Engine::UI::Sprite>(self, "Good/qua");
    m_curRank = UICommonMethod::FindComponent<Engine::UI::Label>(self, "rank/value");
    m_durableValue = UICommonMethod::FindComponent<Engine::UI::Label>(self, "Durable/value");
    m_yaoqiu = UICommonMethod::FindComponent<Engine::UI::Label>(self, "yaoqiu/val");
    m_ScrollView = UICommonMethod::FindComponent<Engine::UI::ScrollView>(self, "ScrollView");
    m_Panel = UICommonMethod::FindComponent<Engine::UI::Panel>(self, "ScrollView");
    m_Table = UICommonMethod::FindComponent<Engine::UI::Table>(self, "ScrollView/Table");
    // Only rows that exist are added, so the list may hold fewer than two but has no null entry.
    for (const char* path :
         {"ScrollView/Table/BaseAttribute/Attribute_1", "ScrollView/Table/BaseAttribute/Attribute_2"})
        if (Engine::SceneObject* row = UICommonMethod::FindGameObject(self, path))
            m_baseAttribute.emplace_back(row);
    m_RecoverLab = UICommonMethod::FindComponent<Engine::UI::Label>(self, "RecoverExp/value");
    equipSourceAttributePanel = UICommonMethod::FindComponent<EuqipSourceAttributePanel>(
        self, "ScrollView/Table/EquipSourceAttribute");
    m_BaseAtts = UICommonMethod::FindGameObject(self, "ScrollView/Table/BaseAttribute");
    m_equipBtn = UICommonMethod::FindGameObject(self, "equipBtn");
    m_fenxiangBtn = UICommonMethod::FindGameObject(self, "fenxiangBtn");
    m_touruBtn = UICommonMethod::FindGameObject(self, "touruBtn");
    m_xiexiaBtn = UICommonMethod::FindGameObject(self, "xiexiaBtn");
    m_cunru = UICommonMethod::FindGameObject(self, "cunruBtn");
    m_quchu = UICommonMethod::FindGameObject(self, "quchuBtn");
    m_fuliquchu = UICommonMethod::FindGameObject(self, "fuliquchu");
    // This heading does not depend on the piece, so it is written once here and not in
    // SetShowData.
    m_base = UICommonMethod::FindComponent<Engine::UI::Label>(self, "ScrollView/Table/BaseAttribute/base");
    if (Engine::UI::Label* l = m_base.Get())
        l->set_text(GameHelpers::Language(300301003));
}

// The manager's piece is copied into m_Item, so the handlers keep acting on the piece that was
// displayed even if m_curShowItem changes before the click.
void WingGoodsTips::ShowByType(std::int32_t type) {
    SetActive(m_expTrans, type == 2);
    SetBtnState(type);
    m_Item = UIWingMgr::instance().m_curShowItem;
    SetShowData(m_Item);
}

void WingGoodsTips::SetBtnState(std::int32_t type) {
    // The view is reused for different types, so everything goes off first; otherwise a change
    // from type 1 to type 2 would leave the equip and share buttons showing. A type without a
    // case, such as 4, ends with none.
    for (const auto* b :
         {&m_equipBtn, &m_fenxiangBtn, &m_touruBtn, &m_xiexiaBtn, &m_cunru, &m_quchu, &m_fuliquchu})
        SetActive(*b, false);
    switch (type) {
        case 1:
            SetActive(m_equipBtn, true);
            SetActive(m_fenxiangBtn, true);
            break;
        case 2:
            SetActive(m_touruBtn, true);
            break;
        case 3:
            SetActive(m_xiexiaBtn, true);
            break;
        case 5:
            SetActive(m_cunru, true);
            break;
        case 6:
            SetActive(m_quchu, true);
            break;
        case 7:
            SetActive(m_fuliquchu, true);
            break;
        default:
            break;
    }
}

void WingGoodsTips::SetShowData(const std::shared_ptr<Item>& item) {
    transform()->set_localPosition(_depth);
    sceneObject()->set_active(true);
    TipsRows::SwitchOff(m_ScrollView.Get(), m_Panel.Get());
    // With no piece the view is still placed and activated, but no label is written and no
    // ResetPos routine starts.
    if (!item)
        return;
    GameHelpers& helpers = GameHelpers::instance();
    if (Engine::UI::Label* l = m_name.Get())
        l->set_text(item->Name());
    if (Engine::UI::Sprite* s = m_icon.Get())
        s->set_spriteName(item->Icon());
    if (Engine::UI::Sprite* s = m_qua.Get()) {
        s->set_spriteName(helpers.GetQualityIconName(item->Quality()));
        // Has to follow the name change, since the size is taken from the sprite now set.
        s->MakePixelPerfect();
    }
    // The row is null for an item that is not in the wing equipment table; the rank and recover
    // labels then go blank and the requirement reads as 0 and 0.
    _wingEqudef = WingEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID());
    if (Engine::UI::Label* l = m_curRank.Get())
        l->set_text(_wingEqudef
                        ? GameHelpers::GetNumChinese(_wingEqudef->m_level) + GameHelpers::Language(1010990)
                        : std::string());
    std::int32_t stage = 0;
    std::int32_t level = 0;
    Requirement(_wingEqudef, stage, level);
    // The requirement and the hint below it share this colour: red when isShowMask holds for the
    // item, white when it does not. The hint picks its text by the same test, so colour and
    // wording agree.
    const Engine::Color colour =
        UIWingMgr::instance().isShowMask(item->ItemID()) ? Engine::Color(1, 0, 0, 1) : Engine::Color::White();
    if (Engine::UI::Label* l = m_yaoqiu.Get()) {
        l->set_text(Format(GameHelpers::Language(1011645), GameHelpers::GetNumChinese(stage),
                           GameHelpers::GetNumChinese(level)));
        l->set_color(colour);
    }
    // Under the piece: whether the wing worn now is far enough along to wear it.
    if (Engine::UI::Label* l = m_tips.Get()) {
        l->set_text(
            GameHelpers::Language(UIWingMgr::instance().isShowMask(item->ItemID()) ? 885811 : 902702));
        l->set_color(colour);
    }
    if (Engine::UI::Label* l = m_RecoverLab.Get())
        l->set_text(_wingEqudef ? std::to_string(_wingEqudef->m_equipRecover) : std::string());
    item->AnalysisItemAttribute();
    TipsRows::TextMap lines;
    TipsRows::TextMap strong;
    item->GetBaseAttribute(lines);
    item->GetBaseStrongAttribute(strong);
    // Hidden before filling, so that a piece with fewer attributes does not keep a row of the
    // piece shown before it.
    TipsRows::HideAll(m_baseAttribute);
    TipsRows::FillBase(m_baseAttribute, lines, strong);
    if (EuqipSourceAttributePanel* panel = equipSourceAttributePanel.Get())
        panel->SetSourceType(*item);
    // Despite the widget's name, the number shown here is the item's Fighting value.
    if (Engine::UI::Label* l = m_durableValue.Get())
        l->set_text(std::to_string(item->Fighting()));
    (void)StartRoutine(TipsRows::ResetPos(m_ScrollView, m_Panel, m_Table));
}

void WingGoodsTips::OnClickEquip() {
    UIWingMgr& wings = UIWingMgr::instance();
    // A local share keeps the piece alive until the handler ends. A piece whose id is already in
    // m_idList gets neither a message nor a request; the window just closes.
    const std::shared_ptr<Item> item = m_Item;
    if (!wings.isOpen()) {
        Message(wings._wingSuitOpenStr);
    } else if (item && std::find(wings.m_idList.begin(), wings.m_idList.end(), item->ItemID()) ==
                           wings.m_idList.end()) {
        // Wing and requirement are compared as one number, ten per quality or stage plus the
        // level. For a requirement of "2;5" that is 25: a wing of quality 2, level 4 makes 24 and
        // is refused, while quality 3, level 1 makes 31 and passes.
        _wingDef = WingDefManagerInstance::instance().GetDataByID(GameHelpers::playerData().m_info.m_wings);
        std::int32_t stage = 0;
        std::int32_t level = 0;
        Requirement(WingEquipmentDefManagerInstance::instance().GetDataByID(item->ItemID()), stage, level);
        // Without a wing nothing can be worn: the refusal names the need, as for a wing too low.
        if (!_wingDef || _wingDef->m_level + 10 * _wingDef->m_quality < level + 10 * stage)
            Message(Format(GameHelpers::Language(1011137), GameHelpers::GetNumChinese(stage),
                           GameHelpers::GetNumChinese(level)));
        else
            wings.ReqWingEquipTakeOn(*item);
    }
    OnClickClose();
}

void WingGoodsTips::OnClickFenXiang() {
    // Closing first is fine for the item, because closing does not reset m_Item here and the chat
    // still receives it below.
    OnClickClose();
    UIManager& ui = UIManager::instance();
    ui.CloseUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (UIChat* chat = ui.OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        chat->SetInsertItem(m_Item);
    ui.PushRelevan<UIChat, UIBag>();
}

void WingGoodsTips::OnclickTouRu() {
    // No request is sent from here: the event carries only the bag position, and its listeners do
    // the rest.
    if (m_Item)
        UIEM::instance().OnEvent(UIEventEnum::WingClothPutIn, m_Item->PackagePos());
    OnClickClose();
}

void WingGoodsTips::OnclickXieXia() {
    // Taking off goes by the slot in the table row, not by the bag position the other requests
    // use, so a piece without a row sends nothing.
    if (m_Item)
        if (const WingEquipmentDef* row =
                WingEquipmentDefManagerInstance::instance().GetDataByID(m_Item->ItemID()))
            UIWingMgr::instance().ReqWingEquipTakeOff(row->m_place);
    OnClickClose();
}

void WingGoodsTips::OnClickCunRu() {
    if (m_Item) {
        // The message and the command code passed to Send are chosen separately and must name the
        // same request. The window closes without waiting for an answer.
        ProtoNetWorkMessage::c2gs_bag_to_warehouse request;
        request.set_index(m_Item->PackagePos());
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_bag_to_warehouse);
    }
    OnClickClose();
}

void WingGoodsTips::OnClickQuChu() {
    if (m_Item) {
        ProtoNetWorkMessage::c2gs_warehouse_to_bag request;
        request.set_index(m_Item->PackagePos());
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_warehouse_to_bag);
    }
    OnClickClose();
}

void WingGoodsTips::OnClickFuLiQuChu() {
    if (m_Item) {
        ProtoNetWorkMessage::c2gs_get_lottery_item request;
        // This request names its position temp_index, unlike the two warehouse moves, though the
        // value is again PackagePos.
        request.set_temp_index(m_Item->PackagePos());
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lottery_item);
    }
    OnClickClose();
}

void WingGoodsTips::OnClickClose() {
    // Closes the UIWingGoodsTips window that holds this view, through the manager, rather than
    // switching off the view's own object.
    UIManager::instance().CloseUI<UIWingGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
