#include "items/tips/TipsControl.h"

#include <stdexcept>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/DebugHelper.h"
#include "equip/forge/ForgeDataMgr.h"
#include "guild/GuildInfo.h"
#include "guild/GuildWareHouseMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/TimeUtility.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/EuqipSourceAttributePanel.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/TipsRows.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<TipsControl> TipsControl::s_class =
    Engine::ClassInfo<TipsControl>("TipsControl")
        .Field("m_GuildEquipObj", &TipsControl::m_GuildEquipObj)
        .Field("m_GuildEquipCount", &TipsControl::m_GuildEquipCount)
        .Method("ResetBtnGrid", &TipsControl::ResetBtnGrid);

namespace {

// The random lines' green: the quality green reads at 4.1:1 on the tips' face, this one above 5:1.
std::string RandomLineText(std::string_view text) {
    return "[5CF56E]" + std::string(text) + "[-]";
}

using UICommon::UICommonMethod;
using Style = eShowGoodTipsType;

const Engine::Color kGrey{0.8862745f, 0.8862745f, 0.8862745f, 1};
// A light red: an unmet need reads on the tips' brown face (pure red does not).
const Engine::Color kRed{1, 0.75f, 0.75f, 1};

void SetActive(Engine::SceneObject* o, bool active) {
    if (o)
        o->set_active(active);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& o, bool active) {
    SetActive(o.Get(), active);
}

using WidgetSet::SetText;

template <class C>
Engine::Ref<C> Find(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<C>(UICommonMethod::FindComponent<C>(root, path));
}

Engine::Ref<Engine::SceneObject> FindObj(Engine::SceneObject* root, std::string_view path) {
    return Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(root, path));
}

void FindRows(Engine::SceneObject* root, const std::string& section, int count, TipsControl::Rows& rows) {
    rows.clear();
    for (int i = 1; i <= count; ++i)
        if (Engine::SceneObject* row =
                UICommonMethod::FindGameObject(root, section + "/Attribute_" + std::to_string(i)))
            rows.emplace_back(row);
}

std::string Replace(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string GodCastName(std::int32_t id) {
    switch (id) {
        case 17:
            return GameHelpers::Language(1013217);
        case 21:
            return GameHelpers::Language(1011529);
        case 22:
            return GameHelpers::Language(1011181);
        case 27:
            return GameHelpers::Language(1011619);
        case 28:
            return GameHelpers::Language(1011411);
        default:
            return GameHelpers::instance().GetAttributeStringByType(id);
    }
}

}  // namespace

Engine::SceneObject* TipsControl::RowOf(const Engine::Ref<Engine::UI::Label>& label) {
    Engine::UI::Label* l = label.Get();
    if (!l)
        return nullptr;
    Engine::Transform* parent = l->transform()->parent();
    return parent ? parent->sceneObject() : nullptr;
}

void TipsControl::SetRow(const Engine::Ref<Engine::UI::Label>& label, bool show) {
    SetActive(RowOf(label), show);
}

