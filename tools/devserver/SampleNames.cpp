/*
 * Builds guild, leader and ranked player names by indexing three fixed word tables with arithmetic
 * on the caller's number, so nothing is stored and the order and size of the tables decide each
 * name. Leader and ranked names are both one family word plus one given word, which lets
 * SamplePlayerName recognise either by splitting a name the same way.
 */
#include "SampleNames.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace DevServer {
namespace {

constexpr std::array<std::string_view, 12> kGuilds = {"龙腾", "凤舞", "霸业", "逍遥", "天下", "王者",
                                                      "战魂", "烈焰", "神域", "傲世", "星辰", "无双"};
constexpr std::array<std::string_view, 20> kFamily = {"赵", "钱", "孙", "李", "周", "吴", "郑",
                                                      "王", "冯", "陈", "楚", "卫", "蒋", "沈",
                                                      "韩", "杨", "朱", "秦", "许", "何"};
// None of them is a name a new role can roll (data/ConfigFiles/RoleCreateNameDef.txt): a player
// named like a board's would find that row taken for its own.
constexpr std::array<std::string_view, 20> kGiven = {"破阵", "临渊", "承志", "照夜", "归鸿", "飞雪", "行舟",
                                                     "怀远", "子墨", "若水", "望舒", "观澜", "寒山", "逸尘",
                                                     "拂衣", "扶摇", "落英", "孤城", "映月", "如晦"};

}  // namespace

std::string SampleGuildName(int id) {
    const int i = id < 1 ? 0 : id - 1;
    if (i < static_cast<int>(kGuilds.size()))
        return std::string(kGuilds[static_cast<std::size_t>(i)]);
    // Past the named ones, two names make one, still one a number.
    const std::size_t n = kGuilds.size();
    // Id 13 has i = 12, so words 0 and 1 make 龙腾凤舞. The second word moves one further ahead each
    // round; the first repeat is id 157, which reads like id 13.
    return std::string(kGuilds[static_cast<std::size_t>(i) % n]) +
           std::string(kGuilds[(static_cast<std::size_t>(i) / n + static_cast<std::size_t>(i)) % n]);
}

std::string SampleLeaderName(int id) {
    const int i = id < 1 ? 0 : id - 1;
    // 7 shares no factor with 20, so twenty ids in a row get twenty different family words; id 21
    // is named like id 1, 李破阵.
    return std::string(kFamily[static_cast<std::size_t>(i * 7 + 3) % kFamily.size()]) +
           std::string(kGiven[static_cast<std::size_t>(i) % kGiven.size()]);
}

std::string SampleRankedName(int board, int at) {
    const std::size_t a = static_cast<std::size_t>(at < 0 ? 0 : at);
    const std::size_t b = static_cast<std::size_t>(board < 0 ? 0 : board);
    return std::string(kFamily[a % kFamily.size()]) +
           std::string(kGiven[(a / kFamily.size() + b) % kGiven.size()]);
}

bool SamplePlayerName(const std::string& name) {
    const std::string_view text(name);
    for (const std::string_view family : kFamily) {
        if (!text.starts_with(family))
            continue;
        // The rest must equal a given word exactly, so a longer name that merely starts like a
        // sample one passes.
        const std::string_view given = text.substr(family.size());
        if (std::find(kGiven.begin(), kGiven.end(), given) != kGiven.end())
            return true;
    }
    return false;
}

}  // namespace DevServer
