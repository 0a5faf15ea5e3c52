/*
 * Turns an item's list of source numbers into a strip of buttons and carries out what a tap on
 * each one does. SetSourceType clears the old strip, reads the numbers and calls LoadUI for each
 * usable one; the button's handler then calls OnSource with its type. Most sources first ask
 * whether travel is restricted, then open a window, often with a command that picks its tab, and
 * close the tips. The helpers above the class decide whether a window is opened through the state
 * stack or directly. CheckIsShenLianOpen both tests a condition and leaves the refusal text in
 * m_shenLianStr for OnSource.
 */
#include "items/tips/EuqipSourceAttributePanel.h"

#include "activity/hub/ActivityManager.h"
#include "config/CellSplit.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/audio/AudioManager.h"
#include "equip/compose/EquipComposeManager.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/TipsHooks.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/UIBag.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/UIVipPrepaid.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/UIShopData.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/units/NpcManager.h"

const Engine::ClassInfo<EuqipSourceAttributePanel> EuqipSourceAttributePanel::s_class =
    Engine::ClassInfo<EuqipSourceAttributePanel>("EuqipSourceAttributePanel")
        .Field("m_SourceBtnObj", &EuqipSourceAttributePanel::m_SourceBtnObj)
        .Field("m_grid", &EuqipSourceAttributePanel::m_grid)
        .Field("m_shopID", &EuqipSourceAttributePanel::m_shopID);

// The hook is a function-local static, made on the first call and returned by reference, so
// whoever sets it and whoever calls it share the same object.
Hooks::Hook<void()>& TipsHooks::AskCreditShopTab() {
    static Hooks::Hook<void()> hook;
    return hook;
}

// Takes the entry to select in the daily hall; OnSource passes 1 for both Mines and Carriage.
Hooks::Hook<void(std::int32_t)>& TipsHooks::AskDailyHallSelection() {
    static Hooks::Hook<void(std::int32_t)> hook;
    return hook;
}

