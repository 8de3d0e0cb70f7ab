// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A click reaches the handler that the table binds to the control, by the handler's own name,
// on every front-end alike; the sender is whatever that front-end hands its handlers (a window
// handle, a widget, a row of the table). The form's handlers must be reachable from here: a
// form whose handlers are private makes this function its friend.

#include "MainFormTable.h"

#include <utility> // std::forward

namespace form {

template <typename Form, typename Sender>
void dispatchClick(Form &form, Handler handler, Sender &&sender)
{
    switch (handler) {
    case Handler::none:
        break;
    case Handler::PreSayilar1:
        form.PreSayilar1(std::forward<Sender>(sender));
        break;
    case Handler::PreSayilar2:
        form.PreSayilar2(std::forward<Sender>(sender));
        break;
    case Handler::ts1Click:
        form.ts1Click(std::forward<Sender>(sender));
        break;
    case Handler::ts2Click:
        form.ts2Click(std::forward<Sender>(sender));
        break;
    case Handler::bDogruMuClick:
        form.bDogruMuClick(std::forward<Sender>(sender));
        break;
    }
}

} // namespace form
