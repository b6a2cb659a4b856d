#!/usr/bin/env bash
# Builds the textbook (release) and opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target textbook
exec ./build/release/shell/textbook
