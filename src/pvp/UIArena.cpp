/*
 * Runs the arena window: the opponents on offer, the battle records, the rank rewards and the
 * buying of more challenges. UIArena loads the layout and asks the server for the arena's state;
 * the answers are kept in UArenaData, and ArenaCurrent draws from there when UI events arrive. Its
 * buttons send requests and leave the challenge count and the opponents to the server's answers.
 * MyArenaRewards fills one strip of reward cells and is used both in the main view and on the
 * reward board.
 */
#include "pvp/UIArena.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "config/TableHelper.h"
#include "config/tables/Instances.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "protocol/block_30xxx.pb.h"
#include "pvp/UArenaData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerModel.h"
#include "world/units/UnitHooks.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIArena> UIArena::s_class = Engine::ClassInfo<UIArena>("UIArena");

const Engine::ClassInfo<MyArenaRewards> MyArenaRewards::s_class =
    Engine::ClassInfo<MyArenaRewards>("MyArenaRewards")
        .Field("MineRank", &MyArenaRewards::MineRank)
        .Field("m_awards", &MyArenaRewards::m_awards)
        .Field("m_grid", &MyArenaRewards::m_grid);

using AC = ArenaCurrent;
const Engine::ClassInfo<AC> AC::s_class =
    Engine::ClassInfo<AC>("ArenaCurrent")
        .Field("OpponentsName", &AC::OpponentsName)
        .Field("OpponentsLevel", &AC::OpponentsLevel)
        .Field("OpponentsRank", &AC::OpponentsRank)
        .Field("OpponentsFight", &AC::OpponentsFight)
        .Field("OpponentsModelPos", &AC::OpponentsModelPos)
        .Field("OpponentsChallengeBtn", &AC::OpponentsChallengeBtn)
        .Field("RecordItem", &AC::RecordItem)
        .Field("RecordPanel", &AC::RecordPanel)
        .Field("RecordGrid", &AC::RecordGrid)
        .Field("RecordBtn", &AC::RecordBtn)
        .Field("RecordCloseBtn", &AC::RecordCloseBtn)
        .Field("DegreeValue", &AC::DegreeValue)
        .Field("ChangeValue", &AC::ChangeValue)
        .Field("ChangeBtn", &AC::ChangeBtn)
        .Field("ViewRewardBtn", &AC::ViewRewardBtn)
        .Field("ViewRewardBoard", &AC::ViewRewardBoard)
        .Field("m_CuRewards", &AC::m_CuRewards)
        .Field("ViewRewardBoard_MyReward", &AC::ViewRewardBoard_MyReward)
        .Field("rewardItem", &AC::rewardItem)
        .Field("grid", &AC::grid)
        .Field("m_rewards", &AC::m_rewards)
        .Field("sub_Grid", &AC::sub_Grid)
        .Method("ChangeBtnCallBack", &AC::ChangeBtnCallBack)
        .Method("BuyBtnCallBack", &AC::BuyBtnCallBack)
        .Method("ViewRewardClose", &AC::ViewRewardClose)
        .Method("CloseBtnCallBack", &AC::CloseBtnCallBack);

