/*
 * Keeps the items lying on the ground, from their arrival to their removal, and asks the server
 * for one when the player comes near. DropItemManager takes a drop from the pool, fills it through
 * SetInfo and files it under its server id; Del resets it and gives it back. The look waits for
 * the model, so either the display routine or MeshSetOver applies it, whichever comes later.
 * Meanwhile OnLateUpdate runs the pick-up check every few frames. Reused drops depend on ReSet
 * having run before the next SetInfo.
 */
#include "world/drops/DropItem.h"

#include <cmath>

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "core/PoolManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "net/MapServer.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/MainCharacter.h"

namespace DropItems {

ORRIN_CLASS(DropItemMeshController, "DropItems.DropItemMeshController")
    .Field("m_name", &DropItemMeshController::m_name)
    .Field("m_sprite", &DropItemMeshController::m_sprite);
ORRIN_CLASS(DropItem, "DropItems.DropItem");

namespace {

// Item types and ids the auto-pick filter names.
constexpr int kEquipItem = 3;
constexpr int kExpendItem = 4;
constexpr int kDrugItem = 5;
constexpr int kCoinItem = 8;
constexpr int kGold = 80000010;
constexpr int kBindGold = 80000011;

// Names the pooled effect for a drop; null means no glow, which is what any value but 1 and 2
// gives.
const char* GlowName(int dropEffect) {
    switch (dropEffect) {
        case 1:
            return "FX_wupindiaoluo";
        case 2:
            return "FX_wupindiaoluo_Red";
        default:
            return nullptr;
    }
}

}  // namespace

void DropItemMeshController::SetName(const std::string& name) {
    if (Engine::UI::Label* label = m_name.Get())
        label->set_text(name);
}

void DropItemMeshController::SetTexture(const std::string& sprite) {
    if (Engine::UI::Sprite* icon = m_sprite.Get())
        icon->set_spriteName(sprite);
}

void DropItem::OnCreate() {
    GameUnitBase<DropItemMeshController>::OnCreate();
    sceneObject()->set_name("dropItem");
    // The flat name and icon face the camera as it stands now; they are not turned later.
    if (Engine::Camera* camera = Engine::Camera::main())
        transform()->set_localRotation(camera->transform()->localRotation());
    if (DropRoot* root = DropRoot::instance())
        transform()->SetParent(root->transform());
    InitResource("DropItem", {});
}

void DropItem::MeshSetOver() {
    GameUnitBase<DropItemMeshController>::MeshSetOver();
    isOver = true;
    // A model that came after the wait still gets its look.
    if (m_serverID != 0 && itemDef && modelWait >= kModelWaitFrames)
        ApplyLook();
}

// Leaves modelWait and frameCount alone, so a reused drop counts on the 0 and 5 that ReSet
// restored.
void DropItem::SetInfo(std::int64_t serverID, Engine::Vector3 pos, std::int32_t itemID,
                       std::vector<std::int64_t> OwnerIdlist) {
    m_serverID = serverID;
    m_pos = pos;
    m_itemID = itemID;
    m_ownerIdList = std::move(OwnerIdlist);
    // Arms the pick-up: CheckPick sends its request only while this is false.
    m_isSend = false;
    m_pickOver = false;
    itemDef = ItemDefManagerInstance::instance().GetDataByID(itemID);
    // What a drawn world view shows of it.
    auto* marker = sceneObject()->GetComponent<Engine::UnitMarker>();
    if (!marker)
        marker = sceneObject()->AddComponent<Engine::UnitMarker>();
    marker->kind = Engine::UnitMarker::Kind::Drop;
    marker->name = itemDef ? std::string(itemDef->m_name) : "item " + std::to_string(itemID);
    if (!itemDef) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "没找到物品配置数据 ID = " + std::to_string(itemID));
        // Nothing to show or to ask for: it only waits for its removal.
        set_enabled(false);
        return;
    }
    set_enabled(true);
    // On the ground at once, so the pick-up check never reads a stale place; the display routine
    // lifts it to the character's height.
    transform()->set_position(m_pos);
    m_show = StartRoutine(ShowDropWaitSeconds());
}

