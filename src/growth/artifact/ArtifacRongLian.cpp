/*
 * Runs the smelt page: bag pieces move into the selection slots, and the chosen ones are sent to
 * the server. The choice lives twice, in the slot cells and in ArtifactMgr's CurrentSelectedItems
 * keyed by bag position, and the handlers change both together. After a change they refill the bag
 * grid and sum up the preview again. Sending leaves the choice in place; it is cleared when a
 * reply without error arrives.
 */
#include "growth/artifact/ArtifacRongLian.h"

#include <string>

#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "growth/artifact/ArtifactMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/windows/characterWHouseItem.h"
#include "net/MapServer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// The widget fields and the two click handlers are published under these names; a new one has to
// be listed here as well as declared.
const Engine::ClassInfo<ArtifacRongLian> ArtifacRongLian::s_class =
    Engine::ClassInfo<ArtifacRongLian>("ArtifacRongLian")
        .Field("m_SelectedEquips", &ArtifacRongLian::m_SelectedEquips)
        .Field("m_BagEquips", &ArtifacRongLian::m_BagEquips)
        .Field("m_BagSV", &ArtifacRongLian::m_BagSV)
        .Field("m_BagGrid", &ArtifacRongLian::m_BagGrid)
        .Field("m_SuiPian", &ArtifacRongLian::m_SuiPian)
        .Field("m_YuLan", &ArtifacRongLian::m_YuLan)
        .Field("m_OneObj", &ArtifacRongLian::m_OneObj)
        .Field("m_Empty", &ArtifacRongLian::m_Empty)
        .Method("OnClickOneKey", &ArtifacRongLian::OnClickOneKey)
        .Method("OnClickChongSheng", &ArtifacRongLian::OnClickChongSheng);

using UICommon::UICommonMethod;

namespace {

// Writes nothing unless the debug error switch is on.
void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, text);
}

}  // namespace

void ArtifacRongLian::OnCreate() {
    // Subscribed from creation to destruction, not just while the page is enabled, so a reply or a
    // fragment change also reaches the page when it is hidden.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::Artifact_EquipGet, this, &ArtifacRongLian::OnEquipGet);
    hub.AddEvent(UIEventEnum::Artifact_EquipPut, this, &ArtifacRongLian::OnEquipPut);
    hub.AddEvent(UIEventEnum::Artifact_SuiPian, this, &ArtifacRongLian::OnUpdateSuiPian);
    hub.AddEvent(UIEventEnum::Artifact_RongLianJieGuo, this, &ArtifacRongLian::OnRongLianResult);
}

void ArtifacRongLian::OnDestroy() {
    // Must mirror OnCreate entry by entry; a subscription left behind would still point at this
    // object after it is gone.
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Artifact_EquipGet, this, &ArtifacRongLian::OnEquipGet);
    hub.RemoveEvent(UIEventEnum::Artifact_EquipPut, this, &ArtifacRongLian::OnEquipPut);
    hub.RemoveEvent(UIEventEnum::Artifact_SuiPian, this, &ArtifacRongLian::OnUpdateSuiPian);
    hub.RemoveEvent(UIEventEnum::Artifact_RongLianJieGuo, this, &ArtifacRongLian::OnRongLianResult);
}

void ArtifacRongLian::OnEnable() {
    ArtifactMgr& mgr = ArtifactMgr::instance();
    // Every opening starts from an empty choice. The shared selection is cleared before
    // UpdateEquipBag reads it, otherwise the page would start with pieces that no slot shows.
    mgr.CurrentSelectedItems.Clear();
    UICommonMethod::SetLabel(m_SuiPian.Get(), std::to_string(mgr.ArtifactSuiPian));
    UICommonMethod::SetActive(m_OneObj.Get(), false);
    m_OneKeySelected = false;
    ResetSelectedEquips();
    UICommonMethod::SetLabel(m_YuLan.Get(), "0");
    UpdateEquipBag();
}

void ArtifacRongLian::ResetSelectedEquips() {
    for (auto& slot : m_SelectedEquips)
        if (characterWHouseItem* cell = slot.Get())
            cell->RemoveData();
}

