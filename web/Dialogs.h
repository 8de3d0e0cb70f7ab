// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page's modal dialogs, the verdict and the error box, known by their ids; their JavaScript
// is the library web/js/dialogs.js. Texts are set as text, never as markup.

#include <string_view>

namespace dialogs {

// Takes hold of the page's dialogs, whose font is `fontPixels` high, and of the page's live
// region of that id, which each dialog empties as it opens; before any is shown.
void start(int fontPixels, std::string_view liveRegionId);

// Shows the page's modal dialog of that id with the message, a long one in pieces
// (drill/TextPieces.h); the front-end hears of its closing through torviDialogClosed, after the
// focus is back where it was.
void show(std::string_view id, std::u16string_view caption, std::u16string_view message);
// Lays the closed dialog out once with these texts, out of sight, and leaves it as it was.
void layOut(std::string_view id, std::u16string_view caption, std::u16string_view message);

} // namespace dialogs
