/*
 * Turns a click on an NPC into a filled dialogue and carries out the service or transfer the
 * player picks in it. The click event sets name, portrait, greeting and, for a finished escort,
 * the reward cells, then decodes the NPC's service list and lays out one button row from it.
 * Buttons and transfer entries carry their meaning in the scene object's name: a service name or a
 * target NPC id, which the click handlers parse back. The NPC of the last click stays in
 * m_CurrentFunc, which supplies shop goods, transfer targets and the transfer's origin. The
 * transfer list covers the button row while open, so its closing has to bring that row back.
 */
#include "tasks/npc/NpcTalk.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "equip/forge/UIForge.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TextureAsset.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/MessageId.h"
#include "protocol/block_13xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "rank/UIRankingList.h"
#include "shop/UIActionHouse.h"
#include "shop/UIShopData.h"
#include "tasks/TaskManager.h"
#include "tasks/UGuideData.h"
#include "tasks/npc/UINpcTalk.h"
#include "tasks/npc/eNpcServicesType.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NpcManager.h"

// The two handlers that take no sender are registered here by name; ServicesCallBack and
// TransfreCallBack take the clicked object and are bound in code instead. The strings are not
// checked against the members by the compiler, so a renamed member needs its string looked at as
// well.
const Engine::ClassInfo<NpcTalk> NpcTalk::s_class =
    Engine::ClassInfo<NpcTalk>("NpcTalk")
        .Field("m_title", &NpcTalk::m_title)
        .Field("m_talk", &NpcTalk::m_talk)
        .Field("m_carriageArane", &NpcTalk::m_carriageArane)
        .Field("m_carriageGrid", &NpcTalk::m_carriageGrid)
        .Field("m_normalBtn", &NpcTalk::m_normalBtn)
        .Field("m_newBtn", &NpcTalk::m_newBtn)
        .Field("m_topLeft", &NpcTalk::m_topLeft)
        .Field("m_centerTexture", &NpcTalk::m_centerTexture)
        .Field("m_Transfer", &NpcTalk::m_Transfer)
        .Field("m_TransferTable", &NpcTalk::m_TransferTable)
        .Method("CloseBtnCallBack", &NpcTalk::CloseBtnCallBack)
        .Method("CloseTransfreCallBack", &NpcTalk::CloseTransfreCallBack);

using GameSpace::GameEventEnum;
using UICommon::UICommonMethod;

namespace {

// Both are plain ints so they compare directly with the byte-sized service numbers of func and
// with the parsed number in ServicesCallBack, where -1 stands for an unknown name.
constexpr int kTransferService = static_cast<int>(eNpcServicesType::Npc_Transfer);
constexpr int kTaskTransferService = static_cast<int>(eNpcServicesType::Npc_TaskTransfer);

// Null means there is no manager yet or no current NPC. Both callers cope with it: CurrentNpcDef
// passes the null on and SendTransfer sends id 0.
NPCBase* CurrentNpc() {
    return NpcManager::HasInstance() ? NpcManager::instance().CurrentNpc.Get() : nullptr;
}

const NpcDef* CurrentNpcDef() {
    NPCBase* npc = CurrentNpc();
    return npc ? npc->m_def : nullptr;
}

void Message(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

// The BottomBtns event goes out even when the forge window did not open; only the choice of panel
// depends on the window.
void OpenForgeTab(int panel) {
    if (UIForge* forge = UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal,
                                                               EUICameraType::Normal))
        forge->ShowThisPanel(panel);
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, true, {});
}

using HintWindow::CloseHint;

// The request holds two kinds of id: the table ids of origin and target, passed in, and the
// instance id of the current NPC, read at the moment of sending. After a confirmed hint that
// moment is later than the click on the transfer entry.
void SendTransfer(std::int32_t from, std::int32_t to) {
    ProtoNetWorkMessage::c2gs_pre_transport_by_npc request;
    request.set_npc_data_id(from);
    NPCBase* npc = CurrentNpc();
    request.set_npc_id(npc ? npc->Info().m_ID : 0);
    request.set_to_npc_data_id(to);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transport_by_npc);
}

}  // namespace

