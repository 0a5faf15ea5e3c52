/*
 * Runs the window that offers an NPC's services: entering copies and activities, material copies,
 * map transfers and the guard's stored experience. An NPC click arrives as an event, and
 * OnNpcClickCallBack picks the page, reads the NPC's list into ids and fills the page from it. The
 * chosen list entry becomes enterMap, which the cost line, reward icons and buttons all work from,
 * so it must be set before they run and may be null. Buttons check their conditions, ask for
 * confirmation where something is spent, send a request to MapServer and in most cases close the
 * window. OnCreate must have built the buttons and subscribed to the events first; OnDestroy
 * undoes the subscriptions.
 */
#include "tasks/npc/NpcFunc.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "activity/hub/ActivityManager.h"
#include "boss/UIWorldBoss.h"
#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "growth/character/ShouWeiWuShengMgr.h"
#include "guild/GuildInfo.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "instance/CopyMapManager.h"
#include "instance/TransManager.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/BoxCollider.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Tween.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "tasks/npc/UINpcFunc.h"
#include "tasks/npc/eNpcServicesType.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"
#include "world/units/NpcManager.h"

// Registers each member under a text name with the class registry. The string and the member
// pointer are separate, so renaming a member does not change the name that outside data would use
// for it.
const Engine::ClassInfo<NpcFunc> NpcFunc::s_class =
    Engine::ClassInfo<NpcFunc>("NpcFunc")
        .Field("textFunc", &NpcFunc::textFunc)
        .Field("matFunc", &NpcFunc::matFunc)
        .Field("telFunc", &NpcFunc::telFunc)
        .Field("guardFunc", &NpcFunc::guardFunc)
        .Field("detailPanel", &NpcFunc::detailPanel)
        .Field("buyCostLbl", &NpcFunc::buyCostLbl)
        .Field("togglePanel", &NpcFunc::togglePanel)
        .Field("rewardPanel", &NpcFunc::rewardPanel)
        .Field("rewardList", &NpcFunc::rewardList)
        .Field("det_rewardList", &NpcFunc::det_rewardList)
        .Field("toggleList", &NpcFunc::toggleList)
        .Field("toggleLabList", &NpcFunc::toggleLabList)
        .Field("guard_toggleList", &NpcFunc::guard_toggleList)
        .Field("guard_toggleLabList", &NpcFunc::guard_toggleLabList)
        .Field("mat_buttonList", &NpcFunc::mat_buttonList)
        .Field("mat_buttonLabList", &NpcFunc::mat_buttonLabList)
        .Field("mat_buttonTxtList", &NpcFunc::mat_buttonTxtList)
        .Field("tel_buttonList", &NpcFunc::tel_buttonList)
        .Field("tel_buttonLabList", &NpcFunc::tel_buttonLabList)
        .Field("costLabel", &NpcFunc::costLabel)
        .Field("titleLabel", &NpcFunc::titleLabel)
        .Field("talkLabel", &NpcFunc::talkLabel)
        .Field("insLabel", &NpcFunc::insLabel)
        .Field("det_insLabel", &NpcFunc::det_insLabel)
        .Field("det_titleLabel", &NpcFunc::det_titleLabel)
        .Field("guard_expLabel", &NpcFunc::guard_expLabel)
        .Field("guard_exprateLabel", &NpcFunc::guard_exprateLabel)
        .Field("guard_costLabel", &NpcFunc::guard_costLabel)
        .Field("closeBtn", &NpcFunc::closeBtn)
        .Field("enterBtn", &NpcFunc::enterBtn)
        .Field("mat_closeBtn", &NpcFunc::mat_closeBtn)
        .Field("det_closeBtn", &NpcFunc::det_closeBtn)
        .Field("det_enterBtn", &NpcFunc::det_enterBtn)
        .Field("det_buyBtn", &NpcFunc::det_buyBtn)
        .Field("tel_closeBtn", &NpcFunc::tel_closeBtn)
        .Field("guard_enterBtn", &NpcFunc::guard_enterBtn)
        .Field("guard_closeBtn", &NpcFunc::guard_closeBtn)
        .Field("oneKeyBtn", &NpcFunc::oneKeyBtn)
        .Field("oneKeyPanel", &NpcFunc::oneKeyPanel)
        .Field("DoubleGetBtn", &NpcFunc::DoubleGetBtn)
        .Field("NormalGetBtn", &NpcFunc::NormalGetBtn)
        .Field("GetFuZiLabBtn", &NpcFunc::GetFuZiLabBtn)
        .Field("GetFuZiLab", &NpcFunc::GetFuZiLab);

using GameSpace::GameEventEnum;
using UICommon::UICommonMethod;

namespace {

using S = eNpcServicesType;

// Shows a language text as a passing message by way of the NewMessage event, so no window of its
// own is needed.
void Message(int id) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(id));
}

using HintWindow::CloseHint;

// The result can be null if the window does not open, and the callers here give up their action in
// that case instead of going on without a confirmation.
UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

const ItemDef* ItemRow(std::int32_t id) {
    return ItemDefManagerInstance::instance().GetDataByID(id);
}

// An unknown item gives an empty name, so a text built around it still comes out.
std::string ItemName(std::int32_t id) {
    const ItemDef* row = ItemRow(id);
    return row ? row->m_name : std::string();
}

// "a,b;c,d": the pairs of integers, or an error naming the first malformed entry.
std::vector<std::pair<std::int32_t, std::int32_t>> Pairs(std::string_view cell) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    // An empty cell gives an empty list, and one trailing semicolon is accepted because nothing
    // remains after it. An empty entry in the middle, as in "1,2;;3,4", is malformed.
    while (!cell.empty()) {
        const std::size_t end = cell.find(';');
        const std::string_view entry = cell.substr(0, end);
        const std::size_t comma = entry.find(',');
        std::int32_t a = 0, b = 0;
        const std::string_view first = entry.substr(0, comma);
        const std::string_view second =
            comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        const auto parse = [](std::string_view text, std::int32_t& v) {
            const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The number must fill the whole text. For "1,2,3" the second half is "2,3", where
            // reading stops at the comma, so the entry is refused; a space is refused too.
            return !text.empty() && ec == std::errc() && p == text.data() + text.size();
        };
        if (!parse(first, a) || !parse(second, b))
            throw std::invalid_argument("NPC list entry is not two integers: \"" + std::string(entry) + "\"");
        out.emplace_back(a, b);
        if (end == std::string_view::npos)
            break;
        cell.remove_prefix(end + 1);
    }
    return out;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Takes out the first match and does nothing if the id is absent. The order of the rest is kept,
// which matters because the list is used by position.
void Remove(std::vector<std::int32_t>& list, std::int32_t id) {
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end())
        list.erase(it);
}

