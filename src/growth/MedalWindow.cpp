/*
 * Each activation of the page takes the current medal id from ChengJiuManager again, so a medal
 * changed while it was hidden is picked up.
 */
#include "growth/MedalWindow.h"

#include "platform/ClassRegistry.h"
#include "tasks/ChengJiuManager.h"

const Engine::ClassInfo<MedalWindow> MedalWindow::s_class = Engine::ClassInfo<MedalWindow>("MedalWindow");

void MedalWindow::UpdateMedalInfo(std::int32_t medalId) {
    m_curMedalId = medalId;
}

void MedalWindow::OnEnable() {
    ++m_refreshes;
    UpdateMedalInfo(ChengJiuManager::instance().currentChengJiuId);
}
