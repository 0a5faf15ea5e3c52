/*
 * Ties the treasure window's class to the name "UICimelia"; no behaviour is added.
 */
#include "growth/UICimelia.h"

#include "platform/ClassRegistry.h"

ORRIN_CLASS(UICimelia, "UICimelia");
