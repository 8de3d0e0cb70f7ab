#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Benchmarks the web page against a floor page with one button, in headless Chromium: the
# transfer size, the start and the verdict dialog. BENCH_RUNS runs (at least 15; 21 by
# default). Not a test: it prints figures and judges nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."

# shellcheck source=bench/lib.sh
source bench/lib.sh

bash scripts/install-deps.sh web
bash scripts/install-deps.sh test >/dev/null
bash scripts/web.sh >/dev/null

BENCH_RUNS=$runs TORVI_PAGE_DIR=build/web/page TORVI_FORM_JSON=build/web/form-table.json \
    PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 bench/web/bench.py
