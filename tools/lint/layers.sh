#!/usr/bin/env bash
# The game library's folders are layers: a file may include its own folder
# and the folders below it, never one above. Lists each include that runs up.
set -euo pipefail
cd "$(dirname "$0")/../.."
layers=(platform world assets frame saves actors player enemies render run shell)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
status=0
while IFS= read -r line; do
  file=${line%%:*}
  from=$(echo "$file" | cut -d/ -f2)
  to=$(echo "$line" | sed -E 's/.*#include "([a-z_]+)\/.*/\1/')
  rf=$(rank "$from"); rt=$(rank "$to")
  if [ "$rf" -lt 0 ]; then echo "$file: folder $from is not a layer"; status=1; continue; fi
  if [ "$rt" -lt 0 ] || [ "$rt" -gt "$rf" ]; then echo "$line: runs up from $from to $to"; status=1; fi
done < <(grep -rnE '^#include "[a-z_]+/' src)
# Only the kits may include SDL.
if grep -rnE '^#include <SDL' src | grep -v '^src/platform/'; then status=1; fi
exit $status
