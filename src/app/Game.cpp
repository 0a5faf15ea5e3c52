#include "app/Game.h"

std::string Game::IP;
int Game::Port = 20011;
bool Game::m_autoLogin = false;
bool Game::m_autoLoginState = false;

void Game::ResetStatics() {
    IP.clear();
    Port = 20011;
    m_autoLogin = false;
    m_autoLoginState = false;
}