namespace {

constexpr int kRankPlace = 742133;
constexpr int kChangeCaption = 800002;
constexpr int kDegreesLeft = 800003;
constexpr int kBuyWithItem = 40046;
constexpr int kBuyWithGold = 10043;
constexpr int kHintClose = 300003002;
constexpr int kHintBuy = 70001;
constexpr int kRecordRanked = 70333, kRecordRankedOwn = 70701, kRecordEven = 70343, kRecordEvenOwn = 70702;
constexpr int kWin = 70334, kLoss = 70335;
constexpr int kRankUp = 70336, kRankDown = 70337, kRankSame = 70338;
constexpr int kBandOne = 1013220, kBandMany = 1013221;
constexpr int kBoughtName = 1011431;
constexpr std::int32_t kChallengeTicket = 20000201;
// The most opponents InitModel draws; further ones in the list are ignored.
constexpr std::size_t kSlots = 3;
constexpr int kModelLayer = 5;
// The one key under which the refresh countdown is started and cancelled; the two must match.
constexpr const char* kChangeTimer = "ChangeTime";
constexpr Engine::Color kRed{1, 0, 0, 1};

using WidgetSet::SetText;

std::string Lines(std::string text) {
    // The texts mark a line break with a slash and an n, which becomes a real newline here. The
    // search goes on behind the replaced spot, so each mark is handled once.
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

UICommonHint* OpenHint() {
    return UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

using HintWindow::CloseHint;

void SendBuy() {
    const ProtoNetWorkMessage::c2gs_buy_challenge_arena request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_challenge_arena);
}

void AskBuy(const std::string& text, std::function<void()> buy) {
    // Without a hint window nothing is asked and `buy` is dropped, so no purchase goes out
    // unconfirmed. The callback passed in has to close the hint itself.
    if (UICommonHint* hint = OpenHint())
        hint->SetHint(
            static_cast<HintType>(40), text, GameHelpers::Language(kHintClose), [] { CloseHint(); },
            GameHelpers::Language(kHintBuy), std::move(buy));
}

// "id,count;id,count": the entries in order, empty ones kept as none.
std::vector<std::optional<std::pair<std::int32_t, std::int32_t>>> RewardEntries(std::string_view items) {
    std::vector<std::optional<std::pair<std::int32_t, std::int32_t>>> out;
    for (const std::string& entry : TableHelper::NormalDecode(items)) {
        const std::vector<std::int32_t> parts = TableHelper::NormalDecodeToInt(entry, ',');
        // An entry with fewer than two numbers counts as empty too. It keeps its place, so
        // "5,1;;6,2" gives three results with none in the middle: ShowRewardList matches results
        // to cells by index, while GetRankByRewardItem skips the gaps.
        if (entry.empty() || parts.size() < 2)
            out.emplace_back(std::nullopt);
        else
            out.emplace_back(std::make_pair(parts[0], parts[1]));
    }
    return out;
}

}  // namespace

// --- the window ---

void UIArena::OnStart() {
    // The content may arrive later than this call, so the first request to the server waits for
    // InitResourceOver.
    LoadLayout(Name, Name, [this](bool b, Engine::SceneObject* obj) { InitResourceOver(b, obj); });
}

void UIArena::InitResourceOver(bool b, Engine::SceneObject*) {
    if (!b)
        return;
    SendOpenMsg();
    // From now on Show sends the request. Until the layout is loaded Show sends nothing, which
    // keeps the first opening from asking twice.
    bo = true;
}

void UIArena::Show() {
    if (bo)
        SendOpenMsg();
    UIPanelBase::Show();
}

void UIArena::SendOpenMsg() {
    const ProtoNetWorkMessage::c2gs_open_arena request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_arena);
}

// --- a reward strip ---

void MyArenaRewards::InitReward(const std::vector<Item>& rewards) {
    // A strip without cells is left alone entirely, its rank label included.
    if (m_awards.empty())
        return;
    // All cells are hidden first, so that cells of an earlier, longer reward list don't stay
    // visible.
    for (const auto& award : m_awards)
        if (Prop* prop = award.Get())
            prop->sceneObject()->set_active(false);
    if (!rewards.empty()) {
        GameHelpers::Constitute(m_awards, static_cast<int>(rewards.size()), true);
        // Bounded by both lists, so rewards beyond the cells at hand are dropped rather than read
        // out of range.
        for (std::size_t i = 0; i < rewards.size() && i < m_awards.size(); ++i)
            if (Prop* prop = m_awards[i].Get()) {
                prop->Set(PropData(rewards[i].ItemID(), rewards[i].number(), false));
                prop->sceneObject()->set_active(true);
            }
    }
    // The rank is written even when it earns no reward and all the cells stay hidden.
    SetText(MineRank, std::to_string(UArenaData::instance().Rank()));
    if (Engine::UI::Grid* g = m_grid.Get())
        g->Reposition();
}

// --- the content ---

void ArenaCurrent::OnCreate() {
    // Each of these subscriptions has its counterpart in OnDestroy with the same event, object and
    // method; add or remove them in pairs.
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::ArenaOpen, this, &AC::ArenaOpen);
    ui.AddEvent(UIEventEnum::ArenaChangePlayer, this, &AC::ChangePlayerHandler);
    ui.AddEvent(UIEventEnum::ArenaMsg, this, &AC::ChangeNum);
    // The template row is itself the first row of the pool, so record 0 uses it and copies are
    // needed from record 1 on.
    if (Engine::UI::Label* row = RecordItem.Get())
        RecordList.emplace_back(row->sceneObject());
}

