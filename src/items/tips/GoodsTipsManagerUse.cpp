// What the tips' use-type buttons do: use, wear and take off, use in batch, show in chat and open by
// compose. Using an item first sorts it by its row: the first rule that matches decides.

#include <algorithm>
#include <string>
#include <vector>

#include "config/IXmlCofig.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMap.h"
#include "config/eConstDefine.h"
#include "config/tables/Bosses.h"
#include "config/tables/Enhancement.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "equip/compose/EquipComposeManager.h"
#include "equip/forge/UIForge.h"
#include "equip/godcast/GodCastMgr.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/fashion/fashionMgr.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/refine/UIShenLianMgr.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "instance/EndlessPurgatoryManager.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/UIBag.h"
#include "net/MapServer.h"
#include "pay/VIPHelper.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "pvp/CarriageManager.h"
#include "social/FriendManager.h"
#include "social/SMSManager.h"
#include "social/UIChat.h"
#include "social/UISocial.h"
#include "tasks/TaskManager.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/RightButton.h"
#include "ui/hud/UIMain.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/combat/ui/UISkill.h"
#include "world/combat/ui/UISkillMeshControl.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHelper.h"

namespace {

using ItemPtr = GoodsTipsManager::ItemPtr;
using ProtoNetWorkMessage::GameCode;
using U = eItemUseType;

// Shared by the two prompts built here through UICommonHint. The summon prompt goes through
// UIHelper::ShowHintOkCancal and does not use it.
constexpr HintType kTwoButtons = HintType::Both | HintType::Text;
// The first exp-ball kind; the kinds follow it in id order.
constexpr std::int32_t kFirstExpBall = 47100006;
// Refuses summon items whose row names no map. A row that names map 301 itself still passes there,
// since this value is compared only when m_mapid is 0.
constexpr std::int32_t kNoCallBossMap = 301;
constexpr std::int32_t kCarriageNpc = 103201;
// Matched by item id and not by use type, in the last branch of UseCallBack. The same number
// appears there again as a text row, which is a separate use of it.
constexpr std::int32_t kFightSoulItem = 4040001;

void CloseTips() {
    UIManager::instance().CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void CloseBag() {
    UIManager::instance().CloseUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

using FloatingText::Message;

// For refusals shown in a window with an OK button, where Message only floats the text.
void Hint(int id) {
    UIHelper::ShowHintOnlyOK(GameHelpers::Language(id));
}

// Drops the text when error logging is off. Callers build the string either way, so keep it cheap.
void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, text);
}

// Windows named by table data open only through the window registry: an unknown name is logged
// there and opens nothing.
IUIPanel* OpenByName(const std::string& name) {
    // The cast gives null when nothing was opened or when the window is not an IUIPanel, so
    // callers must test the result before SetCommand.
    return dynamic_cast<IUIPanel*>(UIManager::instance().OpenUI(name, ePanelShowStyle::CenterScaleBigNomal));
}

std::vector<std::string> Split(const std::string& text) {
    return TableHelper::NormalDecode(text);
}

// Takes the row as a plain number, so const rows can be read here without a named enumerator.
std::int32_t ConstInt(int row) {
    return GameHelpers::GetConstInt(static_cast<eConstDefine>(row));
}

// Builds the request by hand instead of going through GameHelpers::SendUseItemMsg. Both callers
// send VipExp items: the single use asks for 1, the batch use for the whole stack. The slot comes
// from the item at the moment of the call.
void SendDirectUse(const Item& item, std::int32_t type, std::int32_t num) {
    ProtoNetWorkMessage::c2gs_use_item request;
    request.set_index(item.PackagePos());
    request.set_type(type);
    request.set_num(num);
    request.set_item_data_id(item.ItemID());
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_use_item);
}

// Shared by the single and the batch use so that both apply the VIP limit to the same items. ZSExp
// and LunHuiVal items have the same type and detail but no such limit. They fall through to the
// general send, one at a time in UseCallBack and as a whole stack in UseTenBtnCallBack.
bool IsExpBall(const Item& item) {
    const auto u = static_cast<U>(item.UseType());
    return item.ItemType() == eItemType::NORMAL_ITEM && item.detailtype() == 2 && u != U::ZSExp &&
           u != U::LunHuiVal;
}