void TipsControl::FindBaseWidgets(bool full, std::size_t gridButtons) {
    Engine::SceneObject* root = sceneObject();
    using Engine::UI::Label;
    using Engine::UI::Sprite;
    m_name = Find<Label>(root, "Name");
    m_bind = FindObj(root, "Bind");
    m_icon = Find<Sprite>(root, "Good/icon");
    m_qua = Find<Sprite>(root, "Good/qua");
    m_intensify = Find<Label>(root, "Good/int");
    m_intensifybg = Find<Sprite>(root, "Good/int/Sprite");
    m_isEquip = FindObj(root, "IsEquip");
    m_curValue = Find<Label>(root, "cur/value");
    m_durableValue = Find<Label>(root, "Durable/value");
    m_levelValue = Find<Label>(root, "LevelValue");
    m_StartInfos = FindObj(root, "Start");
    m_startLabel = Find<Label>(root, "Start/Start");
    m_equipRequire = Find<Label>(root, "equipRequire");
    m_equipRequireVal = Find<Label>(root, "equipRequire/Label");
    m_baFenJie = FindObj(root, "BaEquipFenJie");
    m_baFenJieSp = Find<Sprite>(root, "BaEquipFenJie/sp");
    m_baFenJieLbl = Find<Label>(root, "BaEquipFenJie/value");
    m_mohunFenJie = FindObj(root, "MoHunEquipFenJie");
    m_mohunFenJieSp = Find<Sprite>(root, "MoHunEquipFenJie/sp");
    m_mohunFenJieLbl = Find<Label>(root, "MoHunEquipFenJie/value");
    m_samsaraFenJie = FindObj(root, "samaraEquipFenJie");
    m_samsaraFenJieSp = Find<Sprite>(root, "samaraEquipFenJie/sp");
    m_samsaraFenJieLbl = Find<Label>(root, "samaraEquipFenJie/value");
    m_ScrollView = Find<Engine::UI::ScrollView>(root, "ScrollView");
    m_Panel = Find<Engine::UI::Panel>(root, "ScrollView");
    m_Table = Find<Engine::UI::Table>(root, "ScrollView/Table");
    m_luck = FindObj(root, "ScrollView/Table/Lucky");
    m_luckyValue = Find<Label>(root, "ScrollView/Table/Lucky/value");
    FindRows(root, "ScrollView/Table/BaseAttribute", 2, m_baseAttribute);
    m_base = Find<Label>(root, "ScrollView/Table/BaseAttribute/base");
    m_randAttributeInfos = FindObj(root, "ScrollView/Table/RandAttribute");
    FindRows(root, "ScrollView/Table/RandAttribute", 4, m_randAttribute);
    m_rand = Find<Label>(root, "ScrollView/Table/RandAttribute/rand");
    m_godCastAttrInfos = FindObj(root, "ScrollView/Table/GodCastAttribute");
    FindRows(root, "ScrollView/Table/GodCastAttribute", 3, m_godCastAttribute);
    m_jiPinAttrInfos = FindObj(root, "ScrollView/Table/JiPinAttribute");
    FindRows(root, "ScrollView/Table/JiPinAttribute", 3, m_jiPinAttribute);
    m_TimeDelety = FindObj(root, "ScrollView/Table/time_delety");
    m_timedeletylabel = Find<Label>(root, "ScrollView/Table/time_delety/label");
    StarAttributeInfo = FindObj(root, "ScrollView/Table/StarAttribute");
    StarAttribute.clear();
    for (const char* path :
         {"ScrollView/Table/StarAttribute/Attribute_1", "ScrollView/Table/StarAttribute/Attribute_2"})
        StarAttribute.push_back(Find<Label>(root, path));
    m_Sell = Find<Label>(root, "Sell/SellValue/value");
    m_SellType = Find<Sprite>(root, "Sell/SellValue/gold");
    m_CantSell = Find<Label>(root, "Sell/CantSell");
    m_DevoteLab = Find<Label>(root, "DevoteValue/value");
    m_RecoverLab = Find<Label>(root, "RecoverExp/value");
    equipSourceAttributePanel =
        Find<EuqipSourceAttributePanel>(root, "ScrollView/Table/EquipSourceAttribute");
    if (!full)
        return;
    m_SuiPian = FindObj(root, "ShenQiSuiPian");
    m_SuiPianValue = Find<Label>(root, "ShenQiSuiPian/SellValue/value");
    m_BaseAtts = FindObj(root, "ScrollView/Table/BaseAttribute");
    m_Btn1 = FindObj(root, "Btn1");
    m_Btn2 = FindObj(root, "Btn2");
    m_Btn3 = FindObj(root, "Btn3");
    m_BtnGrid = Find<Engine::UI::Grid>(root, "ButtonGrid");
    m_BtnGridBtn.clear();
    for (std::size_t i = 1; i <= gridButtons; ++i)
        if (Engine::SceneObject* b =
                UICommonMethod::FindGameObject(root, "ButtonGrid/Btn" + std::to_string(i)))
            m_BtnGridBtn.emplace_back(b);
}

void TipsControl::OnHide() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(false);
}

void TipsControl::OnShow() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(true);
}

void TipsControl::SetIsEquip(bool show) {
    if (Engine::SceneObject* o = m_isEquip.Get())
        if (o->active() != show)
            o->set_active(show);
}

void TipsControl::ShowSale(const Item& item) {
    if (item.CanSell()) {
        SetRow(m_Sell, true);
        if (Engine::UI::Label* l = m_CantSell.Get())
            SetActive(l->sceneObject(), false);
        SetText(m_Sell, std::to_string(item.SellValue()));
        if (Engine::UI::Sprite* s = m_SellType.Get())
            s->set_spriteName(item.SellType() == 2 ? "ui_common_icon_yuanbao" : "ui_common_icon_jinbi");
    } else {
        SetRow(m_Sell, false);
        if (Engine::UI::Label* l = m_CantSell.Get())
            SetActive(l->sceneObject(), true);
    }
}