void ArenaCurrent::OnStart() {
    for (const auto& button : OpponentsChallengeBtn)
        UICommonMethod::SetUiEventListenerClick(
            button.Get(), [this](Engine::SceneObject* sender) { ChallengeBtnCallBack(sender); });
    // Holds pointers to the table's rows, not copies, in the table's order. GetRankByRewardItem
    // and ShowRewardList read this list and find no rewards before it is filled.
    ArenaDefs.clear();
    for (const auto& [key, row] : ArenaDefManagerInstance::instance().data())
        ArenaDefs.emplace_back(key, &row);
    UICommonMethod::SetUiEventListenerClick(RecordBtn.Get(), [this](Engine::SceneObject*) {
        if (Engine::UI::Panel* panel = RecordPanel.Get())
            panel->sceneObject()->set_active(true);
    });
    UICommonMethod::SetUiEventListenerClick(RecordCloseBtn.Get(), [this](Engine::SceneObject*) {
        if (Engine::UI::Panel* panel = RecordPanel.Get())
            panel->sceneObject()->set_active(false);
    });
    UICommonMethod::SetUiEventListenerClick(ViewRewardBtn.Get(),
                                            [this](Engine::SceneObject*) { ViewRewardBtnCallBack(); });
    for (const auto& prop : m_rewards)
        if (Prop* p = prop.Get())
            UICommonMethod::SetUiEventListenerClick(p->sceneObject(),
                                                    [this](Engine::SceneObject* go) { ShowTips(go); });
}

void ArenaCurrent::OnDestroy() {
    // The timers' callbacks capture `this`, so they must not outlive the object. This comes before
    // the early return below, so it happens even when the event manager is already gone.
    CancelInvoke();
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::ArenaOpen, this, &AC::ArenaOpen);
    ui.RemoveEvent(UIEventEnum::ArenaChangePlayer, this, &AC::ChangePlayerHandler);
    ui.RemoveEvent(UIEventEnum::ArenaMsg, this, &AC::ChangeNum);
}

void ArenaCurrent::ChangePlayerHandler() {
    InitModel();
}

void ArenaCurrent::ChangeNum() {
    // Only the count of challenges left is redrawn; record rows and models wait for ArenaOpenBy.
    SetText(DegreeValue, std::to_string(UArenaData::instance().Degree()));
}

void ArenaCurrent::ArenaOpenBy() {
    // A full redraw from UArenaData, which must already hold the new state. InitMsg also refreshes
    // the player's own reward strip, since the rank may have changed with it.
    SetText(DegreeValue, std::to_string(UArenaData::instance().Degree()));
    InitMsg();
    InitModel();
}

void ArenaCurrent::InitMsg() {
    // Rows are pooled: all are hidden, then as many as there are records are refilled and shown
    // again. Surplus rows stay hidden for later use.
    for (const auto& row : RecordList)
        if (Engine::SceneObject* o = row.Get())
            o->set_active(false);
    const auto& records = UArenaData::instance().Challenge_Msgs();
    Engine::UI::Label* templ = RecordItem.Get();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The pool grows by one row at a time, so RecordList[i] exists after this block. With one
        // row in the pool and three records, record 0 reuses it and records 1 and 2 each add a
        // copy. Without a template the records beyond the pool are not shown.
        if (i >= RecordList.size()) {
            if (!templ)
                break;
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*templ->sceneObject());
            if (Engine::UI::Grid* g = RecordGrid.Get())
                copy->transform()->SetParent(g->transform(), false);
            copy->transform()->set_localPosition(Engine::Vector3::Zero());
            copy->transform()->set_localScale(Engine::Vector3::One());
            RecordList.emplace_back(copy);
        }
        Engine::SceneObject* row = RecordList[i].Get();
        if (!row)
            continue;
        const Challenge_Msg& m = records[i];
        const std::string result = GameHelpers::Language(m.m_win >= 1 ? kWin : kLoss);
        const std::string rankPart =
            GameHelpers::Language(m.m_rank > 0 ? kRankUp : (m.m_rank < 0 ? kRankDown : kRankSame));
        // The mirror's name is another player's: no mark-up of its own.
        const std::string mirror = Engine::UI::EscapeMarkup(m.m_mirrorname);
        std::string text;
        // A changed rank needs a text with a number in it, an unchanged one does not. The arrow of
        // the change is in rankPart, so the number goes in without its sign: -3 gives the "down"
        // text and 3. It is widened to 64 bits first, because the lowest 32-bit value has no
        // positive counterpart in 32 bits. An empty m_name selects the player's own wording in
        // both cases.
        if (m.m_rank != 0)
            text = Format(GameHelpers::Language(m.m_name.empty() ? kRecordRankedOwn : kRecordRanked), mirror,
                          result, rankPart, std::abs(static_cast<std::int64_t>(m.m_rank)));
        else
            text = Format(GameHelpers::Language(m.m_name.empty() ? kRecordEvenOwn : kRecordEven), mirror,
                          result, rankPart);
        if (auto* label = row->GetComponent<Engine::UI::Label>())
            label->set_text(text);
        row->set_active(true);
    }
    if (Engine::UI::Grid* g = RecordGrid.Get())
        g->Reposition();
    InitReward(m_CuRewards.Get());
}

