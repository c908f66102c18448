/*
 * Asks glibc to trim its heap, keeping no padding on top.
 */
#include "platform/core/FreeMemory.h"

#include <malloc.h>

void ReturnFreeMemory() { malloc_trim(0); }
