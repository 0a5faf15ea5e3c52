/*
 * Looks up the tips window's widgets by path once, then refills them for each item shown. ShowTips
 * stores the item, lets SetShowData write the texts, icons and optional rows, and then settles the
 * buttons by style. The same widgets serve one item after another, so a row that does not apply
 * has to be switched off or emptied. OnInit has to run first; a widget that was not found leaves
 * an empty reference, which the fill passes over. Use counts and VIP limits come from shared
 * player data and tables.
 */
#include "items/tips/OtherGoodsTip.h"

#include <optional>
#include <type_traits>

#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/EuqipSourceAttributePanel.h"
#include "items/tips/GoodsTipsControl.h"
#include "pay/VIPHelper.h"
#include "platform/SceneObject.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<OtherGoodsTip> OtherGoodsTip::s_class =
    Engine::ClassInfo<OtherGoodsTip>("OtherGoodsTip").Base<TipsControl>();
ORRIN_BUILDS_ITSELF("OtherGoodsTip");

namespace {

using UICommon::UICommonMethod;
using Style = eShowGoodTipsType;

// Must equal the constant of the same name in GoodsTipsManagerUse.cpp, or the tips would show one
// kind's count while the use button checks another's.
constexpr std::int32_t kFirstExpBall = 47100006;

template <class C>
Engine::Ref<C> Find(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<C>(UICommonMethod::FindComponent<C>(root, path));
}

// A component is switched through its scene object, so the whole object disappears and not just
// the component. An empty reference is ignored.
template <class C>
void SetActive(const Engine::Ref<C>& c, bool active) {
    if (C* p = c.Get()) {
        if constexpr (std::is_same_v<C, Engine::SceneObject>)
            p->set_active(active);
        else
            p->sceneObject()->set_active(active);
    }
}

// Used and limit of an exp item whose VIP row caps its uses; none when its kind has no entry.
std::optional<std::pair<std::int32_t, std::int32_t>> ExpBallUses(const Item& item) {
    // The id's offset picks the same entry in the counts and in the VIP limits: 47100007 gives 1,
    // the second of each. An id below the first kind gives a negative index and is turned away
    // before any cast to size_t.
    const std::int32_t index = item.ItemID() - kFirstExpBall;
    const auto& used = GameGlobalData::instance().m_expballUseCount;
    if (index < 0 || index >= static_cast<std::int32_t>(used.size()))
        return std::nullopt;
    const VipDef* vip =
        VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(GameHelpers::playerData().m_vipLevel));
    if (!vip)
        return std::nullopt;
    const std::vector<std::int32_t> limits = GameHelpers::NormalDecodeToInt(vip->m_add_exp_item, ',');
    if (index >= static_cast<std::int32_t>(limits.size()))
        return std::nullopt;
    // Used comes first and the limit second, the order in which the tips text takes them.
    return std::make_pair(used[static_cast<std::size_t>(index)], limits[static_cast<std::size_t>(index)]);
}

}  // namespace

