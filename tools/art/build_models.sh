#!/usr/bin/env bash
# Regenerates every model in assets/models/, and the house ads' pictures in assets/ads/pictures/
# rendered from them, from the committed scripts (needs Debian's blender and
# python3-numpy; the build and CI only read the committed .glb files).
set -euo pipefail
cd "$(dirname "$0")/../.."
blender --background --factory-startup --python tools/art/build_models.py -- assets/models
blender --background --factory-startup --python tools/art/build_ad_pictures.py -- assets/ads/pictures
