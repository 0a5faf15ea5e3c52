/*
 * Fills one scrolling list with equipment, gems or hole punchers and sends the server request that
 * a click on a cell calls for. ShowEquipList selects the first piece by event, and the panel
 * showing that piece answers a hole click with GemInlayTipsOpen. ShowOtherList then stores the
 * hole and stone type and refills the same cells with gems or punchers. Each cell keeps its item,
 * hole and gem flag from the fill, and ItemCallBack decides from them what a click does. A recaver
 * event brings the equipment back.
 */
#include "equip/gems/GemInlayRight.h"

#include <string>

#include "config/TableHelper.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<GemEquipItem> GemEquipItem::s_class =
    Engine::ClassInfo<GemEquipItem>("GemEquipItem")
        .Field("m_icon", &GemEquipItem::m_icon)
        .Field("m_qua", &GemEquipItem::m_qua)
        .Field("m_equip", &GemEquipItem::m_equip)
        .Field("m_level", &GemEquipItem::m_level)
        .Field("m_levelvalue", &GemEquipItem::m_levelvalue)
        .Field("m_stranglevel", &GemEquipItem::m_stranglevel)
        .Field("m_strangLevelBg", &GemEquipItem::m_strangLevelBg)
        .Field("m_bind", &GemEquipItem::m_bind);

const Engine::ClassInfo<GemInlayRight> GemInlayRight::s_class =
    Engine::ClassInfo<GemInlayRight>("GemInlayRight")
        .Field("mPanel", &GemInlayRight::mPanel)
        .Field("mGrid", &GemInlayRight::mGrid)
        .Field("mItem", &GemInlayRight::mItem)
        .Field("mChoose", &GemInlayRight::mChoose)
        .Field("mTitle", &GemInlayRight::mTitle)
        .Field("BoxInitNum", &GemInlayRight::BoxInitNum);

namespace {

using WidgetSet::Active;

using WidgetSet::SetSprite;

using WidgetSet::SetText;

// 2 when the piece is worn, 1 when it is carried.
std::int32_t Pos(const Item& equipment) {
    return ForgeEquipmentList::IsWorn(equipment) ? 2 : 1;
}

}  // namespace

// --- cell ---

void GemEquipItem::OnStart() {
    // The listener sits on the cell's own object, so it is set once and serves whatever item
    // SetData puts there later.
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* sender) {
        ItemCallBack(sender);
    };
}

// Cells are reused between lists, so both branches write the same widgets. An empty item blanks
// them; otherwise the last item's icon or level would remain.
void GemEquipItem::SetData(std::shared_ptr<Item> item, bool isEquip, std::int32_t hole, bool isGem) {
    m_isGem = isGem;
    hold = hole;
    m_item = std::move(item);
    if (m_item) {
        const Item& it = *m_item;
        SetSprite(m_icon, it.Icon());
        SetSprite(m_qua, GameHelpers::instance().GetQualityIconName(it.Quality()));
        Active(m_bind, it.Bind() == 1);
        if (it.ItemType() == eItemType::EQUIP_ITEM) {
            Active(m_level, true);
            SetText(m_levelvalue, std::to_string(it.UseLevel()));
            SetText(m_stranglevel, it.Level() >= 1 ? "+" + std::to_string(it.Level()) : std::string());
        } else {
            Active(m_level, false);
            // For anything but equipment this label shows the stack's count in place of the use
            // level. The second label then carries a gem's level and stays empty for other items.
            SetText(m_levelvalue, TableHelper::GetNumberString(it.number()));
            SetText(m_stranglevel, it.ItemType() == eItemType::GEM_ITEM
                                       ? std::to_string(it.UseLevel()) + GameHelpers::Language(800010)
                                       : std::string());
        }
        SetSprite(m_strangLevelBg, GameHelpers::GetStrengthBgSprite(it));
    } else {
        SetSprite(m_icon, "");
        SetSprite(m_qua, "");
        SetSprite(m_strangLevelBg, "");
        SetText(m_levelvalue, "");
        SetText(m_stranglevel, "");
        Active(m_level, false);
        Active(m_bind, false);
    }
    Active(m_equip, isEquip);
}

void GemEquipItem::SendInlay() {
    const std::shared_ptr<Item>& equipment = GameHelpers::instance().GemInlayCurrentEquip;
    // This may run from the hint's confirm button, some time after the click, so the piece and the
    // cell's item are checked again.
    if (!equipment || !m_item)
        return;
    ProtoNetWorkMessage::c2gs_stone_inlay request;
    request.set_op_type(1);
    request.set_pos(Pos(*equipment));
    request.set_equip_id(equipment->ID());
    // The hole number was stored by SetData and counts from 1, as GemInlayLeft sends index + 1, so
    // it goes into the request unchanged.
    request.set_hole_id(hold);
    request.set_stone_data_id(m_item->ItemID());
    request.set_bind(m_item->Bind());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_stone_inlay);
    AudioPlayHelper::PlaySFX(4005);
}

