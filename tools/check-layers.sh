#!/usr/bin/env bash
# Fails when game code includes a folder game/layers.txt does not allow it,
# when a folder's code sets a function pointer (or std::function) that
# another folder declares, so that the declaring one would call back into it,
# when code outside the shell and the headless host includes Qt or SDL, or
# when files include each other in a circle (a file and its header count as
# one: shell/a.cpp including shell/b.h and shell/b.cpp including shell/a.h is
# a circle).
# (The build enforces the first rule too; this names every offence at once.)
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

# A global callback declared in one folder and set from another: a call that
# runs past the layer table at run time. Tests may set such hooks.
while IFS=: read -r file _ text; do
  name=$(sed -E 's/.*\(\s*\*\s*([A-Za-z_][A-Za-z_0-9]*)\s*\).*/\1/; s/.*std::function<.*>\s+([A-Za-z_][A-Za-z_0-9]*)\s*;.*/\1/' <<<"$text")
  layer=$(cut -d/ -f2 <<<"$file")
  while IFS=: read -r setter line _; do
    if [[ "$(cut -d/ -f2 <<<"$setter")" != "$layer" ]]; then
      echo "check-layers: $setter:$line: sets $name, a callback of game/$layer"; status=1
    fi
  done < <(grep -rnE "(^|[^A-Za-z_0-9.>])$name\s*=[^=]" game --include='*.h' --include='*.cpp' || true)
done < <(grep -rnE '^\s*extern\s[^;]*(\(\s*\*\s*[A-Za-z_]+\s*\)\s*\(|std::function<)' game \
           --include='*.h' || true)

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
exit $status
