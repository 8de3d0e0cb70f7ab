// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least page that does what is timed: one button that takes the focus when the page
// starts, and a modal dialog that its click opens.
"use strict";
var dialog = document.getElementById("dialog");
document.getElementById("button").addEventListener("click", function () {
    dialog.showModal();
});
document.getElementById("ok").addEventListener("click", function () {
    dialog.close();
});
document.getElementById("button").focus();
