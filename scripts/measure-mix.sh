#!/usr/bin/env bash
# Measures the music and the mix as a player hears them: the window runs under Xvfb with SDL's
# disk audio driver, which writes what the game sends to the speakers (44.1 kHz stereo floats) to
# a file in real time, for MENU_SECONDS of the main menu and MATCH_SECONDS of a match in arena 0
# (the player standing still, the AI playing), both of real time: the game is stopped then. For
# each it prints
# the 50 ms loudness curve's longest exact repeat at a lag under 60 s, the left-right difference,
# the peak and the clipped samples. Needs the built binary, xvfb-run and python3-numpy.
# Usage: scripts/measure-mix.sh [MENU_SECONDS] [MATCH_SECONDS]    (default 90 and 110)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${QUILLFEN_BIN:-$root/build/src/quillfen}"
[ -x "$game" ] || { echo "build the game first: scripts/build.sh" >&2; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
py=/usr/bin/python3
[ -x "$py" ] || py=python3
"$py" -c "import numpy" 2> /dev/null || { echo "python3-numpy is missing (apt-get install python3-numpy)" >&2; exit 1; }
menu_seconds="${1:-90}"
match_seconds="${2:-110}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

capture() {  # name seconds options...
  local name="$1" seconds="$2"
  shift 2
  # Real time, not game time: a result stops the game's clock. SIGTERM quits the game at once.
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 640x360x24" timeout -s TERM "$seconds" "$game" --data-dir "$work/data" --seed 3 \
    --size 640x360 "$@" > /dev/null || true
}
# A player who has played before: no tutorial, no first-start settings.
"$game" --data-dir "$work/data" prefs set Tutorial_0 1 > /dev/null
"$game" --data-dir "$work/data" prefs set First_Start 1 > /dev/null
capture menu "$menu_seconds" --scene MainMenu
capture match "$match_seconds" --scene Controller --role runner --arena 0

"$py" - "$work/menu.raw" "$work/match.raw" << 'PY'
import sys
import numpy as np

RATE, WINDOW = 44100, 0.05
for path in sys.argv[1:]:
    s = np.fromfile(path, dtype=np.float32)
    s = s[: len(s) // 2 * 2].reshape(-1, 2)
    left, right = s[:, 0].astype(np.float64), s[:, 1].astype(np.float64)
    n = int(RATE * WINDOW)
    w = len(s) // n
    mono = ((left + right) / 2)[: w * n].reshape(w, n)
    db = 20 * np.log10(np.sqrt((mono ** 2).mean(axis=1)) + 1e-9)
    heard = db > -60
    # The longest stretch of windows equal (within 0.05 dB) to those `lag` windows later, for
    # every lag from 0.5 s to 60 s, counting windows with sound only.
    longest, at = 0, 0
    for lag in range(int(0.5 / WINDOW), min(int(60 / WINDOW), w - 1) + 1):
        same = (np.abs(db[lag:] - db[:-lag]) < 0.05) & heard[lag:] & heard[:-lag]
        run = best = 0
        for v in same:
            run = run + 1 if v else 0
            best = max(best, run)
        if best > longest:
            longest, at = best, lag
    mid, side = (left + right) / 2, (left - right) / 2
    side_db = 10 * np.log10((side ** 2).mean() / max((mid ** 2).mean(), 1e-12))
    corr = np.corrcoef(left, right)[0, 1]
    name = path.rsplit("/", 1)[-1].removesuffix(".raw")
    print(f"{name}: {len(s) / RATE:.1f} s captured; loudness {db[heard].mean():.1f} dBFS mean over "
          f"{heard.sum()} of {w} windows; longest exact repeat under 60 s: {longest * WINDOW:.2f} s"
          f" (at a lag of {at * WINDOW:.2f} s); left-right: side {side_db:.1f} dB under mid, "
          f"correlation {corr:.2f}; peak {np.abs(s).max():.3f}; clipped {(np.abs(s) >= 0.999).sum()}")
PY
