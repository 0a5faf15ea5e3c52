/*
 * Drives the make-strong guide window: a list of guide types, the entries of the chosen type, and
 * the go button that leads from an entry to its feature. The chosen type passes through
 * StrongInfoManager's m_seleteIndex: a type node stores its key there and raises
 * Ref_StrongTypeSelete, on which the entry list refills from that index. The window loads its
 * layout asynchronously, then raises Ref_StrongInterFace with a page and a row, and the page
 * control answers by showing the guide. A command that comes before the layout is parked in
 * lastCommand and replayed once the type list has been found.
 */
#include "growth/talent/UIStrong.h"

#include "activity/hub/ActivityManager.h"
#include "config/tables/TasksGuide.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "growth/talent/StrongInfoManager.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/Vector3SCChange.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/IUIPanel.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<StrongTypeNode> StrongTypeNode::s_class =
    Engine::ClassInfo<StrongTypeNode>("StrongTypeNode")
        .Field("m_name", &StrongTypeNode::m_name)
        .Field("m_button", &StrongTypeNode::m_button)
        .Method("Click", &StrongTypeNode::Click);

const Engine::ClassInfo<StrongInfoNode> StrongInfoNode::s_class =
    Engine::ClassInfo<StrongInfoNode>("StrongInfoNode")
        .Field("m_head", &StrongInfoNode::m_head)
        .Field("m_name", &StrongInfoNode::m_name)
        .Field("m_info", &StrongInfoNode::m_info)
        .Field("m_buttonName", &StrongInfoNode::m_buttonName)
        .Field("m_button", &StrongInfoNode::m_button)
        .Method("Click", &StrongInfoNode::Click);

namespace {

// Neither list class declares Bind itself, so L::Bind is the one inherited from UINodeList; it
// adds the shared list members to the class record before the static below takes it.
template <class L>
Engine::ClassInfo<L> ListClass(const char* name) {
    Engine::ClassInfo<L> info(name);
    L::Bind(info);
    return info;
}

}  // namespace

const Engine::ClassInfo<StrongTypeList> StrongTypeList::s_class = ListClass<StrongTypeList>("StrongTypeList");
const Engine::ClassInfo<StrongInfoList> StrongInfoList::s_class = ListClass<StrongInfoList>("StrongInfoList");

const Engine::ClassInfo<StrongList> StrongList::s_class =
    Engine::ClassInfo<StrongList>("StrongList")
        .Field("m_strongList", &StrongList::m_strongList)
        .Field("m_typeList", &StrongList::m_typeList)
        .Field("m_title", &StrongList::m_title);

const Engine::ClassInfo<UIStrongControl> UIStrongControl::s_class =
    Engine::ClassInfo<UIStrongControl>("UIStrongControl")
        .Field("m_strong", &UIStrongControl::m_strong)
        .Field("m_fashion", &UIStrongControl::m_fashion)
        .Field("m_button2", &UIStrongControl::m_button2)
        .Field("m_button3", &UIStrongControl::m_button3)
        .Method("Close", &UIStrongControl::Close)
        .Method("ShowGuide", &UIStrongControl::ShowGuide)
        .Method("ShowFashion", &UIStrongControl::ShowFashion);

// No fields are registered here: the one node the window holds, m_Nodes, is looked up by path in
// MeshInitOver.
const Engine::ClassInfo<UIStrong> UIStrong::s_class = Engine::ClassInfo<UIStrong>("UIStrong");

using UICommon::UICommonMethod;

// Each type node listens to the same event that its own Click raises, which is how the highlight
// moves from one node to another without the list keeping track of it.
void StrongTypeNode::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Ref_StrongTypeSelete, this, &StrongTypeNode::Release);
}

void StrongTypeNode::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::Ref_StrongTypeSelete, this, &StrongTypeNode::Release);
}

// The index is the key of the type in StrongInfoManager's heads, not the node's position in the
// list.
void StrongTypeNode::Set(const std::string& name, std::int32_t index) {
    m_index = index;
    UICommonMethod::SetLabel(m_name.Get(), name);
}