namespace {

using Source = EuqipSourceAttributePanel::SourceType;

// The label of each source's button, by type; 0 for the type that makes none.
constexpr std::int32_t kLabels[EuqipSourceAttributePanel::kLastType + 1] = {
    0,         300800001, 300800002, 300800003, 300200005, 300800005, 300800006, 300800007, 300800008,
    300800009, 300800010, 300800011, 0,         300800013, 300800014, 300800015, 300800016, 300800017,
    300800018, 300800019, 300800020, 300800021, 300800022, 300800023, 300800024, 300800025, 300800026,
    300800027, 300800028, 300800029, 300800032, 303102003, 301900023, 300200006, 900257,    1030021,
    8808045,   1010646,   1011175,   8308113,   1010673,   1010675,   1103101,   8080909,   8080916,
    8080919,   885819,    885820,    9101124};

using FloatingText::Message;

void CloseTips() {
    UIManager::instance().CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void CloseBag() {
    UIManager::instance().CloseUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// A null window and a window that is not an IUIPanel both make the cast null, and the command is
// dropped. Callers can therefore pass the result of an open call straight in.
void Command(Engine::Component* window, const std::string& command) {
    if (auto* panel = dynamic_cast<IUIPanel*>(window))
        panel->SetCommand(command);
}

// Windows are reached by name through the window registry; an unknown name opens nothing.
Engine::Component* OpenDirect(const std::string& name, bool centre = false) {
    return UIManager::instance().OpenUI(
        name, centre ? ePanelShowStyle::CenterScaleBigNomal : ePanelShowStyle::Nomal);
}

Engine::Component* OpenPushed(const std::string& name, bool centre = false) {
    UIManager& ui = UIManager::instance();
    // The state is pushed before the new window opens, so the window is not part of it. The
    // clean-up comes last and spares the window by name.
    ui.PushState();
    Engine::Component* window = OpenDirect(name, centre);
    ui.DelAllUIExcept(name);
    return window;
}

// Through the state stack unless the tips were opened for the gold-egg house.
Engine::Component* Open(const std::string& name, bool centre = false) {
    return GoodsTipsManager::instance().isGoldenEgg ? OpenDirect(name, centre) : OpenPushed(name, centre);
}

// Stops automatic path finding and the character's own movement, then closes every window. A
// window that should stay must be opened after this call, never before it.
void Leave() {
    AutoRealize::instance().StopFindWay();
    if (MainCharacter* own = MainCharacter::instance())
        if (MainCharacterController* control = own->m_control.Get())
            control->Stop();
    UIManager::instance().CloseAllUI();
}

// True means that travel is restricted, so callers give up on true.
bool Travel() {
    return GameHelpers::RestrictTeleportItem();
}

}  // namespace

// Only the count of used buttons is reset; the buttons themselves stay in sourceList. UsedCount
// reads 0 until the next rebuild, and a LoadUI call made now takes the first existing button
// again.
void EuqipSourceAttributePanel::OnEnable() {
    id = 0;
    if (Engine::SceneObject* t = m_SourceBtnObj.Get())
        t->set_active(false);
    if (Engine::UI::Grid* grid = m_grid.Get()) {
        grid->Reposition();
        grid->set_repositionNow(true);
    }
}

void EuqipSourceAttributePanel::SetSourceType(const Item& item) {
    SetSourceType(item.Preview());
}

// Rebuilds the strip from nothing. For "1;12;50;22" the 50 is out of range and dropped, 12 stays
// in typeList but makes no button, and 1 and 22 become buttons. The two lists can thus differ in
// length. A number listed twice gives two buttons, and an empty list leaves the strip bare.
void EuqipSourceAttributePanel::SetSourceType(const std::string& preivew) {
    id = 0;
    // The objects are destroyed before sourceList is cleared, since the list is what leads to
    // them. A reference whose object is already gone is skipped.
    for (auto it = sourceList.rbegin(); it != sourceList.rend(); ++it)
        if (Engine::SceneObject* o = it->Get())
            Engine::DestroyNow(o);
    if (Engine::SceneObject* t = m_SourceBtnObj.Get())
        t->set_active(false);
    typeList.clear();
    sourceList.clear();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
    // The range check protects both the cast to SourceType and the index into kLabels, whose last
    // entry is kLastType. Raising kLastType therefore needs a new enum value and a new label
    // together.
    for (std::int32_t n : GameHelpers::NormalDecodeToInt(preivew, ';'))
        if (n >= 1 && n <= kLastType)
            typeList.push_back(static_cast<SourceType>(n));
    for (SourceType type : typeList) {
        // This type has no label and no window, so it is passed over, with a log line when UI
        // debugging of errors is on.
        if (type == SourceType::Dungeon) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI, "!!!!! 老的UICopy已经删除了 !!!!");
            continue;
        }
        // The handler holds a plain pointer to this panel, so the panel has to live as long as its
        // buttons can be tapped.
        LoadUI(GameHelpers::Language(kLabels[static_cast<int>(type)]),
               [this, type](Engine::SceneObject*) { OnSource(type); });
    }
}

void EuqipSourceAttributePanel::LoadUI(const std::string& labelName, ClickAction handler) {
    Engine::SceneObject* button = nullptr;
    // id is the index of the next button to use. SetSourceType has just emptied the list, so its
    // calls always copy the template; reuse happens when id was reset and the list was kept.
    if (id < static_cast<std::int32_t>(sourceList.size()))
        button = sourceList[static_cast<std::size_t>(id)].Get();
    if (!button) {
        Engine::SceneObject* templ = m_SourceBtnObj.Get();
        if (!templ)
            return;
        button = Engine::SceneObject::Instantiate(*templ);
        if (!button)
            return;
        sourceList.emplace_back(button);
    }
    // Counted only once a button is really there; a missing template or a failed copy returns
    // earlier and leaves the count as it was.
    ++id;
    // The template is kept hidden, so a copy has to be switched on before it can be seen.
    button->set_active(true);
    if (auto* label = button->GetComponentInChildren<Engine::UI::Label>(true))
        label->set_text(labelName);
    UICommon::UICommonMethod::SetUiEventListenerClick(button, std::move(handler));
    if (Engine::UI::Grid* grid = m_grid.Get()) {
        Engine::Transform* t = button->transform();
        // The button joins the grid without keeping its world placement, and scale, position and
        // rotation are then reset so that nothing of the template's own placement is left in the
        // strip.
        t->SetParent(grid->transform(), false);
        t->set_localScale(Engine::Vector3::One());
        t->set_localPosition(Engine::Vector3::Zero());
        t->set_localRotation(Engine::Quaternion::Identity());
    }
}