void ArenaCurrent::InitModel() {
    NetworkHelper::OpenHoldOn();
    // The models of the previous list are destroyed first; otherwise they would stand in the same
    // places as the new ones.
    for (const auto& model : PlayerList)
        if (Engine::SceneObject* o = model.Get())
            Engine::Destroy(o);
    PlayerList.clear();
    const auto& players = UArenaData::instance().Challenge_Players();
    // The index ties everything together: name, rank, level, fight and model of opponent i go to
    // place i, and ChallengeBtnCallBack picks the opponent by the same index of the button. The
    // layout's lists must therefore share one order. Each list is checked for its own length, so a
    // short one loses only its own part.
    for (std::size_t i = 0; i < players.size() && i < kSlots; ++i) {
        const Challenge_Player& p = players[i];
        if (i < OpponentsName.size())
            SetText(OpponentsName[i], Engine::UI::EscapeMarkup(p.m_name));
        if (i < OpponentsRank.size())
            // "1名" alone reads as a head count ("one person"): the place reads as a place, "第1名".
            SetText(OpponentsRank[i], Format(GameHelpers::Language(kRankPlace), p.m_rank));
        if (i < OpponentsLevel.size())
            SetText(OpponentsLevel[i], GameHelpers::instance().GetTransmigrationLevel(p.m_level, true));
        if (i < OpponentsFight.size())
            SetText(OpponentsFight[i], std::to_string(p.m_fight));
        PlayerModel* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
        // The texts are already set by now, so an opponent without a model is still shown and can
        // still be challenged.
        if (!model)
            continue;
        model->SetEquipment(p.m_career, p.m_sex, p.m_coat, p.m_weapon, p.m_weapon_strong, p.m_wing,
                            p.m_wingView, 0, kModelLayer);
        if (i < OpponentsModelPos.size())
            if (Engine::SceneObject* pos = OpponentsModelPos[i].Get())
                model->transform()->SetParent(pos->transform(), false);
        // Scale, turn and offset are local, so they count from the opponent's place in the layout
        // that became the parent above.
        model->transform()->set_localScale({150, 150, 150});
        model->transform()->set_localEulerAngles({0, 180, 0});
        model->transform()->set_localPosition({0, 0, -100});
        model->NextState(std::make_shared<OtherShowIdleState>());
        // Remembered so that the next InitModel can destroy it.
        PlayerList.emplace_back(model->sceneObject());
    }
    // The wait mask closes on the next frame, once the models have been placed.
    Invoke("CloseHoldOn", 0.0f, [] { NetworkHelper::CloseHoldOn(); });
}

void ArenaCurrent::InitReward(MyArenaRewards* myAreaRewards) {
    // GetRankByRewardItem only appends, so without the clear each refresh would add the rewards
    // again.
    Rewards.clear();
    GetRankByRewardItem(Rewards);
    if (myAreaRewards)
        myAreaRewards->InitReward(Rewards);
}

void ArenaCurrent::GetRankByRewardItem(std::vector<Item>& items) const {
    const std::int32_t rank = UArenaData::instance().Rank();
    for (const auto& [key, row] : ArenaDefs) {
        // Both ends of a band belong to it: rank 20 matches a row of 11 to 20. The loop goes on
        // after a match, so overlapping rows would add up their items.
        if (!row || rank < row->m_min_rank || rank > row->m_max_rank)
            continue;
        for (const auto& entry : RewardEntries(row->m_items.view()))
            if (entry)
                items.emplace_back(entry->first, entry->second);
    }
}

