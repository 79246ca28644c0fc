#!/usr/bin/env bash
# Builds the .deb from the build tree with CPack and checks what it installs
# and that dpkg-shlibdeps filled in the runtime libraries.
# With the checker, the unpacked package's norvik-check writes a Word document
# of EXAMPLE itself, and with a PDF beside it through the documents program
# where the package puts it.
# Usage: check-deb.sh CPACK BUILD_DIR WORK_DIR WITH_CHECKER(0|1) [EXAMPLE]
set -euo pipefail
cpack=$1
build=$2
work=$3
with_checker=$4
example=${5:-}

command -v dpkg-deb >/dev/null || { echo "dpkg-deb is missing" >&2; exit 1; }
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps is missing (scripts/install-deps.sh installs dpkg-dev)" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
# Its own output folder, so a `--target package` in the build tree is not touched.
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/norvik_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one norvik_*.deb in $work" >&2; ls "$work" >&2; exit 1; }
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/norvik
  ./usr/share/applications/norvik.desktop
  ./usr/share/icons/hicolor/scalable/apps/norvik.svg
  ./usr/share/mime/packages/norvik-mime.xml
  ./usr/share/doc/norvik/copyright
  ./usr/share/doc/norvik/UPUTE.md
  ./usr/share/doc/norvik/window-1366x768.png
  ./usr/share/doc/norvik/examples/greda-ipe300.norvik
  ./usr/share/doc/norvik/examples/members.csv
)
[ "$with_checker" = 1 ] && expected+=(./usr/bin/norvik-check ./usr/libexec/norvik/norvik-check-documents
  ./usr/libexec/norvik/norvik-check-word
  ./usr/share/man/man1/norvik-check.1.gz)
status=0
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path" >&2; status=1; }
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = norvik ] || { echo "Package: $(field Package)" >&2; status=1; }
[ "$(field Section)" = science ] || { echo "Section: $(field Section)" >&2; status=1; }
depends=$(field Depends)
for lib in libqt6widgets6 "libzip[0-9]" "libstdc++6"; do
  grep -q "\b$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends" >&2; status=1; }
done

# The man page reads as one.
if [ "$with_checker" = 1 ] && command -v man >/dev/null; then
  rm -rf "$work/root" && mkdir -p "$work/root" && dpkg-deb -x "$deb" "$work/root"
  man -l "$work/root/usr/share/man/man1/norvik-check.1.gz" 2>/dev/null | grep -q "SOURCE_DATE_EPOCH" \
    || { echo "the man page of norvik-check does not read" >&2; status=1; }
fi
grep -q "fonts-liberation2 | fonts-liberation | fonts-dejavu-core" <<<"$(field Depends)" \
  || { echo "Depends lacks the picture's fonts: $(field Depends)" >&2; status=1; }
grep -q "qt6-translations-l10n" <<<"$(field Recommends)" \
  || { echo "Recommends lacks qt6-translations-l10n: $(field Recommends)" >&2; status=1; }
if [ "$with_checker" = 1 ] && [ -n "$example" ]; then
  rm -rf "$work/root" && mkdir -p "$work/root" && dpkg-deb -x "$deb" "$work/root"
  for outputs in "--docx $work/r.docx" "--docx $work/b.docx --pdf $work/b.pdf"; do
    # shellcheck disable=SC2086 # the options and their paths are words
    if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        "$work/root/usr/bin/norvik-check" $outputs "$example" >"$work/run.log" 2>&1; then
      echo "the packaged norvik-check failed with $outputs:" >&2
      cat "$work/run.log" >&2
      status=1
    fi
  done
  for made in r.docx b.docx b.pdf; do
    [ -s "$work/$made" ] || { echo "the packaged norvik-check wrote no $made" >&2; status=1; }
  done
fi

[ $status -eq 0 ] && echo "$(basename "$deb") OK"
exit $status
