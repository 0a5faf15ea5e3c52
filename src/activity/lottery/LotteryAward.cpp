/*
 * Fills the award window with the last draw's prizes and shows what another draw costs. SetupPrize
 * runs on the SetupLotteryPrize event, subscribed from OnCreate to OnDestroy, and reads the prizes
 * from ActivityManager and the kind of draw from LotteryManager::CurrentType. OnClickAgain only
 * sends the request; the window is refilled when a successful answer raises the event again.
 */
#include "activity/lottery/LotteryAward.h"

#include <string>

#include "activity/hub/ActivityManager.h"
#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/UILotteryAward.h"
#include "config/ItemDefManager.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/windows/characterWHouseItem.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<LotteryAward> LotteryAward::s_class =
    Engine::ClassInfo<LotteryAward>("LotteryAward")
        .Field("m_acceptBtn", &LotteryAward::m_acceptBtn)
        .Field("m_againBtn", &LotteryAward::m_againBtn)
        .Field("m_cost", &LotteryAward::m_cost)
        .Field("m_costTypeSp", &LotteryAward::m_costTypeSp)
        .Field("m_grid", &LotteryAward::m_grid)
        .Field("m_scrollview", &LotteryAward::m_scrollview)
        .Field("m_keyNumer", &LotteryAward::m_keyNumer)
        .Field("m_keySprite", &LotteryAward::m_keySprite)
        .Field("m_prizes", &LotteryAward::m_prizes)
        .Method("CloseUI", &LotteryAward::CloseUI);

namespace {

using UICommon::UICommonMethod;

// Accepts null, so callers can pass an unset reference's Get() directly.
void Show(Engine::Component* c, bool shown) {
    if (c)
        UICommonMethod::SetActive(c->sceneObject(), shown);
}

}  // namespace

void LotteryAward::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SetupLotteryPrize, this, &LotteryAward::SetupPrize);
    // Reserves room only; it sets no limit on the number of prizes.
    m_prizeData.reserve(20);
}

void LotteryAward::OnStart() {
    // The click handlers hold a Ref and ask it again at each click, doing nothing if it yields
    // null.
    Engine::Ref<LotteryAward> self(this);
    if (Engine::SceneObject* again = m_againBtn.Get())
        Engine::UI::EventListener::Get(again)->onClick = [self](Engine::SceneObject*) {
            if (LotteryAward* a = self.Get())
                a->OnClickAgain();
        };
    if (Engine::SceneObject* accept = m_acceptBtn.Get())
        Engine::UI::EventListener::Get(accept)->onClick = [self](Engine::SceneObject*) {
            if (LotteryAward* a = self.Get())
                a->CloseUI();
        };
    lotteryKeyID = GameHelpers::GetConstInt(eConstDefine::LotteryKey);
    k_def = ItemDefManagerInstance::instance().GetDataByID(lotteryKeyID);
}

void LotteryAward::OnDestroy() {
    // Must name the same event, object and method as the subscription in OnCreate.
    UIEM::instance().RemoveEvent(UIEventEnum::SetupLotteryPrize, this, &LotteryAward::SetupPrize);
}

int LotteryAward::ShownCells() const {
    int n = 0;
    // A null cell adds 0 without being dereferenced, and so does a hidden one.
    for (const auto& cell : m_prizes)
        n += cell && cell->sceneObject()->active();
    return n;
}

