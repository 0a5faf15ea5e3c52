#pragma once

namespace Zenfold::SDK {

// The channel bridges' shared answers to the game: the re-login hint (above every window; its
// button logs out of the game, which returns to the login road), the return to the login scene
// after the SDK logged out, and the end of the recharge panel's payment wait.
void ShowReLoginHint();
void BackToLoginScene();
void EndPayWait(bool paid);

}  // namespace Zenfold::SDK
