/*
 * Shows one equipment piece on the god-cast page and sends cast and revert requests for it. The
 * GodCastItemChange event brings the piece, which is kept in m_CurrentItem and drawn in full; the
 * click handlers and the cost colour then work from that pointer. Requests go out through
 * GodCastMgr and no level is changed here: the page waits for the GodCastResult event, looks the
 * piece up again by uid and redraws through GodCastItemChange. Prices come from the row's cost
 * entry at the piece's current level, so entry 0 prices the first cast.
 */
#include "equip/godcast/GodCastLeft.h"

#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "core/DebugHelper.h"
#include "equip/godcast/GodCastMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// Widgets and click methods are registered under their string names. State that the code sets for
// itself, such as m_CurrentItem, m_box and the two counts, is left out.
const Engine::ClassInfo<GodCastLeft> GodCastLeft::s_class =
    Engine::ClassInfo<GodCastLeft>("GodCastLeft")
        .Field("m_EquipIcon", &GodCastLeft::m_EquipIcon)
        .Field("m_qua", &GodCastLeft::m_qua)
        .Field("m_strengLevelBg", &GodCastLeft::m_strengLevelBg)
        .Field("m_costIcon", &GodCastLeft::m_costIcon)
        .Field("m_Bind", &GodCastLeft::m_Bind)
        .Field("m_godCastBtn", &GodCastLeft::m_godCastBtn)
        .Field("m_revertBtn", &GodCastLeft::m_revertBtn)
        .Field("m_max", &GodCastLeft::m_max)
        .Field("m_RuleTips", &GodCastLeft::m_RuleTips)
        .Field("m_name", &GodCastLeft::m_name)
        .Field("m_strengLevel", &GodCastLeft::m_strengLevel)
        .Field("m_level", &GodCastLeft::m_level)
        .Field("m_ownNumber", &GodCastLeft::m_ownNumber)
        .Field("m_needNumber", &GodCastLeft::m_needNumber)
        .Field("m_Attribute", &GodCastLeft::m_Attribute)
        .Field("m_arrowLis", &GodCastLeft::m_arrowLis)
        .Field("m_attrGrid", &GodCastLeft::m_attrGrid)
        .Method("OnClickGodCast", &GodCastLeft::OnClickGodCast)
        .Method("OnClickRevert", &GodCastLeft::OnClickRevert)
        .Method("OpenTips", &GodCastLeft::OpenTips)
        .Method("CloseTips", &GodCastLeft::CloseTips);

namespace {

using WidgetSet::SetShown;
using WidgetSet::SetSprite;
using WidgetSet::SetText;

// The count part of the cost entry at a level; none when the row has no such entry.
std::optional<std::int32_t> NeedAt(const GodCastDef& row, int level) {
    const std::vector<std::string> entries = TableHelper::NormalDecode(row.m_cost.view());
    // The level is the index of the next cast's price. With three entries, levels 0 to 2 have a
    // price and level 3 has none, which callers read as "no further cast". The sign is tested
    // first because the cast to size_t would turn a negative level into a huge index.
    if (level < 0 || static_cast<std::size_t>(level) >= entries.size())
        return std::nullopt;
    const auto comma = entries[static_cast<std::size_t>(level)].find(',');
    std::int32_t need = 0;
    // Only the text after the comma is parsed, so "7,20" gives 20. An entry without a comma leaves
    // the count at 0, which still counts as a price, unlike a missing entry.
    if (comma != std::string::npos)
        TableHelper::TryParseInt32(
            std::string_view(entries[static_cast<std::size_t>(level)]).substr(comma + 1), need);
    return need;
}

std::string AttributeName(std::int32_t type) {
    // These five types take their own language texts; the rest go through the shared attribute
    // lookup.
    switch (type) {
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
            return GameHelpers::instance().GetAttributeStringByType(type);
    }
}

// Looks among the worn pieces first, then in the bag; null when the uid is in neither.
std::shared_ptr<Item> FindOwned(std::int64_t uid) {
    const PlayerData& player = GameHelpers::playerData();
    if (auto worn = player.m_equips.GetEquipMentItemByID(uid))
        return worn;
    return player.m_items.GetPackageItemByID(uid);
}

std::int32_t IndexOf(const Item& item) {
    // Decided by a fresh lookup at the time of the call, since a piece can move between body and
    // bag. Whatever is not worn is reported as 1.
    return GameHelpers::playerData().m_equips.GetEquipMentItemByID(item.ID()) ? 2 : 1;
}

}  // namespace