void LotteryAward::SetupPrize() {
    m_prizeData.clear();
    // Null prizes and ids without an item definition are skipped, so ten prizes with one unknown
    // id fill nine cells.
    for (const auto& prize : ActivityManager::instance().m_lotteryPrizes)
        if (prize && ItemDefManagerInstance::instance().GetDataByID(prize->item_data_id()))
            m_prizeData.push_back(std::make_shared<Item>(prize->item_data_id(), prize->cnt()));
    const int need = static_cast<int>(m_prizeData.size());
    // Cells are reused between draws. Hiding them all first keeps nine old prizes from staying
    // when a draw of one follows a draw of ten.
    for (const auto& cell : m_prizes)
        Show(cell.Get(), false);
    if (!m_prizes.empty() && m_prizes.front()) {
        characterWHouseItem* first = m_prizes.front().Get();
        GameHelpers::Constitute(m_prizes, need, first, first->transform()->parent(), true);
    }
    // Bounded by both counts, because the cell list may be longer than the prizes after a bigger
    // draw, or shorter if there was no first cell to build from.
    for (int i = 0; i < need && i < static_cast<int>(m_prizes.size()); ++i)
        if (characterWHouseItem* cell = m_prizes[static_cast<std::size_t>(i)].Get()) {
            cell->SetData(m_prizeData[static_cast<std::size_t>(i)], eShowGoodTipsType::SHOW_NOTHING);
            Show(cell, true);
        }
    // Laid out only after each cell's visibility is settled; the scroll view is reset after that,
    // on the new layout.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* view = m_scrollview.Get())
        view->ResetPosition();
    // Starts from the ingot look; the branch for enough keys below turns it round.
    Show(m_keySprite.Get(), false);
    Show(m_costTypeSp.Get(), true);
    UIEM::instance().OnEvent(UIEventEnum::UpdateLotteryKey);

    // The number of keys a repeat needs and also the factor for its price. FiftyTime counts as 20
    // here, whatever its name says.
    std::int32_t n = 0;
    switch (LotteryManager::CurrentType) {
        case eLotteryType::FiftyTime:
            n = 20;
            break;
        case eLotteryType::TenTime:
            n = 10;
            break;
        case eLotteryType::Once:
            n = 1;
            break;
        default:
            return;
    }
    const std::int64_t keys = GameHelpers::playerData().m_items.GetPackageIDItemNum(lotteryKeyID);
    // Keys must cover the whole draw: for TenTime, 10 keys select the key display and 9 select
    // ingots, with no mixing of the two.
    if (keys < n) {
        if (Engine::UI::Sprite* ingot = m_costTypeSp.Get()) {
            // At the layout's size beside the figure, not the picture's own.
            ingot->set_spriteName("ui_common_icon_yuanbao");
        }
        // Paid in ingots: no count of keys the player has too few of.
        Show(m_keyNumer.Get(), false);
    } else {
        Show(m_keyNumer.Get(), true);
        if (Engine::UI::Sprite* key = m_keySprite.Get()) {
            // Without a definition the sprite keeps the picture it had.
            if (k_def)
                key->set_spriteName(k_def->m_bagicon);
            Show(key, true);
        }
        Show(m_costTypeSp.Get(), false);
        UICommonMethod::SetLabel(m_keyNumer.Get(), std::to_string(keys));
    }
    // The constant is widened to 64 bits before multiplying, so the product cannot overflow 32
    // bits.
    UICommonMethod::SetLabel(
        m_cost.Get(),
        std::to_string(std::int64_t{GameHelpers::GetConstInt(eConstDefine::IngotOneLottery)} * n));
}

void LotteryAward::OnClickAgain() {
    const std::int64_t frame = Engine::Time::frameCount();
    // Drops clicks that come too fast: after one accepted at frame 100, frame 109 is ignored and
    // frame 110 passes. Ignored clicks do not move the mark, and its start at -1000 lets the very
    // first click through.
    if (frame - LastClickFrame < 10)
        return;
    LastClickFrame = frame;
    // A free draw is repeated as a single one. The change is kept in CurrentType, so SetupPrize
    // prices the next answer with a count of 1.
    if (LotteryManager::CurrentType == eLotteryType::Free)
        LotteryManager::CurrentType = eLotteryType::Once;
    ProtoNetWorkMessage::c2gs_lucky_lottery request;
    request.set_type(static_cast<std::int32_t>(LotteryManager::CurrentType));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_lucky_lottery);
}

// Run by the accept button and also registered by name in the class info.
void LotteryAward::CloseUI() {
    UIEM::instance().OnEvent(UIEventEnum::UpdateMoneyInfo);
    UIManager::instance().CloseUI<UILotteryAward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