// The in-copy panel reads its countdown and rewards from the copy recorded as being entered.
void SendEnterCopy(CopyMap& copy) {
    // The manager keeps the address and not a copy, so the CopyMap has to outlive this window's
    // use of it. The m_info pointer is read without a check; callers make sure it is set.
    CopyMapManager::instance().m_curItem = &copy;
    const Copy_infoDef& info = *copy.m_info;
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(info.m_id);
    request.set_enter_type(info.m_mapType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}

// This window sends type 1 for the normal finish and type 2 for the one with double reward.
void SendOneKey(std::int32_t type, std::int32_t copyId) {
    ProtoNetWorkMessage::c2gs_onekey_finish_single_copy request;
    request.set_type(type);
    request.set_copy_id(copyId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_onekey_finish_single_copy);
}

// Closes the NPC window even if the boss window could not be opened.
void OpenBossTalisman() {
    if (UIWorldBoss* boss =
            UIManager::instance().OpenUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        boss->SetCommand("5");
    UIManager::instance().CloseUI<UINpcFunc>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

Engine::Transform* Parent(Engine::Component* c) {
    return c ? c->transform()->parent() : nullptr;
}

// Copies the whole object that carries the first component and puts it under the same parent. With
// place false, the position is left as instantiation made it. A null template gives null, on which
// callers stop building.
template <class T>
T* CloneUnder(T* first, Engine::Vector3 at, bool place) {
    if (!first)
        return nullptr;
    Engine::SceneObject* clone = Engine::SceneObject::Instantiate(*first->sceneObject(), Parent(first));
    if (place)
        clone->transform()->set_localPosition(at);
    return clone->GetComponent<T>();
}

}  // namespace

// laList and nameList run in parallel, with one entry for each of the six material buttons.
// m_dontShowName is the key under which the choice to skip purchase confirmations is remembered.
// The language table must be ready when this runs, as m_vipBuyStr is read at once.
NpcFunc::NpcFunc()
    : m_vipBuyStr(GameHelpers::Language(1011583)),
      m_dontShowName("NpcFuncEnterMapCost"),
      laList{304505026, 304505027, 304505028, 304505029, 304505030, 304505031},
      nameList{304505054, 304505055, 304505056, 304505057, 304505058, 304505059} {}

NpcFunc::~NpcFunc() = default;

// Does the work that is needed once per window: fixed button listeners, the cloned material
// buttons and guard options, and the two event subscriptions. What depends on the NPC waits for
// OnNpcClickCallBack.
void NpcFunc::OnCreate() {
    const auto close = [this](Engine::SceneObject* go) { CloseBtnClick(go); };
    for (auto* button : {closeBtn.Get(), mat_closeBtn.Get(), tel_closeBtn.Get(), guard_closeBtn.Get()})
        UICommonMethod::SetUiEventListenerClick(button, close);
    UICommonMethod::SetUiEventListenerClick(enterBtn.Get(),
                                            [this](Engine::SceneObject* go) { EnterBtnClick(go); });
    UICommonMethod::SetUiEventListenerClick(oneKeyBtn.Get(),
                                            [this](Engine::SceneObject* go) { OneKeyCopy(go); });
    UICommonMethod::SetUiEventListenerClick(det_closeBtn.Get(),
                                            [this](Engine::SceneObject* go) { det_closeClick(go); });
    UICommonMethod::SetUiEventListenerClick(det_enterBtn.Get(),
                                            [this](Engine::SceneObject* go) { det_EnterBtnClick(go); });
    UICommonMethod::SetUiEventListenerClick(det_buyBtn.Get(),
                                            [this](Engine::SceneObject* go) { Det_BuyTimesBtnClick(go); });
    UICommonMethod::SetUiEventListenerClick(guard_enterBtn.Get(),
                                            [this](Engine::SceneObject* go) { GuardBtnClick(go); });
    GEM::instance().AddEvent(GameEventEnum::Npc_Func, this, &NpcFunc::OnNpcClickCallBack);
    BuildMaterialButtons();
    BuildGuardToggles();
    UIEM::instance().AddEvent(UIEventEnum::CopyMaterialsOneKeyRefresh, this,
                              &NpcFunc::TempCopyObjRefreshClick);
    // Covers the toggles that exist at creation. Those cloned later by initBtns get the same
    // handler there.
    for (const auto& toggle : toggleList)
        if (Engine::UI::Toggle* t = toggle.Get())
            t->AddOnChange([this, t](bool) { toggleChange(t); });
    // Records that there are subscriptions to remove; OnDestroy does nothing without it.
    m_subscribed = true;
}

// The removals name the same event, object and method as the additions in OnCreate, and the two
// must stay in step. Clearing the flag makes a second call harmless.
void NpcFunc::OnDestroy() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    GEM::instance().RemoveEvent(GameEventEnum::Npc_Func, this, &NpcFunc::OnNpcClickCallBack);
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMaterialsOneKeyRefresh, this,
                                 &NpcFunc::TempCopyObjRefreshClick);
}

// Takes a snapshot for this opening. getExpFlg then decides whether the guard shows the claim page
// or plain text, and ShowGuardPage works out its figures from the same guardexp.
void NpcFunc::CheckGuardExp() {
    guardexp = ShouWeiWuShengMgr::instance().GuardExp();
    getExpFlg = guardexp != 0;
}

// Opens the window for one NPC in three stages: the switch sets a few flags, the panels are shown
// accordingly, and then the lists and page contents are filled. The stages must keep this order,
// as the filling reads ids and enterMap. A null definition is recorded, but the page is left as it
// was.
void NpcFunc::OnNpcClickCallBack(const NpcDef* _defIn, std::int32_t npcFunType) {
    CheckGuardExp();
    _npcFunType = npcFunType;
    _curDef = _defIn;
    showcostFlg = true;
    if (!_defIn)
        return;
    const NpcDef& def = *_defIn;
    // toggles shows the list of floors, rewards the reward panel, readList parses the NPC's list
    // into ids, and icons lets the first choice fill the reward icons. toggleY is the height of
    // the floor list, which differs by service.
    enum class Page { Text, Mat, Tel, Guard };
    Page page = Page::Text;
    bool toggles = false, rewards = false, readList = false, icons = false;
    float toggleY = 0;
    const auto texts = [&] {
        UICommonMethod::SetLabel(titleLabel.Get(), def.m_name);
        UICommonMethod::SetLabel(talkLabel.Get(), def.m_talk1);
        UICommonMethod::SetLabel(insLabel.Get(), def.m_description);
    };
    // Hiding the label here is not enough by itself: setChoose runs showCost further down, so
    // showcostFlg has to be false as well or the line could come back.
    const auto noCost = [&] {
        UICommonMethod::SetLabel(costLabel.Get(), std::string());
        if (Engine::UI::Label* label = costLabel.Get())
            label->sceneObject()->set_active(false);
    };
    switch (static_cast<S>(npcFunType)) {
        case S::Npc_BossHome:
            texts(), noCost();
            showcostFlg = false;
            readList = true;
            break;
        case S::Npc_UnknownPlace:
            texts();
            showcostFlg = false;
            toggles = rewards = readList = icons = true;
            toggleY = -94;
            break;
        case S::Npc_DreamLand:
            texts();
            toggles = readList = true;
            toggleY = -4;
            break;
        case S::Npc_Maya:
            texts();
            readList = true;
            break;
        case S::Npc_BirthHome:
            texts();
            toggles = readList = true;
            toggleY = 82;
            break;
        case S::Npc_Mat:
            page = Page::Mat;
            readList = true;
            break;
        // readList stays off because refreshTelInfo reads the same column itself, under looser
        // rules.
        case S::Npc_NewTransport:
            page = Page::Tel;
            break;
        case S::Npc_Guard:
            showcostFlg = false;
            // With experience waiting, the claim page opens. Otherwise the guard gets the text
            // page, whose info text ComposeGuardInfo writes once ids has been read.
            if (getExpFlg) {
                UICommonMethod::SetLabel(titleLabel.Get(), def.m_name);
                page = Page::Guard;
            } else {
                UICommonMethod::SetLabel(titleLabel.Get(), def.m_name);
                UICommonMethod::SetLabel(talkLabel.Get(), def.m_talk1);
                noCost();
                readList = true;
            }
            break;
        case S::Npc_BountyHunter:
        case S::Npc_WarOfGlory:
        case S::Npc_MonsterSiege:
        case S::Npc_DragonFam:
        case S::Npc_PalaceSpring:
        case S::NPc_GuildBoss:
        case S::NPc_GuildPVP:
            texts(), noCost();
            showcostFlg = false;
            readList = true;
            break;
        case S::NPc_ConsumeType:
            texts();
            readList = true;
            break;
        // An unlisted service shows the text page with whatever the labels last held.
        default:
            break;
    }
    UICommonMethod::SetActive(textFunc.Get(), page == Page::Text);
    UICommonMethod::SetActive(matFunc.Get(), page == Page::Mat);
    UICommonMethod::SetActive(telFunc.Get(), page == Page::Tel);
    UICommonMethod::SetActive(guardFunc.Get(), page == Page::Guard);
    if (Engine::SceneObject* panel = togglePanel.Get()) {
        panel->set_active(toggles);
        Engine::Vector3 p = panel->transform()->localPosition();
        p.y = toggleY;
        panel->transform()->set_localPosition(p);
    }
    UICommonMethod::SetActive(rewardPanel.Get(), rewards);
    // mat_buttonClick slides this panel to the left to make room for the details. A new opening
    // starts with the details closed, so the panel goes back to the middle.
    if (Engine::SceneObject* mat = matFunc.Get())
        mat->transform()->set_localPosition(Engine::Vector3{0, 0, 0});
    UICommonMethod::SetActive(detailPanel.Get(), false);
    // No button has the index -1, so this removes the frame from every one.
    MarkChosenCopy(-1);

    if (readList) {
        std::vector<std::pair<std::int32_t, std::int32_t>> entries;
        try {
            // Parsed into a local list first, so a malformed column throws before ids and idsstr
            // are touched.
            entries = Pairs(def.m_sell);
        } catch (const std::invalid_argument& e) {
            // A configuration fault: the window keeps what the previous opening set.
            DebugHelper::LogError(DebugTypeEnum::UI, "NPC " + std::to_string(def.m_id) + ": " + e.what());
            return;
        }
        ids.clear();
        idsstr.clear();
        for (const auto& [id, text] : entries) {
            ids.push_back(id);
            idsstr.push_back(text);
        }
        // The first entry is the default choice. This comes before initBtns, which may drop
        // entries and then choose an admitted floor; if it finds none, the choice made here
        // stands.
        setChoose(0, icons);
    }
    if (toggles)
        initBtns();
    // The guard's text page is recognised by the service number, since it shares Page::Text with
    // many others.
    if (page == Page::Guard)
        ShowGuardPage();
    else if (static_cast<S>(npcFunType) == S::Npc_Guard)
        ComposeGuardInfo();
    else if (page == Page::Tel)
        refreshTelInfo(&def);
    else if (page == Page::Mat) {
        // The NPC's own list has served to set enterMap above. The buttons show the copies of the
        // current day, and GetCurShowMatIdsList appends, so the list must be emptied first.
        ids.clear();
        GetCurShowMatIdsList();
        refreshMatInfo();
    }
}