void ArtifacRongLian::UpdateEquipBag() {
    // The first bag cell is the template for all further ones, so without it nothing can be drawn.
    if (m_BagEquips.empty() || !m_BagEquips.front().Get())
        return;
    const std::vector<std::shared_ptr<Item>> list = ArtifactMgr::instance().Get3Equips();
    // The empty notice needs both conditions: when the bag list is empty because pieces are
    // chosen, there is still something to smelt.
    UICommonMethod::SetActive(m_Empty.Get(),
                              list.empty() && ArtifactMgr::instance().CurrentSelectedItems.empty());
    // Gives the cell at an index and copies the first cell until the list is long enough. It
    // returns null if a copy fails, and callers then skip that index.
    const auto cellAt = [this](std::size_t at) -> characterWHouseItem* {
        while (m_BagEquips.size() <= at) {
            characterWHouseItem* copy = m_BagEquips.front()->CreateWhouseItem();
            if (!copy)
                return nullptr;
            m_BagEquips.emplace_back(copy);
        }
        return m_BagEquips[at].Get();
    };
    for (std::size_t i = 0; i < list.size(); ++i)
        if (characterWHouseItem* cell = cellAt(i))
            cell->SetData(list[i], eShowGoodTipsType::SHOW_SHENQIGET);
    // Cells are never hidden: the grid keeps the largest size it reached.
    const std::size_t owned = m_BagEquips.size();
    // At least 20 cells, beyond that full rows of four: 21 cells give (21 + 3) / 4 * 4 = 24, and
    // 24 stay 24.
    const std::size_t total = owned <= 20 ? 20 : (owned + 3) / 4 * 4;
    // Clears the cells behind the last piece, which may still show items from an earlier and
    // longer list, and creates the missing ones up to the total.
    for (std::size_t i = list.size(); i < total; ++i)
        if (characterWHouseItem* cell = cellAt(i))
            cell->RemoveData();
    if (Engine::UI::ScrollView* sv = m_BagSV.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_BagGrid.Get())
        grid->Reposition();
}

void ArtifacRongLian::AutoSelecteEquips() {
    ArtifactMgr& mgr = ArtifactMgr::instance();
    const std::vector<std::shared_ptr<Item>> list = mgr.Get3Equips();
    // Takes pieces in list order from the first slot on, without looking for free slots;
    // OnClickOneKey empties the slots beforehand. Ends at twelve, or earlier if there are fewer
    // pieces or slots.
    for (std::size_t i = 0; i < list.size() && i < kSlots && i < m_SelectedEquips.size(); ++i) {
        if (characterWHouseItem* slot = m_SelectedEquips[i].Get())
            slot->SetData(list[i], eShowGoodTipsType::SHOW_SHENQIPUT);
        mgr.CurrentSelectedItems.Set(list[i]->PackagePos(), list[i]);
    }
    // Comes after the loop so the bag is asked for its pieces once, with the whole selection
    // recorded.
    UpdateEquipBag();
}

void ArtifacRongLian::OnClickOneKey() {
    ArtifactMgr& mgr = ArtifactMgr::instance();
    // Works as a switch. The first press drops pieces chosen by hand and fills the slots anew, the
    // next press takes everything out again.
    if (!m_OneKeySelected) {
        ResetSelectedEquips();
        mgr.CurrentSelectedItems.Clear();
        UICommonMethod::SetActive(m_OneObj.Get(), true);
        m_OneKeySelected = true;
        AutoSelecteEquips();
        UpdateYL();
        return;
    }
    UICommonMethod::SetActive(m_OneObj.Get(), false);
    m_OneKeySelected = false;
    ResetSelectedEquips();
    UICommonMethod::SetLabel(m_YuLan.Get(), "0");
    // An empty selection means the bag list did not change, so the refill and its scroll reset are
    // left out.
    if (!mgr.CurrentSelectedItems.empty()) {
        mgr.CurrentSelectedItems.Clear();
        UpdateEquipBag();
    }
}