// The paths must match the window's object names letter by letter, including the spelling
// "samaraEquipFenJie".
void OtherGoodsTip::OnInit() {
    Engine::SceneObject* root = sceneObject();
    using Engine::UI::Label;
    using Engine::UI::Sprite;
    m_name = Find<Label>(root, "Name");
    m_bind = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "Bind"));
    m_icon = Find<Sprite>(root, "Good/icon");
    m_qua = Find<Sprite>(root, "Good/qua");
    m_Sell = Find<Label>(root, "Sell/SellValue/value");
    m_SellType = Find<Sprite>(root, "Sell/SellValue/gold");
    m_CantSell = Find<Label>(root, "Sell/CantSell");
    m_durableValue = Find<Label>(root, "Durable/value");
    m_DevoteLab = Find<Label>(root, "DevoteValue/value");
    m_RecoverLab = Find<Label>(root, "RecoverExp/value");
    m_levelValue = Find<Label>(root, "LevelValue");
    m_equipRequire = Find<Label>(root, "equipRequire");
    m_equipRequireVal = Find<Label>(root, "equipRequire/Label");
    m_baFenJie = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "BaEquipFenJie"));
    m_baFenJieSp = Find<Sprite>(root, "BaEquipFenJie/sp");
    m_baFenJieLbl = Find<Label>(root, "BaEquipFenJie/value");
    m_mohunFenJie =
        Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "MoHunEquipFenJie"));
    m_mohunFenJieSp = Find<Sprite>(root, "MoHunEquipFenJie/sp");
    m_mohunFenJieLbl = Find<Label>(root, "MoHunEquipFenJie/value");
    m_samsaraFenJie =
        Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "samaraEquipFenJie"));
    m_samsaraFenJieSp = Find<Sprite>(root, "samaraEquipFenJie/sp");
    m_samsaraFenJieLbl = Find<Label>(root, "samaraEquipFenJie/value");
    equipSourceAttributePanel = Find<EuqipSourceAttributePanel>(root, "ScrollView/Table/OtherGoodsTips");
    m_ScrollView = Find<Engine::UI::ScrollView>(root, "ScrollView");
    m_Table = Find<Engine::UI::Table>(root, "ScrollView/Table");
    m_Btn1 = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "Btn1"));
    m_Btn2 = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "Btn2"));
    m_Btn3 = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "Btn3"));
    m_BtnGrid = Find<Engine::UI::Grid>(root, "ButtonGrid");
    // Cleared first so that a second OnInit does not add the same buttons twice.
    m_BtnGridBtn.clear();
    // Slots are named from Btn1, and missing ones are skipped without leaving a gap. If Btn2 is
    // absent, Btn3 lands at index 1, so an index is not always the slot number minus one.
    for (int i = 1; i <= kGridSlots; ++i)
        if (Engine::SceneObject* b =
                UICommonMethod::FindGameObject(root, "ButtonGrid/Btn" + std::to_string(i)))
            m_BtnGridBtn.emplace_back(b);
    m_desValue = Find<Label>(root, "ScrollView/Table/Desc/desc");
    m_Type = Find<Label>(root, "type/value");
    m_expItem = Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, "Exp"));
    m_expValue = Find<Label>(root, "Exp/Label");
    m_cost = Find<Label>(root, "Cost");
    m_useTips = Find<Label>(root, "useTips");
    if (Engine::UI::ScrollView* s = m_ScrollView.Get())
        s->ResetPosition();
    if (Engine::UI::Table* t = m_Table.Get())
        t->Reposition();
}

void OtherGoodsTip::ShowTips(const std::shared_ptr<Item>& item) {
    OnShow();
    m_CurrentItem = item;
    SetShowData(item);
    // A true result means the store has already set the buttons, so the style switch must not
    // touch them.
    if (SetStoreStyleBtns(item))
        return;
    switch (GoodsTipsControl::m_CurrentStyle) {
        // In a comparison the buttons are left as they are; in other styles they are set with no
        // second item to compare.
        case Style::SHOW_COMPER:
            return;
        default:
            SetBtnStateWithChange(item, nullptr);
            return;
    }
}