void NpcTalk::OnCreate() {
    func.clear();
    m_cloneLis.clear();
    m_cloneRows.clear();
    GEM::instance().AddEvent(GameEventEnum::Npc_Click, this, &NpcTalk::OnNpcClickCallBack);
    m_subscribed = true;
    // This one cell is the pattern from which GetReward clones further cells. Without it the list
    // stays empty and no reward is drawn.
    if (Prop* first = UICommonMethod::FindComponent<Prop>(sceneObject(), "CarriageArea/RewardGrid/Reward"))
        m_CarriageProp.emplace_back(first);
    // One binding lasts for all openings, because TransfreCallBack reads the target from the
    // entry's name, which ServicesCallBack rewrites each time the list is shown.
    for (const auto& entry : m_TransferTable)
        UICommonMethod::SetUiEventListenerClick(entry.Get(),
                                                [this](Engine::SceneObject* go) { TransfreCallBack(go); });
}

void NpcTalk::OnDisable() {
    UITBE::instance().OnEvent(TaskBroadcast::RemoveTimeTask);
}

void NpcTalk::OnDestroy() {
    // The flag limits the removal to an object whose OnCreate has subscribed, and keeps a second
    // call from removing the handler twice.
    if (m_subscribed) {
        m_subscribed = false;
        GEM::instance().RemoveEvent(GameEventEnum::Npc_Click, this, &NpcTalk::OnNpcClickCallBack);
    }
    for (const auto& button : m_cloneLis)
        if (Engine::UI::Label* label = button.Get())
            Engine::DestroyNow(label->sceneObject());
    m_cloneLis.clear();
}

std::vector<std::shared_ptr<Task>> NpcTalk::ShownTasks(std::int32_t npcId) {
    // The task part never lists a daily task (it is taken at the daily-task NPC's own window): one
    // waiting here must not take the greeting and the services from a dialogue that shows nothing.
    std::vector<std::shared_ptr<Task>> tasks = TaskManager::instance().GetTaskListByNpc(npcId);
    // Null entries are dropped together with the daily tasks, so an empty result means that
    // greeting and services may show.
    std::erase_if(tasks,
                  [](const std::shared_ptr<Task>& t) { return !t || t->m_taskMainType == Task_Type::Daily; });
    return tasks;
}

void NpcTalk::OnNpcClickCallBack(const NpcDef* def) {
    if (!def)
        return;
    m_CurrentFunc = def;
    // Hidden before anything is decided, so that the reward area of an earlier NPC does not stay
    // on screen; it comes back only if both conditions below hold.
    UICommonMethod::SetActive(m_carriageArane.Get(), false);
    UICommonMethod::SetActive(m_normalBtn.Get(), false);
    UICommonMethod::SetActive(m_newBtn.Get(), false);
    UICommonMethod::SetLabel(m_title.Get(), def->m_name);
    CarriageManager& carriage = CarriageManager::instance();
    if (def->m_id == 103202 && carriage.m_CarriageState == eCarriageState::EscortCarriageEnd) {
        UICommonMethod::SetActive(m_carriageArane.Get(), true);
        GetReward(carriage.chooseCarriageType, m_CarriageProp, m_carriageGrid.Get());
    }
    CreateNpcModel();
    const std::vector<std::shared_ptr<Task>> tasks = ShownTasks(def->m_id);
    // Only a single listed task may replace the greeting. With none, with two or more, or with a
    // task that has no opening lines, the NPC's own m_talk shows.
    if (tasks.size() == 1 && tasks.front() && !tasks.front()->startNpcTalk().empty())
        UICommonMethod::SetLabel(m_talk.Get(), tasks.front()->startNpcTalk().front());
    else
        UICommonMethod::SetLabel(m_talk.Get(), def->m_talk);
    try {
        // The assignment happens only after a complete decode. If decoding throws, func still
        // holds the services of the NPC clicked before, which is why the handler below has to
        // clear it.
        func = GameHelpers::instance().DecodeToNpcServices(def->m_function);
    } catch (const std::exception& e) {
        // A broken cell shows no service rather than stopping the dialogue.
        DebugHelper::LogError(DebugTypeEnum::UI,
                              std::string("NPC ") + std::to_string(def->m_id) + ": " + e.what());
        func.clear();
    }
    SetFunction();
    // Has to run before the shortcut below, since it hides the transfer list that the shortcut
    // opens. It also restores a button row still covered from an earlier opening.
    CloseTransfreCallBack();
    // When a transfer button is the sole button made and no task is listed, the list opens at
    // once, through the same handler as a real click.
    if (m_cloneLis.size() == 1 && tasks.empty())
        if (Engine::UI::Label* only = m_cloneLis.front().Get())
            if (only->sceneObject()->name() == ::ToString(eNpcServicesType::Npc_Transfer))
                ServicesCallBack(only->sceneObject());
}

