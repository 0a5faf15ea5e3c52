#pragma once

// The record handed to every game-state operation. It carries nothing; the states keep their own
// fields.
class GameStateData {};
