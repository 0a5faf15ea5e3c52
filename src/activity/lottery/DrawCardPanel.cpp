/*
 * Shows the card-flip page, its popups and the paid draws. The init event stores the activity and
 * asks the manager for its board; the fresh-info event then fills prices, cards, prize tiles and
 * the countdown, which asks again when it ends. A draw goes from a click through the price
 * confirmation to a send, and the award event turns the cards in the popup that is open. Cards
 * reach the page through m_Ins, and popup cards are filled from the copies the board cards keep.
 */
#include "activity/lottery/DrawCardPanel.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "activity/lottery/DrawCardMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<DrawCard> DrawCard::s_class = Engine::ClassInfo<DrawCard>("DrawCard")
                                                          .Field("m_CardID", &DrawCard::m_CardID)
                                                          .Field("m_Prop", &DrawCard::m_Prop)
                                                          .Field("m_ItemName", &DrawCard::m_ItemName)
                                                          .Field("m_Back", &DrawCard::m_Back)
                                                          .Field("m_Front", &DrawCard::m_Front)
                                                          .Field("x2", &DrawCard::x2)
                                                          .Field("Effect", &DrawCard::Effect)
                                                          .Field("m_InDrawd", &DrawCard::m_InDrawd)
                                                          .Method("OnClickCard", &DrawCard::OnClickCard);

const Engine::ClassInfo<DrawCardSee> DrawCardSee::s_class =
    Engine::ClassInfo<DrawCardSee>("DrawCardSee")
        .Field("m_Prop", &DrawCardSee::m_Prop)
        .Field("m_ItemName", &DrawCardSee::m_ItemName);

const Engine::ClassInfo<DrawCardPanel> DrawCardPanel::s_class =
    Engine::ClassInfo<DrawCardPanel>("DrawCardPanel")
        .Field("m_ActTime", &DrawCardPanel::m_ActTime)
        .Field("m_ActDes", &DrawCardPanel::m_ActDes)
        .Field("m_CD", &DrawCardPanel::m_CD)
        .Field("m_OneCost", &DrawCardPanel::m_OneCost)
        .Field("m_OneCost_1", &DrawCardPanel::m_OneCost_1)
        .Field("m_AllCost", &DrawCardPanel::m_AllCost)
        .Field("m_AllCost_1", &DrawCardPanel::m_AllCost_1)
        .Field("m_ReCost", &DrawCardPanel::m_ReCost)
        .Field("m_Props", &DrawCardPanel::m_Props)
        .Field("m_Cards", &DrawCardPanel::m_Cards)
        .Field("m_PopUpOne", &DrawCardPanel::m_PopUpOne)
        .Field("m_PopUpAll", &DrawCardPanel::m_PopUpAll)
        .Field("m_PopUpSee", &DrawCardPanel::m_PopUpSee)
        .Field("m_OneBtnDraw", &DrawCardPanel::m_OneBtnDraw)
        .Field("m_OneBtnCancel", &DrawCardPanel::m_OneBtnCancel)
        .Field("m_OneBtnOK", &DrawCardPanel::m_OneBtnOK)
        .Field("m_OneDes", &DrawCardPanel::m_OneDes)
        .Field("m_OneCostObj", &DrawCardPanel::m_OneCostObj)
        .Field("m_OneCard", &DrawCardPanel::m_OneCard)
        .Field("m_AllBtnDraw", &DrawCardPanel::m_AllBtnDraw)
        .Field("m_AllBtnCancel", &DrawCardPanel::m_AllBtnCancel)
        .Field("m_AllBtnOK", &DrawCardPanel::m_AllBtnOK)
        .Field("m_AllDes", &DrawCardPanel::m_AllDes)
        .Field("m_AllCostObj", &DrawCardPanel::m_AllCostObj)
        .Field("m_AllCards", &DrawCardPanel::m_AllCards)
        .Field("m_Grid", &DrawCardPanel::m_Grid)
        .Field("m_SeeCards", &DrawCardPanel::m_SeeCards)
        .Method("OnClickOne_Draw", &DrawCardPanel::OnClickOne_Draw)
        .Method("OnClickOne_OK", &DrawCardPanel::OnClickOne_OK)
        .Method("OnClickOne_Cancel", &DrawCardPanel::OnClickOne_Cancel)
        .Method("OnClickAll", &DrawCardPanel::OnClickAll)
        .Method("OnClickAll_Draw", &DrawCardPanel::OnClickAll_Draw)
        .Method("OnClickAll_OK", &DrawCardPanel::OnClickAll_OK)
        .Method("OnClickAll_Cancel", &DrawCardPanel::OnClickAll_Cancel)
        .Method("OnClickSee", &DrawCardPanel::OnClickSee)
        .Method("OnClickSee_OK", &DrawCardPanel::OnClickSee_OK)
        .Method("OnClickSee_Refresh", &DrawCardPanel::OnClickSee_Refresh);

