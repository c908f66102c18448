#include "platform/core/FreeMemory.h"

// A WebAssembly memory only grows; freed blocks stay in the allocator for the next use.
void ReturnFreeMemory() {}