// Reads row 176 as "merges;days". With "2;3" the server needs at least 2 merges and a merge day
// count of 2 or more, because 1 is added to it. With "0;8" merges do not matter and an open day
// count of 7 is enough. A missing row, fewer than two parts or a part that is not a number counts
// as closed.
bool EuqipSourceAttributePanel::CheckIsShenLianOpen() {
    m_shenLianDef = ConstDefineDefManagerInstance::instance().GetDataByID(176);
    if (!m_shenLianDef)
        return false;
    const auto parts = SplitCell(m_shenLianDef->m_value_list, ';');
    std::int32_t merges = 0;
    std::int32_t days = 0;
    if (parts.size() < 2 || !TableHelper::TryParseInt32(parts[0], merges) ||
        !TableHelper::TryParseInt32(parts[1], days))
        return false;
    if (merges != 0) {
        // The text is written before the test, so it is there when the test fails; the caller
        // shows it only in that case.
        m_shenLianStr = Format(GameHelpers::Language(1011546), merges, days);
        return ActivityManager::instance().MergerServerTimes >= merges &&
               GameHelpers::GetServerMergeDays() + 1 >= days;
    }
    // Adding 1 makes a count of 0 meet a requirement of one day.
    if (GameHelpers::GetServerOpenDays() + 1 >= days)
        return true;
    m_shenLianStr = Format(GameHelpers::Language(1011422), days);
    return false;
}