void TipsControl::HideValueRows() {
    SetActive(m_SuiPian, false);
    SetRow(m_Sell, false);
    if (Engine::UI::Label* l = m_CantSell.Get())
        SetActive(l->sceneObject(), false);
    SetRow(m_RecoverLab, false);
    SetRow(m_DevoteLab, false);
    SetActive(m_baFenJie, false);
    SetActive(m_mohunFenJie, false);
    SetActive(m_samsaraFenJie, false);
    SetActive(m_GuildEquipObj, false);
}

void TipsControl::SetShowData(const std::shared_ptr<Item>& itemPtr) {
    TipsRows::SwitchOff(m_ScrollView.Get(), m_Panel.Get());
    if (!itemPtr)
        return;
    Item& item = *itemPtr;
    GameHelpers& helpers = GameHelpers::instance();
    const PlayerData& player = GameHelpers::playerData();
    const Style style = GoodsTipsControl::m_CurrentStyle;

    SetActive(m_TimeDelety, false);
    if (item.detailtype() == 9) {
        SetActive(m_TimeDelety, true);
        const std::int64_t now = TimeUtility::ToTimestamp(GameHelpers::DTServerTime());
        SetText(m_timedeletylabel, TimeUtility::TimeToChineseString(item.ExpireTime() - now));
    }
    if (item.StrongLevel() == "0") {
        SetText(m_intensify, "");
        if (Engine::UI::Sprite* s = m_intensifybg.Get())
            s->set_spriteName("");
    } else {
        SetText(m_intensify, "+" + item.StrongLevel());
        if (Engine::UI::Sprite* s = m_intensifybg.Get())
            s->set_spriteName(GameHelpers::GetStrengthBgSprite(item));
    }
    SetText(m_name, item.Name());
    if (Engine::UI::Sprite* s = m_icon.Get())
        s->set_spriteName(item.Icon());
    if (Engine::UI::Sprite* s = m_qua.Get()) {
        s->set_spriteName(helpers.GetQualityIconName(item.Quality()));
        s->MakePixelPerfect();
    }
    SetActive(m_luck, false);
    if (item.LuckValue() > 0 && item.Equipment() == 1) {
        SetActive(m_luck, true);
        SetText(m_luckyValue, std::to_string(item.LuckValue()));
    }
    SetActive(m_bind, item.Bind() == 1);

    // The "cur" row: its caption is the parent label.
    std::int32_t caption = 1010583;
    std::string value;
    const std::int32_t id = item.ItemID();
    if (item.ItemType() == eItemType::BA_EQUIP) {
        caption = 1011345;
        _baDef = BaEquipmentDefManagerInstance::instance().GetDataByID(id);
        value = _baDef ? std::to_string(_baDef->m_level) + GameHelpers::Language(1010990) : std::string();
    } else if (item.ItemType() == eItemType::LunHui_EQUIP) {
        caption = 1011345;
        _samsaraEquipDef = SamsaraEquipmentDefManagerInstance::instance().GetDataByID(id);
        value = _samsaraEquipDef ? std::to_string(_samsaraEquipDef->m_level) + GameHelpers::Language(1010990)
                                 : std::string();
    } else if (item.ItemType() == eItemType::VALUE_ITEM && item.detailtype() == 15) {
        caption = 302102007;
        m_moHunEquipDef = GhostEquipmentDefManagerInstance::instance().GetDataByID(id);
        value = m_moHunEquipDef ? GameHelpers::Language(9101124 + m_moHunEquipDef->m_place) : std::string();
    } else {
        value = helpers.GetOccupationString(item.UseCareer());
    }
    if (Engine::UI::Label* cur = m_curValue.Get()) {
        cur->set_text(value);
        cur->set_color(item.UseCareer() == 0 || item.UseCareer() == player.m_info.m_career ? kGrey : kRed);
        if (Engine::Transform* parent = cur->transform()->parent())
            if (auto* captionLabel = parent->sceneObject()->GetComponent<Engine::UI::Label>())
                captionLabel->set_text(GameHelpers::Language(caption));
    }
    SetText(m_durableValue, std::to_string(item.Fighting()));

    const std::int32_t level = item.UseLevel();
    const std::int32_t rebirth = item.ZsLevel();
    std::string need;
    if (level != 0 && rebirth != 0)
        need = Format(GameHelpers::Language(1011558), level, rebirth);
    else if (level != 0)
        need = Format(GameHelpers::Language(1011559), level);
    else if (rebirth != 0)
        need = Format(GameHelpers::Language(1011557), rebirth);
    if (Engine::UI::Label* l = m_levelValue.Get()) {
        l->set_text(need);
        // Red when a need the item has is unmet: 需要20级 read in plain white to a level-1 role.
        const bool short_ =
            (level != 0 && level > player.m_info.m_level) || (rebirth != 0 && rebirth > player.m_zsLevel);
        l->set_color(short_ ? kRed : kGrey);
    }
    SetActive(m_StartInfos, ForgeDataMgr::instance().StarUpIsOpen);
    SetText(m_startLabel, Format(GameHelpers::Language(1011644), item.EquipQuality(), item.EquipStart()));

    HideValueRows();
    if (style == Style::SHOW_SHENQIGET) {
        SetActive(m_SuiPian, true);
        const EquipmentDef* row = EquipmentDefManagerInstance::instance().GetDataByID(id);
        SetText(m_SuiPianValue, row ? std::to_string(row->m_equipRecover) : std::string());
    } else if (item.ItemType() == eItemType::EQUIP_ITEM) {
        const ItemDef* def = item.info();
        if (style == Style::SHOW_GUILDWHPUT || style == Style::SHOW_GUILDWHGET ||
            (def && def->m_zhuanshengLv >= 3))
            ShowDevote(item);
        else
            ShowRecoverExp(item);
    } else {
        ShowSale(item);
        bool fenJie = true;
        if (style == Style::SHOW_MOHUNEQUIPTAKEINFENJIE)
            ShowMoHunFenJie(item);
        else if (style == Style::SHOW_LunHuiEQUIPTAKEINFENJIE)
            ShowSamsaraFenJie(item);
        else if (style == Style::SHOW_BAEQUIPTAKEINFENJIE)
            ShowBaFenJie(item);
        else
            fenJie = false;
        if (fenJie) {
            SetRow(m_Sell, false);
            if (Engine::UI::Label* l = m_CantSell.Get())
                SetActive(l->sceneObject(), false);
        }
    }
    SetAttribute(item);
    if (EuqipSourceAttributePanel* panel = equipSourceAttributePanel.Get())
        panel->SetSourceType(item);
    (void)StartRoutine(TipsRows::ResetPos(m_ScrollView, m_Panel, m_Table));
}