// The buy offer of both buttons. With `checkGold` the confirm first checks the gold; at the end of
// the price list nothing more can be bought, and the VIP hint shows instead of a price of -1.
bool ArenaCurrent::OfferBuy(bool checkGold) {
    const UArenaData& arena = UArenaData::instance();
    // A ticket in the bag comes first: the offer then names no gold price, and neither the VIP
    // limit nor the gold is checked here.
    if (UIHelper::GetItemNumber(kChallengeTicket) >= 1) {
        AskBuy(GameHelpers::Language(kBuyWithItem), [] {
            CloseHint();
            SendBuy();
        });
        return true;
    }
    const std::int32_t price = arena.GetCoinNum();
    const std::int32_t vip = GameHelpers::playerData().m_vipLevel;
    // The limits are listed by VIP level from 0, so a list of four covers levels 0 to 3. For a
    // level outside it no offer is made and no hint is shown.
    if (vip < 0 || static_cast<std::size_t>(vip) >= arena.VipCanBuyNum.size())
        return false;
    const std::int32_t allowed = arena.VipCanBuyNum[static_cast<std::size_t>(vip)];
    if (arena.BuyNum() == allowed || price < 0) {
        UIHelper::ShowGoVip();
        return false;
    }
    // The last three values are the VIP level, the purchases still open and the limit: with a
    // limit of 5 and 2 bought, the text gets 3 and 5.
    const std::string text =
        Format(Lines(GameHelpers::Language(kBuyWithGold)), price, 1, vip, allowed - arena.BuyNum(), allowed);
    // The price is captured by value, so the gold check and the tracked amount use the figure the
    // player was shown, even if the arena data changes while the hint is open. The gold is read at
    // the moment of the confirm, as it may have changed since the offer.
    AskBuy(text, [checkGold, price] {
        if (checkGold && GameHelpers::playerData().m_gold < price) {
            UIHelper::ShowNoGold();
            return;
        }
        CloseHint();
        SendBuy();
        // The spending is reported to tracking only for the buy button's offer, not for the one a
        // challenge button makes.
        if (checkGold)
            TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(kBoughtName), 1,
                                        static_cast<float>(price), AssetType::Gold);
    });
    return true;
}

void ArenaCurrent::ChallengeBtnCallBack(Engine::SceneObject* sender) {
    UArenaData& arena = UArenaData::instance();
    // With no challenge left only the buy offer goes out: a challenge would be refused.
    if (arena.Degree() < 1) {
        OfferBuy(false);
        return;
    }
    // The button's place in the list is the opponent's place in UArenaData. An unknown sender or a
    // button without an opponent ends the call before anything is sent.
    const auto it = std::find_if(OpponentsChallengeBtn.begin(), OpponentsChallengeBtn.end(),
                                 [sender](const auto& b) { return b.Get() == sender; });
    const std::size_t index = static_cast<std::size_t>(it - OpponentsChallengeBtn.begin());
    if (it == OpponentsChallengeBtn.end() || index >= arena.Challenge_Players().size())
        return;
    const Challenge_Player& opponent = arena.Challenge_Players()[index];
    arena.m_currentplayername = opponent.m_name;
    ProtoNetWorkMessage::c2gs_begin_start_arena request;
    // The opponent is named to the server by rank, not by player id.
    request.set_rank(opponent.m_rank);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_begin_start_arena);
}

void ArenaCurrent::BuyBtnCallBack() {
    // Buying is offered only when no challenge is left; before that the player just gets a
    // message.
    if (UArenaData::instance().Degree() > 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kDegreesLeft));
        return;
    }
    OfferBuy(true);
}

void ArenaCurrent::ChangeBtnCallBack() {
    // ChangeOk is the lock of the countdown: it falls when a request goes out and is set again by
    // ChangeTime. It guards the call even if the button is missing and could not be disabled.
    if (!ChangeOk)
        return;
    const ProtoNetWorkMessage::c2gs_change_arena request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_arena);
    if (Engine::UI::Button* button = ChangeBtn.Get())
        button->set_isEnabled(false);
    ChangeOk = false;
    UICommonMethod::SetLabel(ChangeValue.Get(), kRed, std::to_string(time));
    // The first tick comes after a second, so the number set above stays visible that long.
    // Starting from 3 the label shows 3, 2, 1, and the third tick frees the button.
    InvokeRepeating(kChangeTimer, 1.0f, 1.0f, [this] { ChangeTime(); });
}

