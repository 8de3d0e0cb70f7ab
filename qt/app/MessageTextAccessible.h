// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader gets of a long message's view (MessageTextView): a static text whose
// name and text are the whole message, as a message box's label gives it, each character's
// place where it is drawn, and scrolling to any place in it.
void installMessageTextAccessibility();
