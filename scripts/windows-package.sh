#!/usr/bin/env bash
# Builds the Windows program and its packages with MinGW-w64:
#  1. fetches Debian's sources of Qt (qtbase), libzip, pugixml and FreeType with apt (an apt
#     configuration of its own in the cache; the machine's sources stay as they are)
#     and cross-builds them into ~/.cache/norvik/mingw64/<name>-<version>, once;
#  2. cross-builds Norvik.exe and norvik-check.exe in build-win-qt;
#  3. writes build-win/package/norvik-<version>-windows-x64.zip (portable) and
#     build-win/package/norvik-<version>-windows-x64-setup.exe (NSIS installer).
# The first run takes about an hour (Qt); later runs a few minutes.
# Usage: scripts/windows-package.sh [--deps-only]
# Environment: NORVIK_CACHE (default ~/.cache/norvik), NORVIK_JOBS (default: up to 4).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
started=$SECONDS

deps_only=0
[ "${1:-}" = "--deps-only" ] && deps_only=1

cache=${NORVIK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/norvik}
jobs=${NORVIK_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}
triplet=x86_64-w64-mingw32
# The cross-built Qt uses the host's moc, rcc and uic, so it is the host's version.
qt_deb=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_deb%%+*}
libzip_version=1.7.3
pugixml_version=1.13
freetype_version=2.12.1
prefixes=$cache/mingw64
qt_prefix=$prefixes/qt-$qt_version
libzip_prefix=$prefixes/libzip-$libzip_version
pugixml_prefix=$prefixes/pugixml-$pugixml_version
freetype_prefix=$prefixes/freetype-$freetype_version

log() { echo "== $*"; }