void GodCastLeft::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::GodCastItemChange, this, &GodCastLeft::GodCastItemChange);
    ui.AddEvent(UIEventEnum::GodCastResult, this, &GodCastLeft::GodCastResult);
    ui.AddEvent(UIEventEnum::UpdateGodCastItemCount, this, &GodCastLeft::UpdateCostCount);
    // Remembered so that OnDestroy removes the three handlers only after they were added.
    m_subscribed = true;
    if (Engine::UI::Sprite* icon = m_EquipIcon.Get())
        Engine::UI::EventListener::Get(icon->sceneObject())->onClick = [this](Engine::SceneObject*) {
            EquipIconCallBack();
        };
    // No piece is chosen yet, so this fills in the material icon and the held count, in white.
    UpdateCostCount();
}

void GodCastLeft::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::GodCastItemChange, this, &GodCastLeft::GodCastItemChange);
    ui.RemoveEvent(UIEventEnum::GodCastResult, this, &GodCastLeft::GodCastResult);
    ui.RemoveEvent(UIEventEnum::UpdateGodCastItemCount, this, &GodCastLeft::UpdateCostCount);
}

void GodCastLeft::GodCastItemChange(std::shared_ptr<Item> item) {
    // Everything that depends on the piece is hidden first and shown again only where it applies.
    // The early returns below therefore leave no lines, arrows or buttons behind from the previous
    // piece.
    for (const auto& label : m_Attribute)
        if (Engine::UI::Label* l = label.Get())
            SetShown(l->sceneObject(), false);
    for (const auto& arrow : m_arrowLis)
        SetShown(arrow.Get(), false);
    SetShown(m_max.Get(), false);
    SetShown(m_godCastBtn.Get(), false);
    SetShown(m_revertBtn.Get(), false);
    if (!item) {
        m_CurrentItem = nullptr;
        SetSprite(m_EquipIcon, "");
        SetSprite(m_qua, "");
        SetText(m_name, "");
        SetText(m_strengLevel, "");
        SetSprite(m_strengLevelBg, "");
        SetText(m_level, "");
        SetShown(m_Bind.Get(), false);
        if (Engine::UI::Label* level = m_level.Get())
            SetShown(level->sceneObject(), false);
        // With no piece the icon must not take clicks. The collider is kept, disabled, for the
        // next piece.
        if (Engine::BoxCollider* box = m_box.Get())
            box->set_enabled(false);
        SetText(m_needNumber, "0");
        // Has to follow the clearing of m_CurrentItem, as the colour of the held count is worked
        // out from it.
        UpdateCostCount();
        return;
    }
    m_CurrentItem = std::move(item);
    const Item& current = *m_CurrentItem;
    GameHelpers& helpers = GameHelpers::instance();
    SetSprite(m_EquipIcon, current.Icon());
    SetSprite(m_qua, helpers.GetQualityIconName(current.Quality()));
    SetText(m_name, current.Name());
    SetText(m_strengLevel, current.Level() >= 1 ? "+" + current.StrongLevel() : "");
    SetSprite(m_strengLevelBg, GameHelpers::GetStrengthBgSprite(current));
    SetText(m_level, helpers.GetTransmigrationLevel(current.UseLevel(), true));
    if (Engine::UI::Label* level = m_level.Get())
        SetShown(level->sceneObject(), true);
    SetShown(m_Bind.Get(), current.Bind() == 1);
    // The collider is made once, when the first piece arrives, at the size of the icon; later
    // pieces only enable it again.
    if (Engine::BoxCollider* box = m_box.Get()) {
        box->set_enabled(true);
    } else if (Engine::UI::Sprite* icon = m_EquipIcon.Get()) {
        Engine::BoxCollider* made = icon->sceneObject()->AddComponent<Engine::BoxCollider>();
        made->set_size({static_cast<float>(icon->width()), static_cast<float>(icon->height()), 0});
        m_box = Engine::Ref<Engine::BoxCollider>(made);
    }
    _godDef = GodCastDefManagerInstance::instance().GetDataByID(current.ItemID());
    // Without a row there are no lines or prices to draw, so the page keeps the piece's name and
    // icon but both buttons stay hidden.
    if (!_godDef) {
        DebugHelper::LogError(DebugTypeEnum::UI, "item表里可神铸的物品不在GodCast表里,该物品id为：" +
                                                     std::to_string(current.ItemID()));
        return;
    }
    const std::vector<std::string> entries = TableHelper::NormalDecode(_godDef->m_attribute.view());
    const int level = current.GodCastLevel();
    // Bounded by both lists: surplus entries have no label to go to, and surplus labels stay
    // hidden from the reset above.
    for (std::size_t i = 0; i < entries.size() && i < m_Attribute.size(); ++i) {
        Engine::UI::Label* label = m_Attribute[i].Get();
        if (!label)
            continue;
        const auto comma = entries[i].find(',');
        std::int32_t type = 0;
        // When there is no comma, substr takes the whole entry as the type and the value is left
        // empty.
        TableHelper::TryParseInt32(std::string_view(entries[i]).substr(0, comma), type);
        const std::string value = comma == std::string::npos ? std::string() : entries[i].substr(comma + 1);
        label->set_text(AttributeName(type) + ":+(" + value + ")");
        // Line i is reached at level i + 1. At level 1 the first line is gold and the others are
        // grey.
        label->set_color(static_cast<int>(i) + 1 <= level ? godCol : nogodCol);
        SetShown(label->sceneObject(), true);
    }
    const std::size_t costs = TableHelper::NormalDecode(_godDef->m_cost.view()).size();
    // The arrow marks the line the next cast would reach: at level 1 it is arrow 1, the second
    // one. A level past the last cost entry gets no arrow and a need of 0.
    if (level >= 0 && costs > static_cast<std::size_t>(level)) {
        SetText(m_needNumber, std::to_string(NeedAt(*_godDef, level).value_or(0)));
        if (static_cast<std::size_t>(level) < m_arrowLis.size())
            SetShown(m_arrowLis[static_cast<std::size_t>(level)].Get(), true);
    } else {
        SetText(m_needNumber, "0");
    }
    // Runs after the labels are shown or hidden, so that the grid lays out their final state.
    if (Engine::UI::Grid* grid = m_attrGrid.Get())
        grid->Reposition();
    UpdateCostCount();
    // Level 0 offers only the cast, levels 1 and 2 offer both buttons, and level 3 offers the
    // revert beside the maximum mark.
    SetShown(m_revertBtn.Get(), level != 0);
    SetShown(m_max.Get(), level >= GodCastMgr::MAXLEVEL);
    SetShown(m_godCastBtn.Get(), level < GodCastMgr::MAXLEVEL);
}

