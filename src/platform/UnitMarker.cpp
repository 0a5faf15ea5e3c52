/*
 * Defines UnitMarker's static class record, registered under the name "UnitMarker".
 */
#include "platform/UnitMarker.h"

#include "platform/ClassRegistry.h"

namespace Engine {

const ClassInfo<UnitMarker> UnitMarker::s_class = ClassInfo<UnitMarker>("UnitMarker");

}  // namespace Engine