# Installs the Debian packages this script needs, only those missing.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  log "installing ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# apt with the deb-src entry of the archive and suite the machine uses, all state
# in the cache.
apt_own() {
  local dir=$cache/apt
  if [ ! -f "$dir/sources.list" ]; then
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/sources.list.d"
    local suite uri
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    # Either file may be missing (Debian 12 images keep only debian.sources).
    uri=$({ grep -hoE 'https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list \
      /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } | head -n1 | tr -d ' ')
    uri=${uri:-http://deb.debian.org/debian}
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main" \
      >"$dir/sources.list"
    apt_own_run update -q
  fi
}
apt_own_run() {
  local dir=$cache/apt
  apt-get -o Dir::Etc::sourcelist="$dir/sources.list" \
    -o Dir::Etc::sourceparts="$dir/sources.list.d" -o Dir::State::Lists="$dir/lists" \
    -o Dir::Cache="$dir/cache" -o APT::Sandbox::User="$(id -un)" "$@"
}

# Unpacks the upstream tarball of a Debian source package into $cache/src/<dir>.
fetch_source() {
  local package=$1 version=$2 dir=$3
  [ -f "$cache/src/$dir/.unpacked" ] && return
  apt_own
  mkdir -p "$cache/src/download"
  (cd "$cache/src/download" && { apt_own_run source -q --download-only "$package=$version" ||
    apt_own_run source -q --download-only "$package"; })
  local tarball
  tarball=$(ls "$cache/src/download/${package}_${version%%-*}"*.orig.tar.* | head -n1)
  rm -rf "$cache/src/$dir"
  mkdir -p "$cache/src/$dir"
  tar -xf "$tarball" -C "$cache/src/$dir" --strip-components=1
  touch "$cache/src/$dir/.unpacked"
}

# The toolchain for the libraries; the program uses cmake/mingw-w64-qt.cmake.
toolchain() {
  local file=$prefixes/toolchain.cmake
  mkdir -p "$prefixes"
  cat >"$file" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $triplet-g++-posix)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet $prefixes)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
  echo "$file"
}

build_qt() {
  [ -f "$qt_prefix/.complete" ] && return
  log "Qt $qt_version for Windows (qtbase; the first time only, about an hour)"
  local t0=$SECONDS
  fetch_source qt6-base "$qt_deb" "qtbase-$qt_version"
  # Qt 6.4's Windows print engine and platform plugin call the DirectWrite font
  # engine and database, which Gui builds only with Direct2D; without it they
  # never exist, so the branches for them go too (else the links fail).
  local src=$cache/src/qtbase-$qt_version/src file
  for file in printsupport/platform/windows/qprintengine_win.cpp \
    plugins/platforms/windows/qwindowsintegration.cpp; do
    grep -q 'QT_CONFIG(direct2d)' "$src/$file" ||
      sed -i -E 's/^#if QT_CONFIG\((directwrite3?)\)$/#if QT_CONFIG(\1) \&\& QT_CONFIG(direct2d)/' \
        "$src/$file"
  done
  local build=$cache/build/qtbase-$qt_version
  # An interrupted build goes on where it stopped.
  [ -f "$build/build.ninja" ] || { rm -rf "$build" && mkdir -p "$build" &&
  # The Debian tarball lacks the Wintab headers (no tablet events) and the
  # Windows platform plugin of this version needs dynamic GL off once GL is off.
  # Only what the programs use: no Direct2D platform, JPEG, Concurrent or Xml.
  # -O1, not the -O3 Qt asks for: it builds in far less time, and a form and a
  # report need no more.
  nice -n 10 cmake -S "$cache/src/qtbase-$qt_version" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$(toolchain)" -DCMAKE_BUILD_TYPE=Release \
    -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON \
    -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_system_md4c=OFF \
    >"$cache/build/qtbase-configure.log" 2>&1 ||
    { tail -n 40 "$cache/build/qtbase-configure.log"; exit 1; }; }
  rm -rf "$qt_prefix"
  nice -n 10 cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  touch "$qt_prefix/.complete"
  echo "Qt: $((SECONDS - t0)) s"
}

# build_library PACKAGE VERSION PREFIX CMAKE-OPTION...: a Debian source package
# cross-built with CMake into PREFIX, once.
build_library() {
  local package=$1 version=$2 prefix=$3
  shift 3
  [ -f "$prefix/.complete" ] && return
  log "$package $version for Windows"
  fetch_source "$package" "$version" "$package-$version"
  local build=$cache/build/$package-$version
  rm -rf "$build" "$prefix"
  cmake -S "$cache/src/$package-$version" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$(toolchain)" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
  cmake --build "$build" -j "$jobs" >/dev/null
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  touch "$prefix/.complete"
}

build_libzip() {
  build_library libzip "$libzip_version" "$libzip_prefix" -DBUILD_SHARED_LIBS=ON \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=ON -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

build_pugixml() {
  build_library pugixml "$pugixml_version" "$pugixml_prefix" -DBUILD_SHARED_LIBS=OFF \
    -DPUGIXML_BUILD_TESTS=OFF
}

# The Word picture's rasteriser; static, with none of its optional codecs.
build_freetype() {
  build_library freetype "$freetype_version" "$freetype_prefix" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
need_packages g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev nsis zip \
  qt6-base-dev qt6-translations-l10n fonts-dejavu-core fonts-liberation2 librsvg2-bin icoutils
build_libzip
build_pugixml
build_freetype
build_qt
echo "libraries ready in $prefixes ($((SECONDS - started)) s)"
[ $deps_only -eq 1 ] && exit 0

# ---------------------------------------------------------------- the programs
log "Norvik for Windows (build-win-qt)"
cross=build-win-qt
t0=$SECONDS
export NORVIK_WIN_PREFIXES="$qt_prefix;$libzip_prefix;$pugixml_prefix;$freetype_prefix"
# libzip through pkg-config, from its cross-built prefix only.
export PKG_CONFIG_LIBDIR=$libzip_prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S . -B "$cross" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-qt.cmake \
  -DCMAKE_BUILD_TYPE=Release -DNORVIK_WERROR=ON -DNORVIK_GUI=ON -DNORVIK_TESTS=OFF \
  -DNORVIK_BENCH=OFF -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  >/dev/null
cmake --build "$cross" -j "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cross/CMakeCache.txt")
echo "programs: $((SECONDS - t0)) s"

# ---------------------------------------------------------------- the folder
log "package folder"
out=build-win/package
name=norvik-$version-windows-x64
stage=$out/stage/$name
rm -rf "$out"
mkdir -p "$stage"

# The programs: the window and every command-line program the build defines
# (the checker may come as more than one), not the tests and tools.
find "$cross" \( -name Norvik.exe -o -name 'norvik-*.exe' \) -not -path '*/CMakeFiles/*' \
  -exec cp {} "$stage/" \;
[ -f "$stage/Norvik.exe" ] && [ -f "$stage/norvik-check.exe" ]
cp "$cross/norvik.ico" "$stage/"

# Qt's plugins that the programs load: the window's platform and style, the
# checker's offscreen platform.
mkdir -p "$stage/platforms" "$stage/styles"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$qt_prefix/plugins/platforms/qoffscreen.dll" \
  "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# Every DLL these import, found among Qt's, libzip's and the MinGW runtime's;
# the others are the system's.
dll_dirs=("$qt_prefix/bin" "$libzip_prefix/bin" "/usr/$triplet/lib" "/usr/$triplet/bin"
  "$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")")
find_dll() {
  local d
  for d in "${dll_dirs[@]}"; do
    if [ -f "$d/$1" ]; then
      echo "$d/$1"
      return
    fi
  done
}
queue=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  for dll in $($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -f "$stage/$dll" ] && continue
    found=$(find_dll "$dll")
    [ -n "$found" ] || continue
    cp "$found" "$stage/"
    queue+=("$stage/$dll")
  done
done
$triplet-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Qt's own texts in Croatian (the .qm files are the same on every system).
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_hr.qm "$stage/translations/"
# DejaVu for where Windows lacks the report's fonts (a bare Wine prefix).
mkdir -p "$stage/fonts"
for font in DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSerif DejaVuSerif-Bold \
  DejaVuSerif-Italic DejaVuSansMono DejaVuSansMono-Bold; do
  cp "/usr/share/fonts/truetype/dejavu/$font.ttf" "$stage/fonts/"
done
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/fonts/LICENSE-DejaVu.txt"
# Liberation Sans has Arial's metrics: the Word picture keeps its layout where
# Windows has no Arial.
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf \
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf "$stage/fonts/"
cp /usr/share/doc/fonts-liberation2/copyright "$stage/fonts/LICENSE-Liberation.txt"

mkdir -p "$stage/examples" "$stage/docs" "$stage/licenses"
cp examples/* "$stage/examples/"
cp docs/UPUTE.md "$stage/docs/"
# With the pictures it shows.
for png in $(grep -o '([a-z0-9-]*\.png)' docs/UPUTE.md | tr -d '()' | sort -u); do
  cp "docs/$png" "$stage/docs/"
done
cp "$cache/src/qtbase-$qt_version/LICENSES/LGPL-3.0-only.txt" "$stage/licenses/Qt-LGPL-3.0.txt"
cp "$cache/src/libzip-$libzip_version/LICENSE" "$stage/licenses/libzip.txt"
cp "$cache/src/pugixml-$pugixml_version/LICENSE.md" "$stage/licenses/pugixml.txt"
cp "$cache/src/freetype-$freetype_version/docs/FTL.TXT" "$stage/licenses/FreeType-FTL.txt"
sed "s/@VERSION@/$version/g" packaging/windows/PROCITAJ.txt | sed 's/$/\r/' >"$stage/PROCITAJ.txt"

# ---------------------------------------------------------------- the zip
log "zip"
# Fixed times and order: the same programs give the same zip.
find "$out/stage" -exec touch -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}" {} +
(cd "$out/stage" && find "$name" -type f | LC_ALL=C sort | zip -q -X -9 "../$name.zip" -@)

# ---------------------------------------------------------------- the installer
log "installer"
# Every file by name, so the uninstaller removes what was installed and no more.
install_list=$out/install.nsh
uninstall_list=$out/uninstall.nsh
winpath() { tr / '\\' <<<"$1"; }
{
  (cd "$stage" && find . -type d | LC_ALL=C sort) | while read -r dir; do
    dir=${dir#.}
    dir=${dir#/}
    echo "SetOutPath \"\$INSTDIR${dir:+\\}$(winpath "$dir")\""
    (cd "$stage/$dir" && find . -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
      echo "File \"$(realpath "$stage/$dir/$file")\""
    done
  done
} >"$install_list"
{
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    echo "Delete \"\$INSTDIR\\$(winpath "${file#./}")\""
  done
  # Folders deepest first; RMDir keeps one that still holds the user's files.
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
    echo "RMDir \"\$INSTDIR\\$(winpath "${dir#./}")\""
  done
} >"$uninstall_list"
vi_version=$(echo "$version.0.0.0" | cut -d. -f1-4)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVIVERSION="$vi_version" \
  -DSTAGE="$(realpath "$stage")" -DOUTFILE="$(realpath "$out")/$name-setup.exe" \
  -DFILES="$(realpath "$install_list")" -DUNFILES="$(realpath "$uninstall_list")" \
  packaging/windows/norvik.nsi

ls -l "$out/$name.zip" "$out/$name-setup.exe"
echo "Windows package: $((SECONDS - started)) s in all"
