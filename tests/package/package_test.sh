#!/usr/bin/env bash
# Builds the Debian package from a build folder into a temporary folder and
# checks it as a player's system and Debian's checkers would see it.
#   package_test.sh <build folder> <source folder>
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash tools/setup.sh --dev"; exit 1; }
done

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; echo "cpack failed"; exit 1; }
debs=("$scratch"/out/korvane_*_amd64.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { ls "$scratch/out"; echo "no korvane_<version>_amd64.deb"; exit 1; }
deb=${debs[0]}

# The files, exactly.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | LC_ALL=C sort >"$scratch/files"
if ! diff -u "$source/tests/package/files.txt" "$scratch/files"; then
  fail "the package's files differ from tests/package/files.txt"
fi

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == korvane ]] || fail "Package: $(field Package)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ $(field Architecture) == amd64 ]] || fail "Architecture: $(field Architecture)"
version=$(grep -m1 -oP 'project\(KORVANE VERSION \K[0-9.]+' "$source/CMakeLists.txt")
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
depends=$(field Depends)
for need in libqt6widgets6 libsdl2-mixer-2.0-0 libc6 qt6-qpa-plugins qt6-translations-l10n \
            fonts-ipafont-gothic "timgm6mb-soundfont | fluid-soundfont-gm"; do
  [[ $depends == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
[[ $(field Recommends) == *fluid-soundfont-gm* ]] || fail "Recommends: $(field Recommends)"
# English and Japanese.
description=$(field Description)
[[ $description == *"world conquest"* && $description == *"世界"* ]] ||
  fail "Description is not in English and Japanese"

# The files as installed, read by what reads them on a desktop.
root=$scratch/root
dpkg-deb --extract "$deb" "$root"
for entry in korvane plazora; do
  desktop-file-validate "$root/usr/share/applications/$entry.desktop" ||
    fail "desktop-file-validate $entry.desktop"
  # What menus and searches show, in English and in Japanese.
  for key in Name GenericName Comment Keywords; do
    for lang in "" "[ja]"; do
      awk -v k="$key$lang=" 'index($0, k) == 1 && length($0) > length(k) {found = 1}
                             END {exit !found}' "$root/usr/share/applications/$entry.desktop" ||
        fail "$entry.desktop has no $key$lang"
    done
  done
done
grep -qx 'Exec=/usr/games/korvane %f' "$root/usr/share/applications/korvane.desktop" ||
  fail "korvane.desktop does not start /usr/games/korvane with the file"
grep -qx 'Exec=/usr/games/plazora' "$root/usr/share/applications/plazora.desktop" ||
  fail "plazora.desktop does not start /usr/games/plazora"
grep -qx 'Path=/usr/share/games/korvane' "$root/usr/share/applications/plazora.desktop" ||
  fail "plazora.desktop does not start in the data folder"
# The launcher's example starts the packaged game from the data folder.
game=$(sed -n 's/^GAME=//p' "$root/usr/share/games/korvane/Zezeveva.ini")
[[ $(realpath -m "$root/usr/share/games/korvane/$game") == "$root/usr/games/korvane" ]] ||
  fail "Zezeveva.ini's GAME=$game is not the packaged game"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$scratch/appstream" ||
  { cat "$scratch/appstream"; fail "appstreamcli validate"; }

# The programs answer --help and --version, and the manual pages name every
# option and script line korvane-sim's help names.
bin=$root/usr/games
for program in korvane plazora korvane-sim; do
  "$bin/$program" --version | grep -qi "^$program $version\$" ||
    fail "$program --version: $("$bin/$program" --version 2>&1)"
  "$bin/$program" --help >"$scratch/help" 2>&1 || fail "$program --help fails"
  grep -q -- "--version" "$scratch/help" || fail "$program --help does not list --version"
  zcat "$root/usr/share/man/man6/$program.6.gz" | sed 's/\\-/-/g' >"$scratch/page"
  for option in $(grep -oE -- '--[a-z-]+' "$scratch/help" | sort -u); do
    grep -qF -- "$option" "$scratch/page" || fail "$program.6 does not name $option"
  done
done
for verb in press release move click key char tenkey city cell wait ticks expect; do
  grep -qE "^  $verb( |\$)" <("$bin/korvane-sim" --help) || fail "korvane-sim --help lacks $verb"
  grep -qE "^\.B[IR]? \"?$verb" "$scratch/page" || fail "korvane-sim.6 lacks $verb"
done

# The README's Install section tells the truth: its script exists and its
# apt line names the package that comes out.
section=$(sed -n '/^## Install$/,/^## /p' "$source/README.md")
[[ -n $section ]] || fail "the README has no Install section"
for script in $(grep -oE 'tools/[a-z-]+\.sh' <<<"$section"); do
  [[ -f $source/$script ]] || fail "the README names $script, which is not there"
done
pattern=$(grep -oE 'apt install \./[^ `]+' <<<"$section" | head -n1 | sed 's|apt install \./||')
# shellcheck disable=SC2053
[[ -n $pattern && $(basename "$deb") == $pattern ]] ||
  fail "the README's apt line ($pattern) does not name $(basename "$deb")"
grep -q "cp \"\$deb\" \." "$source/tools/package.sh" ||
  fail "tools/package.sh no longer leaves the package where the README says"

# Debian's own checker: no errors (warnings are explained where they are kept).
lintian --fail-on error --no-tag-display-limit "$deb" >"$scratch/lintian" 2>&1 ||
  { cat "$scratch/lintian"; fail "lintian"; }
grep -E '^[EW]:' "$scratch/lintian" || true

((failures == 0)) || { echo "$failures failures"; exit 1; }
echo "package $(basename "$deb"): $(wc -l <"$scratch/files") files, all checks passed"