// Each case is complete in itself. Where a travel check is made it comes first, so a refused tap
// changes nothing else and the tips stay open. Cases that call Leave have already closed all
// windows and so do not close the tips separately.
void EuqipSourceAttributePanel::OnSource(SourceType type) {
    UIManager& ui = UIManager::instance();
    switch (type) {
        case Source::Mall: {
            // The shop list is requested first and the window opens without waiting for the reply.
            const ProtoNetWorkMessage::c2gs_get_shop_items request;
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shop_items);
            Open("UIMall");
            return;
        }
        case Source::WorldBoss:
            if (Travel())
                return;
            AudioPlayHelper::PlaySFX("SFX_OpenUI");
            if (GoodsTipsManager::instance().isGoldenEgg) {
                OpenDirect("UIWorldBoss");
            } else {
                OpenPushed("UIWorldBoss");
                CloseBag();
            }
            CloseTips();
            CloseBag();
            return;
        // These two open no window. Once travel is allowed, the tap just clears the tips and the
        // bag away.
        case Source::BossCollections:
        case Source::Chijin:
            if (Travel())
                return;
            CloseTips();
            CloseBag();
            return;
        case Source::BattleOfSand:
            if (Travel())
                return;
            // The unlock test only decides whether the guild window opens; the tips and the bag
            // close either way.
            if (GuildInfo::instance().GetIsUnLock(true))
                Command(Open("UIGuild", true), "4");
            CloseTips();
            CloseBag();
            return;
        case Source::Mines:
        case Source::Carriage:
            if (Travel())
                return;
            // The selection is handed over before the window opens, so it is already known when
            // the window builds itself.
            TipsHooks::AskDailyHallSelection()(1);
            Open("UIAllPlayActivity");
            CloseTips();
            return;
        case Source::SuperMonster:
            if (Travel())
                return;
            // Opened directly after the tips are closed, so no state is pushed for this window.
            CloseTips();
            Command(OpenDirect("UIWorldBoss", true), "5");
            return;
        case Source::Wulin:
        case Source::Dream:
        case Source::Task:
        case Source::EXP:
        case Source::MonsterSiege:
            if (Travel())
                return;
            CloseTips();
            return;
        case Source::EndlessPurgatory:
            if (Travel())
                return;
            Open("UIEndlessPurgatory");
            CloseTips();
            return;
        case Source::UnionShop:
            if (GuildInfo::instance().GetIsUnLock(true))
                Command(Open("UIGuild", true), "6");
            CloseTips();
            return;
        case Source::CommandTask:
            (void)Travel();
            return;
        case Source::Shop: {
            // The shop data is static and has to be filled before the window opens. When m_shopID
            // has no NPC row, the goods list is emptied so that no goods of an earlier shop
            // remain, and the id and type are set by hand.
            if (const NpcDef* npc = NpcDefManagerInstance::instance().GetDataByID(m_shopID)) {
                UIShopData::SetNpcGoods(*npc, 1);
            } else {
                UIShopData::m_ShopList.clear();
                UIShopData::m_NpcID = m_shopID;
                UIShopData::m_CurrentType = 1;
            }
            Open("UIShop");
            CloseTips();
            return;
        }
        case Source::Monsters:
            if (Travel())
                return;
            Command(Open("UIMap"), "1");
            CloseTips();
            return;
        case Source::Arena:
            if (Travel())
                return;
            Open("UIArena");
            CloseTips();
            return;
        case Source::UnionBoss: {
            if (Travel())
                return;
            GuildInfo& guild = GuildInfo::instance();
            // Unlike the other guild sources, a locked guild gives a message here and leaves the
            // tips open.
            if (!guild.GetIsUnLock(true)) {
                Message(GameHelpers::Language(1011489));
                return;
            }
            // Everything is closed before the guild window opens; the other way round the new
            // window would be closed too.
            ui.CloseAllUI();
            if (guild.m_haveGuild) {
                Command(Open("UIGuild", true), "3");
            } else {
                // Without a guild the guild window opens on the list of guilds to join.
                guild.SendMsgToGetGuildInfo(true, {});
                OpenDirect("UIGuild", true);
            }
            return;
        }
        case Source::Welfare:
            AudioPlayHelper::PlaySFX("SFX_OpenUI");
            Open("UIRewardActivity");
            CloseTips();
            return;
        case Source::OpenServer:
            Open("UIOpenServerActivity");
            CloseTips();
            return;
        case Source::Decompose:
            Open("UIResolveShop");
            CloseTips();
            return;
        case Source::VIP:
        case Source::Pay:
            // If the window did not open or is of another class, the cast gives null and only the
            // choice of panel is skipped.
            if (auto* vip = dynamic_cast<UIVipPrepaid*>(Open("UIVipPrepaid")))
                vip->ShowVIPPanel(type == Source::VIP ? VIPShowType::Privilege : VIPShowType::Prepaid);
            CloseTips();
            return;
        case Source::Gold:
            CloseTips();
            return;
        case Source::UnionTask:
            if (Travel())
                return;
            if (GuildInfo::instance().GetIsUnLock(true))
                Command(Open("UIGuild", true), "7");
            CloseTips();
            return;
        case Source::DailyPay:
            // When it is not MyTurn the tips stay open under the message. The text depends on
            // whether CurrentLevel has reached MaxLevel.
            if (DailyPayData::MyTurn) {
                Open("UIDailyPay");
                CloseTips();
            } else {
                Message(GameHelpers::Language(
                    DailyPayData::CurrentLevel == DailyPayData::MaxLevel ? 300800030 : 300800031));
            }
            return;
        case Source::ZombieMine:
            if (Travel())
                return;
            Command(Open("UIStrong"), "8");
            CloseTips();
            return;
        case Source::DailyActivities:
            if (Travel())
                return;
            Open("UIAllPlayActivity");
            CloseTips();
            return;
        case Source::CreditShop:
            TipsHooks::AskCreditShopTab()();
            Open("UINewLottery");
            CloseTips();
            return;
        case Source::NewSandCity:
            if (Travel())
                return;
            Open("UINewShaBaKe");
            CloseTips();
            return;
        case Source::GoodLuck:
            if (Travel())
                return;
            Open("UINewLottery");
            CloseTips();
            return;
        case Source::EquipCompouse:
            if (Travel())
                return;
            // No window is opened here; after leaving, the tap ends with the request for the
            // compose data.
            Leave();
            EquipComposeManager::instance().RequestEquipComposeData();
            return;
        case Source::UnKnowMoYu: {
            if (Travel())
                return;
            // Tested before Leave, so on a server without a merge the message appears and the open
            // windows are kept.
            if (ActivityManager::instance().mergeServerTime < 1) {
                Message(GameHelpers::Language(900227));
                return;
            }
            Leave();
            NpcManager& npcs = NpcManager::instance();
            // The window is given a fixed NPC row and type through NpcManager, as no NPC was
            // tapped to supply them. Both must be set before it opens.
            npcs._noNpcDef = NpcDefManagerInstance::instance().GetDataByID(109527);
            npcs._noNpcType = 36;
            OpenDirect("UINpcFunc");
            return;
        }
        case Source::ActivityLobby:
            if (Travel())
                return;
            // Always goes through the state stack, even when the tips were opened for the gold-egg
            // house.
            OpenPushed("UILobbyActivity");
            CloseTips();
            return;
        case Source::HeartBoss:
            // The unlock check is reached only when travel is allowed, so a restricted tap never
            // gets to it.
            if (Travel() || !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::TianFuBoss, true))
                return;
            Leave();
            Command(OpenDirect("UIWorldBoss", true), "8");
            return;
        case Source::ShenYuanBoss:
            if (Travel() ||
                !UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::ShengYuanBoss, true))
                return;
            Leave();
            Command(OpenDirect("UIWorldBoss", true), "9");
            return;
        case Source::VIPBoss:
        case Source::AncientBoss:
        case Source::PersonBoss: {
            if (Travel())
                return;
            Leave();
            // The three sources share one window and differ only in the command sent to it, so
            // PersonBoss sends "4".
            const char* tab = type == Source::VIPBoss ? "10" : type == Source::AncientBoss ? "6" : "4";
            Command(OpenDirect("UIWorldBoss", true), tab);
            return;
        }
        case Source::BaZhe:
            if (Travel())
                return;
            Leave();
            OpenDirect("UIbaEquipRoad", true);
            return;
        case Source::ChuangTianGuan:
        case Source::ShenWangDian:
            if (Travel())
                return;
            // This call must come before the message, because it is what fills m_shenLianStr. It
            // also precedes Leave, so a closed feature keeps the windows open.
            if (CheckIsShenLianOpen()) {
                Leave();
                Command(OpenDirect("UIShenLianPanel", true), type == Source::ChuangTianGuan ? "1" : "2");
            } else {
                Message(m_shenLianStr);
            }
            return;
        case Source::LiuDaoLH:
        case Source::LunHuiMJ:
            if (Travel() || !SamsaraMgr::instance().isOpen(true))
                return;
            Leave();
            Command(OpenDirect("UISamsara", true), type == Source::LiuDaoLH ? "4" : "5");
            return;
        case Source::MoPan:
            if (Travel() || !MoHunMgr::instance().isOpen(true))
                return;
            Leave();
            Command(OpenDirect("UIMoHun", true), "4");
            return;
        // SetSourceType makes no button for either of these. The switch has no default, so a new
        // source needs a case here or its tap does nothing.
        case Source::None:
        case Source::Dungeon:
            return;
    }
}