// Readies the drop for the pool. isOver is deliberately absent from the list below: a model that
// has arrived stays, and the next use skips the wait.
void DropItem::ReSet() {
    // Stopped first, or a routine still waiting could place the drop and dress it after it was
    // parked.
    if (m_show.valid())
        StopRoutine(m_show);
    m_show = {};
    if (ParticleSystemBase* glow = psb.Get())
        glow->Remove();
    // ApplyLook spawns a glow only while psb is empty, so the next use needs it cleared.
    psb.Reset();
    m_itemID = 0;
    m_serverID = 0;
    m_ownerIdList.clear();
    m_isSend = true;
    m_pickOver = true;
    modelWait = 0;
    frameCount = 5;
    itemDef = nullptr;
    // SetInfo disables a drop that has no table row; this undoes it for the next use.
    set_enabled(true);
}

Engine::Routine DropItem::ShowDropWaitSeconds() {
    // Ends when the model is there or after kModelWaitFrames frames, so a model that never loads
    // can't hold up the placing.
    while (!isOver && modelWait <= kModelWaitFrames - 1) {
        ++modelWait;
        co_await Engine::NextFrame{};
    }
    // Placed whether or not the model came: the pick-up check reads the object's position.
    if (MainCharacter* own = MainCharacter::instance())
        m_pos.y = own->transform()->position().y;
    transform()->set_position(m_pos);
    if (isOver)
        ApplyLook();
    else
        modelWait = kModelWaitFrames;  // the model's late arrival applies the look
}

void DropItem::ApplyLook() {
    if (!itemDef)
        return;
    if (DropItemMeshController* look = MeshController()) {
        look->SetName(GameHelpers::GetQualityColor(itemDef->m_quality) + std::string(itemDef->m_name));
        look->SetTexture(std::string(itemDef->m_dropicon));
    }
    const char* glow = GlowName(itemDef->m_dropEffect);
    // ApplyLook can run twice for one drop, when the model arrives during the last waited frame:
    // MeshSetOver calls it, then the routine. The psb test keeps that to one glow.
    if (!glow || psb)
        return;
    auto* effect = Common::Pool::Orrin::PoolManager::instance().Spawn<ParticleSystemBase>(glow);
    if (!effect)
        return;
    // Parented before the local values are set, so the zero offset is measured from the drop.
    effect->transform()->SetParent(transform());
    effect->transform()->set_localPosition({0, 0, 0});
    effect->transform()->set_localRotation(Engine::Quaternion::Identity());
    psb = effect;
    effect->Play(1);
}

// A list holding just 0 is open to everyone. Otherwise the player's own id must be in it: {0, 7}
// admits only player 7, and an empty list nobody.
bool DropItem::CanPickInfo() const {
    if (m_ownerIdList.size() == 1 && m_ownerIdList.front() == 0)
        return true;
    const MainCharacter* own = MainCharacter::instance();
    const MainCharacterController* control = own ? own->m_control.Get() : nullptr;
    if (!control)
        return false;
    const std::int64_t self = control->Info().m_ID;
    for (const std::int64_t id : m_ownerIdList)
        if (id == self)
            return true;
    return false;
}

// Applies the player's saved pick-up choices by item type, and for equipment by quality as well.
// Equipment of a quality outside 1 to 5 is always accepted.
bool DropItem::CanAutoPick() const {
    if (!itemDef)
        return false;
    const LocallySaveFile& save = LocallySaveFile::instance();
    switch (itemDef->m_type) {
        case kEquipItem:
            switch (itemDef->m_quality) {
                case 1:
                    return save.EquWhitePickup();
                case 2:
                    return save.EquGreenPickup();
                case 3:
                    return save.EquBluePickup();
                case 4:
                    return save.EquPurplePickup();
                case 5:
                    return save.EquGoldPickup();
                default:
                    return true;
            }
        case kExpendItem:
            return save.PropPickup();
        case kDrugItem:
            return save.DrugPickup();
        case kCoinItem:
            // The two gold ids are taken whatever the money setting says; the setting decides for
            // other items of this type.
            return m_itemID == kGold || m_itemID == kBindGold || save.MoneyPickup();
        default:
            return save.OtherPickup();
    }
}

void DropItem::OnLateUpdate() {
    // The zero test must come first, as it guards the modulo. With frameCount 5 the check runs on
    // frames 100, 105 and 110; with 30 on frames 120 and 150.
    if (frameCount <= 0 || Engine::Time::frameCount() % frameCount != 0)
        return;
    CheckPick();
}

