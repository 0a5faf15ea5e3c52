/*
 * Reads way points from text: the constructor parses one comma-separated point, and the static
 * builders split a whole path on ";" and pass pieces to it. The number of pieces must match
 * exactly before any output is written.
 */
#include "tasks/model/TaskPath.h"

#include "tasks/model/TaskText.h"

TaskPath::TaskPath(const std::string& text) {
    if (text.empty())
        return;
    const std::vector<std::string> parts = TaskText::Split(text, ',');
    if (parts.size() == 4) {
        m_transferId = TaskText::Int(parts[0]);
        m_position =
            Engine::Vector3(TaskText::Float(parts[1]), TaskText::Float(parts[2]), TaskText::Float(parts[3]));
    } else if (parts.size() == 3) {
        m_transferId = TaskText::Int(parts[0]);
        m_position = Engine::Vector3(TaskText::Float(parts[1]), 0, TaskText::Float(parts[2]));
    }
}

void TaskPath::Build(const std::string& path, std::optional<TaskPath>& tp1, std::optional<TaskPath>& tp2,
                     std::optional<TaskPath>& tp3) {
    const std::vector<std::string> parts = TaskText::Split(path, ';');
    if (parts.size() != 3)
        return;
    // A piece that does not parse still fills its optional, with a point at the origin. Callers
    // therefore need legality() as well as the check for a value.
    tp1.emplace(parts[0]);
    tp2.emplace(parts[1]);
    tp3.emplace(parts[2]);
}

void TaskPath::Build(const std::string& path, std::optional<TaskPath>& tp1, std::optional<TaskPath>& tp2,
                     std::optional<TaskPath>& tp3, std::optional<TaskPath>& continuePath) {
    const std::vector<std::string> parts = TaskText::Split(path, ';');
    if (parts.size() != 4)
        return;
    tp1.emplace(parts[0]);
    tp2.emplace(parts[1]);
    tp3.emplace(parts[2]);
    continuePath.emplace(parts[3]);
}

void TaskPath::Bulid(const std::string& path, std::optional<TaskPath>& tp1, std::optional<TaskPath>& tp2) {
    const std::vector<std::string> parts = TaskText::Split(path, ';');
    if (parts.size() != 2)
        return;
    // The first piece is not read. The second optional gets its own copy, so changing one point
    // later does not move the other.
    tp1.emplace(parts[1]);
    tp2 = tp1;
}