// Tests the ground plane: the rectangle's y axis holds the world's z, and height is ignored.
// Without a map config or an area table the answer is false, so summoning is then not held back by
// position.
bool InSafeArea(Engine::Vector3 pos) {
    const XmlConfigMap* config = GameGlobalData::instance().mapData().m_mapData;
    const SafeAreaXmlConfig* areas = config ? config->Get<SafeAreaXmlConfig>() : nullptr;
    if (!areas)
        return false;
    for (const SafeAreaInfo& area : areas->data()) {
        const Engine::UI::Rect& r = area.m_rect;
        // The lower edges belong to the area and the upper ones do not: with x from 10 to 20, a
        // player at 10 is inside and one at 20 is outside. Two areas that share a border therefore
        // never both claim it.
        if (pos.x >= r.xMin() && pos.x < r.xMax() && pos.z >= r.yMin() && pos.z < r.yMax())
            return true;
    }
    return false;
}

// The uses left of a copy's item: cap - rest when the copy's info is there and rest is below the
// cap; 0 (with message 9101009) at or past the cap. None without the info.
std::optional<std::int32_t> CopyTimesLeft(const std::int32_t* rest, int capRow) {
    if (!rest)
        return std::nullopt;
    const std::int32_t cap = ConstInt(capRow);
    if (*rest >= cap) {
        Message(GameHelpers::Language(9101009));
        return 0;
    }
    // The value counts up towards the cap, whatever its name suggests: with a cap of 5 and a value
    // of 2, 3 uses are left.
    return cap - *rest;
}

// Checks the table row, the map and the monster before asking, then sends the use only from the OK
// callback. Money and position are checked inside that callback because both can change while the
// prompt is open.
void UseSummonItem(const ItemPtr& item) {
    const CallBossDef* row = CallBossDefManagerInstance::instance().GetDataByID(item->ItemID());
    if (!row) {
        LogError("策划你少配置了,快去配上 callboss表，ID：" + std::to_string(item->ItemID()));
        return;
    }
    const std::int32_t mapId = GameGlobalData::instance().mapData().m_mapID;
    // A row tied to a map works on that map alone: with m_mapid 5, a player on map 6 is refused. A
    // row with m_mapid 0 works on every map except kNoCallBossMap, which the next check handles.
    if (row->m_mapid != 0 && row->m_mapid != mapId) {
        Hint(10162);
        CloseTips();
        return;
    }
    if (row->m_mapid == 0 && mapId == kNoCallBossMap) {
        Hint(10163);
        CloseTips();
        return;
    }
    // The monster row supplies the name in the prompt. Without it the use stops here, with a log
    // entry and the tips still open.
    const MonsterPropertyDef* monster =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(row->m_monsterid);
    if (!monster) {
        LogError("靠,策划你又少配置了,快去配上 callboss表查找monster，怪物ID：" +
                 std::to_string(row->m_monsterid));
        return;
    }
    // Copied out so that the callback carries plain numbers and does not depend on the table row.
    // The item is captured as a shared pointer and so outlives the tips.
    const std::int32_t gold = row->m_gold;
    const std::int32_t bindGold = row->m_bindgold;
    UIHelper::ShowHintOkCancal(
        Format(GameHelpers::Language(10155), item->Name(), monster->m_name),
        [] {
            CloseHint();
            CloseTips();
        },
        [item, gold, bindGold] {
            const PlayerData& player = GameHelpers::playerData();
            // Refused only when both purses fall short, each against its own price. With prices of
            // 100 bound and 50 unbound, a player holding 20 bound and 60 unbound goes on. A
            // refusal here or in a safe area leaves the prompt open.
            if (player.m_bindGold < bindGold && player.m_gold < gold) {
                UIHelper::ShowNoGold();
                return;
            }
            if (InSafeArea(GameHelpers::playerInfo().m_pos)) {
                Hint(10165);
                return;
            }
            GameHelpers::SendUseItemMsg(*item, 1, 0, false);
            CloseHint();
            CloseTips();
        });
}

void PlayCloudArrowEffect() {
    auto* effect = EffectManager::instance().Play<ParticleSystemBase>("chuanyunjian", 1);
    if (!effect)
        return;
    if (MainCharacter* main = MainCharacter::instance())
        effect->transform()->SetParent(main->transform(), false);
    // Must stay between the two SetParent calls. The offset is read in the character's space, one
    // unit along its own z axis; after the move to the effect root the same numbers would mean a
    // place near that root.
    effect->transform()->set_localPosition({0, 0, 1});
    effect->AutoRemoveByTime(3);
    // Placed at the character, then left where it was: it does not follow the walk.
    effect->transform()->SetParent(EffectManager::instance().root(), true);
}

