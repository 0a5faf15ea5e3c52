/*
 * Paints one equipment cell and turns a tap on it into a UI event. SetData stores the item, fills
 * the widgets and asks CanUp whether to show the can-up mark; ItemCallBack later sends whichever
 * item was stored last. isInGodCastBag changes both the meaning of the mark and the event a tap
 * raises, so it has to be set before SetData runs.
 */
#include "equip/forge/GridItem.h"

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "equip/godcast/GodCastMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<GridItem> GridItem::s_class =
    Engine::ClassInfo<GridItem>("GridItem")
        .Field("isInGodCastBag", &GridItem::isInGodCastBag)
        .Field("m_icon", &GridItem::m_icon)
        .Field("m_qua", &GridItem::m_qua)
        .Field("m_equip", &GridItem::m_equip)
        .Field("m_strangLevel", &GridItem::m_strangLevel)
        .Field("m_strangLevelBg", &GridItem::m_strangLevelBg)
        .Field("m_levelLabel", &GridItem::m_levelLabel)
        .Field("m_bind", &GridItem::m_bind)
        .Field("m_canUp", &GridItem::m_canUp);

namespace {

using WidgetSet::SetShown;
using WidgetSet::SetSprite;
using WidgetSet::SetText;

}  // namespace

void GridItem::SetData(const std::shared_ptr<Item>& item, bool isEquip) {
    // A cell can be filled many times, so the tap handler is attached once. It reads m_item when
    // the tap comes and needs no renewal.
    if (!m_listening) {
        Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* sender) {
            ItemCallBack(sender);
        };
        m_listening = true;
    }
    m_item = item;
    GameHelpers& helpers = GameHelpers::instance();
    if (item) {
        SetSprite(m_icon, item->Icon());
        SetSprite(m_qua, helpers.GetQualityIconName(item->Quality()));
        SetText(m_strangLevel, item->Level() >= 1 ? "+" + item->StrongLevel() : "");
        SetSprite(m_strangLevelBg, GameHelpers::GetStrengthBgSprite(*item));
        SetText(m_levelLabel, helpers.GetTransmigrationLevel(item->UseLevel(), true));
        SetShown(m_bind.Get(), item->Bind() == 1);
    } else {
        SetSprite(m_icon, "");
        SetSprite(m_qua, "");
        SetSprite(m_strangLevelBg, "");
        SetText(m_strangLevel, "");
        SetText(m_levelLabel, "");
        SetShown(m_bind.Get(), false);
    }
    if (Engine::UI::Sprite* worn = m_equip.Get())
        SetShown(worn->sceneObject(), isEquip);
    // The mark is for worn items: with isEquip false CanUp is not called, and haveCount and
    // m_needCount keep their former values.
    SetShown(m_canUp.Get(), isEquip && item && CanUp(*item));
    // An empty cell is only its face: nothing to tap.
    if (auto* collider = GetComponent<Engine::BoxCollider>())
        collider->set_enabled(item != nullptr);
}

// Outside god-cast mode the item is matched by address to one of the player's equip slots, which
// then gives the answer. A copy with equal contents matches no slot and gives false.
bool GridItem::CanUp(const Item& item) {
    if (!isInGodCastBag) {
        for (const EquipMent& slot : GameHelpers::playerData().m_equips.m_equips)
            if (slot.m_Item.get() == &item)
                return slot.IsCanIncrease();
        return false;
    }
    if (item.GodCastLevel() > 2)
        return false;
    haveCount =
        static_cast<int>(GameHelpers::playerData().m_items.GetPackageIDItemNum(GodCastMgr::kMaterialItem));
    const GodCastDef* row = GodCastDefManagerInstance::instance().GetDataByID(item.ItemID());
    if (!row)
        return false;
    // The decoded cost is indexed by god-cast level from 0, and the amount follows the entry's
    // first comma: at level 1 a second entry of "7,5" needs 5. With no entry, comma or readable
    // number the mark stays hidden.
    const std::vector<std::string> entries = TableHelper::NormalDecode(row->m_cost);
    const auto level = static_cast<std::size_t>(item.GodCastLevel() < 0 ? 0 : item.GodCastLevel());
    if (level >= entries.size())
        return false;
    const auto comma = entries[level].find(',');
    std::int32_t need = 0;
    if (comma == std::string::npos ||
        !TableHelper::TryParseInt32(std::string_view(entries[level]).substr(comma + 1), need))
        return false;
    m_needCount = need;
    return haveCount >= m_needCount;
}

void GridItem::ItemCallBack(Engine::SceneObject*) {
    UIEventManager& ui = UIEM::instance();
    if (isInGodCastBag) {
        if (m_item)
            ui.OnEvent(UIEventEnum::GodCastItemChange, m_item);
        return;
    }
    // An item of use level 9 gets the message and goes no further; level 10 passes.
    if (m_item && m_item->UseLevel() < 10) {
        ui.OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(70042));
        return;
    }
    ui.OnEvent(UIEventEnum::EquipIntensifyItemChange, m_item);
    ui.OnEvent(UIEventEnum::EquipRevertItemChange, m_item);
}
