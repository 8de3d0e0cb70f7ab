#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's own scripts parse (node --check) and pass eslint with eslint.config.cjs beside this
# file, without a warning.
#   lint-scripts.sh NODE ESLINT_JS SCRIPT...
set -euo pipefail
export LC_ALL=C.UTF-8
node=$1
eslint=$2
shift 2
for script in "$@"; do
    "$node" --check "$script"
done
"$node" "$eslint" --config "$(dirname "$0")/eslint.config.cjs" \
    --max-warnings 0 "$@"
echo "linted $# scripts"