// Reads the row's m_uiName as a small command. A plain name opens that window. Two fields, as in
// "UIForge;11", open the window and pass it the second field. Three fields send the player to the
// NPC whose id is the third. Any other number of fields only closes the tips.
void UseWindowField(const Item& item) {
    const std::string name = item.info() ? item.info()->m_uiName : std::string();
    if (name.find(';') != std::string::npos) {
        const std::vector<std::string> parts = Split(name);
        if (parts.size() == 2) {
            const std::string& window = parts[0];
            const std::string& arg = parts[1];
            // The gates for forge commands 11 and 12 and for the two boss pages run before the bag
            // is closed, so a refused item closes the tips and leaves the player in the bag.
            if (window == "UIForge" && arg == "11" && !FourInagesMgr::IsOpen()) {
                Message(Format(GameHelpers::Language(1011420), ConstInt(131)));
                CloseTips();
                return;
            }
            if (window == "UIForge" && arg == "12" && !GodCastMgr::instance().IsOpen()) {
                Message(Format(GameHelpers::Language(1011421), ConstInt(132)));
                CloseTips();
                return;
            }
            if (window == "UIWorldBoss" && ((arg == "8" && !UnlockFunctionManager::IsUnlockByFunctionType(
                                                               Function_Type::TianFuBoss, true)) ||
                                            (arg == "9" && !UnlockFunctionManager::IsUnlockByFunctionType(
                                                               Function_Type::ShengYuanBoss, true)))) {
                CloseTips();
                return;
            }
            CloseBag();
            // The command can only go to an open panel, so it follows OpenByName and is skipped
            // when that gives null.
            if (IUIPanel* panel = OpenByName(window))
                panel->SetCommand(arg);
            CloseTips();
        } else if (parts.size() == 3) {
            CloseTips();
            CloseBag();
            std::int32_t npc = 0;
            // A third field that is not a number starts no walk; the bag and the tips are closed
            // all the same.
            if (TableHelper::TryParseInt32(parts[2], npc))
                GameHelpers::GotoNPC(npc);
            CloseTips();
        } else {
            CloseTips();
        }
        return;
    }
    // No window is opened at this point. The item only requests the compose data and closes the
    // bag and the tips.
    if (name == "UIEquipCompose") {
        EquipComposeManager::instance().RequestEquipComposeData();
        CloseBag();
        CloseTips();
        return;
    }
    if (name == "UIShenLianPanel") {
        // The bag is closed only when the feature is open. The tips close in both cases.
        if (UIShenLianMgr::instance().CheckIsShenLianOpen(true)) {
            OpenByName(name);
            CloseBag();
        }
        CloseTips();
        return;
    }
    // Names without a special case end here, and so does the empty name of an item that has no
    // info row. The bag stays open.
    OpenByName(name);
    CloseTips();
}

// Handles two different uses. The item whose id stands in the FuChouLing const row opens the
// social window on the enemy list and sends no use request. Every other item is sent to the server
// once the teleport and tower limits allow it.
void UseTeleportLike(const ItemPtr& item) {
    if (const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(
            static_cast<std::int32_t>(eConstDefine::FuChouLing));
        row && row->m_value_int == item->ItemID()) {
        UIRootInstrance::instance()->ShieldAllUI(true);
        UIManager::instance().CloseAllUI();
        AudioPlayHelper::PlaySFX("SFX_OpenUI");
        // Passed along with the BottomBtns event and not run here. It sets the friend option
        // before opening the window, so UISocial finds the enemy page already chosen.
        std::function<void()> open = [] {
            FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Enemy);
            UIManager::instance().OpenUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
        };
        UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, open);
        return;
    }
    // Comes after the enemy list item, which is therefore not subject to the teleport limits. A
    // refusal here or by the tower check leaves the tips open.
    if (GameHelpers::RestrictTeleport())
        return;
    if (SceneHelper::s_currentMapType == Map_Type::Tower &&
        EndlessPurgatoryManager::instance().IsLimitUseProp(item->ItemID())) {
        Message(Format(GameHelpers::Language(70344),
                       GameHelpers::instance().GetStringByQuality(item->Name(), item->Quality())));
        return;
    }
    // Stored before the request goes out, so that RightButton already holds the item when an
    // answer arrives.
    RightButton::m_packageItem = item;
    // The last argument is true here and in the cloud arrow prompt; the other calls in this code
    // pass false.
    GameHelpers::SendUseItemMsg(*item, 1, 0, true);
    UIRootInstrance::instance()->ShieldAllUI(true);
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, std::function<void()>());
    UIManager::instance().CloseAllUI();
}

}  // namespace

