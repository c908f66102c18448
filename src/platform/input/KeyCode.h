#pragma once
// Keys and buttons, with fixed numeric codes (the game stores them as numbers: LeftShift is
// 304, Space 32, the digit keys 1..3 are 49..51). Letters are their lower-case character codes.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  Mouse0 = 323,  // primary button (a touch counts as this)
  Mouse1 = 324,
  Mouse2 = 325,
  JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3,
};

// Codes are below this bound, so a key set can be a fixed bitset.
inline constexpr int kKeyCodeLimit = 512;