// A null item changes nothing, so the texts of the item shown before stay in place.
void OtherGoodsTip::SetShowData(const std::shared_ptr<Item>& itemPtr) {
    if (!itemPtr)
        return;
    const Item& item = *itemPtr;
    GameHelpers& helpers = GameHelpers::instance();
    const PlayerData& player = GameHelpers::playerData();
    if (Engine::UI::Label* l = m_name.Get())
        l->set_text(item.Name());
    // Hidden for every item first; the exp item branch near the end turns it back on when there is
    // a count to show.
    SetActive(m_useTips, false);
    SetActive(m_bind, item.Bind() == 1);
    if (Engine::UI::Sprite* s = m_icon.Get())
        s->set_spriteName(item.Icon());
    if (Engine::UI::Sprite* s = m_qua.Get()) {
        s->set_spriteName(helpers.GetQualityIconName(item.Quality()));
        s->MakePixelPerfect();
    }
    if (Engine::UI::Label* l = m_Sell.Get())
        l->set_text(std::to_string(item.SellValue()));
    if (Engine::UI::Label* l = m_desValue.Get())
        l->set_text(item.Description());

    const std::int32_t level = item.UseLevel();
    const std::int32_t rebirth = item.ZsLevel();
    // Stays empty when neither requirement is set, which clears the text left by the previous
    // item.
    std::string need;
    if (level != 0 && rebirth != 0)
        need = Format(GameHelpers::Language(1011558), level, rebirth);
    else if (level != 0)
        need = Format(GameHelpers::Language(1011559), level);
    else if (rebirth != 0)
        need = Format(GameHelpers::Language(1011557), rebirth);
    if (Engine::UI::Label* l = m_Type.Get())
        l->set_text(item.GetItemTypeToString());

    const bool expBall = item.UseType() == static_cast<std::int32_t>(eItemUseType::ExpBall);
    // Red until the stored value reaches Param2, then green: 30 of 100 is red, 100 of 100 is
    // green.
    if (expBall)
        if (Engine::UI::Label* l = m_expValue.Get())
            l->set_text(Format(item.LuckValue() < item.Param2() ? "[FF0000]{0}/{1}[-]" : "[00FF00]{0}/{1}[-]",
                               item.LuckValue(), item.Param2()));
    SetActive(m_expItem, expBall);
    SetActive(m_expValue, expBall);

    if (Engine::UI::Label* l = m_levelValue.Get()) {
        l->set_text(need);
        // Here the level alone decides the colour.
        // A light red, as the equipment tips': it reads on the tips' brown face.
        l->set_color(level > player.m_info.m_level ? Engine::Color(1, 0.75f, 0.75f, 1)
                                                   : Engine::Color::White());
    }
    // All three rows go off before the one that applies comes back. Items with detail 7 show their
    // Fighting value in the durable row.
    SetRow(m_DevoteLab, false);
    SetRow(m_RecoverLab, false);
    SetRow(m_durableValue, false);
    if (item.ItemType() == eItemType::NORMAL_ITEM && item.detailtype() == 7) {
        SetRow(m_durableValue, true);
        if (Engine::UI::Label* l = m_durableValue.Get())
            l->set_text(std::to_string(item.Fighting()));
    }
    // Done before ShowSale, so that a row it may switch on is not hidden again here.
    SetActive(m_baFenJie, false);
    SetActive(m_mohunFenJie, false);
    SetActive(m_samsaraFenJie, false);
    ShowSale(item);

    const ItemDef* def = item.info();
    // The same chest kinds for which UseCallBack compares the player's gold with the price. A
    // missing table row shows 0.
    if (item.ItemType() == eItemType::CHEST_ITEM && (item.detailtype() == 2 || item.detailtype() == 3)) {
        SetActive(m_cost, true);
        if (Engine::UI::Label* l = m_cost.Get())
            l->set_text(Format(GameHelpers::Language(5500009), def ? def->m_param2 : 0));
    } else {
        SetActive(m_cost, false);
        if (item.ItemType() == eItemType::NORMAL_ITEM && item.detailtype() == 2 && def &&
            def->m_usetype == 21)
            if (const auto uses = ExpBallUses(item)) {
                SetActive(m_useTips, true);
                if (Engine::UI::Label* l = m_useTips.Get())
                    l->set_text(Format(GameHelpers::Language(30082), uses->first, uses->second));
            }
    }
    // The panel lies inside the scrolled table, so it is filled before the layout is refreshed
    // below.
    if (EuqipSourceAttributePanel* panel = equipSourceAttributePanel.Get())
        panel->SetSourceType(item);
    // Handed over as parameters and not captured: parameters are copied into the coroutine's
    // frame, while the captures of this temporary lambda would be gone once the statement ends,
    // before the routine resumes.
    Engine::Ref<Engine::UI::ScrollView> scroll = m_ScrollView;
    Engine::Ref<Engine::UI::Table> table = m_Table;
    (void)StartRoutine(
        [](Engine::Ref<Engine::UI::ScrollView> s, Engine::Ref<Engine::UI::Table> t) -> Engine::Routine {
            // Waits one fixed step so that the new texts are in place before the view is reset and
            // the table laid out. The references are tested again afterwards, as the window may
            // have been destroyed in between.
            co_await Engine::NextFixedStep{};
            if (Engine::UI::ScrollView* sv = s.Get())
                sv->ResetPosition();
            if (Engine::UI::Table* tb = t.Get())
                tb->set_repositionNow(true);
        }(scroll, table));
}
