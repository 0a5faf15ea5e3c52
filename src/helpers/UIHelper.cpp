#include "helpers/UIHelper.h"

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"

namespace {

PlayerData& Player() {
    return GameGlobalData::instance().playerData();
}

std::string Compact(std::int64_t n) {
    return TableHelper::GetNumberString(n);
}

}  // namespace

std::string UIHelper::MoneyTransform(std::int64_t money, bool isNeedTransform) {
    return isNeedTransform ? Compact(money) : std::to_string(money);
}

std::string UIHelper::GetGold(bool t) {
    return MoneyTransform(Player().m_gold, t);
}
std::string UIHelper::GetBindGold(bool t) {
    return MoneyTransform(Player().m_bindGold, t);
}
std::string UIHelper::GetCoin(bool t) {
    return MoneyTransform(Player().m_coin, t);
}
std::string UIHelper::GetBindCoin(bool t) {
    return MoneyTransform(Player().m_bindCoin, t);
}
std::int32_t UIHelper::GetGold() {
    return Player().m_gold;
}
std::int32_t UIHelper::GetBindGold() {
    return Player().m_bindGold;
}
std::int32_t UIHelper::GetBindCoin() {
    return Player().m_bindCoin;
}

std::string UIHelper::GetEnoughMoney(std::int64_t showMoney, std::int64_t haveMoney) {
    return Format(haveMoney < showMoney ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]", Compact(showMoney),
                  Compact(haveMoney));
}

std::string UIHelper::GetEnoughCoin(std::int64_t money) {
    return GetEnoughMoney(money, Player().m_bindCoin);
}
std::string UIHelper::GetEnoughGold(std::int64_t money) {
    return GetEnoughMoney(money, Player().m_gold);
}
std::string UIHelper::GetEnoughBindGold(std::int64_t money) {
    return GetEnoughMoney(money, Player().m_bindGold);
}

std::string UIHelper::GetCost(std::int64_t have, std::int64_t cost) {
    return Format(have < cost ? "[ff0000]{0}/{1}[-]" : "[09E127]{0}/{1}[-]", have, cost);
}

std::int32_t UIHelper::GetItemNumber(std::int32_t id) {
    std::int64_t total = 0;
    for (const auto& stack : Player().m_items.GetPackageIDItem(id))
        total += stack->number;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
}

std::string UIHelper::GetItem(std::int32_t id, std::int32_t num) {
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(id);
    if (!row) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                  "策划配的什么鬼，ID 不存在 ， id是" + std::to_string(id));
        return {};
    }
    const std::int32_t have = GetItemNumber(id);
    return Format(have < num ? "{0}X[ff0000]{1}/{2}[-]" : "{0}X[09E127]{1}/{2}[-]", row->m_name, num, have);
}

std::string UIHelper::GetOkWord() {
    if (s_okStr.empty())
        s_okStr = GameHelpers::Language(70001);
    return s_okStr;
}

std::string UIHelper::GetCancalWord() {
    if (s_cancalStr.empty())
        s_cancalStr = GameHelpers::Language(70002);
    return s_cancalStr;
}

std::string UIHelper::GetServerState(std::int32_t state, bool isNew) {
    const char* colour = "[00A7FF]";
    int text = 1010707;
    if (isNew) {
        colour = "[00ff00]", text = 5500010;
    } else if (state == 1) {
        colour = "[ff0000]", text = 5500014;
    } else if (state == 2) {
        colour = "[ff0000]", text = 5500011;
    } else if (state == 10) {
        colour = "[ff0000]", text = 5500013;
    } else if (state == 100 || state == 1000) {
        colour = "[cccccc]", text = 5500012;
    }
    return colour + GameHelpers::Language(text) + "[-]";
}

std::string UIHelper::ChangeTime(std::int64_t time, bool isMS) {
    if (isMS)
        time /= 1000;
    std::string text = std::to_string(time / 3600 % 24) + GameHelpers::Language(1011176) +
                       std::to_string(time / 60 % 60) + GameHelpers::Language(1011526) +
                       std::to_string(time % 60) + GameHelpers::Language(1011377);
    if (time >= 86400)
        text = std::to_string(time / 86400) + GameHelpers::Language(70128) + text;
    return text;
}

std::string UIHelper::ChangeTime(float time, bool isMS) {
    return ChangeTime(static_cast<std::int64_t>(time), isMS);
}
