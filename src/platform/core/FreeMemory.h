#pragma once
// Hands the allocator's free memory back to the system, as a garbage collection's end would (the
// ad reload's memory clearing). The browser's memory never shrinks, so there it does nothing.
void ReturnFreeMemory();