// Makes one entry of ids the current choice. An index outside the list gives a null enterMap,
// which the cost line, the icons and the enter button each check for.
void NpcFunc::setChoose(int idx, bool showitems) {
    chooseIdx = idx;
    enterMap = idx >= 0 && static_cast<std::size_t>(idx) < ids.size()
                   ? CopyMapManager::instance().Get(ids[static_cast<std::size_t>(idx)])
                   : nullptr;
    showCost();
    if (showitems)
        initItems();
}

void NpcFunc::showCost() {
    // An entry that costs nothing shows no cost line at all, not an empty one.
    const auto set = [&](const std::string& text) {
        UICommonMethod::SetLabel(costLabel.Get(), text);
        if (Engine::UI::Label* label = costLabel.Get())
            label->sceneObject()->set_active(!text.empty());
    };
    // Both cost lists must have an entry, because front() on an empty one is undefined.
    // Consume-type NPCs show no cost line even if the copy has a cost.
    if (!enterMap || enterMap->m_costType.empty() || enterMap->m_costNumber.empty() || !showcostFlg ||
        static_cast<S>(_npcFunType) == S::NPc_ConsumeType) {
        set(std::string());
        return;
    }
    // A copy may list several costs; the line shows the first item, its amount and how many the
    // player has.
    const std::int32_t item = enterMap->m_costType.front();
    set(Format(GameHelpers::Language(304505007), ItemName(item), enterMap->m_costNumber.front(),
               UIHelper::GetItemNumber(item)));
}

void NpcFunc::initItems() {
    // Counts the icons in use and not the entries read, so a skipped entry leaves no gap in the
    // row.
    std::size_t filled = 0;
    if (enterMap && enterMap->m_info) {
        for (std::string_view entry : SplitCell(enterMap->m_info->m_items, ';')) {
            const std::vector<std::int32_t> parts = TableHelper::GetIntArray(entry, ",");
            // An entry needs exactly two numbers and one comma: "1001,5" is shown, while "1001"
            // and "1001,5,2" are passed over. Commas are counted in the text as well, so the check
            // does not rest on the number parser alone.
            if (parts.size() != 2 || entry.find(',') == std::string_view::npos ||
                std::count(entry.begin(), entry.end(), ',') != 1)
                continue;
            // Rewards beyond the available icons are not shown.
            if (filled >= rewardList.size())
                break;
            if (Prop* icon = rewardList[filled].Get())
                icon->Set(PropData(parts[0], parts[1], false));
            ++filled;
        }
    }
    // Icons past the filled ones are hidden, since they may still show the rewards of the previous
    // choice.
    for (std::size_t k = 0; k < rewardList.size(); ++k)
        UICommonMethod::SetActive(rewardList[k].Get(), k < filled);
}

std::string NpcFunc::getRemainCountStr(std::int64_t num, const std::string& insert) {
    const GameHelpers& helpers = GameHelpers::instance();
    // Anything below 1 is written as a red 0, negatives included: 0 with "/3" reads 0/3 in red,
    // and 2 with "/3" reads 2/3 in green. The closing tag ends the colour, so text after it is
    // unaffected.
    if (num < 1)
        return Format("{0}{1}{2}{3}", helpers.ColorRed, "0", insert, "[-]");
    return Format("{0}{1}{2}{3}", helpers.ColorGreen, num, insert, "[-]");
}

void NpcFunc::Hide() {
    // Puts the first toggle back on before closing, so the floor list does not keep the last
    // choice. That change can reach toggleChange and move enterMap, so code that needs enterMap
    // must use it before calling Hide.
    if (!toggleList.empty())
        if (Engine::UI::Toggle* first = toggleList.front().Get())
            first->set_value(true);
    UIManager::instance().CloseUI<UINpcFunc>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void NpcFunc::CloseBtnClick(Engine::SceneObject* go) {
    (void)go;
    Hide();
}

// --- copy list and enter button ---

void NpcFunc::initBtns() {
    _def = ConstDefineDefManagerInstance::instance().GetDataByID(157);
    // Copy 5101 stays in the list only if the server has been merged more than once.
    if (Contains(ids, 5101) && ActivityManager::instance().MergerServerTimes <= 1)
        Remove(ids, 5101);
    const int day = GameHelpers::GetServerOpenDays() + 1;
    // Two pairs of copies replace each other on a set day. With a threshold of 8, day 7 keeps 9101
    // and 9102, and day 8 keeps 9103 and 9104. A missing table row counts as a threshold of 0.
    if (day < (_def ? _def->m_value_int : 0)) {
        Remove(ids, 9103);
        Remove(ids, 9104);
    } else {
        Remove(ids, 9101);
        Remove(ids, 9102);
    }
    const auto label = [this](std::size_t i) {
        return i < idsstr.size() ? GameHelpers::Language(idsstr[i]) : std::string();
    };
    const std::size_t n = ids.size();
    const std::size_t m = toggleList.size();
    int chosen = -1;
    // Toggles are reused from one opening to the next. If there are more than entries, the surplus
    // is hidden; otherwise the missing ones are cloned.
    if (m > n) {
        for (std::size_t i = 0; i < m; ++i) {
            Engine::UI::Toggle* toggle = toggleList[i].Get();
            if (!toggle)
                continue;
            if (i < n) {
                const bool state = setToggleState(static_cast<int>(i));
                if (i < toggleLabList.size())
                    UICommonMethod::SetLabel(toggleLabList[i].Get(), label(i));
                // Each admitted floor overwrites the one before, so the last admitted floor is
                // chosen. With floors 0 to 2 open and 3 locked, that is 2.
                if (state)
                    chosen = static_cast<int>(i);
            } else {
                // A surplus toggle is switched off before it is hidden, so no invisible floor
                // stays checked.
                toggle->Set(false, false);
            }
            toggle->sceneObject()->set_active(i < n);
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            if (i < m) {
                UICommonMethod::SetActive(toggleList[i].Get(), true);
                if (i < toggleLabList.size())
                    UICommonMethod::SetLabel(toggleLabList[i].Get(), label(i));
            } else if (!toggleList.empty()) {
                // Clones are stacked 40 units apart below the first: number 3 sits at -120.
                Engine::UI::Toggle* clone = CloneUnder(
                    toggleList.front().Get(), Engine::Vector3{0, -40.0f * static_cast<float>(i), 0}, true);
                if (!clone)
                    break;
                // The name is what toggleChange reads to learn the index, so it must be the plain
                // number.
                clone->sceneObject()->set_name(std::to_string(i));
                clone->AddOnChange([this, clone](bool) { toggleChange(clone); });
                // Added to the list before setToggleState below, which finds the toggle by its
                // position. The clone stays there for later openings.
                toggleList.emplace_back(clone);
                Engine::UI::Label* text =
                    clone->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
                UICommonMethod::SetLabel(text, label(i));
                toggleLabList.emplace_back(text);
            }
            if (setToggleState(static_cast<int>(i)))
                chosen = static_cast<int>(i);
        }
    }
    if (chosen >= 0) {
        // Checks the toggle and also calls setChoose directly, so the choice does not depend on
        // the toggle's change handler being run.
        toggleList[static_cast<std::size_t>(chosen)]->Set(true, false);
        setChoose(chosen, true);
    }
}

// One particular NPC, known by its configuration id, admits players by a different rule. The
// answer selects the test in setToggleState and the message in explainLock.
bool NpcFunc::huanJingNpc() const {
    NpcManager& npcs = NpcManager::instance();
    NPCBase* current = npcs.CurrentNpc.Get();
    return !npcs._noNpcDef && current && current->Info().m_configID == 100350;
}

void NpcFunc::explainLock(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= ids.size())
        return;
    const std::int32_t id = ids[static_cast<std::size_t>(idx)];
    if (!huanJingNpc()) {
        // The same test as in getMapLimit but with the last argument true, the form used where the
        // player should learn why entry is refused.
        GameHelpers::instance().CanTransferToCopyMap(id, GameHelpers::level(), GameHelpers::ZSLevel(), true);
        return;
    }
    // For the special NPC the message is put together here from the map's minimum level. If the
    // copy or its map has no row, nothing is shown.
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(id);
    const MapDef* map = copy ? MapDefManagerInstance::instance().GetDataByID(copy->m_mapID) : nullptr;
    if (map)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(1011551), map->m_minLevel));
}