namespace {

using UICommon::UICommonMethod;

std::string ItemName(std::int32_t id) {
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(id);
    // An unknown id gives an empty name, not an error.
    return def ? def->m_name : std::string();
}

}  // namespace

// --- card ---

void DrawCard::InitCard(std::int32_t pID, const ProtoNetWorkMessage::draw_card_item* pItem,
                        std::int32_t pActID) {
    if (!pItem)
        return;
    // The card keeps its own copy, because the manager may replace the board while the popups
    // still need the item.
    m_CardItem = *pItem;
    m_CardID = pID;
    m_ActID = pActID;
    // Cards are reused for each board, so all start face down here; an opened card of the old pool
    // would otherwise stay open in the new one.
    UICommonMethod::SetActive(m_Back.Get(), true);
    UICommonMethod::SetActive(m_Front.Get(), false);
    UICommonMethod::SetActive(x2.Get(), false);
    m_State = pItem->state();
    // The frame depends on the page's prize list, so without a page the card keeps the sprite it
    // had.
    if (DrawCardPanel* panel = DrawCardPanel::m_Ins.Get())
        if (Engine::SceneObject* front = m_Front.Get())
            if (auto* sprite = front->GetComponent<Engine::UI::Sprite>())
                sprite->set_spriteName(panel->GetOpSpriteName(pItem->item_data_id()));
    if (Prop* prop = m_Prop.Get())
        prop->Set(PropData(pItem->item_data_id(), pItem->num(), false));
    UICommonMethod::SetLabel(m_ItemName.Get(), ItemName(pItem->item_data_id()));
    // Padding makes names sort like card numbers: "02" comes before "10".
    sceneObject()->set_name(pID <= 9 ? "0" + std::to_string(pID) : std::to_string(pID));
    // A card drawn earlier is shown open at once, without the flip. State 1 is a plain draw; other
    // non-zero states also show the x2 mark.
    if (m_State != 0) {
        UICommonMethod::SetActive(m_Back.Get(), false);
        UICommonMethod::SetActive(m_Front.Get(), true);
        // The name "0" marks an open popup card: RevealAll skips it, and it sorts ahead of "01".
        if (m_InDrawd)
            sceneObject()->set_name("0");
        UICommonMethod::SetActive(x2.Get(), m_State != 1);
    }
}

void DrawCard::Refresh(std::int32_t pCardID, bool isX2) {
    // The caller names the card it means, so a reply meant for another card changes nothing.
    if (pCardID != m_CardID)
        return;
    // Marked as open before the flip starts, not when it ends, so the name already tells while the
    // effect still plays.
    if (m_InDrawd)
        sceneObject()->set_name("0");
    StartRoutine(Flip(isX2));
}

// The effect plays for 1.5 seconds: the faces are swapped half a second in, and it stays one
// second more over the open card.
Engine::Routine DrawCard::Flip(bool isX2) {
    UICommonMethod::SetActive(Effect.Get(), true);
    co_await Engine::Seconds{0.5f};
    UICommonMethod::SetActive(m_Back.Get(), false);
    UICommonMethod::SetActive(m_Front.Get(), true);
    UICommonMethod::SetActive(x2.Get(), isX2);
    co_await Engine::Seconds{1.0f};
    UICommonMethod::SetActive(Effect.Get(), false);
}

void DrawCard::OnDisable() {
    StopAllRoutines();
    // A stopped flip never reaches its last step, so the effect must be hidden here or it would
    // still be on when the card comes back.
    UICommonMethod::SetActive(Effect.Get(), false);
}

void DrawCard::OnClickCard() {
    // Open cards and the popups' own cards do not react to clicks.
    if (m_State != 0 || m_InDrawd)
        return;
    DrawCardPanel* panel = DrawCardPanel::m_Ins.Get();
    if (!panel)
        return;
    // The page notes this number and the big card gets the same one; OnOneAward relies on the two
    // being equal when it turns the big card.
    panel->OnClickOne(m_CardID);
    if (DrawCard* big = panel->m_OneCard.Get())
        big->InitCard(m_CardID, m_CardItem ? &*m_CardItem : nullptr, m_ActID);
}

