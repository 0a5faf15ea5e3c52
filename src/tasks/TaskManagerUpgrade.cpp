#include "tasks/TaskManager.h"

void TaskManager::CheckByUpgrade(std::int32_t level) {
    m_level = level;
}
