#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

enum class eNoticeStateType : int { Normal = 0, HOT = 1, NEW = 2 };

// One announcement of the login server's or the game server's list.
class NoticeData {
public:
    NoticeData(std::int32_t index, std::string title, std::string content, eNoticeStateType state)
        : m_index(index), m_title(std::move(title)), m_content(std::move(content)), m_state(state) {}
    std::int32_t index() const { return m_index; }
    const std::string& title() const { return m_title; }
    const std::string& content() const { return m_content; }
    eNoticeStateType state() const { return m_state; }

private:
    std::int32_t m_index;
    std::string m_title;
    std::string m_content;
    eNoticeStateType m_state;
};

// The announcement list for the whole run; each announcement message replaces it.
class NoticeDataManager : public SingleInstance::SingleInstance<NoticeDataManager> {
public:
    std::vector<NoticeData>& notice() { return m_notice; }

    std::vector<NoticeData> m_notice;
    // Until the recent-server window first shows.
    bool m_first = true;
    // The list is the game server's board, pushed in play: the notice window shows it in place of
    // the login bulletin until it is closed.
    bool m_gameBoard = false;
};