void DrawCardSee::Init(const ProtoNetWorkMessage::draw_card_item& pItem) {
    if (Prop* prop = m_Prop.Get())
        prop->Set(PropData(pItem.item_data_id(), pItem.num(), false));
    UICommonMethod::SetLabel(m_ItemName.Get(), ItemName(pItem.item_data_id()));
    // The frame is found by its child name; if the child or its sprite is missing, only the frame
    // is left as it was.
    if (Engine::Transform* front = transform()->Find("BK_Front"))
        if (auto* sprite = front->sceneObject()->GetComponent<Engine::UI::Sprite>())
            if (DrawCardPanel* panel = DrawCardPanel::m_Ins.Get())
                sprite->set_spriteName(panel->GetOpSpriteName(pItem.item_data_id()));
}

// --- panel ---

void DrawCardPanel::OnCreate() {
    // Bound for the page's whole life, so an activity can be handed over while the page is
    // disabled. The fresh-info event is bound only while it is enabled.
    UIEM::instance().AddEvent(UIEventEnum::DrawCardInit, this, &DrawCardPanel::Init);
}

void DrawCardPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardInit, this, &DrawCardPanel::Init);
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardInfoFresh, this, &DrawCardPanel::Refresh);
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardAward, this, &DrawCardPanel::OnOneAward);
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardAward, this, &DrawCardPanel::OnAllAward);
}

void DrawCardPanel::OnEnable() {
    // Set at each enabling, before a board is filled, because the cards look up their frame sprite
    // through it.
    m_Ins = Engine::Ref<DrawCardPanel>(this);
    UIEM::instance().AddEvent(UIEventEnum::DrawCardInfoFresh, this, &DrawCardPanel::Refresh);
}

void DrawCardPanel::OnDisable() {
    OnClickOne_Cancel();
    OnClickAll_Cancel();
    OnClickSee_OK();
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardInfoFresh, this, &DrawCardPanel::Refresh);
    // Ends the countdown and a running reveal as well. The countdown does not resume by itself;
    // the next Refresh starts it.
    StopAllRoutines();
}

void DrawCardPanel::Init(const ProtoNetWorkMessage::operate_activity* pActData) {
    if (!pActData) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "??????");
        return;
    }
    // Copied, since refreshes and sends need the activity long after this call.
    m_ActData = *pActData;
    UICommonMethod::SetLabel(m_ActTime.Get(), OperatePageRules::DateRangeText(*pActData));
    UICommonMethod::SetLabel(m_ActDes.Get(), pActData->desc1());
    _ShowItems = GameHelpers::NormalDecodeToInt(pActData->desc2());
    // Bounded by the card count, the decoded list and the slots there are; slots past the end of
    // the list are left untouched.
    for (std::size_t i = 0;
         i < static_cast<std::size_t>(kCards) && i < _ShowItems.size() && i < m_Props.size(); ++i)
        if (Prop* prop = m_Props[i].Get()) {
            prop->sceneObject()->set_active(true);
            prop->Set(PropData(_ShowItems[i], 1, false));
        }
    // Has to come last: with a board still in force the manager raises the fresh-info event within
    // this call, and Refresh and the cards read m_ActData and _ShowItems.
    DrawCardMgr::instance().ReqInfo(pActData->activity_id());
}