void NpcTalk::Caption(Engine::UI::Label* button, std::uint8_t service, std::int32_t captionId) const {
    Engine::SceneObject* go = button->sceneObject();
    // The name is the button's payload: ServicesCallBack parses it back into the service. Changing
    // how it is written means changing ParseNpcService to match.
    go->set_name(::ToString(static_cast<eNpcServicesType>(service)));
    const std::string text = GameHelpers::GetLanguageString(captionId);
    button->set_text(Format("[u]{0}[/u]", text));
    Engine::Transform* decoration =
        go->transform()->childCount() > 0 ? go->transform()->GetChild(0) : nullptr;
    // A reused button may have had its decoration switched off by a transfer service, so it is
    // switched on again before the service is looked at.
    if (decoration)
        decoration->sceneObject()->set_active(true);
    go->set_active(true);
    // Service 0 still takes its place in the row but stays invisible. A transfer service drops
    // decoration and underline and puts its caption in brackets.
    if (service == 0) {
        go->set_active(false);
    } else if (service == kTransferService) {
        if (decoration)
            decoration->sceneObject()->set_active(false);
        button->set_text(Format("（{0}）", text));
    }
}

void NpcTalk::SetFunction() {
    // Buttons are kept between openings, so all are hidden first. If one NPC used three and the
    // next needs one, the other two stay hidden.
    for (const auto& button : m_cloneLis)
        UICommonMethod::SetActive(button.Get(), false);
    const NpcDef* current = CurrentNpcDef();
    const std::vector<std::shared_ptr<Task>> tasks =
        current ? ShownTasks(current->m_id) : std::vector<std::shared_ptr<Task>>{};
    int last = 0;
    std::size_t i = 0;
    for (const auto& [service, caption] : func) {
        const std::size_t at = i++;
        // Three cases: an existing button at this index is reused, a service from
        // kTaskTransferService upward gets no button and is only noted in last, and otherwise a
        // new button is cloned. With two buttons made and three ordinary services, entries 0 and 1
        // reuse and entry 2 clones.
        if (at < m_cloneLis.size() && service < kTaskTransferService) {
            last = service;
            Engine::UI::Label* button = m_cloneLis[at].Get();
            if (!button)
                continue;
            // Listed tasks take the place of the services, so the button stays hidden, though last
            // has already noted its service for the broadcast.
            if (!tasks.empty()) {
                button->sceneObject()->set_active(false);
                continue;
            }
            button->transform()->set_localPosition(m_cloneRows[at]);
            Caption(button, service, caption);
        } else if (service >= kTaskTransferService) {
            last = service;
        } else {
            if (!tasks.empty())
                break;
            Engine::SceneObject* templ = m_newBtn.Get();
            Engine::Transform* parent = m_topLeft.Get();
            if (!templ || !parent)
                break;
            Engine::SceneObject* clone = Engine::SceneObject::Instantiate(*templ, parent);
            Engine::UI::Label* button = clone->GetComponent<Engine::UI::Label>();
            if (!button) {
                Engine::DestroyNow(clone);
                break;
            }
            // The count already includes the clone just parented. A count of 1 gives y = 82 - 82 =
            // 0, 2 gives -82 and 3 gives -164, so rows grow downward.
            const int n = parent->childCount();
            const Engine::Vector3 row{0, static_cast<float>(SPACE_Y - SPACE_Y * n), 0};
            clone->transform()->set_localPosition(row);
            clone->transform()->set_localScale(Engine::Vector3{1, 1, 1});
            Caption(button, service, caption);
            // Bound once per clone. Reuse only renames the button, and the handler reads the name
            // at click time.
            UICommonMethod::SetUiEventListenerClick(
                clone, [this](Engine::SceneObject* go) { ServicesCallBack(go); });
            // Label and row are appended together, so one index serves both lists when a button is
            // reused.
            m_cloneLis.emplace_back(button);
            m_cloneRows.push_back(row);
            last = service;
        }
    }
    // Sent even without any service or current NPC; the values are then 0.
    UITBE::instance().OnEvent(TaskBroadcast::NpcOnClick, current ? current->m_id : 0, last);
}

