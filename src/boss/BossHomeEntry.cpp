/*
 * Shows the boss home's purchase count and held time, and decides what a press on the go button
 * leads to. Fill, OffersPurchase and Go read their figures from the shared BossHomeData and change
 * none of its counters themselves. Fill writes a snapshot into the labels, so it has to run again
 * after those figures change. Go either hands over to BuyBossHome or calls the enter callback it
 * was given, while Enter tests admission, closes the hub and sends the request. ShowRewards stands
 * apart and turns a reward text into icons.
 */
#include "boss/BossHomeEntry.h"

#include <string>

#include "boss/BossCollectionPanel.h"
#include "boss/BossHomeData.h"
#include "boss/UIWorldBoss.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

namespace {

constexpr Engine::Color kRed{1, 0, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};
// Shared by the label colour in Fill and the purchase branch in Go, so time shown in red is also
// time that Go offers to extend while purchases remain.
constexpr float kShortTime = 10;  // minutes

}  // namespace

void BossHomeEntry::Fill(bool setFight) const {
    const BossHomeData& home = BossHomeData::instance();
    const std::int32_t left = home.BuyLimit() - home.Buynum();
    const float time = home.BossHomeTime();
    if (leftCount)
        leftCount->set_text(GameHelpers::Language(400006) + std::to_string(left) + "/" +
                            std::to_string(home.BuyLimit()));
    if (leftTime) {
        // BossHomeTime is in seconds and the fraction is cut off: 599 shows 9 minutes, and 30
        // shows 0 minutes although time is still held.
        const std::int64_t minutes = static_cast<std::int64_t>(time) / 60;
        leftTime->set_text(GameHelpers::Language(30052) + (time > 0
                                                               ? Format(GameHelpers::Language(30053), minutes)
                                                               : GameHelpers::Language(760019)));
        // Compares the uncut minutes: 599 seconds is about 9.98 and red, 600 is exactly 10 and
        // green.
        leftTime->set_color(time <= 0 ? Engine::Color::White() : time / 60 < kShortTime ? kRed : kGreen);
    }
    const bool out = home.IsTimeUseOut();
    if (timeUseOut) {
        timeUseOut->sceneObject()->set_active(out);
        if (out)
            timeUseOut->set_text(GameHelpers::Language(300900013));
    }
    if (setFight && fight)
        fight->set_text("1700");
    if (goButton)
        goButton->set_active(!out);
}

bool BossHomeEntry::OffersPurchase() {
    const BossHomeData& home = BossHomeData::instance();
    return home.BuyLimit() - home.Buynum() > 0 && home.BossHomeTime() <= 0;
}

// With a limit of 3 and 1 purchase made, 0 seconds calls BuyBossHome(false), 300 seconds (5
// minutes) calls BuyBossHome(true), and 900 seconds enters at once. With all 3 made, whatever time
// is left enters, and no time left does nothing.
void BossHomeEntry::Go(const std::function<void()>& enter) {
    BossHomeData& home = BossHomeData::instance();
    const float time = home.BossHomeTime();
    if (home.Buynum() < home.BuyLimit()) {
        if (time <= 0)
            home.BuyBossHome(false);
        else if (time / 60 < kShortTime)
            home.BuyBossHome(true);
        else
            enter();
    } else if (time > 0) {
        enter();
    }
}

bool BossHomeEntry::Enter(const std::function<void()>& leaving) {
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(kCopy, player.m_info.m_level, player.m_zsLevel, true))
        return false;
    // Runs only after admission, so a refused player keeps the tab as it was.
    if (leaving)
        leaving();
    // Back on the world boss tab when the hub opens next.
    BossCollectionPanel::m_selectedType = BossCollectionPanel::BossCollection_Type::worldBoss;
    UIManager::instance().Close<UIWorldBoss>(ePanelShowStyle::Nomal);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(kCopy);
    request.set_enter_type(kEnterType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
    return true;
}

void BossHomeEntry::ShowRewards(std::string_view dropshow, std::vector<Engine::Ref<Prop>>& icons,
                                Prop* iconTemplate, Engine::UI::Grid* grid) {
    std::vector<PropData> rewards;
    for (const std::string& part : GameHelpers::NormalDecode(dropshow)) {
        const std::vector<std::int32_t> pair = GameHelpers::NormalDecodeToInt(part, ',');
        // Returning here comes before any icon is touched, so one bad entry drops the whole strip:
        // in "1001,2;1002" the second entry has one number, and the first is not shown either.
        if (pair.size() < 2) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("奖励配置出错:{0}", part));
            return;
        }
        rewards.emplace_back(pair[0], pair[1], false);
    }
    if (iconTemplate)
        GameHelpers::Constitute(icons, static_cast<int>(rewards.size()), iconTemplate,
                                grid ? grid->transform() : nullptr, true);
    // Both sizes bound the loop because without a template Constitute is skipped and the icon list
    // may be shorter or longer than the rewards.
    for (std::size_t i = 0; i < icons.size() && i < rewards.size(); ++i)
        if (Prop* prop = icons[i].Get()) {
            prop->sceneObject()->set_active(true);
            prop->transform()->set_localScale({1, 1, 1});
            prop->Set(rewards[i]);
        }
    if (grid)
        grid->Reposition();
}
