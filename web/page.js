// The page around the game: the loading bar, errors shown on the page, the store's folder on
// IndexedDB, sound after the first gesture, the full-screen button. Query parameters:
//   ?args=--headless+--flow   the game's command line (what follows "quillfen"), space-separated
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const loading = $("loading");

  function showError(text) {
    const box = $("error");
    box.textContent = "Quillfen could not go on:\n" + text;
    box.hidden = false;
    loading.hidden = true;
  }

  // The store lives in /data, a folder kept in IndexedDB: read back before the game starts,
  // written back by the game after every change (syncStore). A browser that keeps no site data
  // (private browsing, no quota) leaves it in memory; the game says so once on screen.
  function mountStore() {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("store");
    FS.syncfs(true, (err) => {
      if (err) Module.storeProblem = String(err.message || err);
      removeRunDependency("store");
    });
  }

  const ownErrors = [], recentErrors = [];
  let syncing = false, again = false;
  const pending = [];
  // Writes /data back to IndexedDB; `done(error)` once this change is there (error "" when kept).
  function syncStore(done) {
    if (done) pending.push(done);
    if (syncing) { again = true; return; }
    syncing = true;
    const waiting = pending.splice(0);
    FS.syncfs(false, (err) => {
      syncing = false;
      const problem = err ? String(err.message || err) : "";
      for (const d of waiting) d(problem);
      if (again) { again = false; syncStore(null); }
    });
  }

  window.Module = {
    canvas: $("canvas"),
    arguments: (params.get("args") || "").split(" ").filter(Boolean),
    print: (text) => console.log(text),
    printErr(text) {
      console.warn(text);
      // The program's own complaints start with its name; other lines are kept as context.
      (text.startsWith("quillfen: ") ? ownErrors : recentErrors).push(text);
      if (recentErrors.length > 8) recentErrors.shift();
    },
    // A run that ends in failure (a bad ?args=, no WebGL2, a refused arena) says why on the page.
    onFailure(code) {
      showError((ownErrors.length ? ownErrors : recentErrors).join("\n") + `\n(exit code ${code})`);
    },
    storeIdle: () => !syncing && pending.length === 0,
    syncStore,
    preRun: [() => {
      ENV.QUILLFEN_ASSETS = "/assets";
      ENV.QUILLFEN_DATA_DIR = "/data";
      mountStore();
    }],
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m) $("bar").firstElementChild.style.width = (100 * m[1] / m[2]) + "%";
      if (!text) loading.hidden = true;
    },
    onRuntimeInitialized() { loading.hidden = true; },
    // A windowed run whose frames never started (no WebGL2, say) could only fall back to a
    // headless match, which a page cannot show: the player is told why instead.
    postRun: [() => {
      const windowed = !Module.arguments.some((a) => ["--headless", "prefs", "--help", "--version"].includes(a));
      if (windowed && !Module.framesStarted && !$("error").textContent)
        showError((ownErrors.length ? ownErrors : recentErrors).join("\n") || "the game stopped before its first frame");
    }],
    onAbort(what) { showError(String(what)); },
  };
  window.addEventListener("error", (e) => showError(e.message));
  window.addEventListener("unhandledrejection", (e) => showError(String(e.reason)));
  // A closed or hidden tab keeps what was written last.
  document.addEventListener("visibilitychange", () => { if (document.hidden && Module.calledRun) syncStore(null); });

  // Browsers keep audio off until a gesture: the first tap or key resumes SDL's audio context.
  function startSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
  }
  for (const kind of ["pointerdown", "touchend", "keydown"])
    window.addEventListener(kind, startSound, { capture: true });

  $("fullscreen").addEventListener("click", () => {
    const el = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (el.requestFullscreen) el.requestFullscreen().catch(() => {});
  });
  document.addEventListener("fullscreenchange", () => {
    $("fullscreen").textContent = document.fullscreenElement ? "Leave full screen" : "Full screen";
  });
})();