// Applies the admission rule to one floor and returns the result, from which initBtns picks its
// choice. The index must be valid for toggleList, as it is used without a check.
bool NpcFunc::setToggleState(int idx) {
    const bool admitted = huanJingNpc() ? getHanJingLimit(idx) : getMapLimit(idx);
    Engine::UI::Toggle* toggle = toggleList[static_cast<std::size_t>(idx)].Get();
    Engine::UI::Label* label = static_cast<std::size_t>(idx) < toggleLabList.size()
                                   ? toggleLabList[static_cast<std::size_t>(idx)].Get()
                                   : nullptr;
    if (!toggle)
        return admitted;
    Engine::BoxCollider* collider = toggle->sceneObject()->GetComponent<Engine::BoxCollider>();
    // The collider stays on for a locked floor too; its tap has to get through for explainLock to
    // answer.
    if (collider)
        collider->set_enabled(true);
    if (admitted) {
        toggle->set_optionCanBeNone(false);
        toggle->set_enabled(true);
        // Toggles are reused, so a floor that was locked at an earlier opening may still carry the
        // explaining listener. It is removed here.
        UICommonMethod::SetUiEventListenerClick(toggle->sceneObject(), nullptr);
        if (label)
            label->set_color(Engine::Color(0, 1, 0));
    } else {
        // A floor the player may not enter yet is not chosen; its tap says what it asks for.
        toggle->set_optionCanBeNone(true);
        // The permission to have no option checked is given first, since a toggle group may
        // otherwise refuse to switch off its checked member.
        toggle->Set(false, false);
        toggle->set_enabled(false);
        // The index refers to the present ids. That holds because each opening with a floor list
        // passes through here and binds again.
        UICommonMethod::SetUiEventListenerClick(toggle->sceneObject(),
                                                [this, idx](Engine::SceneObject*) { explainLock(idx); });
        if (label)
            label->set_color(Engine::Color(0.5f, 0.5f, 0.5f));
    }
    return admitted;
}

// An index outside the list counts as not admitted. The final false asks without telling the
// player, as this runs for every floor while the list is being drawn.
bool NpcFunc::getMapLimit(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= ids.size())
        return false;
    return GameHelpers::instance().CanTransferToCopyMap(ids[static_cast<std::size_t>(idx)],
                                                        GameHelpers::level(), GameHelpers::ZSLevel(), false);
}

// The special NPC's test takes the player's level but not the ZSLevel that getMapLimit passes.
bool NpcFunc::getHanJingLimit(int idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= ids.size())
        return false;
    return GameHelpers::instance().CanTransferToHuanJing(ids[static_cast<std::size_t>(idx)],
                                                         GameHelpers::level());
}

// The handler also runs for the toggle being switched off, which is ignored, so one change of
// floor leads to one choice.
void NpcFunc::toggleChange(Engine::UI::Toggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    const std::string& name = toggle->sceneObject()->name();
    int i = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), i);
    // The whole name must be a number: "2" selects entry 2, while "Toggle2" is ignored.
    if (ec != std::errc() || end != name.data() + name.size())
        return;
    setChoose(i, true);
}

// One button serves all services, so the checks go from the special cases to the general one:
// guild war, guild boss, activities, and at last entry to a copy. Most branches return, and their
// order decides which rule applies.
void NpcFunc::EnterBtnClick(Engine::SceneObject* go) {
    (void)go;
    const auto service = static_cast<S>(_npcFunType);
    // This must come before the guild checks: on the guild war map itself the button asks for
    // transport from one NPC to another. The window stays open in this branch.
    if (service == S::NPc_GuildPVP && SceneHelper::s_currentMapType == Map_Type::GuildPVP) {
        ProtoNetWorkMessage::c2gs_pre_transport_by_npc request;
        NPCBase* npc = NpcManager::instance().CurrentNpc.Get();
        // Without a current NPC the ids are sent as 0.
        request.set_npc_data_id(npc && npc->m_def ? npc->m_def->m_id : 0);
        request.set_npc_id(npc ? npc->Info().m_ID : 0);
        request.set_to_npc_data_id(GameHelpers::instance().NpcMapID);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transport_by_npc);
        return;
    }
    if ((service == S::NPc_GuildPVP || service == S::NPc_GuildBoss) && !GuildInfo::instance().m_haveGuild) {
        Message(1011356);
        return;
    }
    if (service == S::NPc_GuildPVP) {
        GuildInfo& guild = GuildInfo::instance();
        // Guild war can be entered only while its activity is open; missing activity data is
        // treated as closed.
        const ActivityDataBase* activity = guild.GuildPVPActivityData();
        if (!activity || activity->state != eActivityStateType::Open) {
            Message(1011521);
            return;
        }
        guild.EnterGuildPVPMap();
        Hide();
        return;
    }
    if (service == S::NPc_GuildBoss) {
        GuildInfo::instance().EnterGuildBossMap();
        Hide();
        return;
    }
    // A range over the enum values, so their order matters: a service inserted between these two
    // would be handled as an activity.
    if (service >= S::Npc_BountyHunter && service <= S::Npc_PalaceSpring) {
        if (ids.empty())
            return;
        ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
        // For activity NPCs the first entry of ids is an activity id and not a copy id.
        request.set_activity_id(ids.front());
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
        Hide();
        return;
    }
    if (!enterMap || !enterMap->m_info)
        return;
    const Copy_infoDef& info = *enterMap->m_info;
    const int vip = Player().m_vipLevel;
    // Below the required VIP level there are two ways on: a copy without a cost in its table row
    // leads to the recharge window, and one with a cost offers entry at a price.
    if (vip < info.m_vIPLimit) {
        UICommonHint* hint = OpenHint();
        if (!hint)
            return;
        if (info.m_cost.empty()) {
            hint->SetHint(
                HintType::Both | HintType::Text, GameHelpers::Language(303801001),
                GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
                [this] {
                    // The recharge window is opened last, because CloseAllUI before it would
                    // otherwise close it again.
                    Hide();
                    UIManager::instance().CloseAllUI();
                    CloseHint();
                    UIHelper::OpenRechargeWnd();
                });
        } else {
            const std::int32_t price = enterMap->m_costNumber.empty() ? 0 : enterMap->m_costNumber.front();
            // The copy is held in its own variable, as enterMap may point to another entry by the
            // time the player confirms.
            CopyMap* copy = enterMap;
            hint->SetHint(
                HintType::Both | HintType::Text, Format(GameHelpers::Language(400002001), price),
                GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
                [this, copy] {
                    CloseHint();
                    SendEnterCopy(*copy);
                    Hide();
                });
        }
        return;
    }
    GameHelpers& helpers = GameHelpers::instance();
    // A consume-type NPC that passes its own test skips the general one. If it fails, the general
    // test below still decides and reports any refusal.
    const bool consume =
        service == S::NPc_ConsumeType && helpers.CanTransferToHuanJing(info.m_id, GameHelpers::level());
    if (!consume) {
        if (!helpers.CanTransferToCopyMap(info.m_id, GameHelpers::level(), GameHelpers::ZSLevel(), true))
            return;
        NPCBase* npc = NpcManager::instance().CurrentNpc.Get();
        // When entry is through the guard, the NPC's id is left with TransManager before the
        // request goes out.
        if (npc && npc->npcfunc == static_cast<int>(S::Npc_Guard) && npc->m_def)
            TransManager::instance().RewardNpcID = npc->m_def->m_id;
    }
    // The request is sent before Hide, whose toggle reset can change enterMap.
    SendEnterCopy(*enterMap);
    Hide();
}

