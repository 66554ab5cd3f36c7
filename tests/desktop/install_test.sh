#!/usr/bin/env bash
# Installs the build into a temporary prefix as "cmake --install build --prefix P"
# does, and checks what a freedesktop desktop makes of it: the desktop entry
# passes desktop-file-validate, the document type is well-formed XML that
# update-mime-database takes without a word, and xdg-mime then names our type
# for the demo document, for an older document's extension and, by the magic
# bytes alone, for a document without an extension (as far as the document
# reader knows the versions: 0 to 11).
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
type=application/x-lumvek-document
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

for program in lumvek lumvek-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
entry="$prefix/share/applications/lumvek.desktop"
package="$prefix/share/mime/packages/lumvek.xml"
[ -f "$entry" ] || fail "share/applications/lumvek.desktop is not installed"
[ -f "$package" ] || fail "share/mime/packages/lumvek.xml is not installed"
for icon in scalable/apps/lumvek.svg 16x16/apps/lumvek.png 32x32/apps/lumvek.png 48x48/apps/lumvek.png \
  64x64/apps/lumvek.png 128x128/apps/lumvek.png 256x256/apps/lumvek.png; do
  [ -f "$prefix/share/icons/hicolor/$icon" ] || fail "the application icon is not installed as share/icons/hicolor/$icon"
done

# desktop-file-validate prints its errors and hints; an entry it accepts draws no line.
if ! report="$(desktop-file-validate "$entry" 2>&1)" || [ -n "$report" ]; then
  fail "desktop-file-validate: $report"
fi
grep -qx "MimeType=$type;" "$entry" || fail "the desktop entry does not offer $type"
grep -qx "Exec=lumvek %f" "$entry" || fail "the desktop entry does not start lumvek with the file"
version="$("$prefix/bin/lumvek" --version)" || fail "the installed lumvek does not answer --version"
[[ "$version" =~ ^lumvek\ [0-9.]+$ ]] || fail "the installed lumvek --version printed \"$version\""

xmllint --noout "$package" || fail "xmllint rejects the MIME package"

# The database of the prefix alone, with no desktop named, so that xdg-mime
# asks the shared-mime-info database (through mimetype) and nothing else.
desktop_free=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
              -u MATE_DESKTOP_SESSION_ID -u LXQT_SESSION_CONFIG
              XDG_DATA_HOME="$work/data-home" XDG_DATA_DIRS="$prefix/share")
if ! report="$("${desktop_free[@]}" update-mime-database "$prefix/share/mime" 2>&1)" || [ -n "$report" ]; then
  fail "update-mime-database: $report"
fi
[ -f "$prefix/share/mime/$type.xml" ] || fail "update-mime-database did not register $type"

cp "$source/examples/demo.lvk6" "$work/old-board.lvk"
cp "$source/examples/demo.lvk6" "$work/board-without-extension"
printf '\x00\x33\xaa\xff\x01\x00\x00\x00' >"$work/version-0-without-extension"
printf 'hello world\n' >"$work/notes"
printf '\x0b\x33\xaa\xff\x01\x00\x00\x00' >"$work/newer-version"
printf '\x0c\x33\xaa\xff\x01\x00\x00\x00' >"$work/beyond-the-versions"
check() {
  local file="$1" expected="$2" answer
  answer="$("${desktop_free[@]}" xdg-mime query filetype "$file" 2>&1)" || true
  if [ "$expected" = "$type" ]; then
    [ "$answer" = "$type" ] || fail "xdg-mime query filetype $file: \"$answer\", expected $type"
  else
    [ "$answer" != "$type" ] || fail "xdg-mime query filetype $file: $type for a file that is not a document"
  fi
}
check "$source/examples/demo.lvk6" "$type"
check "$work/old-board.lvk" "$type"
check "$work/board-without-extension" "$type"
check "$work/version-0-without-extension" "$type"
check "$work/notes" other
check "$work/newer-version" "$type"
check "$work/beyond-the-versions" other

if [ "$failures" -gt 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the installed desktop entry and document type pass"