void NpcTalk::ServicesCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const std::optional<eNpcServicesType> parsed = ParseNpcService(sender->name());
    const int s = parsed ? static_cast<int>(*parsed) : -1;
    // Other services close the dialogue before their window opens or their message shows. The two
    // transfer services keep it, because their list is part of it. m_CurrentFunc survives the
    // closing and is still used below.
    if (s != kTransferService && s != kTaskTransferService)
        CloseBtnCallBack();
    UIManager& ui = UIManager::instance();
    const int level = GameHelpers::level();
    switch (s) {
        case kTransferService:
        case kTaskTransferService: {
            UICommonMethod::SetActive(m_Transfer.Get(), true);
            // Only a row that is active now is hidden and remembered, so a second click does not
            // record it twice and closing restores just what was hidden here.
            if (Engine::SceneObject* services = m_topLeft ? m_topLeft->sceneObject() : nullptr;
                services && services->active()) {
                services->set_active(false);
                m_coveredByTransfer.emplace_back(services);
            }
            const std::vector<std::int32_t> ids = m_CurrentFunc
                                                      ? GameHelpers::NormalDecodeToInt(m_CurrentFunc->m_sell)
                                                      : std::vector<std::int32_t>{};
            // Entry k belongs to ids[k]. With three ids and five entries the last two stay hidden;
            // ids beyond the number of entries are not offered.
            for (std::size_t k = 0; k < m_TransferTable.size(); ++k) {
                Engine::SceneObject* entry = m_TransferTable[k].Get();
                if (!entry)
                    continue;
                entry->set_active(false);
                if (k >= ids.size())
                    continue;
                // A target without a row has no name and no map: it is not offered.
                const NpcDef* target = NpcDefManagerInstance::instance().GetDataByID(ids[k]);
                if (!target)
                    continue;
                entry->set_active(true);
                entry->set_name(std::to_string(target->m_id));
                UICommonMethod::SetLabel(UICommonMethod::FindComponent<Engine::UI::Label>(entry, "Label"),
                                         "[u]" + target->m_uiname);
            }
            break;
        }
        case 2:
        case 9:
        case 10:
        case 12:
        case 13:
            // Goods and service type are stored in UIShopData before the shop opens, so both are
            // in place by the time the window appears.
            FunctionAtShop(m_CurrentFunc);
            UIShopData::m_NpcServericeType = static_cast<eNpcServicesType>(s);
            ui.OpenUI("UIShop", ePanelShowStyle::Nomal);
            break;
        case 4:
            DebugHelper::LogError(DebugTypeEnum::UI, "!!!!! 老的UICopy已经删除了 !!!!");
            break;
        case 5:
            if (level < 10)
                Message(70198);
            else
                OpenForgeTab(1);
            break;
        case 7:
            if (level < 20)
                Message(70200);
            else
                OpenForgeTab(4);
            break;
        case 8:
            if (level < 20)
                Message(70200);
            else
                OpenForgeTab(3);
            break;
        case 22:
            if (level < 15)
                Message(70199);
            else
                OpenForgeTab(2);
            break;
        case 23:
            ui.OpenUI<UIRankingList>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            break;
        case 24:
            ui.OpenUI<UIActionHouse>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            break;
        default:
            Message(301900027);
            break;
    }
}

void NpcTalk::FunctionAtShop(const NpcDef* def) {
    if (!def)
        return;
    UIShopData::SetNpcGoods(*def, 1);
}

void NpcTalk::CloseTransfreAndWindow() {
    CloseTransfreCallBack();
    CloseBtnCallBack();
}

void NpcTalk::TransfreCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    const std::string& name = sender->name();
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be one number that fits 32 bits: an empty name, "12a" or an overflowing
    // value is logged and closes the dialogue.
    if (name.empty() || ec != std::errc() || end != name.data() + name.size()) {
        DebugHelper::LogError(DebugTypeEnum::UI, "NpcMapID转换失败：" + name);
        CloseTransfreAndWindow();
        return;
    }
    GameHelpers& helpers = GameHelpers::instance();
    helpers.NpcMapID = id;
    const NpcDef* target = NpcDefManagerInstance::instance().GetDataByID(id);
    if (!target) {
        CloseTransfreAndWindow();
        return;
    }
    const std::int32_t from = m_CurrentFunc ? m_CurrentFunc->m_id : 0;
    const DreamlandDef* realm = DreamlandDefManagerInstance::instance().GetDataByID(target->m_map);
    PlayerData& player = GameGlobalData::instance().playerData();
    // A map without a DreamlandDef row has no VIP condition. If m_vip is 3, a VIP 2 player gets
    // the paid offer and a VIP 3 player goes on to the checks below.
    if (realm && player.m_vipLevel < realm->m_vip) {
        if (UICommonHint* hint =
                UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal)) {
            const std::int32_t gold = realm->m_gold;
            const std::string text = Format(GameHelpers::GetLanguageString(901053), gold, realm->m_name,
                                            "VIP" + std::to_string(realm->m_vip));
            hint->SetHint(
                HintType::Both | HintType::Text, text, GameHelpers::Language(70002), [] { CloseHint(); },
                GameHelpers::Language(70001),
                [from, id, gold] {
                    CloseHint();
                    if (GameGlobalData::instance().playerData().m_gold < gold)
                        UIHelper::ShowNoGold();
                    else
                        SendTransfer(from, id);
                });
        }
        CloseTransfreAndWindow();
        return;
    }
    bool allowed = false;
    // This target is tested first, so its own rule applies even on a guild PVP map.
    if (target->m_id == 200002) {
        allowed = helpers.CanTransferToNeiCheng();
        if (!allowed)
            Message(1011124);
    } else if (SceneHelper::s_currentMapType == Map_Type::GuildPVP) {
        allowed = GuildInfo::instance().CheckCanTransToNextMap(true);
    } else {
        allowed = helpers.CanTransferToMap(target->m_map, GameHelpers::level(), GameHelpers::ZSLevel());
    }
    if (allowed)
        SendTransfer(from, id);
    CloseTransfreAndWindow();
}

