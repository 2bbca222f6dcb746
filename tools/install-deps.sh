#!/bin/sh
# Installs the Debian 12 packages the build, the tests and the screenshots need.
# Idempotent: says nothing and touches nothing when every package is present.
set -eu

PACKAGES="build-essential cmake qt6-base-dev qt6-multimedia-dev qt6-svg-dev \
libqt6svg6 qt6-qpa-plugins libgtest-dev libbenchmark-dev \
xvfb xauth xdotool x11-xkb-utils imagemagick x11-apps x11-utils fonts-dejavu-core fonts-liberation2 \
openbox clang-format clang-tidy desktop-file-utils appstream dpkg-dev lintian man-db"
# `install-deps.sh fuzz` adds what the libFuzzer build needs.
if [ "${1:-}" = "fuzz" ]; then
    PACKAGES="$PACKAGES clang libclang-rt-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
        echo "Packages are missing and this user is not root and has no sudo:$missing" >&2
        exit 1
    fi
fi
# sudo clears the environment, so the frontend setting goes through env.
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
