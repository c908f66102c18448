#!/usr/bin/env bash
# Renders every screen at 1280x720, 1920x1080 and 3840x2160 under Xvfb into
# build/screenshots/<width>x<height>/<screen>.png, to look at after a change to the UI.
# Uses the built binary (run build.sh first); QUILLFEN_SHOT_SIZES overrides the sizes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/src/quillfen"
[ -x "$game" ] || { echo "build the game first: scripts/build.sh" >&2; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

# name | seconds | options
screens=(
  "startup|1|"
  "main-menu|2|--scene MainMenu"
  "settings|2|--scene MainMenu --show SettingsButton"
  "controls|2|--scene MainMenu --show ControlsPanel"
  "loading|2|--scene MainMenu --show LoadingPanel"
  "role|2|--scene CharacterSelection"
  "shop-skins|2|--scene Customizations --show SkinTab"
  "shop-outfits|2|--scene Customizations --show OutfitTab"
  "shop-glasses|2|--scene Customizations --show GlassesTab"
  "shop-hats|2|--scene Customizations --show HatTab"
  "arena|2|--scene EnvSelection"
  # Pausing asks for an interstitial; close it to see the pause panel under it.
  "pause|8|--scene Controller --role runner --arena 0 --show PauseButton --show-at 6 --press AdCloseButton"
)
# A result as a match ends (the clock runs out a point either way), once its interstitial is
# closed and the camera has swung round to the player's monkey.
for role in runner hunter; do
  for result in win lose; do
    panel=$([ $result = win ] && echo WinPanel || echo LosePanel)
    screens+=("$result-$role|11|--scene Controller --role $role --arena 0 --show $panel --show-at 7 --press AdCloseButton")
  done
done
for role in runner hunter; do
  for arena in 0 1 2; do screens+=("match-$role-$arena|8|--scene Controller --role $role --arena $arena"); done
done

for size in ${QUILLFEN_SHOT_SIZES:-1280x720 1920x1080 3840x2160}; do
  out="$root/build/screenshots/$size"
  mkdir -p "$out"
  for entry in "${screens[@]}"; do
    IFS='|' read -r name seconds opts <<< "$entry"
    # shellcheck disable=SC2086  # the options are words
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" "$game" --seed 3 --size "$size" --seconds "$seconds" \
      --screenshot "$out/$name.png" $opts > /dev/null
  done
  echo "$out"
done