// --- transfer page ---

void NpcFunc::refreshTelInfo(const NpcDef* def) {
    // Takes the first number of each entry, so both "10" and "20,5" are accepted here, while Pairs
    // would refuse the first.
    ids.clear();
    if (def)
        for (std::string_view entry : SplitCell(def->m_sell, ';')) {
            const std::vector<std::int32_t> parts = TableHelper::GetIntArray(entry, ",");
            if (!parts.empty())
                ids.push_back(parts.front());
        }
    // The buttons are cloned at the first opening, and their number follows from that opening's
    // list. Later openings rebind or hide them.
    if (!init) {
        init = true;
        for (std::size_t i = 1; i < ids.size(); ++i) {
            // Two columns, 186 units apart, with rows of 60. From the fifth button on there is a
            // further gap of 34: number 3 sits at (186, -60) and number 4 at (0, -154).
            const float x = static_cast<float>(i % 2) * 186.0f;
            const float row = static_cast<float>(i / 2);
            const float y = i < 4 ? -60.0f * row : -60.0f * row - 34.0f;
            Engine::UI::Button* clone = tel_buttonList.empty() ? nullptr
                                                               : CloneUnder(tel_buttonList.front().Get(),
                                                                            Engine::Vector3{x, y, 0}, true);
            if (!clone)
                break;
            tel_buttonList.emplace_back(clone);
            tel_buttonLabList.emplace_back(
                clone->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true));
        }
    }
    // Every opening binds the buttons to its own list: a second NPC's page sends to its maps.
    for (std::size_t i = 0; i < tel_buttonList.size(); ++i) {
        // Buttons beyond this NPC's list are hidden; the loop binds them too, which clears their
        // listener.
        if (Engine::UI::Button* button = tel_buttonList[i].Get())
            button->sceneObject()->set_active(i < ids.size());
        BindTransferButton(i);
    }
    RefreshTransferBtnsState();
}

void NpcFunc::BindTransferButton(std::size_t i) {
    Engine::UI::Button* button = tel_buttonList[i].Get();
    if (!button)
        return;
    const MapDef* map = i < ids.size() ? MapDefManagerInstance::instance().GetDataByID(ids[i]) : nullptr;
    // A button without a map loses its old listener, so it cannot send the player to a map of the
    // previous NPC.
    if (!map) {
        UICommonMethod::ClearUIEventListener(button->sceneObject());
        return;
    }
    // The id is copied into the listener, which therefore does not depend on later changes to ids.
    const std::int32_t mapId = map->m_id;
    UICommonMethod::SetUiEventListenerClick(button->sceneObject(), [this, mapId](Engine::SceneObject*) {
        ProtoNetWorkMessage::c2gs_pre_transfer_shoes request;
        request.set_map_data_id(mapId);
        request.set_use_type(9);
        request.set_use_id(0);
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
        Hide();
    });
}

// Writes each map's name with its entry condition, red if the player falls short and white
// otherwise. The colour is a hint; the button itself stays usable.
void NpcFunc::RefreshTransferBtnsState() {
    PlayerData& player = Player();
    for (std::size_t i = 0; i < ids.size() && i < tel_buttonLabList.size(); ++i) {
        const MapDef* map = MapDefManagerInstance::instance().GetDataByID(ids[i]);
        if (!map)
            continue;
        std::string text = GameHelpers::Language(map->m_mapName);
        // A Zhuansheng requirement takes the place of the level requirement. A minimum level of 1
        // or less is not worth showing and leaves the bare name.
        if (map->m_minZhuansheng != 0)
            text += Format(GameHelpers::Language(1011655),
                           player.m_zsLevel < map->m_minZhuansheng ? "[ff0000]" : "[ffffff]",
                           map->m_minZhuansheng);
        else if (map->m_minLevel > 1)
            text += Format("{0}({1})", GameHelpers::level() < map->m_minLevel ? "[ff0000]" : "[ffffff]",
                           map->m_minLevel);
        UICommonMethod::SetLabel(tel_buttonLabList[i].Get(), text);
    }
}

// --- material page ---

void NpcFunc::BuildMaterialButtons() {
    // Without a first button there is nothing to copy, and the page stays without listeners.
    if (mat_buttonList.empty() || !mat_buttonList.front())
        return;
    const auto labels = [this](Engine::UI::Button* button) {
        const std::vector<Engine::UI::Label*> found =
            button->sceneObject()->GetComponentsInChildren<Engine::UI::Label>(true);
        // The order of the labels inside the button matters: the first takes the count text and
        // the second the name. Both lists grow together, so one index fits both.
        if (found.size() >= 2) {
            mat_buttonTxtList.emplace_back(found[0]);
            mat_buttonLabList.emplace_back(found[1]);
        }
    };
    // Emptied before filling, because labels are appended for every button, including the first.
    mat_buttonLabList.clear();
    mat_buttonTxtList.clear();
    labels(mat_buttonList.front().Get());
    // Five clones and the original make six buttons, as many as laList and nameList have entries.
    for (int i = 1; i < 6; ++i) {
        Engine::UI::Button* clone = CloneUnder(mat_buttonList.front().Get(), Engine::Vector3{}, false);
        if (!clone)
            break;
        mat_buttonList.emplace_back(clone);
        labels(clone);
    }
    // Each listener holds its button's position, which is also the position in ids, so ids must be
    // in the order shown.
    for (std::size_t i = 0; i < mat_buttonList.size(); ++i)
        UICommonMethod::SetUiEventListenerClick(
            mat_buttonList[i]->sceneObject(),
            [this, i](Engine::SceneObject*) { mat_buttonClick(static_cast<int>(i)); });
}

void NpcFunc::GetCurShowMatIdsList() {
    // The day count starts at 1 on the opening day. The search below goes back from today to the
    // nearest day that has a row.
    matId = GameHelpers::GetServerOpenDays() + 1;
    _matDef = nullptr;
    const auto& rows = MateriaCopyOpenDaysDefManagerInstance::instance();
    // Down to day 0: a table without a row at or below today gives no copies rather than no end.
    for (; matId >= 0 && !_matDef; --matId)
        _matDef = rows.GetDataByID(matId);
    if (!_matDef) {
        DebugHelper::LogError(DebugTypeEnum::UI, "MateriaCopyOpenDaysDef: no row at or below today");
        return;
    }
    // The loop steps down once more after finding its row, and this undoes it. With a row for day
    // 7 and today day 10, matId is 6 after the loop and 7 from here on.
    ++matId;
    for (std::int32_t id : TableHelper::GetIntArray(_matDef->m_copyID, ";"))
        ids.push_back(id);
}

namespace {

void PriceLine(const CopyMap* copy, Engine::UI::Label* line) {
    if (!line)
        return;
    // The price appears when no entries remain but at least one can still be bought. With 3
    // purchases allowed, 2 made still shows it and 3 made hides it. A null copy hides it too.
    const bool show = copy && copy->m_remainCount == 0 && copy->m_canBuyCount - copy->m_buyCount >= 1;
    if (show)
        line->set_text(Format(GameHelpers::Language(1011501),
                              copy->vip_CostItem() ? copy->vip_CostItem()->number() : 0));
    line->sceneObject()->set_active(show);
}

}  // namespace