void TipsControl::ShowDevote(const Item& item) {
    SetActive(m_SuiPian, false);
    SetRow(m_Sell, false);
    if (Engine::UI::Label* l = m_CantSell.Get())
        SetActive(l->sceneObject(), false);
    SetActive(m_baFenJie, false);
    SetActive(m_mohunFenJie, false);
    SetActive(m_samsaraFenJie, false);
    SetRow(m_RecoverLab, false);
    SetRow(m_DevoteLab, true);
    SetActive(m_GuildEquipObj, true);
    const ItemDef* def = item.info();
    const std::int32_t points = !def ? 0
                                : GoodsTipsControl::m_CurrentStyle == Style::SHOW_GUILDWHGET
                                    ? def->m_leaguepoint_out
                                    : def->m_leaguepoint_in;
    SetText(m_DevoteLab, std::to_string(points));
    SetText(m_GuildEquipCount,
            std::to_string(GuildWareHouseMgr::instance().GetWareHouseItemCount(item.ItemID())));
}

void TipsControl::ShowRecoverExp(const Item& item) {
    if (StoreReviewMgr::IsInReview)
        return;
    SetActive(m_SuiPian, false);
    SetRow(m_Sell, false);
    if (Engine::UI::Label* l = m_CantSell.Get())
        SetActive(l->sceneObject(), false);
    SetRow(m_DevoteLab, false);
    SetRow(m_RecoverLab, true);
    SetText(m_RecoverLab, item.info() ? std::to_string(item.info()->m_equipRecover) : std::string());
}

