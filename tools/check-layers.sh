#!/usr/bin/env bash
# Fails when game code includes a folder game/layers.txt does not allow it,
# when code outside the shell and the headless host includes Qt or SDL, or
# when files include each other in a circle (a file and its header count as
# one: shell/a.cpp including shell/b.h and shell/b.cpp including shell/a.h is
# a circle).
# (The build enforces the first rule too; this names every offence at once.)
#
# It also fails when code sets a hook of another folder: a hook is a function
# pointer or std::function variable at namespace scope, found as an unindented
# line declaring "(*name)(" or "std::function<...> name" followed by = ; or {.
# The hook belongs to the folder that defines it (the line without extern);
# a line "name = ..." in any other folder of game/ is a call from the folder
# that holds the hook up into the one that sets it, past the layer table. Tests
# may set hooks (files_testing::stepHook is one): tests/ is not searched. Not
# seen: hooks kept in a struct, set through a function, or named by a type
# alias (using Fn = void (*)(); Fn hook;); review catches those. A hook's name
# is searched as a plain word, so hooks need names no other variable has.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed
while read -r layer uses; do
  [[ -z "$layer" || "$layer" == \#* ]] && continue
  allowed[$layer]=" $layer $uses "
done < game/layers.txt

status=0
for dir in game/*/; do
  layer=$(basename "$dir")
  if [[ -z "${allowed[$layer]:-}" ]]; then
    echo "check-layers: game/$layer has no line in game/layers.txt"; status=1; continue
  fi
  while IFS=: read -r file line text; do
    used=$(sed -E 's/^#\s*include\s*"([a-z_]+)\/.*/\1/' <<<"$text")
    if [[ -n "${allowed[$used]:-}" && "${allowed[$layer]}" != *" $used "* ]]; then
      echo "check-layers: $file:$line: game/$layer may not include $used/"; status=1
    fi
  done < <(grep -rnE '^#\s*include\s*"[a-z_]+/' "$dir" --include='*.h' --include='*.cpp' || true)
done

bad=$(grep -rnE '#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/|SDL)' game \
        --include='*.h' --include='*.cpp' | grep -vE '^game/(shell|headless)/' || true)
if [[ -n "$bad" ]]; then
  echo "check-layers: Qt or SDL included below the shell:"; echo "$bad"; status=1
fi
# Every include as a pair "includer included" for tsort, which names a circle.
pairs=$(grep -rnoE '^#\s*include\s*"[a-z_]+/[a-z_0-9]+\.h"' game --include='*.h' --include='*.cpp' |
  sed -E 's/^game\/([^.]+)\.(h|cpp):[0-9]+:#\s*include\s*"([^.]+)\.h"$/\1 \3/' |
  awk '$1 != $2' | sort -u)
if ! loops=$(tsort <<<"$pairs" 2>&1 >/dev/null) || [[ -n "$loops" ]]; then
  echo "check-layers: files that include each other in a circle:"; echo "$loops"; status=1
fi

# Hooks as "folder name" pairs, the folder being the one that defines the hook.
hooks=$(grep -rnE '^[^ (#/][^(]*\([ \t]*\*[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*\)[ \t]*\(|^[^ (#/][^(]*std::function<.*>[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[=;{]' \
          game --include='*.h' --include='*.cpp' | grep -v ':typedef ' |
  awk '{
    split($0, at, ":"); layer = at[1]; sub(/^game\//, "", layer); sub(/\/.*/, "", layer)
    text = $0; sub(/^[^:]*:[0-9]+:/, "", text)
    if (match(text, /\([ \t]*\*[ \t]*[A-Za-z_][A-Za-z0-9_]*/)) {
      name = substr(text, RSTART, RLENGTH); sub(/^\([ \t]*\*[ \t]*/, "", name)
    } else {
      match(text, />[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[=;{]/)
      name = substr(text, RSTART + 1, RLENGTH - 2); gsub(/[ \t]/, "", name)
    }
    if (text !~ /^extern / || !(name in owner)) owner[name] = layer
  } END { for (name in owner) print owner[name], name }' | sort)
while read -r owner name; do
  [[ -z "$name" ]] && continue
  while IFS=: read -r file line _; do
    echo "check-layers: $file:$line: sets $name of game/$owner, which then calls upwards"
    status=1
  done < <(grep -rnE "(^|[^A-Za-z0-9_])$name[ \t]*=([^=]|\$)" game --include='*.h' --include='*.cpp' |
           grep -v "^game/$owner/" || true)
done <<<"$hooks"
exit $status
