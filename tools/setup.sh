#!/usr/bin/env bash
# Installs everything the build, the game, the server and the tests need. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config ccache git ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfribidi-dev libharfbuzz-dev nlohmann-json3-dev
  libcurl4-openssl-dev libssl-dev libsqlite3-dev sqlite3 libpqxx-dev libpq-dev libsodium-dev
  libboost1.81-dev libcpp-httplib-dev libjemalloc-dev libh2o-evloop-dev libgtest-dev libgmock-dev
  libbenchmark-dev
  postgresql xvfb xauth libgl1-mesa-dri fonts-noto-color-emoji fonts-dejavu-core
  myspell-fa aspell-fa wamerican wordnet-base
  espeak-ng sox python3 python3-pil python3-numpy librsvg2-bin
  clang clang-14 libclang-rt-14-dev wrk nginx-light curl bc
  # The browser edition: its compiler, the tool that unpacks its libraries' Debian sources, and
  # the browser its test drives.
  emscripten node-acorn dpkg-dev chromium
)

# Node.js may come from elsewhere than Debian; only ask Debian for it when it is absent.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""; [[ $(id -u) -ne 0 ]] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The English edition's face comes from Debian's DejaVu fonts (installed above).
mkdir -p content/fonts
[[ -f content/fonts/DejaVuSans-Bold.ttf ]] || cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf content/fonts/

# The Persian UI font comes from npm; the game reads it from content/fonts.
if [[ ! -f content/fonts/Vazirmatn-Regular.ttf ]]; then
  mkdir -p build/npm content/fonts
  (cd build/npm && npm install --silent --no-audit --no-fund vazirmatn@33.0.3 >/dev/null)
  cp build/npm/node_modules/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf \
     build/npm/node_modules/vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf content/fonts/
fi
