/*
 * Registers the UINpcTalk panel under its name and adds no behaviour.
 */
#include "tasks/UINpcTalk.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UINpcTalk, "UINpcTalk");