void TipsControl::FenJie(const std::string& yield, const Engine::Ref<Engine::SceneObject>& row,
                         const Engine::Ref<Engine::UI::Sprite>& sprite,
                         const Engine::Ref<Engine::UI::Label>& label) {
    if (StoreReviewMgr::IsInReview)
        return;
    SetActive(row, true);
    const auto parts = SplitCell(yield, ',');
    std::int32_t itemId = 0;
    if (!parts.empty())
        (void)TableHelper::TryParseInt32(parts[0], itemId);
    if (Engine::UI::Sprite* s = sprite.Get()) {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(itemId);
        s->set_spriteName(def ? def->m_bagicon : std::string());
    }
    SetText(label, parts.size() > 1 ? std::string(parts[1]) : std::string());
    if (Engine::UI::Label* l = m_CantSell.Get())
        SetActive(l->sceneObject(), false);
    SetRow(m_DevoteLab, false);
    SetRow(m_RecoverLab, false);
}

void TipsControl::ShowBaFenJie(const Item& item) {
    const BaEquipmentDef* row = BaEquipmentDefManagerInstance::instance().GetDataByID(item.ItemID());
    if (row)
        FenJie(row->m_baEquipRecover, m_baFenJie, m_baFenJieSp, m_baFenJieLbl);
}

void TipsControl::ShowSamsaraFenJie(const Item& item) {
    const SamsaraEquipmentDef* row =
        SamsaraEquipmentDefManagerInstance::instance().GetDataByID(item.ItemID());
    if (row)
        FenJie(row->m_recover, m_samsaraFenJie, m_samsaraFenJieSp, m_samsaraFenJieLbl);
}

void TipsControl::ShowMoHunFenJie(const Item& item) {
    const GhostEquipmentDef* row = GhostEquipmentDefManagerInstance::instance().GetDataByID(item.ItemID());
    if (row)
        FenJie(row->m_recover, m_mohunFenJie, m_mohunFenJieSp, m_mohunFenJieLbl);
}

void TipsControl::SetAttribute(Item& item) {
    TipsRows::HideAll(m_baseAttribute);
    TipsRows::HideAll(m_randAttribute);
    TipsRows::HideAll(m_godCastAttribute);
    TipsRows::HideAll(m_jiPinAttribute);
    TipsRows::TextMap lines;
    TipsRows::TextMap strong;
    if (item.ItemType() == eItemType::BA_EQUIP)
        item.GetBaEquipBaseAttribute(lines);
    else if (item.ItemType() == eItemType::LunHui_EQUIP)
        item.GetSamsaraEquipBaseAttribute(lines);
    else if (item.ItemType() == eItemType::VALUE_ITEM && item.detailtype() == 15)
        item.GetMoHunEquipBaseAttribute(lines);
    else
        item.GetBaseAttribute(lines);
    item.GetBaseStrongAttribute(strong);
    TipsRows::FillBase(m_baseAttribute, lines, strong);
    SetGodCast(item);
    SetJiPin(item);
    SetRandom(item);
    SetStar(item);
}

void TipsControl::SetGodCast(const Item& item) {
    if (!m_godCastAttrInfos.Get())
        return;
    SetActive(m_godCastAttrInfos, item.CanGodCast() == 1);
    if (item.CanGodCast() != 1)
        return;
    const GodCastDef* def = GodCastDefManagerInstance::instance().GetDataByID(item.ItemID());
    if (!def) {
        Engine::Log::Error("item表里可神铸的物品不在GodCast表里,该物品id为：" +
                           std::to_string(item.ItemID()));
        return;
    }
    std::size_t i = 0;
    for (std::string_view entry : SplitCell(def->m_attribute, ';')) {
        if (entry.empty())
            continue;
        if (i >= m_godCastAttribute.size())
            break;
        const auto parts = SplitCell(entry, ',');
        std::int32_t attr = 0;
        (void)TableHelper::TryParseInt32(parts[0], attr);
        Engine::SceneObject* row = m_godCastAttribute[i].Get();
        if (Engine::UI::Label* l = TipsRows::NameLabel(row)) {
            l->set_text(GodCastName(attr) + ":" + (parts.size() > 1 ? std::string(parts[1]) : std::string()));
            l->set_color(item.GodCastLevel() >= static_cast<std::int32_t>(i) + 1 ? godCol : nogodCol);
        }
        SetActive(row, true);
        ++i;
    }
}