void StrongTypeNode::Click() {
    // The index has to be stored before the event goes out, because StrongList::Selete answers the
    // event by reading it.
    StrongInfoManager::instance().m_seleteIndex = m_index;
    UIEM::instance().OnEvent(UIEventEnum::Ref_StrongTypeSelete);
    // Highlighting comes after the event: Release runs on this node as well as on its neighbours,
    // so an earlier ClickState would be undone at once.
    if (ScaleButton* b = m_button.Get())
        b->ClickState();
}

void StrongTypeNode::Release() {
    if (ScaleButton* b = m_button.Get())
        b->NormalState();
}

// A null entry is remembered, which turns Click into a no-op, but the picture and texts stay as
// they were.
void StrongInfoNode::Set(const MakeStrongDef* def) {
    m_def = def;
    if (!def)
        return;
    UICommonMethod::SetSprite(m_head.Get(), std::string(def->m_icon));
    UICommonMethod::SetLabel(m_name.Get(), GameHelpers::Language(def->m_name));
    UICommonMethod::SetLabel(m_info.Get(), GameHelpers::Language(def->m_info));
    // Entries with an open type below 1 are information only and get no go button; Click acts on
    // types 1, 2 and 3.
    const bool go = def->m_openType >= 1;
    UICommonMethod::SetActive(m_button.Get(), go);
    if (go)
        UICommonMethod::SetLabel(m_buttonName.Get(), GameHelpers::Language(400028));
}

void StrongInfoNode::Click() {
    // The entry is copied to a local because case 1 closes the window that holds this node and
    // still reads the entry afterwards.
    const MakeStrongDef* def = m_def;
    if (!def)
        return;
    const auto unlocked = [def] {
        return UnlockFunctionManager::IsUnlockByFunctionType(static_cast<Function_Type>(def->m_taskID), true);
    };
    switch (def->m_openType) {
        case 3:
            if (unlocked())
                GameHelpers::GotoNPC(def->m_mapID);
            return;
        case 2:
            // Type 2 jumps straight to the map when HaveTransmit is set; otherwise the player gets
            // a message naming the level of unlock row 29, or 0 if that row is absent.
            if (UISpecialRingDataMgr::instance().HaveTransmit) {
                CanFly();
            } else {
                const UnlockDef* ring = UnlockDefManagerInstance::instance().GetDataByID(29);
                UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                         Format(GameHelpers::Language(1011646), ring ? ring->m_level : 0));
            }
            return;
        case 1: {
            if (!unlocked())
                return;
            // An activity id of 0 means the entry depends on no activity, so only a non-zero id is
            // checked for being open.
            if (def->m_activityID != 0 && !ActivityManager::instance().IsOpenActivity(def->m_activityID))
                return;
            UIManager::instance().CloseUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            const std::string name(def->m_uIName);
            const std::string command(def->m_command);
            // The guild window is not opened by name. The command travels inside the callback
            // handed over with BottomBtns, captured by value so that it outlives this call
            // whenever the callback runs.
            if (name == "UIGuild") {
                UIEM::instance().OnEvent<bool, std::function<void()>>(
                    UIEventEnum::BottomBtns, false, std::function<void()>([command] {
                        GuildInfo::instance().SendMsgToGetGuildInfo(true, command);
                    }));
                return;
            }
            Engine::Component* opened =
                UIManager::instance().OpenUI(name, ePanelShowStyle::CenterScaleBigNomal);
            if (!opened) {
                if (DebugHelper::m_debugError)
                    DebugHelper::LogError(DebugTypeEnum::RunningLog, "策划UI名字配置错误");
                return;
            }
            if (auto* panel = dynamic_cast<IUIPanel*>(opened)) {
                // The title window shows no page by itself once it has been opened before.
                if (name == "UITitle")
                    panel->SetCommand("1");
                // The entry's own command goes last, so for UITitle it follows the default "1" and
                // has the final word.
                if (!command.empty())
                    panel->SetCommand(command);
            }
            return;
        }
        default:
            return;
    }
}

