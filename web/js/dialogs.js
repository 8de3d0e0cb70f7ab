// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the dialogs (web/Dialogs.h), a library that emscripten links in: the
// verdict and the error box are the page's modal <dialog>s, each with a caption, a message and
// one OK button; the program hears of a closing through torviDialogClosed.
//
// A dialog takes the focus itself as it opens, and its OK is the default button, drawn so and
// pressed by Enter and Space; Tab reaches it. A screen reader reads a dialog that takes the
// focus, its caption and message, once. Had the focus gone to OK, the reader would have met the
// page behind already gone from the browser's tree and said the button alone, or nothing; had it
// gone to OK a moment after the dialog, the reader, still busy, would have skipped the dialog.

mergeInto(LibraryManager.library, {
    $torviDialogs__deps: ["$torvi"],
    $torviDialogs: {
        // Where the focus was when the dialog opened; it goes back there on closing.
        before: null,
        // The dialogs' font size in CSS pixels, the window's.
        fontPixels: 0,
        // The page's live region, which a dialog empties as it opens: the browser takes the page
        // out of its accessibility tree behind a modal dialog and puts it back as the dialog
        // closes, and a screen reader would then say the region's old text as news.
        spoken: null,
        // Whether a message, laid out in lines broken between words only, would fit the screen
        // broken anywhere as well: where a word is wider than its line, each of its lines takes
        // as many as its width needs. Breaking a word wider than the screen anywhere costs the
        // square of its length where its letters kern or join, seconds for a pasted page; such
        // a message keeps its words whole and scrolls sideways.
        wrapsOnScreen: function(dialog, text) {
            var range = document.createRange();
            range.selectNodeContents(text);
            var lines = range.getClientRects();
            var width = text.getBoundingClientRect().width;
            var height = 0;
            for (var i = 0; i < lines.length; i++) {
                height += Math.max(1, Math.ceil(lines[i].width / width)) * lines[i].height;
            }
            var chrome =
                dialog.getBoundingClientRect().height - text.getBoundingClientRect().height;
            var zoom = parseFloat(getComputedStyle(dialog).zoom) || 1;
            // A modal dialog keeps a margin of 2em and 6 pixels to the viewport.
            return chrome + height <= innerHeight - (2 * torviDialogs.fontPixels + 6) * zoom;
        },
        // A long message is shown in pieces (drill/TextPieces.h), each a block that the browser
        // lays out only while it is in view or near (the style sheet's .piece): a browser lays a
        // paragraph out at a cost that grows faster than its length where it is written without
        // spaces, changes direction at every character or is one long word of joined letters,
        // and a page-long message costs it seconds at once, far more than piece by piece. The
        // pieces' texts are the message's, in order. The message element itself still holds
        // the whole message, which the dialog's description is made of then, so that a screen
        // reader has all of it at once, and is not laid out; the pieces are for the eye only. A
        // shorter message is read as the dialog's text, and is no description: a reader would
        // say it twice. Sets the message element's text; one with the ends of its pieces is shown
        // by them in a block after the element, made for it, and the element is not shown.
        setMessage: function(element, text, ends) {
            element.textContent = text;
            var shown = element.nextElementSibling;
            if (shown !== null && shown.classList.contains("pieces")) {
                shown.remove();
            }
            var pieced = ends.length > 0;
            element.classList.toggle("shownInPieces", pieced);
            var dialog = element.closest("dialog");
            if (pieced) {
                dialog.setAttribute("aria-describedby", element.id);
            } else {
                dialog.removeAttribute("aria-describedby");
                return;
            }
            shown = document.createElement("div");
            shown.className = "pieces";
            shown.setAttribute("aria-hidden", "true");
            for (var i = 0, start = 0; i < ends.length; start = ends[i++]) {
                var piece = document.createElement("span");
                piece.className = "piece";
                piece.textContent = text.slice(start, ends[i]);
                shown.appendChild(piece);
            }
            element.after(shown);
        },
        // Reserves for each piece not laid out yet the first piece's height and a tenth more, the
        // first being laid out as the dialog opens (the style sheet's .piece:first-child): a
        // piece lower than its place shrinks the scroll range as it comes into view, which is
        // harmless, where a higher one would push the message's end out of view as it is
        // scrolled to.
        reserveForPieces: function(shown) {
            var first = shown.firstElementChild;
            var height = Math.ceil(first.getBoundingClientRect().height * 1.1);
            shown.style.setProperty("--piece-height", height + "px");
        },
        parts: function(dialog) {
            return {
                caption: document.getElementById(dialog.getAttribute("aria-labelledby")),
                text: dialog.querySelector(".text"),
            };
        },
    },

    jsStartDialogs__deps: ["$torviDialogs"],
    jsStartDialogs: function(fontPixels, spokenId, spokenIdLength) {
        torviDialogs.fontPixels = fontPixels;
        torviDialogs.spoken = document.getElementById(UTF8ToString(spokenId, spokenIdLength));
        var dialogs = document.querySelectorAll("dialog");
        for (var i = 0; i < dialogs.length; i++) {
            (function(dialog) {
                // Space on the dialog presses its default button, as on the button itself: on
                // its release, so that the release does not meet the form's button after it.
                var spacePressed = false;
                // Finished at once when closed, so that a key that follows already meets the
                // form as the closing left it.
                var finish = function() {
                    if (!dialog.torviOpen) {
                        return;
                    }
                    dialog.torviOpen = false;
                    spacePressed = false;
                    if (dialog.open) {
                        dialog.close();
                    }
                    var before = torviDialogs.before;
                    torviDialogs.before = null;
                    if (before && before.isConnected) {
                        before.focus();
                    }
                    _torviDialogClosed();
                };
                var ok = dialog.querySelector("button");
                ok.addEventListener("click", finish);
                dialog.addEventListener("keydown", function(event) {
                    if (event.target === dialog && event.key === " ") {
                        event.preventDefault();
                        spacePressed = true;
                    }
                });
                dialog.addEventListener("keyup", function(event) {
                    if (event.target === dialog && event.key === " " && spacePressed) {
                        event.preventDefault();
                        spacePressed = false;
                        ok.click();
                    }
                });
                dialog.addEventListener("cancel", function(event) {
                    event.preventDefault();
                    finish();
                });
                // Closed some other way. The event comes later than the closing: by then the
                // dialog may be open again for the next message, which this is not about.
                dialog.addEventListener("close", function() {
                    if (!dialog.open) {
                        finish();
                    }
                });
            })(dialogs[i]);
        }
    },

    jsShowDialog__deps: ["$torvi", "$torviDialogs"],
    jsShowDialog: function(id, idLength, caption, captionLength, message, messageLength,
                           pieceEnds, pieceCount) {
        var dialog = document.getElementById(UTF8ToString(id, idLength));
        var parts = torviDialogs.parts(dialog);
        parts.caption.textContent = torvi.str(caption, captionLength);
        var ends = HEAP32.subarray(pieceEnds >> 2, (pieceEnds >> 2) + pieceCount);
        torviDialogs.setMessage(parts.text, torvi.str(message, messageLength), ends);
        var pieced = pieceCount > 0;
        torviDialogs.before = document.activeElement;
        if (torviDialogs.spoken) {
            torviDialogs.spoken.textContent = "";
        }
        dialog.torviOpen = true;
        // Laid out first with its words whole, which costs the same for any text; only a
        // message whose word is wider than its line is laid out again, broken anywhere, where it
        // fits. A piece is short enough to be broken anywhere at once.
        dialog.classList.toggle("unbroken", !pieced);
        dialog.classList.toggle("pieced", pieced);
        dialog.showModal();
        if (!pieced && parts.text.scrollWidth > parts.text.clientWidth &&
            torviDialogs.wrapsOnScreen(dialog, parts.text)) {
            dialog.classList.remove("unbroken");
        }
        // The dialog's autofocus has done this; a browser without it would have focused OK.
        dialog.focus();
        if (pieced) {
            torviDialogs.reserveForPieces(parts.text.nextElementSibling);
        }
    },

    jsLayOutDialog__deps: ["$torvi", "$torviDialogs"],
    jsLayOutDialog: function(id, idLength, caption, captionLength, message, messageLength) {
        var dialog = document.getElementById(UTF8ToString(id, idLength));
        if (dialog.open) {
            return;
        }
        var parts = torviDialogs.parts(dialog);
        var before = [parts.caption.textContent, parts.text.textContent];
        parts.caption.textContent = torvi.str(caption, captionLength);
        parts.text.textContent = torvi.str(message, messageLength);
        // Shown, laid out and hidden again within one task: no frame is drawn in between.
        dialog.classList.add("laidOutAhead");
        void dialog.offsetWidth;
        dialog.classList.remove("laidOutAhead");
        parts.caption.textContent = before[0];
        parts.text.textContent = before[1];
    },
});
