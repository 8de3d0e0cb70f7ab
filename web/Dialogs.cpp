// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogs.h"

#include "drill/TextPieces.h"

#include <cstddef>
#include <vector>

// In web/js/dialogs.js.
extern "C" {
void jsStartDialogs(int fontPixels, const char *spokenId, int spokenIdLength);
void jsShowDialog(const char *id, int idLength, const char16_t *caption, int captionLength,
                  const char16_t *message, int messageLength, const int *pieceEnds, int pieceCount);
void jsLayOutDialog(const char *id, int idLength, const char16_t *caption, int captionLength,
                    const char16_t *message, int messageLength);
}

namespace dialogs {

namespace {

template <typename Text> int length(Text text)
{
    return static_cast<int>(text.size());
}

} // namespace

void start(int fontPixels, std::string_view liveRegionId)
{
    jsStartDialogs(fontPixels, liveRegionId.data(), length(liveRegionId));
}

void show(std::string_view id, std::u16string_view caption, std::u16string_view message)
{
    // A message longer than a piece is shown in pieces, which the page lays out as they come into
    // view.
    std::vector<int> pieceEnds;
    if (message.size() > drill::pieceLength) {
        for (const std::size_t end : drill::pieceEnds(message)) {
            pieceEnds.push_back(static_cast<int>(end));
        }
    }
    jsShowDialog(id.data(), length(id), caption.data(), length(caption), message.data(),
                 length(message), pieceEnds.data(), length(pieceEnds));
}

void layOut(std::string_view id, std::u16string_view caption, std::u16string_view message)
{
    jsLayOutDialog(id.data(), length(id), caption.data(), length(caption), message.data(),
                   length(message));
}

} // namespace dialogs