void GemEquipItem::ItemCallBack(Engine::SceneObject* sender) {
    (void)sender;
    if (!m_item)
        return;
    const std::shared_ptr<Item>& equipment = GameHelpers::instance().GemInlayCurrentEquip;
    // The item type is tested first, because equipment cells are also filled with the gem flag off
    // and would otherwise be taken for punchers.
    if (m_item->ItemType() == eItemType::EQUIP_ITEM) {
        UIEM::instance().OnEvent(UIEventEnum::GemInlayItemChange, m_item);
    } else if (!m_isGem) {
        // Without a selected piece no request goes out, but the marker still moves to the cell
        // below.
        if (equipment) {
            ProtoNetWorkMessage::c2gs_stone_hole request;
            request.set_pos(Pos(*equipment));
            request.set_equip_id(equipment->ID());
            request.set_hole_id(hold);
            request.set_item_data_id(m_item->ItemID());
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_stone_hole);
        }
    } else if (equipment && equipment->Bind() == 0 && m_item->Bind() == 1) {
        // A bound gem going into an unbound piece asks first. Other combinations, such as a bound
        // gem in a bound piece, are sent at once.
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (hint) {
            // The hint can outlive the cell, so the callback keeps a Ref and sends only if the
            // cell still exists.
            Engine::Ref<GemEquipItem> self(this);
            hint->SetHint(
                HintType::Both | HintType::Text, GameHelpers::Language(900234), GameHelpers::Language(70002),
                [] {
                    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal,
                                                                EUICameraType::Normal);
                },
                GameHelpers::Language(70001),
                [self] {
                    if (GemEquipItem* cell = self.Get())
                        cell->SendInlay();
                    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal,
                                                                EUICameraType::Normal);
                });
        }
    } else {
        SendInlay();
    }
    // Fires after every click on a filled cell, even while the hint still waits for an answer.
    UIEM::instance().OnEvent<Engine::SceneObject*>(UIEventEnum::GemInlayChooseChange, sceneObject());
}

// --- list ---

void GemInlayRight::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::GemInlayChooseChange, this, &GemInlayRight::EquipBaptizeChooseChange);
    ui.AddEvent(UIEventEnum::GemInlayItemRecaver, this, &GemInlayRight::Recaver);
    ui.AddEvent(UIEventEnum::GemInlayTipsOpen, this, &GemInlayRight::ShowOtherList);
    m_subscribed = true;
}

void GemInlayRight::OnDestroy() {
    // Mirrors OnCreate: nothing is removed if the handlers were never registered, and a repeated
    // call has no effect.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::GemInlayChooseChange, this, &GemInlayRight::EquipBaptizeChooseChange);
    ui.RemoveEvent(UIEventEnum::GemInlayItemRecaver, this, &GemInlayRight::Recaver);
    ui.RemoveEvent(UIEventEnum::GemInlayTipsOpen, this, &GemInlayRight::ShowOtherList);
}

void GemInlayRight::OnStart() {
    // The starting scroll offset and position are saved before the first fill, so BackToTop can
    // restore them after the user has scrolled.
    if (Engine::UI::Panel* panel = mPanel.Get())
        mOffSet = panel->clipOffset();
    if (Engine::UI::Grid* grid = mGrid.Get())
        if (Engine::Transform* parent = grid->transform()->parent())
            mPanelSet = parent->localPosition();
    // The order here is the display order of the punchers, since ShowPuncherList collects the
    // bag's stacks id by id.
    mPuncherID = {40000010, 40000009, 40000008, 40000007, 40000006};
    // The callback runs for cells during a fill and reads m_fillGems and CurrentHold at that
    // moment, so both must be set before mList.Fill. Gems never show the worn mark.
    mList.Init(mItem.Get(), mGrid.Get(), BoxInitNum,
               [this](GemEquipItem& cell, const ForgeEquipmentList::ItemPtr& item, bool worn) {
                   cell.SetData(item, m_fillGems ? false : worn, CurrentHold, m_fillGems);
               });
    ShowEquipList();
}

void GemInlayRight::ShowEquipList() {
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    const PlayerData& player = GameHelpers::playerData();
    // The hole count is asked of the slot and not of the item, so the slot is found by comparing
    // addresses. An item that sits in no slot is left out, as is a piece of quality 1.
    const auto keepWorn = [&player](const Item& item) {
        if (item.Quality() == 1)
            return false;
        for (const EquipMent& slot : player.m_equips.m_equips)
            if (slot.m_Item.get() == &item)
                return slot.GetMaxHole() != 0;
        return false;
    };
    // Carried pieces need the player's career or career 0, which passes for every player. Worn
    // pieces are not tested for career.
    const auto keepBag = [career](const Item& item) {
        return item.Quality() != 1 && (item.UseCareer() == career || item.UseCareer() == 0);
    };
    m_fillGems = false;
    mList.Fill(ForgeEquipmentList::Candidates(player, keepWorn, keepBag));
    GemEquipItem* first = mList.at(0);
    if (first && first->m_item) {
        // The piece is announced before the marker moves, so the other half draws the same piece
        // that gets marked here.
        UIEM::instance().OnEvent(UIEventEnum::GemInlayItemChange, first->m_item);
        UIEM::instance().OnEvent<Engine::SceneObject*>(UIEventEnum::GemInlayChooseChange,
                                                       first->sceneObject());
        SetText(mTitle, GameHelpers::Language(404004));
    } else {
        // An empty pointer makes GemInlayLeft clear itself. It does so by calling its own Recaver
        // and not by firing the recaver event, so this list is not asked to refill in a loop.
        UIEM::instance().OnEvent(UIEventEnum::GemInlayItemChange, std::shared_ptr<Item>());
        UIEM::instance().OnEvent<Engine::SceneObject*>(UIEventEnum::GemInlayChooseChange, nullptr);
        SetText(mTitle, GameHelpers::Language(404003));
    }
}