void DrawCardPanel::Refresh() {
    // The event does not say which activity it is for, and may come before Init has set one.
    if (!m_ActData)
        return;
    const auto* board = DrawCardMgr::instance().GetInfo(m_ActData->activity_id());
    if (!board)
        return;
    // Each draw price is shown by two labels, so both are kept equal.
    for (auto* label : {m_OneCost.Get(), m_OneCost_1.Get()})
        UICommonMethod::SetLabel(label, std::to_string(board->cur_cost()));
    for (auto* label : {m_AllCost.Get(), m_AllCost_1.Get()})
        UICommonMethod::SetLabel(label, std::to_string(board->totol_cost()));
    UICommonMethod::SetLabel(m_ReCost.Get(), std::to_string(board->refresh_cost()));
    // Each fresh board starts its own countdown; without the stop two routines would write the
    // same label and both would ask for a new board.
    if (_CD.running())
        StopRoutine(_CD);
    _CD = StartRoutine(CountDown());
    // A short board is logged by the manager's reader; cards past its end stay as they were.
    for (std::size_t i = 0; i < m_Cards.size(); ++i)
        if (DrawCard* card = m_Cards[i].Get())
            card->InitCard(
                static_cast<std::int32_t>(i) + 1,
                static_cast<int>(i) < board->items_size() ? &board->items(static_cast<int>(i)) : nullptr,
                m_ActData->activity_id());
    // Collects the different prizes in board order. Only the item id is compared, so of two
    // entries with the same item the first one's number is shown. The pointers lead into the
    // manager's board and are used only within this call.
    std::vector<const ProtoNetWorkMessage::draw_card_item*> distinct;
    for (int i = 0; i < board->items_size() && i < kCards; ++i)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const auto* kept) {
                return kept->item_data_id() == board->items(i).item_data_id();
            }))
            distinct.push_back(&board->items(i));
    // Each prize takes two tiles; a pool of fewer prizes hides the tiles it cannot fill rather
    // than leave them blank.
    for (std::size_t tile = 0; tile < m_SeeCards.size(); ++tile) {
        DrawCardSee* see = m_SeeCards[tile].Get();
        if (!see)
            continue;
        // Tiles 0 and 1 show prize 0, tiles 10 and 11 prize 5. With four different prizes, tiles 8
        // and up are hidden.
        const std::size_t k = tile / 2;
        const bool filled = k < distinct.size() && k < 6;
        see->sceneObject()->set_active(filled);
        if (filled)
            see->Init(*distinct[k]);
    }
}

std::string DrawCardPanel::CDText(std::int64_t allsecond) {
    char text[48];
    // 3725 seconds give 01:02:05. Hours are not wrapped into days and may take more than two
    // digits: 360000 gives 100:00:00.
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64 ":%02" PRId64, allsecond / 3600,
                  (allsecond % 3600) / 60, allsecond % 60);
    return text;
}

void DrawCardPanel::ShowCD(std::int64_t allsecond) {
    UICommonMethod::SetLabel(m_CD.Get(), CDText(allsecond));
}

Engine::Routine DrawCardPanel::CountDown() {
    const std::int32_t act = m_ActData ? m_ActData->activity_id() : 0;
    std::int64_t s = DrawCardMgr::instance().GetCDTime(act);
    // Ends without asking for a board. If it asked here, a reply with no time left would start the
    // countdown again and so request without end.
    if (s <= 0)
        co_return;
    ShowCD(s);
    for (;;) {
        co_await Engine::Seconds{1.0f};
        // Counts its own waits rather than reading the clock again. GetCDTime rounds down, so with
        // 3.4 seconds left it counts 3, 2, 1, 0 and about 0.4 remain at the end; under a second
        // counts as run out, so ReqInfo really sends.
        --s;
        ShowCD(s);
        if (s <= 0) {
            DrawCardMgr::instance().ReqInfo(act);
            co_return;
        }
    }
}

// Prizes named in the activity's own list get a different frame from the rest of the pool.
std::string DrawCardPanel::GetOpSpriteName(std::int32_t pItemID) const {
    return std::find(_ShowItems.begin(), _ShowItems.end(), pItemID) != _ShowItems.end() ? "FFL_OP2"
                                                                                        : "FFL_OP";
}

// Shows the no-gold notice itself, so a caller that gets false simply returns.
bool DrawCardPanel::HasGold(std::int32_t price) const {
    if (GameHelpers::playerData().m_gold >= price)
        return true;
    UIHelper::ShowNoGold();
    return false;
}

// Sends at once or asks first, by the number stored under the key: 1 means the player chose not to
// be asked again, other values mean ask. A missing key is stored as 0 and asks. Each kind of
// purchase passes its own key, so the choice for one leaves the others alone.
void DrawCardPanel::Confirm(const char* key, int textId, std::int32_t price, void (DrawCardPanel::*send)()) {
    _NeedShow_Refresh = false;
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    if (prefs.Has(key)) {
        _NeedShow_Refresh = prefs.GetInt(key) != 1;
        if (!_NeedShow_Refresh) {
            (this->*send)();
            return;
        }
    } else {
        prefs.SetInt(key, 0);
        _NeedShow_Refresh = true;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    const auto close = [] { UIManager::instance().CloseUI<UICommonHint>(); };
    // The hint may outlast the page, so its callback holds a reference and tests it before
    // sending. The key is copied into a string for the same reason.
    Engine::Ref<DrawCardPanel> self(this);
    const std::string stored(key);
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text, Format(GameHelpers::Language(textId), price),
        GameHelpers::Language(70002), close, GameHelpers::Language(70001),
        [self, close, send] {
            close();
            if (DrawCardPanel* panel = self.Get())
                (panel->*send)();
        },
        !_NeedShow_Refresh, GameHelpers::Language(1011614),
        [stored](bool on) { Engine::Prefs::Instance().SetInt(stored, on ? 1 : 0); });
}

