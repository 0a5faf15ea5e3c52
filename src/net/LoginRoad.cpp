/*
 * Gives the login road's shared fields their values before any login.
 */
#include "net/LoginRoad.h"

bool LoginRoad::m_autoLogin = false;
bool LoginRoad::m_autoLoginState = false;
std::int32_t LoginRoad::m_serverID = 0;
std::string LoginRoad::IP;
int LoginRoad::Port = 20011;