void TipsControl::SetJiPin(const Item& item) {
    if (!m_jiPinAttrInfos.Get())
        return;
    if (item.ItemType() != eItemType::BA_EQUIP) {
        SetActive(m_jiPinAttrInfos, false);
        return;
    }
    SetActive(m_jiPinAttrInfos, true);
    const BaEquipmentDef* def = _baDef && _baDef->m_id == item.ItemID()
                                    ? _baDef
                                    : BaEquipmentDefManagerInstance::instance().GetDataByID(item.ItemID());
    if (!def) {
        Engine::Log::Error("item表里霸装的物品不在霸装表里,该物品id为：" + std::to_string(item.ItemID()));
        return;
    }
    if (def->m_godAddition.empty()) {
        SetActive(m_jiPinAttrInfos, false);
        return;
    }
    std::size_t i = 0;
    for (std::string_view entry : SplitCell(def->m_godAddition, ';')) {
        if (entry.empty())
            continue;
        if (i >= m_jiPinAttribute.size())
            break;
        const auto parts = SplitCell(entry, ',');
        std::int32_t attr = 0;
        std::int32_t v = 0;
        (void)TableHelper::TryParseInt32(parts[0], attr);
        if (parts.size() > 1)
            (void)TableHelper::TryParseInt32(parts[1], v);
        Engine::SceneObject* row = m_jiPinAttribute[i].Get();
        if (Engine::UI::Label* l = TipsRows::NameLabel(row))
            l->set_text(GameHelpers::instance().GetAttributeStringByType(attr) + ":");
        if (Engine::UI::Label* l = TipsRows::ValueLabel(row))
            l->set_text(std::string(attr == 37 ? "+" : "-") + DoubleText(v / 100.0) + "%");
        SetActive(row, true);
        ++i;
    }
}

void TipsControl::SetRandom(const Item& item) {
    if (!ForgeDataMgr::instance().EquipBaptizeIsOpen) {
        SetActive(m_randAttributeInfos, false);
        return;
    }
    SetActive(m_randAttributeInfos, true);
    TipsRows::TextMap lines;
    item.GetRandomBaptizeAtr(lines, item.RandomAttribute(), true);
    Engine::SceneObject* heading = m_rand.Get() ? m_rand->sceneObject() : nullptr;
    if (!lines.empty()) {
        std::size_t i = 0;
        for (const auto& [index, text] : lines) {
            if (i >= m_randAttribute.size())
                break;
            SetActive(heading, true);
            const std::size_t colon = text.find(':');
            const std::string name = colon == std::string::npos ? text : text.substr(0, colon);
            const std::string value = colon == std::string::npos ? std::string() : text.substr(colon + 1);
            Engine::SceneObject* row = m_randAttribute[i++].Get();
            if (Engine::UI::Label* l = TipsRows::NameLabel(row))
                l->set_text(RandomLineText(name + ":"));
            if (Engine::UI::Label* l = TipsRows::ValueLabel(row))
                l->set_text(RandomLineText(value));
            SetActive(row, true);
        }
        return;
    }
    // No lines yet: a row for each line the baptize will fix, saying so; a row of question marks
    // ("??:??-??") read as text that failed to load.
    const XilianDef* def = XilianDefManagerInstance::instance().GetDataByID(item.ItemID());
    std::size_t shown = 0;
    if (def)
        for (; shown < m_randAttribute.size() && static_cast<std::int32_t>(shown) < def->m_fix_num; ++shown) {
            Engine::SceneObject* row = m_randAttribute[shown].Get();
            if (Engine::UI::Label* l = TipsRows::NameLabel(row))
                l->set_text("");
            if (Engine::UI::Label* l = TipsRows::ValueLabel(row))
                l->set_text(RandomLineText(GameHelpers::Language(1012090)));
            SetActive(row, true);
        }
    SetActive(heading, shown > 0);
}

