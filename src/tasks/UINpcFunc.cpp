/*
 * Registers the UINpcFunc panel under its name and adds no behaviour.
 */
#include "tasks/UINpcFunc.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UINpcFunc, "UINpcFunc");
