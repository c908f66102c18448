/*
 * Answers yes unconditionally, so callers may put long work on threads.
 */
#include "frontend/WorkerThreads.h"

bool WorkerThreadsAvailable() { return true; }
