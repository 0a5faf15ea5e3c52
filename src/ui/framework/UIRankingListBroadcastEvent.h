/*
 * Defines the keys of an event hub, their printable names and the singleton through which the hub
 * is reached. One macro list is expanded twice, into the enum and into the name table, so a new
 * key is added in one place. Listeners and senders share the single hub that UIRLBE hands out.
 */
#pragma once

#include <string>

#include "core/EventControler.h"
#include "core/EventKeys.h"
#include "core/SingleInstance.h"

// Keys of the leaderboard window's hub.
#define RANKING_LIST_BROADCAST_KEYS(KEY) \
    KEY(Show)                            \
    KEY(Hide)                            \
    KEY(RankingListOption)               \
    KEY(RankingIndexOption)              \
    KEY(ItemButtonClick)                 \
    KEY(NameButtonClick)                 \
    KEY(NameButtonClickM)                \
    KEY(NameButtonClickP)                \
    KEY(NameButtonClickW)                \
    KEY(NameButtonClickBaoWu)            \
    KEY(NameButtonClickLuck)             \
    KEY(NameButtonClickWarSoul)          \
    KEY(TopListOption)

enum class RankingListBroadcast : int { RANKING_LIST_BROADCAST_KEYS(ORRIN_EVENT_KEY_ENUMERATOR) };

inline std::string ToString(RankingListBroadcast key) {
    // Looked up by the key's integer value, so the names must keep the order of the enumerators;
    // expanding the same list for both ensures that.
    static constexpr const char* kNames[] = {RANKING_LIST_BROADCAST_KEYS(ORRIN_EVENT_KEY_NAME)};
    return OrrinCommon::EventKeyName(kNames, static_cast<int>(key));
}

class UIRankingListBroadcastEvent : public OrrinCommon::EventControler<RankingListBroadcast> {};

// The short name of the hub's singleton: UIRLBE::instance() is
// SingleInstance<UIRankingListBroadcastEvent>::instance().
class UIRLBE : public SingleInstance::SingleInstance<UIRankingListBroadcastEvent> {};