void DrawCardPanel::OnClickOne(std::int32_t pCardID) {
    m_CurClickOneCardID = pCardID;
    UICommonMethod::SetActive(m_PopUpOne.Get(), true);
    // Both draws are answered by the same event, so each popup listens only while it is open;
    // otherwise a single draw would also start the reveal of all cards.
    UIEM::instance().AddEvent(UIEventEnum::DrawCardAward, this, &DrawCardPanel::OnOneAward);
    // Puts back the draw state, as the last award left the buttons swapped.
    for (auto* o : {m_OneBtnDraw.Get(), m_OneBtnCancel.Get(), m_OneCostObj.Get()})
        UICommonMethod::SetActive(o, true);
    for (auto* o : {m_OneBtnOK.Get(), m_OneDes.Get()})
        UICommonMethod::SetActive(o, false);
}

void DrawCardPanel::OnClickOne_Draw() {
    const auto* board = m_ActData ? DrawCardMgr::instance().GetInfo(m_ActData->activity_id()) : nullptr;
    if (board)
        Confirm(kOneKey, 1011267, board->cur_cost(), &DrawCardPanel::SendOne);
}

void DrawCardPanel::SendOne() {
    const auto* board = m_ActData ? DrawCardMgr::instance().GetInfo(m_ActData->activity_id()) : nullptr;
    // Board and gold are read again here, because the board may have changed while the hint was
    // open. The price in the hint text is the one from when it was opened.
    if (!board || !HasGold(board->cur_cost()))
        return;
    ProtoNetWorkMessage::c2gs_draw_card_award request;
    request.set_activity_id(m_ActData->activity_id());
    // Type 1 draws the one card given by index, counted from 1; SendAll uses type 2 and gives no
    // index.
    request.set_type(1);
    request.set_index(m_CurClickOneCardID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_draw_card_award);
    // Only noted now and reported when the award arrives, so a refused draw is not reported as
    // spent. The next send overwrites what a refusal left here.
    m_pendingSpend = std::pair{std::string("翻翻乐(单张)"), board->cur_cost()};
}

void DrawCardPanel::OnOneAward(std::int32_t pMul) {
    if (m_pendingSpend) {
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, m_pendingSpend->first, 1,
                                    static_cast<float>(m_pendingSpend->second), AssetType::Gold);
        // Cleared once reported, so a further award event cannot report the same spend twice.
        m_pendingSpend.reset();
    }
    for (auto* o : {m_OneBtnDraw.Get(), m_OneBtnCancel.Get(), m_OneCostObj.Get()})
        UICommonMethod::SetActive(o, false);
    for (auto* o : {m_OneBtnOK.Get(), m_OneDes.Get()})
        UICommonMethod::SetActive(o, true);
    // A multiplier other than 1 shows the x2 mark on the big card.
    if (DrawCard* big = m_OneCard.Get())
        big->Refresh(m_CurClickOneCardID, pMul != 1);
}

void DrawCardPanel::OnClickOne_OK() {
    // Cards count from 1, so 0 stands for no card.
    m_CurClickOneCardID = 0;
    UICommonMethod::SetActive(m_PopUpOne.Get(), false);
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardAward, this, &DrawCardPanel::OnOneAward);
}