void TipsControl::SetStar(const Item& item) {
    // A piece with no star row has no stage to read: its section would only show empty values.
    const bool show = ForgeDataMgr::instance().StarUpIsOpen && item.UseLevel() > 49 &&
                      item.ItemType() != eItemType::HONOR_ITEM &&
                      Equip_starDefManagerInstance::instance().GetDataByID(item.EquipStartID()) != nullptr;
    SetActive(StarAttributeInfo, show);
    if (!show)
        return;
    try {
        std::vector<std::string> cur;
        std::vector<std::string> next;
        item.GetEquipStarAttribute(cur, next);
        const std::int32_t stage = item.EquipQuality();
        const std::int32_t star = item.EquipStart();
        const std::string format = GameHelpers::Language(1011751);
        if (StarAttribute.size() > 0)
            SetText(StarAttribute[0], Format(format, stage, star));
        if (StarAttribute.size() > 1)
            SetText(StarAttribute[1],
                    star == 10 ? Format(format, stage + 1, 1) : Format(format, stage, star + 1));
        auto value = [&](std::size_t i) -> Engine::UI::Label* {
            if (i >= StarAttribute.size() || !StarAttribute[i].Get())
                return nullptr;
            return TipsRows::ValueLabel(StarAttribute[i]->sceneObject());
        };
        if (Engine::UI::Label* l = value(0))
            l->set_text(cur.empty() ? std::string() : Replace(cur.front(), ':', '+'));
        if (Engine::UI::Label* l = value(1)) {
            std::string text = next.empty() ? std::string() : Replace(next.front(), ':', '+');
            if (next.empty())
                if (const Equip_starDef* row =
                        Equip_starDefManagerInstance::instance().GetDataByID(item.EquipStartID()))
                    if (row->m_next_id == 0)
                        text = GameHelpers::Language(902702);
            l->set_text(text);
        }
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, e.what(), true);
    }
}

void TipsControl::ResetBtns() {
    SetActive(m_Btn1, false);
    SetActive(m_Btn2, false);
    SetActive(m_Btn3, false);
    if (Engine::UI::Grid* grid = m_BtnGrid.Get())
        SetActive(grid->sceneObject(), false);
}

void TipsControl::ChangeBtnShow(std::size_t count) {
    SetActive(m_Btn1, count >= 2);
    SetActive(m_Btn2, count >= 2);
    SetActive(m_Btn3, count == 1);
    if (count >= 3) {
        if (Engine::SceneObject* more = m_Btn2.Get()) {
            if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(more, "Label"))
                label->set_text(GameHelpers::Language(800030));
            Engine::Ref<TipsControl> self(this);
            UICommonMethod::SetUiEventListenerClick(more, [self](Engine::SceneObject* s) {
                if (TipsControl* view = self.Get())
                    view->MoreBtnCallBack(s);
            });
        }
    }
}

std::vector<GoodsTipsBtn> TipsControl::OrderBtns(std::vector<GoodsTipsBtn> items,
                                                 const std::vector<GoodsTipsBtn>* extra) {
    std::vector<GoodsTipsBtn> list;
    list.reserve(items.size() + (extra ? extra->size() : 0));
    if (extra && !extra->empty()) {
        list.push_back(extra->front());
        list.insert(list.end(), std::make_move_iterator(items.rbegin()),
                    std::make_move_iterator(items.rend()));
        list.insert(list.end(), extra->begin() + 1, extra->end());
        return list;
    }
    if (items.size() < 2)
        return items;
    list.push_back(std::move(items.front()));
    list.insert(list.end(), std::make_move_iterator(items.rbegin()),
                std::make_move_iterator(items.rend() - 1));
    return list;
}

void TipsControl::PlaceBtns(const std::vector<GoodsTipsBtn>& list, const std::shared_ptr<Item>& item) {
    const std::size_t n = list.size();
    if (n == 0)
        return;
    ChangeBtnShow(n);
    for (std::size_t k = 0; k < m_BtnGridBtn.size(); ++k)
        SetActive(m_BtnGridBtn[k], n >= 2 && k + 2 <= n);
    if (n == 1) {
        SetBtnClick(list[0], m_Btn3.Get(), item);
    } else if (n == 2) {
        SetBtnClick(list[0], m_Btn1.Get(), item);
        SetBtnClick(list[1], m_Btn2.Get(), item);
    } else {
        SetBtnClick(list[0], m_Btn1.Get(), item);
        // More buttons than the grid has slots are not placed.
        for (std::size_t k = 1; k < n && k - 1 < m_BtnGridBtn.size(); ++k)
            SetBtnClick(list[k], m_BtnGridBtn[k - 1].Get(), item);
    }
}

void TipsControl::SetBtnStateWithChange(const std::shared_ptr<Item>& item,
                                        const std::vector<GoodsTipsBtn>* extraBtn) {
    if (!item)
        return;
    std::optional<std::vector<GoodsTipsBtn>> itemBtns = GoodsTipsManager::instance().GetIetmBtnState(item);
    if (!itemBtns)
        return;
    PlaceBtns(OrderBtns(std::move(*itemBtns), extraBtn), item);
}

