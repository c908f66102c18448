#pragma once
// Whether the window may start threads of its own for long CPU work (composing a piece of music:
// about half a second a theme), so a frame never waits for it. The desktop: yes. The browser: no,
// a page built without threads does such work at once, on the caller's.
bool WorkerThreadsAvailable();
