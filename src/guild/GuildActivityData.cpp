/*
 * Registers the two guild activity classes under numbers 51 and 52.
 */
#include "guild/GuildActivityData.h"

ORRIN_ACTIVITY_CLASS(51, GuildBossActivityData);
ORRIN_ACTIVITY_CLASS(52, GuildPVPActivityData);