void DropItem::CheckPick() {
    if (m_serverID == 0 || !itemDef)
        return;
    const MainCharacter* own = MainCharacter::instance();
    const MainCharacterController* control = own ? own->m_control.Get() : nullptr;
    if (!control || control->m_dead)
        return;
    // The filter counts only while auto pick-up is on and the joystick is idle; a player steering
    // by hand can pick up anything. A refused drop is looked at less often, every 30 frames.
    if (!GameHelpers::instance().m_isJoykeyPress && AutoRealize::instance().AutoPickup() && !CanAutoPick()) {
        frameCount = 30;
        return;
    }
    frameCount = 5;
    const Engine::Vector3 player = control->Info().m_pos;
    const Engine::Vector3 at = transform()->position();
    // Ground distance only, height left out: a player at (3, 9, 4) and a drop at (0, 0, 0) are 5
    // apart.
    const float d = std::hypot(player.x - at.x, player.z - at.z);
    // One request per approach. After sending, the drop stays quiet until the player has gone
    // beyond kRearmDistance; between the two distances nothing changes, so standing at the edge
    // doesn't repeat the message.
    if (d < kPickDistance && !m_isSend) {
        frameCount = 20;
        m_isSend = true;
        ProtoNetWorkMessage::c2gs_pick_up_item msg;
        // The message's item id is the server id of this one drop, not the table id in m_itemID.
        msg.set_item_id(m_serverID);
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pick_up_item);
    } else if (d > kRearmDistance && m_isSend) {
        frameCount = 20;
        m_isSend = false;
    }
}

}  // namespace DropItems

ORRIN_CLASS(DropRoot, "DropRoot");

void DropRoot::OnCreate() {
    SingleInstance::ComponentSingleInstanceDontDestroy<DropRoot>::OnCreate();
    // A panel already on the object is kept; one is added only where there is none.
    if (!sceneObject()->GetComponent<Engine::UI::Panel>())
        sceneObject()->AddComponent<Engine::UI::Panel>();
    sceneObject()->set_layer(kLayer);
    sceneObject()->set_name("DropRoot");
}

void DropItemManager::Add(std::int64_t serverID, Engine::Vector3 pos, std::int32_t itemID,
                          std::vector<std::int64_t> OwnerIdlist) {
    // A repeated id is ignored: the first drop keeps its place, item and owners.
    if (m_dic.Contains(serverID))
        return;
    auto* drop = Common::Pool::Orrin::PoolManager::instance().Spawn<DropItems::DropItem>(PoolName);
    if (!drop)
        return;
    // Set here as well as in OnCreate, so a drop reused from the pool also ends up under the root.
    if (DropRoot* root = DropRoot::instance())
        drop->transform()->SetParent(root->transform());
    drop->SetInfo(serverID, pos, itemID, std::move(OwnerIdlist));
    // Filed even when SetInfo found no table row, so the server's later removal still finds the
    // drop and returns it.
    m_dic.Set(serverID, drop);
}

// Returns whether the id was known, which is true even if the object behind it is already gone;
// the stale entry is removed as well.
bool DropItemManager::Del(std::int64_t serverID) {
    const Engine::Ref<DropItems::DropItem>* found = m_dic.Find(serverID);
    if (!found)
        return false;
    if (DropItems::DropItem* drop = found->Get()) {
        // Must come before Free, so that the drop enters the pool with its routine stopped and its
        // glow released.
        drop->ReSet();
        Common::Pool::Orrin::PoolManager::instance().Free<DropItems::DropItem>(PoolName, drop);
        // The pools were cleared since it was taken: nothing parks it, so it goes.
        if (drop->sceneObject()->active())
            drop->Destroy();
    }
    m_dic.Remove(serverID);
    return true;
}

// Null means either an unknown id or an entry whose object no longer exists.
DropItems::DropItem* DropItemManager::Get(std::int64_t serverID) const {
    const Engine::Ref<DropItems::DropItem>* found = m_dic.Find(serverID);
    return found ? found->Get() : nullptr;
}

// Destroys the drops where Del would hand them back to the pool, then forgets all ids, so the same
// ids can be added afresh.
void DropItemManager::Clear() {
    for (const auto& [id, drop] : m_dic)
        if (DropItems::DropItem* d = drop.Get())
            d->Destroy();
    m_dic.Clear();
}