void ArtifacRongLian::UpdateYL() {
    const auto& equipment = EquipmentDefManagerInstance::instance();
    // The preview is summed from the slot cells, not from the shared selection. Two pieces worth
    // 30 and 50 show 80; empty slots and items without an equipment row add nothing.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i) {
        const characterWHouseItem* slot = m_SelectedEquips[i].Get();
        if (!slot || !slot->m_CurrentItem)
            continue;
        if (const EquipmentDef* row = equipment.GetDataByID(slot->m_CurrentItem->ItemID()))
            sum += row->m_equipRecover;
    }
    UICommonMethod::SetLabel(m_YuLan.Get(), std::to_string(sum));
}

// The number sent with the event is ignored; the label shows the total the manager holds.
void ArtifacRongLian::OnUpdateSuiPian(std::int32_t) {
    UICommonMethod::SetLabel(m_SuiPian.Get(), std::to_string(ArtifactMgr::instance().ArtifactSuiPian));
}

void ArtifacRongLian::OnEquipGet(std::shared_ptr<Item> item) {
    if (!item)
        return;
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i) {
        characterWHouseItem* slot = m_SelectedEquips[i].Get();
        // Looks for the first free slot, so a gap left by a removed piece is filled before later
        // slots.
        if (!slot || slot->m_CurrentItem)
            continue;
        slot->SetData(item, eShowGoodTipsType::SHOW_SHENQIPUT);
        ArtifactMgr::instance().CurrentSelectedItems.Set(item->PackagePos(), item);
        UpdateEquipBag();
        UpdateYL();
        return;
    }
    // Reached when no slot is free: the choice stays as it was and the player gets a message.
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(8808013));
}

void ArtifacRongLian::OnEquipPut(std::shared_ptr<Item> item) {
    for (std::size_t i = 0; i < kSlots && i < m_SelectedEquips.size(); ++i) {
        characterWHouseItem* slot = m_SelectedEquips[i].Get();
        // Compares the item object itself, not its id, so of two equal pieces just the one tapped
        // is taken out. A null item matches no slot.
        if (!slot || !slot->m_CurrentItem || slot->m_CurrentItem != item)
            continue;
        slot->RemoveData();
        ArtifactMgr::instance().CurrentSelectedItems.Remove(item->PackagePos());
        UpdateEquipBag();
        UpdateYL();
        return;
    }
    LogError("???");
}

void ArtifacRongLian::OnClickChongSheng() {
    const auto& selected = ArtifactMgr::instance().CurrentSelectedItems;
    if (selected.empty())
        return;
    ProtoNetWorkMessage::c2gs_artifact_smelt request;
    // The bag is read at the moment of the click, since the selection only remembers where each
    // piece lay when it was chosen.
    const auto& bag = GameHelpers::playerData().m_items.PackageItems();
    for (const auto& [pos, item] : selected) {
        // The bag may have changed since the choice: only a position that still holds the chosen
        // piece is sent, so nothing else is smelted in its place.
        const std::shared_ptr<Item>* now = bag.Find(pos);
        // Ids are compared and not pointers, so the piece still counts if the bag now holds it in
        // another object. A position that fails is logged and left out while the others go on.
        if (item && now && *now && (*now)->ID() == item->ID())
            request.add_indexs(pos);
        else
            LogError("熔炼的装备已不在背包位置 " + std::to_string(pos));
    }
    // When no chosen piece is still in its place, no empty request is sent.
    if (request.indexs_size() == 0)
        return;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_smelt);
}

void ArtifacRongLian::OnRongLianResult(const ProtoNetWorkMessage::gs2c_artifact_smelt& reply) {
    // On an error code the slots and the selection stay, so the player can try again.
    if (reply.ret_code() != 0) {
        LogError("熔炼错误. 返回码 : " + std::to_string(reply.ret_code()));
        return;
    }
    // Setting the flag first makes the call take the switch-off branch, which empties slots,
    // preview and selection. With the flag false it would choose the next twelve pieces instead.
    m_OneKeySelected = true;
    OnClickOneKey();
}