void NpcFunc::refreshMatInfo() {
    // The price line belongs to the chosen copy and not to the rows filled below.
    PriceLine(enterMap, buyCostLbl.Get());
    // The limit of six guards nameList and laList, which have exactly that many entries.
    for (std::size_t i = 0; i < ids.size() && i < 6; ++i) {
        if (i >= mat_buttonLabList.size() || i >= mat_buttonTxtList.size())
            break;
        Engine::UI::Label* name = mat_buttonLabList[i].Get();
        if (name)
            UICommonMethod::SetActive(Parent(name), true);
        const CopyMap* copy = CopyMapManager::instance().Get(ids[i]);
        UICommonMethod::SetLabel(name, GameHelpers::Language(nameList[i]));
        std::string fmt = GameHelpers::Language(laList[i]);
        std::int64_t num = copy ? copy->m_remainCount : 0;
        // Once the free entries are used up, the row shows the purchases left instead, and the
        // wording is changed to match.
        if (copy && copy->m_remainCount < 1) {
            num = std::int64_t{copy->m_canBuyCount} - copy->m_buyCount;
            const std::string from = GameHelpers::Language(1011283);
            const std::string to = GameHelpers::Language(1013248);
            // The search goes on behind the inserted text, so a replacement that contains the
            // searched words is not replaced again. An empty search text would match without end
            // and therefore skips the loop.
            for (std::size_t at = from.empty() ? std::string::npos : fmt.find(from); at != std::string::npos;
                 at = fmt.find(from, at + to.size()))
                fmt.replace(at, from.size(), to);
        }
        UICommonMethod::SetLabel(mat_buttonTxtList[i].Get(), Format(fmt, getRemainCountStr(num, "")));
    }
}

// The copy whose detail stands beside the list is framed, as a chosen tab is.
void NpcFunc::MarkChosenCopy(int num) {
    // Frames the button at position num and clears the others in one pass. A button without a
    // child named "Chosen" is left alone.
    for (std::size_t i = 0; i < mat_buttonList.size(); ++i)
        if (Engine::UI::Button* button = mat_buttonList[i].Get())
            if (Engine::Transform* chosen = button->transform()->Find("Chosen"))
                chosen->sceneObject()->set_active(static_cast<int>(i) == num);
}

void NpcFunc::mat_buttonClick(int num) {
    // Remembered so that TempCopyObjRefreshClick can show the same copy again after a one-key
    // finish.
    m_TempObj = num;
    setDetailInfo(num);
    MarkChosenCopy(num);
    Engine::SceneObject* detail = detailPanel.Get();
    // The list slides aside only if the details were closed. Changing from one copy to another
    // keeps it where it is.
    if (detail && !detail->active())
        if (Engine::SceneObject* mat = matFunc.Get()) {
            mat->transform()->set_localPosition(Engine::Vector3{0, 0, 0});
            if (auto* tween = Engine::UI::TweenPosition::Begin(mat, 0.2f, Engine::Vector3{-210, 0, 0}))
                tween->from = Engine::Vector3{0, 0, 0};
        }
    UICommonMethod::SetActive(detail, true);
    // Undoes what OneKeyCopy did to the panel. The enter and buy buttons were already set by
    // setDetailInfo.
    UICommonMethod::SetActive(oneKeyPanel.Get(), false);
    UICommonMethod::SetActive(oneKeyBtn.Get(), true);
}

// Makes the copy at this position the current one and fills the detail panel from it. It sets
// enterMap itself instead of using setChoose, so the cost line of the text page is not redrawn.
void NpcFunc::setDetailInfo(int num) {
    chooseIdx = num;
    enterMap = num >= 0 && static_cast<std::size_t>(num) < ids.size()
                   ? CopyMapManager::instance().Get(ids[static_cast<std::size_t>(num)])
                   : nullptr;
    PriceLine(enterMap, buyCostLbl.Get());
    const std::size_t rewards = enterMap ? enterMap->m_reward.size() : 0;
    for (std::size_t k = 0; k < det_rewardList.size(); ++k) {
        Prop* icon = det_rewardList[k].Get();
        if (!icon)
            continue;
        // Icons beyond the copy's rewards are hidden, and rewards beyond the icons are left out.
        if (k < rewards) {
            icon->Set(PropData(enterMap->m_reward[k].m_itemID, enterMap->m_reward[k].m_number, false));
            icon->sceneObject()->set_active(true);
        } else {
            icon->sceneObject()->set_active(false);
        }
    }
    // Fewer than a full row: the shown ones close up round the row's middle.
    if (!det_rewardList.empty() && det_rewardList.front().Get())
        if (Engine::Transform* row = det_rewardList.front().Get()->transform()->parent())
            if (auto* grid = row->sceneObject()->GetComponent<Engine::UI::Grid>())
                grid->Reposition();
    // The title goes by position in the list, so it is written even if the copy itself is not
    // known.
    if (num >= 0 && static_cast<std::size_t>(num) < nameList.size())
        UICommonMethod::SetLabel(det_titleLabel.Get(),
                                 GameHelpers::Language(nameList[static_cast<std::size_t>(num)]));
    // Without copy data the info text and the two buttons keep their earlier state.
    if (!enterMap || !enterMap->m_info)
        return;
    const CopyMap& copy = *enterMap;
    const Copy_infoDef& info = *copy.m_info;
    // A copy without a cost is described with item 0 and an amount of 0.
    const std::int32_t costItem = copy.m_costType.empty() ? 0 : copy.m_costType.front();
    const std::int32_t costCount = copy.m_costNumber.empty() ? 0 : copy.m_costNumber.front();
    // The entries left are shown against m_free_cd: 2 left with a value of 3 reads 2/3.
    std::string text = GameHelpers::Language(304505032) +
                       getRemainCountStr(copy.m_remainCount, "/" + std::to_string(info.m_free_cd)) + "\n";
    text += GameHelpers::Language(304505033) + GameHelpers::DurationTimeShow(info.m_duration / 1000) + "\n";
    text += Format(GameHelpers::Language(304505034), ItemName(costItem)) +
            UIHelper::GetCost(UIHelper::GetItemNumber(costItem), costCount) + "\n";
    // The purchases left are the allowed number minus those made. The subtraction is done in 64
    // bits, so it cannot overflow.
    text += m_vipBuyStr + getRemainCountStr(std::int64_t{copy.m_canBuyCount} - copy.m_buyCount,
                                            "/" + std::to_string(copy.m_canBuyCount));
    UICommonMethod::SetLabel(det_insLabel.Get(), text);
    // Exactly one of the two buttons is visible: enter while entries remain, buy when there are
    // none.
    UICommonMethod::SetActive(det_enterBtn.Get(), copy.m_remainCount >= 1);
    UICommonMethod::SetActive(det_buyBtn.Get(), copy.m_remainCount < 1);
}

// Brings the page back to its opening state: no details, no frame, and the list back in the
// middle.
void NpcFunc::det_closeClick(Engine::SceneObject* go) {
    (void)go;
    UICommonMethod::SetActive(detailPanel.Get(), false);
    MarkChosenCopy(-1);
    if (Engine::SceneObject* mat = matFunc.Get())
        mat->transform()->set_localPosition(Engine::Vector3{0, 0, 0});
}

void NpcFunc::det_EnterBtnClick(Engine::SceneObject* go) {
    (void)go;
    // Missing copy data gets the same message as a level that is too low, so the lines below can
    // use enterMap freely.
    if (!enterMap || !enterMap->m_info || GameHelpers::level() < enterMap->m_info->m_enterLevel) {
        Message(70062);
        return;
    }
    if (enterMap->m_remainCount > 0)
        EnterCopyMap();
    else
        Message(304504007);
}

void NpcFunc::EnterCopyMap() {
    if (!enterMap || !enterMap->m_info)
        return;
    // Also the end of the purchase path: there is no separate request for buying an entry. As in
    // EnterBtnClick, sending comes before Hide.
    SendEnterCopy(*enterMap);
    Hide();
}

