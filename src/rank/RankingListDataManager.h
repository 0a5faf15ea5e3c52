#pragma once

#include "core/SingleInstance.h"

// The leaderboard cache; dropped at each role change. The rankings subsystem fills it.
class RankingListDataManager : public SingleInstance::SingleInstance<RankingListDataManager> {};