// The item's distance from the first kind indexes both the VIP row's comma-separated limits and
// the player's use counts: item 47100008 is kind 2 and reads the third entry of each. The two
// outputs are written only when the result is true.
bool GoodsTipsManager::ExpBallLimit(const Item& item, std::int32_t& limit, std::int32_t& used) const {
    const std::int32_t kind = item.ItemID() - kFirstExpBall;
    const VipDef* vip =
        VipDefManagerInstance::instance().GetDataByID(VIPHelper::GetID(GameHelpers::VIPLevel()));
    // A missing VIP row becomes an empty list, so the range check below refuses it and logs it
    // like an unknown kind.
    const std::vector<std::int32_t> limits =
        vip ? GameHelpers::NormalDecodeToInt(vip->m_add_exp_item, ',') : std::vector<std::int32_t>{};
    const auto& counts = GameGlobalData::instance().m_expballUseCount;
    if (kind < 0 || static_cast<std::size_t>(kind) >= limits.size() ||
        static_cast<std::size_t>(kind) >= counts.size()) {
        LogError("exp ball " + std::to_string(item.ItemID()) + " has no use limit in the VIP row");
        return false;
    }
    limit = limits[static_cast<std::size_t>(kind)];
    used = counts[static_cast<std::size_t>(kind)];
    return true;
}

// Shared gate for single and batch use. It tells the player why an item is refused, except for a
// missing limit, which ExpBallLimit only logs. On true, left holds limit minus used.
bool GoodsTipsManager::ExpBallChecks(const Item& item, std::int32_t& left) const {
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Compares the level with the table's top level; when the global row is missing this test is
    // skipped.
    if (global && global->m_maxLevel == GameHelpers::level()) {
        Hint(902351);
        return false;
    }
    std::int32_t limit = 0;
    std::int32_t used = 0;
    if (!ExpBallLimit(item, limit, used))
        return false;
    // Only an exact match leads to the VIP prompt. With a limit of 3 and 4 uses counted, the
    // function returns true with left at -1, so a caller that uses the number must check its sign.
    if (limit == used) {
        UIHelper::ShowGoVip();
        return false;
    }
    left = limit - used;
    return true;
}