void NpcFunc::Det_BuyTimesBtnClick(Engine::SceneObject* go) {
    (void)go;
    if (!enterMap || !enterMap->m_info || GameHelpers::level() < enterMap->m_info->m_enterLevel) {
        Message(70062);
        return;
    }
    // No price item means that no further entry is on sale, which leads to the VIP hint at the
    // end.
    if (const std::shared_ptr<Item> price = enterMap->vip_CostItem()) {
        if (Player().m_gold < price->number()) {
            UIHelper::ShowNoGold();
            return;
        }
        // The player may have chosen not to be asked again. The one-key finish uses the same key,
        // so a choice made in either place applies to both.
        if (UIManager::instance().DontShowAgain(m_dontShowName)) {
            EnterCopyMap();
            return;
        }
        UICommonHint* hint = OpenHint();
        if (!hint)
            return;
        hint->SetHint(
            HintType::Both | HintType::Remember | HintType::Text,
            Format(GameHelpers::Language(1011258), price->number(), price->Name(), enterMap->m_canBuyCount),
            GameHelpers::Language(300003002),
            [this] {
                CloseHint();
                // Cancelling also drops the remembered choice, so ticking the box and then backing
                // out does not silence later questions.
                ToggleAction(false);
            },
            GameHelpers::Language(70001),
            [this] {
                EnterCopyMap();
                CloseHint();
            },
            false, GameHelpers::Language(1011614), [this](bool state) { ToggleAction(state); });
        return;
    }
    // Up to VIP level 14 the player is pointed to a higher level; above that a plain message is
    // shown.
    if (Player().m_vipLevel <= 14)
        UIHelper::ShowGoVip();
    else
        Message(1011631);
}

void NpcFunc::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

// Runs on the one-key refresh event. Showing the copy again closes the one-key panel and renews
// the details, and the list's counts follow. A negative m_TempObj means there is no copy to show.
void NpcFunc::TempCopyObjRefreshClick() {
    if (m_TempObj >= 0)
        mat_buttonClick(m_TempObj);
    refreshMatInfo();
}

// --- one-key finish ---

void NpcFunc::OneKeyCopy(Engine::SceneObject* go) {
    (void)go;
    if (!enterMap || !enterMap->m_info || GameHelpers::level() < enterMap->m_info->m_enterLevel) {
        Message(70062);
        return;
    }
    // Refused only when both sources are used up. If entries can still be bought, the panel opens,
    // and the purchase is dealt with by its buttons.
    if (enterMap->m_remainCount <= 0 && enterMap->m_buyCount >= enterMap->m_canBuyCount) {
        Message(304504007);
        return;
    }
    // SendOneKey does not record the copy, unlike SendEnterCopy, so it is done here.
    CopyMapManager::instance().m_curItem = enterMap;
    const std::vector<std::int32_t> fuzi = TableHelper::GetIntArray(enterMap->m_info->m_fuzi, ",");
    // The column gives an item id and the amount needed, as in "5001,2". With fewer than two
    // numbers the panel is not opened, and none of the buttons has been switched yet.
    if (fuzi.size() < 2) {
        DebugHelper::LogError(DebugTypeEnum::UI,
                              "CopyID: " + std::to_string(enterMap->m_info->m_id) + " fuzi配置cuole");
        return;
    }
    UICommonMethod::SetActive(oneKeyPanel.Get(), true);
    UICommonMethod::SetActive(det_enterBtn.Get(), false);
    UICommonMethod::SetActive(oneKeyBtn.Get(), false);
    UICommonMethod::SetActive(det_buyBtn.Get(), false);
    const ItemDef* NeedItem = ItemRow(fuzi[0]);
    const std::int32_t needNum = fuzi[1];
    // Counted once when the panel opens. The colour, the text and both button handlers use this
    // same figure until the panel is opened again.
    const std::int32_t haveNum = UIHelper::GetItemNumber(fuzi[0]);
    const GameHelpers& helpers = GameHelpers::instance();
    const std::string haveColor = haveNum < needNum ? helpers.ColorRed : helpers.ColorGreen;
    const std::string name = NeedItem ? NeedItem->m_name : std::string();
    const std::string line = Format(GameHelpers::Language(304801001), name, haveColor, haveNum, needNum);
    // The label is written only if its text differs, which spares a needless redraw.
    if (Engine::UI::Label* label = GetFuZiLabBtn.Get(); label && label->text() != line)
        label->set_text(line);
    // The link names what it leads to: where the talisman is got.
    if (Engine::UI::Label* link = GetFuZiLab.Get()) {
        link->set_text(Format(GameHelpers::Language(304801002), name));
        UICommonMethod::SetUiEventListenerClick(link->sceneObject(),
                                                [](Engine::SceneObject*) { OpenBossTalisman(); });
    }
    CopyMap* copy = enterMap;
    // Bound anew at each opening of the panel, so the handlers hold the copy and the amounts of
    // the current choice.
    UICommonMethod::SetUiEventListenerClick(DoubleGetBtn.Get(), [this, copy, NeedItem, haveColor, needNum,
                                                                 haveNum](Engine::SceneObject*) {
        if (haveNum < needNum) {
            Message(1011523);
            return;
        }
        // True if this run would have to be paid for as an extra entry: none left, but purchases
        // remain. With 3 allowed and 1 made, the player is asked first.
        const bool mustBuy = copy->m_remainCount == 0 && copy->m_canBuyCount - copy->m_buyCount > 0;
        if (mustBuy && !UIManager::instance().DontShowAgain(m_dontShowName)) {
            UICommonHint* hint = OpenHint();
            if (!hint)
                return;
            const std::int32_t price = copy->vip_CostItem() ? copy->vip_CostItem()->number() : 0;
            const std::string priceName = copy->vip_CostItem() ? copy->vip_CostItem()->Name() : std::string();
            hint->SetHint(
                HintType::Both | HintType::Remember | HintType::Text,
                Format(GameHelpers::Language(1011259), price, priceName, copy->m_canBuyCount),
                GameHelpers::Language(300003002),
                [this] {
                    CloseHint();
                    ToggleAction(false);
                },
                GameHelpers::Language(70001),
                [this, NeedItem, haveColor, needNum] {
                    // This hint must close before DoubleGetEvent, which opens the next one in the
                    // same window; in the opposite order the new question would be closed at once.
                    CloseHint();
                    DoubleGetEvent(NeedItem, haveColor, needNum);
                },
                false, GameHelpers::Language(1011614), [this](bool state) { ToggleAction(state); });
            return;
        }
        DoubleGetEvent(NeedItem, haveColor, needNum);
    });
    // The one-key request carries the CopyMap's m_mapID, while the enter request carries the id
    // from the table row.
    const std::int32_t copyId = copy->m_mapID;
    UICommonMethod::SetUiEventListenerClick(
        NormalGetBtn.Get(), [this, copyId, name, haveColor, haveNum, needNum](Engine::SceneObject*) {
            OnClickOneKeyFinishCopy(copyId, name, 1, haveColor, haveNum, needNum);
        });
}

// The second question of the double-reward path, about its price in gold. The amount of the needed
// item has already been checked by the button's handler.
void NpcFunc::DoubleGetEvent(const ItemDef* NeedItem, const std::string& haveColor, std::int32_t needNum) {
    if (!enterMap || !enterMap->m_info)
        return;
    const std::int32_t cost = enterMap->m_info->m_double_reward_cost;
    if (Player().m_gold < cost) {
        UIHelper::ShowNoGold();
        return;
    }
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    const std::string name = NeedItem ? NeedItem->m_name : std::string();
    // Fixed now, so the confirmation applies to this copy even if the choice changes while the
    // hint is open.
    const std::int32_t copyId = enterMap->m_mapID;
    hint->SetHintLabBtn(
        HintType::Both | HintType::Text | HintType::LabelBtn, GameHelpers::Language(70002),
        [] { CloseHint(); }, std::string(), {}, GameHelpers::Language(70001),
        [copyId] {
            CloseHint();
            SendOneKey(2, copyId);
        },
        Format(GameHelpers::Language(304801002), name),
        [] {
            // The link in the hint leads to the place where the item can be got. It closes the
            // hint first, and then OpenBossTalisman replaces this window.
            CloseHint();
            OpenBossTalisman();
        },
        Format(GameHelpers::Language(304801003), haveColor, needNum, name, cost));
}

