#!/usr/bin/env bash
# Builds the Debian package build/package/zorvanta-analyzer_VERSION_ARCH.deb,
# with Debian's own compiler and linker flags, and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-dependencies.sh

dir=build/package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DZT_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(echo "$dir"/*.deb)
echo "== lintian"
lintian --fail-on error --info "$deb"
echo "Built $deb"