void GodCastLeft::GodCastResult() {
    // The manager has already set the new level when it raises this event. The piece is fetched
    // again by uid, and if it is no longer owned the null empties the page.
    std::shared_ptr<Item> item = m_CurrentItem ? FindOwned(m_CurrentItem->ID()) : nullptr;
    if (item) {
        // An exception while the god-cast lines are rebuilt is logged and goes no further, so the
        // redraw and the refresh event below still happen.
        try {
            item->ChangeBaseGodCastAttribute();
        } catch (const std::exception& e) {
            DebugHelper::LogError(DebugTypeEnum::UI, std::string("god-cast lines: ") + e.what());
        }
    }
    m_CurrentItem = nullptr;
    GodCastItemChange(item);
    // Raised last, once this page already shows the new state.
    UIEM::instance().OnEvent(UIEventEnum::GodCastRefresh);
}

void GodCastLeft::UpdateCostCount() {
    if (Engine::UI::Sprite* icon = m_costIcon.Get()) {
        const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(GodCastMgr::kMaterialItem);
        icon->set_spriteName(def ? std::string(def->m_bagicon) : std::string());
    }
    const std::int64_t have =
        GameHelpers::playerData().m_items.GetPackageIDItemNum(GodCastMgr::kMaterialItem);
    SetText(m_ownNumber, std::to_string(have));
    // What is carried reads red while it is short of what the chosen piece's next cast takes.
    if (Engine::UI::Label* own = m_ownNumber.Get()) {
        // With 5 held and a need of 8 the count turns red; with 8 held it is white. No piece, no
        // row or no entry for the level also gives white, because there is nothing to fall short
        // of.
        const GodCastDef* row =
            m_CurrentItem ? GodCastDefManagerInstance::instance().GetDataByID(m_CurrentItem->ItemID())
                          : nullptr;
        const std::optional<std::int32_t> need =
            row ? NeedAt(*row, m_CurrentItem->GodCastLevel()) : std::nullopt;
        own->set_color(need && have < *need ? Engine::Color(1, 0.45f, 0.45f, 1) : Engine::Color(1, 1, 1, 1));
    }
}

