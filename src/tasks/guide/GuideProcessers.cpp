/*
 * Passes the guide record carried by the server's message to the shared UGuideData and keeps none
 * of it.
 */
#include "tasks/guide/GuideProcessers.h"

#include "core/Finder.h"
#include "tasks/UGuideData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_new_handler_guide);

namespace NetWorkMessage {

void Processergs2c_new_handler_guide::process() {
    UGuideData::instance().InitOverGuide(m_ProtoObj->guide());
}

}  // namespace NetWorkMessage