// The order of the branches is part of the behaviour. Use types such as VipExp and None are tested
// before several of the type and detail rules, so an EXPEND_ITEM with detail 2 and use None opens
// its window field and never reaches UseTeleportLike. A new rule must be placed with the ones
// above it in mind.
void GoodsTipsManager::UseCallBack(const ItemPtr& m_CurrentItem) {
    if (!m_CurrentItem)
        return;
    // An alias and not a second owner. Some branches close the tips first and read the item
    // afterwards, so the caller's pointer must stay set for the whole call.
    const ItemPtr& item = m_CurrentItem;
    const eItemType type = item->ItemType();
    const std::int32_t detail = item->detailtype();
    const auto use = static_cast<U>(item->UseType());
    // Task items never reach the general send: TaskManager handles them once the level is high
    // enough. The tips close either way.
    if (type == eItemType::TASK_ITEM) {
        if (GameHelpers::level() < item->UseLevel())
            Message(GameHelpers::Language(800013));
        else
            TaskManager::instance().UseItemGetTask(*item);
        CloseTips();
    } else if (use == U::SkillExpPill) {
        if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Skill_Fun, true))
            return;
        CloseTips();
        CloseBag();
        // The pill itself is not used here. The skill data is requested and the active page is
        // selected before the window opens.
        const ProtoNetWorkMessage::c2gs_open_skill request;
        MapServer::instance().Send(&request, GameCode::cmd_c2gs_open_skill);
        UISkillMeshControl::m_currentSelect = SkillType::Actively;
        if (UISkill* skill = UIManager::instance().OpenUI<UISkill>(ePanelShowStyle::CenterScaleBigNomal,
                                                                   EUICameraType::Normal))
            skill->SetType(SkillType::Actively);
    } else if (use == U::VipExp) {
        CloseTips();
        CloseBag();
        SendDirectUse(*item, static_cast<std::int32_t>(U::VipExp), 1);
    } else if (use == U::None) {
        UseWindowField(*item);
    } else if (type == eItemType::EXPEND_ITEM && detail == 2) {
        UseTeleportLike(item);
    } else if (type == eItemType::NORMAL_ITEM && detail == 1) {
        // Caught here so that these items do not fall through to the general send at the end; the
        // button just closes the tips.
        CloseTips();
    } else if (IsExpBall(*item)) {
        // Filled by the check but not needed for a single use, where only the pass or the refusal
        // counts.
        std::int32_t left = 0;
        if (!ExpBallChecks(*item, left))
            return;
        GameHelpers::SendUseItemMsg(*item, 1, 0, false);
        CloseTips();
    } else if (type == eItemType::NORMAL_ITEM && detail == 6) {
        // Takes a window name and an optional command as UseWindowField does, but without its
        // feature gates and without closing the bag. Items with use None were already taken by
        // that earlier branch.
        const std::vector<std::string> parts = Split(item->info() ? item->info()->m_uiName : std::string());
        IUIPanel* panel = OpenByName(parts.empty() ? std::string() : parts[0]);
        if (panel && parts.size() >= 2)
            panel->SetCommand(parts[1]);
        CloseTips();
    } else if (type == eItemType::SUMMON_ITEM) {
        UseSummonItem(item);
    } else if (type == eItemType::EXPEND_ITEM && (use == U::AcrossCloudArrow || use == U::GuildExchange)) {
        if (GameHelpers::RestrictTeleport())
            return;
        // An empty league name stands for having no guild.
        const bool noGuild = GameHelpers::playerInfo().m_leagueName.empty();
        if (use == U::AcrossCloudArrow) {
            // The arrow has to pass this second teleport limit as well; the guild exchange item
            // does not.
            if (GameHelpers::RestrictTeleportItem())
                return;
            if (noGuild) {
                Message(GameHelpers::Language(100201002));
                return;
            }
            // The request leaves only from the confirming button. The callback owns a copy of the
            // shared pointer, so the item is still there when the player answers after the tips
            // have closed.
            if (UICommonHint* hint =
                    UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
                hint->SetHint(
                    kTwoButtons, GameHelpers::Language(300002006), GameHelpers::Language(70001),
                    [item] {
                        GameHelpers::SendUseItemMsg(*item, 1, 0, true);
                        CloseHint();
                    },
                    GameHelpers::Language(70002), [] { CloseHint(); });
            PlayCloudArrowEffect();
            CloseTips();
        } else if (noGuild) {
            Message(GameHelpers::Language(302400002));
        } else {
            GameHelpers::SendUseItemMsg(*item, 1, 0, false);
            CloseTips();
        }
    } else if (type == eItemType::EXPEND_ITEM && detail == 10) {
        CloseTips();
        CloseBag();
        SMSManager& chat = SMSManager::instance();
        // Both channel fields are set before the window opens, so that chat comes up on the world
        // channel.
        chat.sendChannel = ChatChannel_Type::World;
        chat.ChatChangeType = static_cast<int>(ChatChannel_Type::World);
        UIManager::instance().Open<UIChat, UIMain>(false, false, ePanelShowStyle::Nomal);
    } else if (use == U::CarriageOrder) {
        if (GameHelpers::RestrictTeleportItem())
            return;
        CloseTips();
        CloseBag();
        CarriageManager::instance().GoToNpcWithUICarriage(0, kCarriageNpc, detail == 9 ? "1" : "0");
    } else if (type == eItemType::EXPEND_ITEM && detail == 5) {
        // Nothing is sent for these items; the branch keeps them away from the general send.
        CloseTips();
    } else if (type == eItemType::CHEST_ITEM && detail == 4) {
        // The day count is raised by one before the comparison. For a chest with Param2 3, a count
        // of 1 gives 2 and is refused with a message, while a count of 2 gives 3 and passes.
        if (GameHelpers::GetServerOpenDays() + 1 < item->Param2()) {
            Message(Format(GameHelpers::Language(1011419), item->Param2()));
            return;
        }
        GameHelpers::SendUseItemMsg(*item, 1, 0, false);
        CloseTips();
    } else if (type == eItemType::CHEST_ITEM && (detail == 2 || detail == 3)) {
        // The gold arrives as text. Starting from 0 makes unreadable text count as no gold, which
        // refuses any chest with a price above 0.
        std::int32_t gold = 0;
        TableHelper::TryParseInt32(UIHelper::GetGold(false), gold);
        if (gold < item->Param2()) {
            Message(Format(GameHelpers::Language(304505043), GameHelpers::Language(27028)));
            return;
        }
        GameHelpers::SendUseItemMsg(*item, 1, 0, false);
        CloseTips();
    } else {
        // Oil is refused once the luck value has reached const row 103, so a value equal to the
        // row is already too high. Unlike the chest refusals, this one also closes the tips.
        if ((use == U::LuckyOil || use == U::SuperLuckyoil) &&
            GameHelpers::playerData().m_luckyval >= ConstInt(103)) {
            CloseTips();
            Message(Format(GameHelpers::Language(1011657), GameHelpers::Language(8808003)));
            return;
        }
        // This item only opens its window: no use request is sent, and the tips are not closed
        // from here.
        if (item->ItemID() == kFightSoulItem) {
            if (!FightSoulMgr::instance().isOpen)
                Message(GameHelpers::Language(4040001));
            else
                OpenByName(item->info() ? item->info()->m_uiName : std::string());
            return;
        }
        if (use == U::LunHuiVal && !SamsaraMgr::instance().isOpen(true))
            return;
        if (use == U::MoYuTaoFa) {
            if (!MoHunMgr::instance().isOpen(true))
                return;
            if (const auto& info = MoHunMgr::instance().m_moyuInfo;
                info && info->rest_times() >= ConstInt(193))
                Message(GameHelpers::Language(9101009));
        }
        if (use == U::LunHunChangle) {
            if (!SamsaraMgr::instance().isOpen(true))
                return;
            if (const auto& info = SamsaraMgr::instance().m_LHBossInfo;
                info && info->rest_challenge_times() >= ConstInt(185))
                Message(GameHelpers::Language(9101009));
        }
        // Param1 is read as a fashion id only for fashion items. An owned fashion whose left_time
        // is -1 gets a message and no request; one with another value, or one the player does not
        // have, is sent as usual.
        const ProtoNetWorkMessage::fashion_info* fashion =
            use == U::FashionItem ? fashionMgr::instance().GetEquipFashionById(item->Param1()) : nullptr;
        if (fashion && fashion->left_time() == -1)
            Message(GameHelpers::Language(1011156));
        else
            GameHelpers::SendUseItemMsg(*item, 1, 0, false);
        CloseTips();
    }
}

