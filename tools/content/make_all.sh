#!/bin/bash
# Rebuilds every picture, sound cue, music track and the story file under content/ from the
# scripts here.
# Needs Debian's python3-pil, python3-numpy, librsvg2-bin, fonts-noto-color-emoji, sox and espeak-ng.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
content="${1:-$here/../../content}"
cd "$here"
# Debian's own interpreter carries PIL; a PATH python may not.
py=/usr/bin/python3
rm -f "$content"/Pictures/*.png "$content"/Sounds/*.wav "$content"/Music/*.ogg
pids=()
for script in make_pictures.py make_sounds.py make_music.py make_story.py; do
  "$py" "$script" "$content" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
echo "content rebuilt in $content"
