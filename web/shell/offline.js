// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Served pages keep working offline through the service worker; a page opened from disk has
// everything already and no worker (browsers run none from file:).
if ("serviceWorker" in navigator &&
    (location.protocol === "http:" || location.protocol === "https:")) {
    navigator.serviceWorker.register("sw.js").catch(function () {});
}