void GemInlayRight::BackToTop() {
    if (Engine::UI::Panel* panel = mPanel.Get())
        panel->set_clipOffset(mOffSet);
    if (Engine::UI::Grid* grid = mGrid.Get())
        if (Engine::Transform* parent = grid->transform()->parent())
            parent->set_localPosition(mPanelSet);
}

void GemInlayRight::FillOthers(const std::vector<ForgeEquipmentList::ItemPtr>& candidates, bool gems) {
    // The flag is raised only for the duration of the fill and dropped right after, so a later
    // fill does not mark its cells as gems by accident.
    m_fillGems = gems;
    mList.Fill(candidates);
    m_fillGems = false;
    BackToTop();
    // With no candidates the first cell is not used even if one exists, and the null sent below
    // hides the marker.
    GemEquipItem* first = candidates.empty() ? nullptr : mList.at(0);
    UIEM::instance().OnEvent<Engine::SceneObject*>(UIEventEnum::GemInlayChooseChange,
                                                   first ? first->sceneObject() : nullptr);
}

void GemInlayRight::ShowGemList() {
    if (!GameHelpers::instance().GemInlayCurrentEquip)
        return;
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Without the global row the limit is 0, so only gems with a use level of 0 or less pass. With
    // a limit of 3, a level 3 gem is listed and a level 4 gem is not.
    const std::int32_t limit = global ? global->m_gemInlayLevel : 0;
    std::vector<ForgeEquipmentList::ItemPtr> gems;
    for (const auto& item : GameHelpers::playerData().m_items.GetPackageTypeItem(eItemType::GEM_ITEM))
        if (item && item->detailtype() == static_cast<std::int32_t>(CurrentType) && item->UseLevel() <= limit)
            gems.push_back(item);
    // The gem flag lives on the cell, read when the cell is clicked.
    FillOthers(gems, true);
    SetText(mTitle, GameHelpers::Language(gems.empty() ? 404008 : 404010));
}

void GemInlayRight::ShowPuncherList() {
    if (!GameHelpers::instance().GemInlayCurrentEquip)
        return;
    std::vector<ForgeEquipmentList::ItemPtr> punchers;
    for (std::int32_t id : mPuncherID)
        for (const auto& item : GameHelpers::playerData().m_items.GetPackageIDItem(id))
            punchers.push_back(item);
    FillOthers(punchers, false);
    SetText(mTitle, GameHelpers::Language(punchers.empty() ? 404005 : 404007));
}

void GemInlayRight::ShowOtherList(bool isGem, std::int32_t hole, eItemStoneType stoneType) {
    // Both values are stored before the list is filled: the hole is copied into each cell, and the
    // stone type filters the gems.
    CurrentHold = hole;
    CurrentType = stoneType;
    if (isGem)
        ShowGemList();
    else
        ShowPuncherList();
}

void GemInlayRight::Recaver() {
    if (Engine::UI::Panel* panel = mPanel.Get())
        panel->set_clipOffset({0, 0});
    if (Engine::UI::Grid* grid = mGrid.Get())
        if (Engine::Transform* parent = grid->transform()->parent()) {
            parent->set_localPosition(mPanelSet);
            // The spring's target is set to the restored position as well, so that it does not
            // keep pointing at an older scroll position.
            if (Engine::Transform* view = parent->parent())
                if (auto* spring = view->sceneObject()->GetComponent<Engine::UI::SpringPanel>())
                    spring->set_target(mPanelSet);
        }
    // The event can arrive after OnCreate but before OnStart has set up the list; with no cells
    // there is nothing to refill.
    if (mList.size() == 0)
        return;
    ShowEquipList();
}

void GemInlayRight::EquipBaptizeChooseChange(Engine::SceneObject* sender) {
    Engine::SceneObject* choose = mChoose.Get();
    if (!choose)
        return;
    // A null sender, an object without the cell component and a cell without an item all hide the
    // marker.
    GemEquipItem* cell = sender ? sender->GetComponent<GemEquipItem>() : nullptr;
    if (!cell || !cell->m_item) {
        choose->set_active(false);
        return;
    }
    choose->set_active(true);
    // As a child of the cell at local position zero, the marker sits on the cell and moves with it
    // when the list scrolls.
    choose->transform()->SetParent(sender->transform(), false);
    choose->transform()->set_localPosition({0, 0, 0});
}
