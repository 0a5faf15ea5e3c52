#include "growth/titles/UTitleData.h"

#include <utility>
#include <vector>

#include "config/TitleDefManager.h"
#include "config/eConstDefine.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

void UTitleData::InitLocalTitles() {
    if (b_init)
        return;
    AllTitleList.Clear();
    for (const auto& [id, row] : TitleDefManagerInstance::instance().data())
        AllTitleList.Set(row.m_id, row.m_id);
    SetNoTitles();
    SetTitleBtn();
    b_init = true;
}

void UTitleData::ReqTitleData() {
    const ProtoNetWorkMessage::c2gs_open_title request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_title);
}

void UTitleData::InitHaveTitleByMsg(const ProtoNetWorkMessage::gs2c_open_title& msg) {
    HaveTitleList.Clear();
    for (const auto& t : msg.title_list())
        HaveTitleList.Set(t.id(), title_info(t.value(), t.state(), t.expire_time()));
    SetNoTitles();
    SetTitleBtn();
}

void UTitleData::SetNoTitles() {
    // A fresh copy each time, so a title that stops being reported comes back in table order.
    NoTitleList = AllTitleList;
    for (const auto& [id, info] : HaveTitleList)
        NoTitleList.Remove(id);
}

void UTitleData::SetTitleBtn() {
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> before;
    for (const auto& [key, ids] : LocalTitleDic)
        before.emplace_back(key, ids);
    LocalTitleDic.Clear();
    // A title the server reports on its way (a level not reached yet) is not gained: it is listed
    // with those not gained, first, its progress beside it, and cannot be worn.
    std::vector<std::int32_t> gained, notGained;
    for (const auto& [id, info] : HaveTitleList)
        (info.CanWear() ? gained : notGained).push_back(id);
    for (const auto& [id, same] : NoTitleList)
        notGained.push_back(id);
    if (!gained.empty())
        LocalTitleDic.Set(1, std::move(gained));
    if (!notGained.empty())
        LocalTitleDic.Set(0, std::move(notGained));
    // The page is built from what it knew when it opened, before the server's reply: a reply that
    // moves a title between the groups rebuilds it as a gain does, or the page lists an owned title
    // as not owned (and offers to wear it).
    std::size_t i = 0;
    bool changed = false;
    for (const auto& [key, ids] : LocalTitleDic) {
        changed = changed || i >= before.size() || before[i].first != key || before[i].second != ids;
        ++i;
    }
    if (changed || i != before.size())
        isGetNew = true;
    if (isGetNew)
        UIEM::instance().OnEvent(UIEventEnum::RefreshGetNewTitle);
}

void UTitleData::UpdateTotalAttributes() {
    m_totalFight = 0;
    m_totalHP = 0;
    const TitleDefManager& table = TitleDefManagerInstance::instance();
    for (const auto& [id, info] : HaveTitleList) {
        if (const TitleDef* row = table.GetDataByID(id)) {
            m_totalFight += row->m_fight;
            m_totalHP += row->m_hp;
        }
    }
}

void UTitleData::ShowExpiredTips(std::int32_t titleID) {
    // Without a row the notice still goes out, naming the title by its id.
    const TitleDef* row = TitleDefManagerInstance::instance().GetDataByID(titleID);
    const std::string name = row ? GameHelpers::Language(row->m_name) : std::to_string(titleID);
    const std::string text = Format(GameHelpers::Language(300302001), name);
    if (!m_closeHint)
        m_closeHint = [] {
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Center | HintType::Text, text, GameHelpers::Language(70001), m_closeHint);
}

void UTitleData::AutoEquipShaChengBaZhuTitle() {
    if (HaveTitleList.empty())
        return;
    const std::int32_t id = GameHelpers::GetConstInt(eConstDefine::TitleShaChengBaZhu);
    if (HaveTitleList.ContainsKey(id) && GameGlobalData::instance().playerData().m_info.m_titleID != id)
        EquipTitleById(id);
}

void UTitleData::EquipTitleById(std::int32_t titleid) {
    ProtoNetWorkMessage::c2gs_change_title request;
    request.set_title_id(titleid);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_change_title);
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("UTitleData", [] { EnterGameSteps::Forget<UTitleData>(); });
    EnterGameSteps::FirstRequests().Register("UTitleData.AutoEquipShaChengBaZhuTitle",
                                             [] { UTitleData::instance().AutoEquipShaChengBaZhuTitle(); });
}
