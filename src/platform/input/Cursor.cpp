/*
 * Keeps no state: the lock mode lives in the current InputSystem instance.
 */
#include "platform/input/Cursor.h"

#include "platform/input/InputSystem.h"

CursorLockMode Cursor::lockState() { return InputSystem::Current().cursorLock(); }
void Cursor::SetLockState(CursorLockMode mode) { InputSystem::Current().SetCursorLock(mode); }