void NpcTalk::CloseTransfreCallBack() {
    UICommonMethod::SetActive(m_Transfer.Get(), false);
    // Restores what the transfer list covered and then forgets it, so repeated calls do nothing
    // more. That matters because CloseTransfreAndWindow reaches this method twice.
    for (const Engine::Ref<Engine::SceneObject>& covered : m_coveredByTransfer)
        if (Engine::SceneObject* o = covered.Get())
            o->set_active(true);
    m_coveredByTransfer.clear();
}

void NpcTalk::CloseBtnCallBack() {
    CloseTransfreCallBack();
    UIManager::instance().CloseUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    const std::vector<std::shared_ptr<Task>> accepted = TaskManager::instance().getList();
    if (!accepted.empty() && accepted.front())
        UGuideData::instance().TriggerGuide(eGuideTriggerType::AcceptTask, accepted.front()->taskId());
}

void NpcTalk::GetReward(yabiao_Type type, std::vector<Engine::Ref<Prop>>& propList, Engine::UI::Grid* grid) {
    int rowId = static_cast<int>(type);
    // With doubling on, the normal type maps to the double normal row and every other type to the
    // double senior row.
    if (CarriageManager::instance().isOpenDobule)
        rowId = type == yabiao_Type::yabiao_Normal ? static_cast<int>(yabiao_Type::yabiao_double_Normal)
                                                   : static_cast<int>(yabiao_Type::yabiao_double_Senior);
    std::vector<PropData> rewards;
    if (const Convoy_rewardDef* row = Convoy_rewardDefManagerInstance::instance().GetDataByID(rowId))
        for (const auto& group : TableHelper::GetListIntArray(row->m_reward))
            if (group.size() >= 2)
                rewards.emplace_back(group[0], group[1], false);
    // Cells left from a longer reward list are emptied first: after three rewards, a list of two
    // fills cells 0 and 1 and leaves cell 2 reset.
    for (std::size_t k = 1; k < propList.size(); ++k)
        if (Prop* cell = propList[k].Get())
            cell->Reset();
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        // The list grows only when needed and keeps its clones. Starting from one cell, three
        // rewards make two clones, which the next call reuses.
        if (k >= propList.size()) {
            Prop* first = propList.empty() ? nullptr : propList.front().Get();
            Prop* clone = first ? UICommonMethod::CreateNewComponent(first) : nullptr;
            if (!clone)
                break;
            propList.emplace_back(clone);
        }
        if (Prop* cell = propList[k].Get())
            cell->Set(rewards[k]);
    }
    if (grid)
        grid->Reposition();
}

void NpcTalk::CreateNpcModel() {
    if (Engine::SceneObject* old = model.Get())
        Engine::Destroy(old);
    model.Reset();
    curNpcdef = CurrentNpcDef();
    Engine::UI::Texture* texture = m_centerTexture.Get();
    if (!texture)
        return;
    // The old portrait is cleared before the checks, so an NPC without an icon or with a missing
    // texture shows none rather than the previous NPC's.
    texture->set_mainTexture(std::string(), 0, 0);
    if (!curNpcdef || curNpcdef->m_body_icon.empty())
        return;
    const std::string path = Format("Texture/Ui_Npc/{0}", curNpcdef->m_body_icon);
    if (!Engine::Resources::Exists(path))
        return;
    if (const auto asset = Engine::Resources::Load<Engine::TextureAsset>(path)) {
        texture->set_mainTexture(asset->name(), asset->width(), asset->height());
        texture->sceneObject()->set_active(true);
    }
}
