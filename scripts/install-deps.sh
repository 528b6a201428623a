#!/usr/bin/env bash
# Installs the Debian packages the program, its tests, benchmarks and package build need (only
# those missing).
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-odbc qt6-webengine-dev fonts-dejavu-core
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql postgresql
  libcurl4-openssl-dev libcrypto++-dev libzip-dev libmicrohttpd-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  python3 python3-aiosmtpd openssl tinyproxy
  python3-docx poppler-utils
  debhelper lintian appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