void TipsControl::SetBtnClick(const GoodsTipsBtn& tipsBtn, Engine::SceneObject* button,
                              const std::shared_ptr<Item>& item) {
    if (!button)
        return;
    if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"))
        label->set_text(tipsBtn.BtnName);
    UICommonMethod::SetUiEventListenerClick(button, [tipsBtn, item](Engine::SceneObject*) {
        if (tipsBtn.BtnUseItem)
            tipsBtn.BtnUseItem(GoodsTipsControl::m_CurrentStyle, item, CompartGoodsTip::m_CurrentItem);
        if (tipsBtn.OnClick)
            tipsBtn.OnClick(item);
        if (tipsBtn.OnClickExtra)
            tipsBtn.OnClickExtra(tipsBtn.type, item);
    });
}

void TipsControl::ShowSingleBtn(const std::optional<GoodsTipsBtn>& btn, const std::shared_ptr<Item>& item) {
    if (!btn)
        return;
    for (const auto& b : m_BtnGridBtn)
        SetActive(b, false);
    ChangeBtnShow(1);
    SetBtnClick(*btn, m_Btn3.Get(), item);
}

bool TipsControl::SetStoreStyleBtns(const std::shared_ptr<Item>& item) {
    switch (GoodsTipsControl::m_CurrentStyle) {
        case Style::SHOW_WHPUT:
        case Style::SHOW_GUILDWHPUT:
            SetBtnShowWhput(item);
            return true;
        case Style::SHOW_WHGET:
        case Style::SHOW_GOLDEGG:
        case Style::SHOW_SPECIALLOTTERY:
            SetBtnShowHget(item);
            return true;
        case Style::SHOW_GUILDWHGET:
            SetBtnShowWhegt(item);
            return true;
        case Style::SHOW_LOTTERYWHGET:
            SetBtnShowDragon(item);
            return true;
        default:
            return false;
    }
}

void TipsControl::SetBtnShowWhput(const std::shared_ptr<Item>& item) {
    ShowSingleBtn(GoodsTipsManager::instance().ShowWhputList(), item);
}

void TipsControl::SetBtnShowHget(const std::shared_ptr<Item>& item) {
    ShowSingleBtn(GoodsTipsManager::instance().ShowWhegtList(GoodsTipsControl::m_CurrentStyle), item);
}

void TipsControl::SetBtnShowDragon(const std::shared_ptr<Item>& item) {
    ShowSingleBtn(GoodsTipsManager::instance().ShowWhegtList(GoodsTipsControl::m_CurrentStyle), item);
}

void TipsControl::SetShenQiEquipGet(const std::shared_ptr<Item>& item) {
    ShowSingleBtn(GoodsTipsManager::instance().ShowShenQiBtn(), item);
}

void TipsControl::SetBtnShowWhegt(const std::shared_ptr<Item>& item) {
    GoodsTipsManager& tips = GoodsTipsManager::instance();
    const std::optional<GoodsTipsBtn> take = tips.ShowWhegtList(GoodsTipsControl::m_CurrentStyle);
    if (!take)
        return;
    for (const auto& b : m_BtnGridBtn)
        SetActive(b, false);
    if (GuildInfo::instance().checkLeagueLeader()) {
        ChangeBtnShow(2);
        SetBtnClick(*take, m_Btn1.Get(), item);
        if (std::optional<GoodsTipsBtn> del = tips.ShowWhegtList(eShowGoodTipsType::SHOW_WHDEL)) {
            del->BtnName = GameHelpers::Language(30042);
            SetBtnClick(*del, m_Btn2.Get(), item);
        }
    } else {
        ChangeBtnShow(1);
        SetBtnClick(*take, m_Btn3.Get(), item);
    }
}

void TipsControl::SetBtnShowPreview(const std::shared_ptr<Item>&) {
    ChangeBtnShow(0);
    for (const auto& b : m_BtnGridBtn)
        SetActive(b, false);
}

void TipsControl::MoreBtnCallBack(Engine::SceneObject*) {
    Engine::UI::Grid* grid = m_BtnGrid.Get();
    if (!grid)
        return;
    Engine::SceneObject* o = grid->sceneObject();
    const bool open = !o->active();
    o->set_active(open);
    grid->set_repositionNow(open);
    Invoke("ResetBtnGrid", Engine::Time::delta());
}

void TipsControl::ResetBtnGrid() {
    if (Engine::UI::Grid* grid = m_BtnGrid.Get())
        grid->set_repositionNow(true);
}
