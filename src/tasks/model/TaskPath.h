#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Vector.h"

// The three roles of a task's way points.
enum class TaskPathType : int { Receive = 0, Complete = 1, Target = 2 };

// One way point of a task: a map and a position on it.
class TaskPath {
public:
    TaskPath() = default;
    // "map,x,height,z" or "map,x,z" (height 0); any other text gives map 0 at the origin.
    explicit TaskPath(const std::string& text);
    TaskPath(std::int32_t id, const Engine::Vector3& position) : m_transferId(id), m_position(position) {}

    std::int32_t transferId() const { return m_transferId; }
    const Engine::Vector3& position() const { return m_position; }
    // A point at the very origin is no point at all.
    bool legality() const { return !(m_position.x == 0 && m_position.y == 0 && m_position.z == 0); }

    // Accept, hand-in and target points from "a;b;c"; other part counts leave the three as they were.
    static void Build(const std::string& path, std::optional<TaskPath>& tp1, std::optional<TaskPath>& tp2,
                      std::optional<TaskPath>& tp3);
    // The same with a fourth, continuation point, for multi-kill tasks.
    static void Build(const std::string& path, std::optional<TaskPath>& tp1, std::optional<TaskPath>& tp2,
                      std::optional<TaskPath>& tp3, std::optional<TaskPath>& continuePath);
    // "a;b": one point from b given to both; other part counts leave both as they were.
    static void Bulid(const std::string& path, std::optional<TaskPath>& tp1, std::optional<TaskPath>& tp2);

    std::int32_t m_transferId = 0;
    Engine::Vector3 m_position;
};