void ArenaCurrent::ChangeTime() {
    --time;
    if (time > 0) {
        UICommonMethod::SetLabel(ChangeValue.Get(), kRed, std::to_string(time));
        return;
    }
    if (Engine::UI::Button* button = ChangeBtn.Get())
        button->set_isEnabled(true);
    ChangeOk = true;
    // Set back for the next press, which shows this value before its first tick.
    time = 3;
    UICommonMethod::SetLabel(ChangeValue.Get(), Engine::Color::White(),
                             GameHelpers::Language(kChangeCaption));
    // Without this the timer would tick on, bring `time` to 2 and paint a red number over the
    // caption while the button is enabled.
    CancelInvoke(kChangeTimer);
}

void ArenaCurrent::ViewRewardBtnCallBack() {
    if (Engine::SceneObject* board = ViewRewardBoard.Get())
        board->set_active(true);
    // The player's own strip is refilled at each opening, because the rank may have changed.
    InitReward(ViewRewardBoard_MyReward.Get());
    // The full list is built once. A second run would add another copy of nearly every row to the
    // grid.
    if (!viewRewarded) {
        ShowRewardList();
        viewRewarded = true;
    }
}

void ArenaCurrent::ShowRewardList() {
    Engine::Transform* templ = rewardItem.Get();
    Engine::UI::Grid* board = grid.Get();
    // Goes from the last row to the first; the last one takes the template itself and the others
    // take copies. With three rows, k = 2 fills the template, and k = 1 and k = 0 each make a
    // copy.
    for (std::size_t k = ArenaDefs.size(); k-- > 0;) {
        const ArenaDef* row = ArenaDefs[k].second;
        if (!row || !templ)
            continue;
        Engine::Transform* item = templ;
        if (k + 1 != ArenaDefs.size()) {
            item = Engine::SceneObject::Instantiate(*templ->sceneObject())->transform();
            // m_rewards means the cells of the row in hand. For the template it still holds those
            // of the layout; for a copy it must be gathered anew, or the rewards would be written
            // into the previous row. Clearing drops the references, not the cells.
            m_rewards.clear();
            if (Engine::Transform* cells = item->Find("Grid"))
                for (int c = 0; c < cells->childCount(); ++c)
                    if (Prop* p = cells->GetChild(c)->sceneObject()->GetComponent<Prop>())
                        m_rewards.emplace_back(p);
        }
        item->sceneObject()->set_active(true);
        if (board)
            item->SetParent(board->transform(), false);
        item->set_localScale(Engine::Vector3::One());
        item->set_localPosition(Engine::Vector3::Zero());
        if (Engine::Transform* rank = item->Find("Rank"))
            if (auto* label = rank->sceneObject()->GetComponent<Engine::UI::Label>())
                label->set_text(
                    row->m_min_rank == row->m_max_rank
                        ? Format(GameHelpers::Language(kBandOne), row->m_min_rank)
                        : Format(GameHelpers::Language(kBandMany), row->m_min_rank, row->m_max_rank));
        const auto entries = RewardEntries(row->m_items.view());
        GameHelpers::Constitute(m_rewards, static_cast<int>(entries.size()), true);
        // Cell i takes entry i, and an empty entry leaves its cell unset instead of moving the
        // next ones up.
        for (std::size_t i = 0; i < entries.size() && i < m_rewards.size(); ++i)
            if (Prop* p = m_rewards[i].Get(); p && entries[i])
                p->Set(PropData(entries[i]->first, entries[i]->second, false));
        // The row's own grid is laid out once its cells are filled; the board's grid follows after
        // the loop, when all rows hang in it.
        if (Engine::Transform* cells = item->Find("Grid"))
            if (auto* g = cells->sceneObject()->GetComponent<Engine::UI::Grid>())
                g->Reposition();
    }
    if (board)
        board->Reposition();
}

void ArenaCurrent::ViewRewardClose() {
    // The board is only hidden. Its rows stay, which is what lets ViewRewardBtnCallBack skip
    // building them again.
    if (Engine::SceneObject* board = ViewRewardBoard.Get())
        board->set_active(false);
}

void ArenaCurrent::CloseBtnCallBack() {
    UIManager::instance().CloseUIPopState<UIArena>(ePanelShowStyle::Nomal);
}

void ArenaCurrent::ShowTips(Engine::SceneObject* go) {
    // The click is passed on to the cell's own handler; a sender without a Prop is ignored.
    if (Prop* prop = go ? go->GetComponent<Prop>() : nullptr)
        prop->ButtonOnClick();
}

ORRIN_REGISTER {
    // The arena master's service.
    UnitHooks::NpcService().Set(
        24, [] { UIManager::instance().OpenUI<UIArena>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