void DrawCardPanel::OnClickAll() {
    // A reveal left over from an earlier opening would go on turning the cards that are about to
    // be filled anew.
    if (_All.running())
        StopRoutine(_All);
    UICommonMethod::SetActive(m_PopUpAll.Get(), true);
    UIEM::instance().AddEvent(UIEventEnum::DrawCardAward, this, &DrawCardPanel::OnAllAward);
    for (auto* o : {m_AllBtnDraw.Get(), m_AllBtnCancel.Get(), m_AllCostObj.Get()})
        UICommonMethod::SetActive(o, true);
    for (auto* o : {m_AllBtnOK.Get(), m_AllDes.Get()})
        UICommonMethod::SetActive(o, false);
    // Filled from the board cards' copies, not from the manager, so the popup shows what the page
    // shows. Cards already drawn come up open.
    for (std::size_t i = 0; i < m_AllCards.size() && i < m_Cards.size(); ++i) {
        DrawCard* from = m_Cards[i].Get();
        DrawCard* to = m_AllCards[i].Get();
        if (from && to)
            to->InitCard(from->m_CardID, from->m_CardItem ? &*from->m_CardItem : nullptr, from->m_ActID);
    }
    // Laid out after the loop, once InitCard has given the cards their names.
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

void DrawCardPanel::OnClickAll_Draw() {
    const auto* board = m_ActData ? DrawCardMgr::instance().GetInfo(m_ActData->activity_id()) : nullptr;
    if (board)
        Confirm(kAllKey, 1011266, board->totol_cost(), &DrawCardPanel::SendAll);
}

void DrawCardPanel::SendAll() {
    const auto* board = m_ActData ? DrawCardMgr::instance().GetInfo(m_ActData->activity_id()) : nullptr;
    if (!board || !HasGold(board->totol_cost()))
        return;
    ProtoNetWorkMessage::c2gs_draw_card_award request;
    request.set_activity_id(m_ActData->activity_id());
    request.set_type(2);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_draw_card_award);
    m_pendingSpend = std::pair{std::string("翻翻乐(一键全翻)"), board->totol_cost()};
}

// The multiplier is not used: RevealAll puts the x2 mark on each card it turns. The OK button
// stays hidden until that routine has gone through the cards.
void DrawCardPanel::OnAllAward(std::int32_t) {
    if (m_pendingSpend) {
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, m_pendingSpend->first, 1,
                                    static_cast<float>(m_pendingSpend->second), AssetType::Gold);
        m_pendingSpend.reset();
    }
    for (auto* o : {m_AllBtnDraw.Get(), m_AllBtnCancel.Get(), m_AllCostObj.Get()})
        UICommonMethod::SetActive(o, false);
    UICommonMethod::SetActive(m_AllDes.Get(), true);
    if (_All.running())
        StopRoutine(_All);
    _All = StartRoutine(RevealAll());
}

Engine::Routine DrawCardPanel::RevealAll() {
    for (std::size_t i = 0; i < m_AllCards.size() && i < static_cast<std::size_t>(kCards); ++i) {
        DrawCard* card = m_AllCards[i].Get();
        // Cards already open are passed over after one frame, without the pause between flips.
        if (!card || card->sceneObject()->name() == "0") {
            co_await Engine::NextFrame{};
            continue;
        }
        card->Refresh(card->m_CardID, true);
        // Flips overlap, since each takes 1.5 seconds. With twelve closed cards the last one
        // starts after about 2.2 seconds and the OK button appears at about 2.4, while that card's
        // effect still plays.
        co_await Engine::Seconds{0.2f};
    }
    UICommonMethod::SetActive(m_AllBtnOK.Get(), true);
}

void DrawCardPanel::OnClickAll_OK() {
    UICommonMethod::SetActive(m_PopUpAll.Get(), false);
    // Stops listening but not the reveal; OnClickAll stops one that is still running.
    UIEM::instance().RemoveEvent(UIEventEnum::DrawCardAward, this, &DrawCardPanel::OnAllAward);
}

void DrawCardPanel::OnClickSee() {
    UICommonMethod::SetActive(m_PopUpSee.Get(), true);
}

void DrawCardPanel::OnClickSee_OK() {
    UICommonMethod::SetActive(m_PopUpSee.Get(), false);
}

void DrawCardPanel::OnClickSee_Refresh() {
    const auto* board = m_ActData ? DrawCardMgr::instance().GetInfo(m_ActData->activity_id()) : nullptr;
    // The pool refresh takes the same confirmation path as the draws, with its own key, text and
    // price.
    if (board)
        Confirm(kRefreshKey, 1011264, board->refresh_cost(), &DrawCardPanel::SendRefresh);
}

// Unlike the draws, it notes no pending spend, so no award event reports this price.
void DrawCardPanel::SendRefresh() {
    const auto* board = m_ActData ? DrawCardMgr::instance().GetInfo(m_ActData->activity_id()) : nullptr;
    if (!board || !HasGold(board->refresh_cost()))
        return;
    ProtoNetWorkMessage::c2gs_draw_card_refresh request;
    request.set_activity_id(m_ActData->activity_id());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_draw_card_refresh);
}