void GodCastLeft::OnClickGodCast() {
    if (!m_CurrentItem)
        return;
    const std::int64_t have =
        GameHelpers::playerData().m_items.GetPackageIDItemNum(GodCastMgr::kMaterialItem);
    // The bag count is 64-bit and is capped to fit the int field. The comparison below uses the
    // uncapped value.
    allCount = static_cast<int>(std::min<std::int64_t>(have, INT32_MAX));
    const GodCastDef* row = GodCastDefManagerInstance::instance().GetDataByID(m_CurrentItem->ItemID());
    // The price is read again from the row at the click, not taken from the label, so it follows
    // the piece's present level.
    const std::optional<std::int32_t> need = row ? NeedAt(*row, m_CurrentItem->GodCastLevel()) : std::nullopt;
    // A piece without a price for its next level cannot be god-cast.
    if (!need) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011662));
        return;
    }
    needCount = *need;
    if (have < needCount) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011662));
        return;
    }
    // Only the request is sent here. The material count and the level on the page change when the
    // matching events arrive.
    GodCastMgr::instance().RequestGodCast(IndexOf(*m_CurrentItem), m_CurrentItem->ID());
}

void GodCastLeft::OnClickRevert() {
    if (!m_CurrentItem)
        return;
    // The hint holds its own pointer to the piece, so confirming reverts the piece it was opened
    // for even if another has been chosen since. The callbacks do not capture the page, so they do
    // not depend on its lifetime.
    const std::shared_ptr<Item> item = m_CurrentItem;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] {
        UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    };
    // The first callback only closes the hint. The second closes it and then sends the revert,
    // working out the worn or bag index at that moment rather than when the hint was opened.
    hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(1011262),
                  GameHelpers::Language(70002), close, GameHelpers::Language(70001), [close, item] {
                      close();
                      GodCastMgr::instance().RequestGodCastRevert(IndexOf(*item), item->ID());
                  });
}

void GodCastLeft::EquipIconCallBack() {
    if (!m_CurrentItem)
        return;
    // Opened with SHOW_NOTHING for the piece on the page.
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_NOTHING, m_CurrentItem, false);
}

void GodCastLeft::OpenTips() {
    SetShown(m_RuleTips.Get(), true);
}

void GodCastLeft::CloseTips() {
    SetShown(m_RuleTips.Get(), false);
}