void StrongInfoNode::CanFly() {
    const MakeStrongDef* def = m_def;
    // A map change already under way blocks the jump, so a second click after the request has gone
    // out does nothing.
    MapData& map = GameGlobalData::instance().mapData();
    if (!def || map.m_isChangingMap())
        return;
    // Path finding and walking are stopped before the transfer check, so a refused jump still
    // leaves the automatic walk ended.
    AutoRealize::instance().StopFindWay();
    // A walk under way sends no more move reports once the jump is asked for.
    MainCharacter* own = MainCharacter::instance();
    if (MainCharacterController* unit = own ? own->m_control.Get() : nullptr)
        if (const auto state = unit->m_fsmMachine.GetState();
            state && state->KindOf(CharacterStateType::MOVE_STATE))
            if (auto* move = dynamic_cast<MainCharacterMoveState*>(state.get()))
                move->Teleport();
    if (!GameHelpers::instance().CanTransferToMap(def->m_mapID, GameHelpers::level(), GameHelpers::ZSLevel()))
        return;
    // The flag is raised before the request is sent, which is what the guard at the top of this
    // method relies on.
    map.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(def->m_mapID);
    std::int32_t x = 0, y = 0, z = 0;
    // The table gives a ground position in two numbers: m_posX becomes x and m_posY becomes z,
    // with the height left at 0, before C2S turns the vector into the integers of the message.
    Vector3SCChange::C2S(Engine::Vector3(static_cast<float>(def->m_posX), 0, static_cast<float>(def->m_posY)),
                         x, y, z);
    msg.set_x(x);
    msg.set_y(y);
    msg.set_z(z);
    msg.set_use_type(11);
    msg.set_use_id(0);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    UIManager::instance().CloseUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlaySFX(4032);
}

// Position 0 is the list's original node and the copies follow it, so k = 3 reads m_createNode[2].
// A position past the last copy gives null; k must not be negative.
StrongTypeNode* StrongTypeList::Node(int k) {
    if (k == 0)
        return m_node.Get();
    return k - 1 < static_cast<int>(m_createNode.size()) ? m_createNode[static_cast<std::size_t>(k - 1)].Get()
                                                         : nullptr;
}

// Fills one node per head and clicks the one at m_rowIndex, which counts positions from 1: a value
// of 3 clicks the node at i = 2, and that node then publishes its own key. If the value exceeds
// the number of heads nothing is clicked and the earlier selection stands.
void StrongTypeList::Ref() {
    const auto& heads = StrongInfoManager::instance().GetHead();
    CreateNode(static_cast<int>(heads.size()));
    int i = 0;
    for (const auto& [key, title] : heads) {
        if (StrongTypeNode* node = Node(i)) {
            node->Set(title, key);
            if (m_rowIndex == i + 1)
                node->Click();
        }
        ++i;
    }
}

StrongInfoNode* StrongInfoList::Node(int k) {
    if (k == 0)
        return m_node.Get();
    return k - 1 < static_cast<int>(m_createNode.size()) ? m_createNode[static_cast<std::size_t>(k - 1)].Get()
                                                         : nullptr;
}

// Draws the entries of whichever type m_seleteIndex names at this moment, so the index must be set
// before the call.
void StrongInfoList::Ref() {
    const StrongInfoManager& mgr = StrongInfoManager::instance();
    const auto& rows = mgr.GetStrongInfoList(mgr.m_seleteIndex);
    CreateNode(static_cast<int>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (StrongInfoNode* node = Node(static_cast<int>(k)))
            node->Set(rows[k]);
}

void StrongList::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Ref_StrongTypeSelete, this, &StrongList::Selete);
}

void StrongList::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::Ref_StrongTypeSelete, this, &StrongList::Selete);
}

void StrongList::Ref(std::int32_t row) {
    UICommonMethod::SetLabel(m_title.Get(), GameHelpers::Language(1010637));
    if (StrongTypeList* types = m_typeList.Get()) {
        // Rows below 1 are raised to 1, since position 0 would match no node and leave the list
        // without a highlighted type.
        types->m_rowIndex = row < 1 ? 1 : row;
        types->Ref();
    }
    // The click inside types->Ref() may already have refilled this list through the event; the
    // direct call also covers a row that matched no node.
    if (StrongInfoList* list = m_strongList.Get())
        list->Ref();
    // Reset only after both lists are drawn, so the entries on show stay those of the chosen row,
    // while a later refill without a click starts from key 1.
    StrongInfoManager::instance().m_seleteIndex = 1;
}