// The style decides the action: tips opened from worn equipment take the piece off, tips opened
// from the bag put it on, and any other style does nothing. Career, sex, rebirth and level are
// checked in that order; the first failure shows its message and leaves the tips open.
void GoodsTipsManager::UseBtnCallBack(eShowGoodTipsType m_CurrentStyle, const ItemPtr& m_CurrentItem,
                                      const ItemPtr& m_CurrentItemGet) {
    if (!m_CurrentItem)
        return;
    const Item& item = *m_CurrentItem;
    PlayerData& player = GameHelpers::playerData();
    if (m_CurrentStyle == eShowGoodTipsType::SHOW_EQUIP) {
        ProtoNetWorkMessage::c2gs_unequip_item request;
        // The part comes from the player's current selection and not from the item, so that
        // selection must still match the piece shown in the tips.
        request.set_part(static_cast<std::int32_t>(player.m_equips.m_CurrentPart));
        MapServer::instance().Send(&request, GameCode::cmd_c2gs_unequip_item);
        CloseTips();
        return;
    }
    if (m_CurrentStyle != eShowGoodTipsType::SHOW_PACKAGE)
        return;
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    // Career 0 fits everyone, and so does sex 2 in the next check.
    if (item.UseCareer() != 0 && item.UseCareer() != info.m_career) {
        Message(GameHelpers::Language(70080));
        return;
    }
    if (item.UseSex() != 2 && item.UseSex() != info.m_sex) {
        Message(GameHelpers::Language(100101001));
        return;
    }
    if (player.m_zsLevel < item.ZsLevel()) {
        Message(Format(GameHelpers::Language(1011113), item.ZsLevel()));
        return;
    }
    if (GameHelpers::level() < item.UseLevel()) {
        Message(Format(GameHelpers::Language(1011552), item.UseLevel()));
        return;
    }
    // These pieces and the samsara ones below are put on through their own managers and must
    // return before the ordinary equip request is built.
    if (item.ItemType() == eItemType::BA_EQUIP) {
        if (BaEquipMgr::instance().isOpen(true))
            BaEquipMgr::instance().ReqEquipOn(item.ItemID(), item.ID(), item.PackagePos(), item.Equipment());
        CloseTips();
        return;
    }
    if (item.ItemType() == eItemType::LunHui_EQUIP) {
        SamsaraMgr& samsara = SamsaraMgr::instance();
        if (samsara.isOpen(true)) {
            // The requirement is packed as level times 1000 plus star and compared with the
            // player's value: level 2 with star 5 needs 2005, so 2004 is refused. The order holds
            // only while stars stay below 1000.
            const SamsaraEquipmentDef* row =
                SamsaraEquipmentDefManagerInstance::instance().GetDataByID(item.ItemID());
            if (!row)
                LogError("samsara piece " + std::to_string(item.ItemID()) +
                         " has no SamsaraEquipmentDef row");
            else if (samsara.m_curSamsaraLhId < row->m_star + row->m_level * 1000)
                Message(Format(GameHelpers::Language(885829), row->m_level, row->m_star));
            else
                samsara.ReqEquipOn(item.ItemID(), item.ID(), item.PackagePos(), item.Equipment());
        }
        CloseTips();
        return;
    }
    ProtoNetWorkMessage::c2gs_equip_item request;
    request.set_index(item.PackagePos());
    // The compared piece's id helps to choose the part; 0 stands for no compared piece.
    request.set_part(static_cast<std::int32_t>(
        player.m_equips.GetEquipMent(item.Equipment(), m_CurrentItemGet ? m_CurrentItemGet->ID() : 0)));
    MapServer::instance().Send(&request, GameCode::cmd_c2gs_equip_item);
    CloseTips();
    const ItemPtr& old = m_CurrentItemGet;
    // The inherit prompt appears only when the new piece needs a higher rebirth or level, the old
    // one is strengthened and the new one is not. A level 100 piece at +5 replaced by a level 120
    // piece at +0 brings it up; a new piece at +1 does not.
    if (!old || !(old->ZsLevel() < item.ZsLevel() || old->UseLevel() < item.UseLevel()) ||
        old->iStrongLevel() < 1 || item.iStrongLevel() != 0)
        return;
    // Real copies of the shared pointers, since the parameters are references that may change
    // before the player answers the prompt.
    const ItemPtr worn = m_CurrentItemGet;
    const ItemPtr fresh = m_CurrentItem;
    // The first button declines and the second goes ahead, the reverse of the cloud arrow prompt.
    // Keep each text next to its own callback when changing this.
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(
            kTwoButtons, GameHelpers::Language(1011138), GameHelpers::Language(70002), [] { CloseHint(); },
            GameHelpers::Language(70001),
            [worn, fresh] {
                CloseHint();
                if (UIForge* forge =
                        UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal))
                    forge->SetCommand("8");
                GoodsTipsManager& manager = GoodsTipsManager::instance();
                // The pair must be stored before the routine starts, because StartIe takes no
                // arguments and reads both from the manager after its delay.
                manager.m_curItem = fresh;
                manager.m_getItem = worn;
                (void)AppEntry::Runner()()->StartRoutine(manager.StartIe());
            });
}