// The normal one-key finish. prizeCount is sent as the request's type, and the window stays open
// so that the refresh event can update it.
void NpcFunc::OnClickOneKeyFinishCopy(std::int32_t copyid, const std::string& itemname,
                                      std::int32_t prizeCount, const std::string& haveColor,
                                      std::int32_t haveNum, std::int32_t itemNum) {
    if (haveNum < itemNum) {
        Message(1011523);
        return;
    }
    if (!enterMap)
        return;
    const CopyMap& copy = *enterMap;
    // No purchase is involved if entries are left or none can be bought, so the question is just
    // about using the item. The remembered choice is not consulted for it.
    if (copy.m_remainCount != 0 || copy.m_canBuyCount - copy.m_buyCount < 1) {
        UICommonHint* hint = OpenHint();
        if (!hint)
            return;
        hint->SetHintLabBtn(
            HintType::Both | HintType::Text | HintType::LabelBtn, GameHelpers::Language(70002),
            [] { CloseHint(); }, std::string(), {}, GameHelpers::Language(70001),
            [copyid, prizeCount] {
                CloseHint();
                SendOneKey(prizeCount, copyid);
            },
            Format(GameHelpers::Language(304801002), itemname),
            [] {
                CloseHint();
                OpenBossTalisman();
            },
            Format(GameHelpers::Language(304801004), haveColor, itemNum, itemname));
        return;
    }
    // Here the run costs a purchased entry. If the player has asked not to be reminded, the
    // request goes out at once.
    if (UIManager::instance().DontShowAgain(m_dontShowName)) {
        SendOneKey(prizeCount, copyid);
        return;
    }
    UICommonHint* hint = OpenHint();
    if (!hint)
        return;
    const std::int32_t price = copy.vip_CostItem() ? copy.vip_CostItem()->number() : 0;
    const std::string priceName = copy.vip_CostItem() ? copy.vip_CostItem()->Name() : std::string();
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text,
        Format(GameHelpers::Language(1011259), price, priceName, copy.m_canBuyCount),
        GameHelpers::Language(300003002),
        [this] {
            CloseHint();
            ToggleAction(false);
        },
        GameHelpers::Language(70001),
        [copyid, prizeCount] {
            // The listener uses the copied id and not enterMap, so it sends for the copy the
            // question was about.
            CloseHint();
            SendOneKey(prizeCount, copyid);
        },
        false, GameHelpers::Language(1011614), [this](bool state) { ToggleAction(state); });
}

// --- guard page ---

void NpcFunc::BuildGuardToggles() {
    // The position of an option equals its position in CostList, on which GuardBtnClick relies.
    // The first toggle is already there and gets a label only; the others are cloned below it, 40
    // units apart.
    const auto& costs = ShouWeiWuShengMgr::instance().CostList();
    for (std::size_t i = 0; i < costs.size(); ++i) {
        if (i > 0) {
            Engine::UI::Toggle* clone =
                guard_toggleList.empty()
                    ? nullptr
                    : CloneUnder(guard_toggleList.front().Get(),
                                 Engine::Vector3{0, -40.0f * static_cast<float>(i), 0}, true);
            // Stopping here, rather than skipping one, keeps the positions aligned with the cost
            // list.
            if (!clone)
                break;
            guard_toggleList.emplace_back(clone);
            guard_toggleLabList.emplace_back(
                clone->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true));
        }
        if (i < guard_toggleLabList.size())
            UICommonMethod::SetLabel(guard_toggleLabList[i].Get(),
                                     Format(GameHelpers::Language(400005001), costs[i].m_beiLv));
    }
}

void NpcFunc::ShowGuardPage() {
    // Each opening starts with the first option checked, whatever was chosen before.
    for (std::size_t i = 0; i < guard_toggleList.size(); ++i)
        if (Engine::UI::Toggle* t = guard_toggleList[i].Get())
            t->Set(i == 0, false);
    const ShouWeiWuShengMgr& guard = ShouWeiWuShengMgr::instance();
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(300000);
    const std::int64_t hp = monster ? monster->m_hp : 0;
    // What can still be gathered is the monster's hp times the reward for the current level, less
    // what is stored. With hp 100, a reward of 50 and 1200 stored, that is 5000 - 1200 = 3800. If
    // the monster has no row, hp counts as 0.
    const std::int64_t rest = hp * guard.GetRewardExpByCurrentLv() - guardexp;
    UICommonMethod::SetLabel(guard_expLabel.Get(), std::to_string(guardexp) + "\n" + std::to_string(rest));
    std::string rates, costs;
    const std::int32_t gold = Player().m_gold;
    // Both labels get one line per option, in the order of the toggles, so that they line up. With
    // 1000 stored and a multiplier of 2, the line reads 2000.
    for (const auto& entry : guard.CostList()) {
        rates += std::to_string(guardexp * entry.m_beiLv) + "\n";
        if (entry.m_cost == 0)
            costs += GameHelpers::Language(400005002) + "\n";
        else
            // The price says what it is paid in: ingots.
            costs += std::string(gold >= entry.m_cost ? "[00ff00]" : "[ff0000]") +
                     Format(GameHelpers::Language(902113),
                            std::to_string(entry.m_cost) + GameHelpers::Language(27028)) +
                     "[-]\n";
    }
    UICommonMethod::SetLabel(guard_exprateLabel.Get(), rates);
    UICommonMethod::SetLabel(guard_costLabel.Get(), costs);
}

// Writes the guard's info text when no experience is waiting. It replaces the plain description
// set earlier in insLabel and needs ids to be filled, as the first entry supplies the entry count
// and level.
void NpcFunc::ComposeGuardInfo() {
    if (!_curDef)
        return;
    const ShouWeiWuShengMgr& guard = ShouWeiWuShengMgr::instance();
    const CopyMap* copy = ids.empty() ? nullptr : CopyMapManager::instance().Get(ids.front());
    // Multiplied by 1000 for display, and the next level's figure below is treated the same way so
    // that the two can be compared.
    const std::int64_t reward = guard.GetRewardExpByCurrentLv() * 1000;
    std::string text =
        Format(_curDef->m_description, reward) + "\n" + GameHelpers::Language(304505032) +
        getRemainCountStr(copy ? copy->m_remainCount : 0, "") + "\n" +
        Format(GameHelpers::Language(304502021), copy && copy->m_info ? copy->m_info->m_enterLevel : 0);
    // At the top level there is no next step to announce, so the line is left out.
    if (GameHelpers::level() < guard.MaxLvExp().m_level) {
        const auto next = guard.GetNextLevelExp();
        text += "\n" + Format(GameHelpers::Language(1011704), next.m_level, next.m_exp * 1000);
    }
    UICommonMethod::SetLabel(insLabel.Get(), text);
}

void NpcFunc::GuardBtnClick(Engine::SceneObject* go) {
    (void)go;
    int index = -1;
    // Asks for the checked toggle of group 7 and finds its position in the list. A null result is
    // ruled out in the comparison, so it cannot match an empty slot.
    const Engine::UI::Toggle* active = Engine::UI::Toggle::GetActiveToggle(7);
    for (std::size_t i = 0; i < guard_toggleList.size(); ++i)
        if (guard_toggleList[i].Get() == active && active)
            index = static_cast<int>(i);
    ShouWeiWuShengMgr& guard = ShouWeiWuShengMgr::instance();
    // The first option skips the price check; the others are compared with the player's gold
    // before anything is sent.
    if (index > 0 && static_cast<std::size_t>(index) < guard.CostList().size()) {
        const std::int32_t cost = guard.CostList()[static_cast<std::size_t>(index)].m_cost;
        std::int64_t gold = 0;
        const std::string text = UIHelper::GetGold(false);
        // The gold comes as text. If it cannot be read, the amount stays 0, and an option with a
        // price is refused.
        std::from_chars(text.data(), text.data() + text.size(), gold);
        if (gold < cost) {
            UIHelper::ShowNoGold();
            return;
        }
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(1011246),
                                    std::int32_t{1}, static_cast<float>(cost), AssetType::Gold);
    }
    ProtoNetWorkMessage::c2gs_receive_guard_exp request;
    // The request counts from 1, so the third option, at index 2, is sent as 3.
    request.set_type(index + 1);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_receive_guard_exp);
    Hide();
    // The experience stays until the server's next report: a claim lost on the way is not lost.
    UITBE::instance().OnEvent(TaskBroadcast::UpdateGuideTask);
    UITBE::instance().OnEvent(TaskBroadcast::TaskListChange, std::int32_t{0});
}