void StrongList::Selete() {
    if (StrongInfoList* list = m_strongList.Get())
        list->Ref();
}

void UIStrongControl::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::Ref_StrongInterFace, this, &UIStrongControl::Ref);
}

void UIStrongControl::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::Ref_StrongInterFace, this, &UIStrongControl::Ref);
}

void UIStrongControl::Ref(std::int32_t index, std::int32_t row) {
    // The event is shared between pages: 2 is the guide, and other numbers, such as the 3 raised
    // by ShowFashion, are left to their own listeners.
    if (index != 2)
        return;
    // The row serves as a first key for the entry list; when the type list then clicks a node,
    // that node's real key replaces it.
    StrongInfoManager::instance().m_seleteIndex = row;
    if (ScaleButton* b = m_button2.Get())
        b->ClickState();
    if (ScaleButton* b = m_button3.Get())
        b->NormalState();
    UICommonMethod::SetActive(m_strong.Get(), true);
    UICommonMethod::Hide(m_fashion.Get());
    if (StrongList* list = m_strong.Get())
        list->Ref(row);
}

// Only switches buttons and visibility. Neither list is refilled, so the chosen type and its
// entries stay as they were.
void UIStrongControl::ShowGuide() {
    if (ScaleButton* b = m_button2.Get())
        b->ClickState();
    if (ScaleButton* b = m_button3.Get())
        b->NormalState();
    UICommonMethod::Hide(m_fashion.Get());
    UICommonMethod::SetActive(m_strong.Get(), true);
}

void UIStrongControl::ShowFashion() {
    Engine::SceneObject* page = m_fashion.Get();
    // Checked before anything changes, so without a fashion page the guide and both tab buttons
    // keep their state.
    if (!page)
        return;
    if (ScaleButton* b = m_button3.Get())
        b->ClickState();
    if (ScaleButton* b = m_button2.Get())
        b->NormalState();
    UICommonMethod::SetActive(m_strong.Get(), false);
    page->set_active(true);
    // The preview's list fills itself on its page's event (page 3), which this control ignores.
    UIEM::instance().OnEvent<std::int32_t, std::int32_t>(UIEventEnum::Ref_StrongInterFace, 3, 0);
}

void UIStrongControl::Close() {
    UIManager::instance().CloseUIPopState<UIStrong>(ePanelShowStyle::Nomal);
}

void UIStrong::OnStart() {
    LoadLayout("UIStrong", "UIStrong",
               [this](bool ok, Engine::SceneObject* root) { MeshInitOver(ok, root); });
}

void UIStrong::MeshInitOver(bool ok, Engine::SceneObject* root) {
    // Raised before the parked command is replayed, so that the command's row is applied last and
    // wins over m_rowIndex.
    UIEM::instance().OnEvent<std::int32_t, std::int32_t>(UIEventEnum::Ref_StrongInterFace, m_startIndex,
                                                         m_rowIndex);
    if (!ok || !root)
        return;
    m_Nodes = UICommonMethod::FindComponent<StrongTypeList>(root, "StrongList/headlist");
    // "0" marks that nothing is parked. The text is copied and the mark restored before the
    // replay, because SetCommand may write lastCommand again.
    if (lastCommand != "0") {
        const std::string command = lastCommand;
        lastCommand = "0";
        SetCommand(command);
    }
}

// Before the layout is ready the command is kept, and a later one replaces it. Afterwards the
// accepted numbers are used as 1-based positions: "3" selects the third type. Any other text is
// ignored, which also means stoi only sees digits.
void UIStrong::SetCommand(const std::string& command) {
    StrongTypeList* nodes = m_Nodes.Get();
    if (!nodes) {
        lastCommand = command;
        return;
    }
    if (command == "1" || command == "2" || command == "3" || command == "5" || command == "8") {
        nodes->m_rowIndex = std::stoi(command);
        nodes->Ref();
    }
}