// Hands the two pieces to the inherit page after a delay, which gives the forge window opened just
// before it time to come up. The pieces are read after the wait, so a change to them in the
// meantime is picked up.
Engine::Routine GoodsTipsManager::StartIe() {
    co_await Engine::Seconds{kInheritDelay};
    GoodsTipsManager& manager = GoodsTipsManager::instance();
    EquipSmritiDataMgr& smriti = EquipSmritiDataMgr::instance();
    // The old piece goes first and the new one second, each followed by its own event, so
    // listeners see the source before the target is set.
    smriti.CurBeforeSmritiItem = manager.m_getItem;
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
    smriti.CurAfterSmritiItem = manager.m_curItem;
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
}

// Batch use. Outside chests and normal items only VipExp and GuildExchange do anything; other
// kinds return with the tips open. Whole stacks go out as one request with a count, while the two
// copy items further down need one request per use.
void GoodsTipsManager::UseTenBtnCallBack(const ItemPtr& m_CurrentItem) {
    if (!m_CurrentItem)
        return;
    const ItemPtr& item = m_CurrentItem;
    const eItemType type = item->ItemType();
    const auto use = static_cast<U>(item->UseType());
    if (type != eItemType::CHEST_ITEM && type != eItemType::NORMAL_ITEM) {
        if (use == U::VipExp) {
            CloseTips();
            CloseBag();
            SendDirectUse(*item, static_cast<std::int32_t>(U::VipExp), item->number());
        } else if (type == eItemType::EXPEND_ITEM && use == U::GuildExchange) {
            if (GameHelpers::playerInfo().m_leagueName.empty()) {
                Message(GameHelpers::Language(302400002));
                return;
            }
            GameHelpers::SendUseItemMsg(*item, item->number(), 0, false);
            CloseTips();
        }
        return;
    }
    if (IsExpBall(*item)) {
        std::int32_t left = 0;
        if (!ExpBallChecks(*item, left))
            return;
        // Counts above the limit (the server's counters can run ahead) leave nothing to use.
        const std::int32_t n = std::min(left, item->number());
        // With a limit of 5, 2 used and a stack of 10, n is 3. With 6 used it is -1 and the batch
        // ends here.
        if (n <= 0) {
            LogError("exp ball " + std::to_string(item->ItemID()) + ": no uses left within the VIP limit");
            return;
        }
        GameHelpers::SendUseItemMsg(*item, n, 0, false);
        CloseTips();
        return;
    }
    // Empty means the copy's info has not arrived. Nothing is sent then, just as with 0, and the
    // tips still close.
    std::optional<std::int32_t> left;
    if (type == eItemType::NORMAL_ITEM && use == U::MoYuTaoFa) {
        if (!MoHunMgr::instance().isOpen(true))
            return;
        const auto& info = MoHunMgr::instance().m_moyuInfo;
        // A local copy, so that CopyTimesLeft can be given an address; the null pointer passed
        // when info is missing tells that case apart from a count of 0.
        const std::int32_t rest = info ? info->rest_times() : 0;
        left = CopyTimesLeft(info ? &rest : nullptr, 193);
    } else if (use == U::LunHunChangle) {
        if (!SamsaraMgr::instance().isOpen(true))
            return;
        const auto& info = SamsaraMgr::instance().m_LHBossInfo;
        const std::int32_t rest = info ? info->rest_challenge_times() : 0;
        left = CopyTimesLeft(info ? &rest : nullptr, 185);
    } else {
        GameHelpers::SendUseItemMsg(*item, item->number(), 0, false);
        CloseTips();
        return;
    }
    // One request per use, as many as the copy has times left and the stack holds.
    if (left)
        for (std::int32_t i = 0, n = std::min(item->number(), *left); i < n; ++i)
            GameHelpers::SendUseItemMsg(*item, 1, 0, false);
    CloseTips();
}

// Puts the item into the chat input. The tips and the bag are closed first, and the chat and bag
// pair is registered once the chat has been opened. The item is passed on unchecked, even when
// null.
void GoodsTipsManager::ShowBtnCallBack(const ItemPtr& m_CurrentItem) {
    CloseTips();
    CloseBag();
    if (UIChat* chat = UIManager::instance().OpenUI<UIChat>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        chat->SetInsertItem(m_CurrentItem);
    UIManager::instance().PushRelevan<UIChat, UIBag>();
}

// Looks up the compose row by the item's own id and asks for the compose with an empty list and 0.
// When the row is missing it only logs, and the tips stay open.
void GoodsTipsManager::GoToOpen(const ItemPtr& m_CurrentItem) {
    if (!m_CurrentItem)
        return;
    const Equip_composeDef* row =
        Equip_composeDefManagerInstance::instance().GetDataByID(m_CurrentItem->ItemID());
    if (!row) {
        LogError("请去Equip_composeDef配置数据");
        return;
    }
    EquipComposeManager::instance().SendGetComposeItem(*row, {}, 0);
    CloseTips();
}
