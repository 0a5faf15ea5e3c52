/*
 * Registers BraveTrialsActivityData under 30 through the activity class macro.
 */
#include "instance/BraveTrialsActivityData.h"

ORRIN_ACTIVITY_CLASS(30, BraveTrialsActivityData);
