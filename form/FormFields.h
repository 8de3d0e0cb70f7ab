// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The form's fields bound to its controls by the table's names, as a form definition binds
// them: for a front-end whose form holds one field of one type (a handle) for each control.

#include "MainFormTable.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace form {

// In the table's order, so that a field's place is its control's row.
template <typename Form> constexpr auto fieldsByName()
{
    using Field = decltype(&Form::grpSayilar);
    return std::array<std::pair<std::string_view, Field>, controls.size()>{{
        {"grpSayilar", &Form::grpSayilar},
        {"GroupBox2", &Form::GroupBox2},
        {"b1", &Form::b1},
        {"b2", &Form::b2},
        {"b3", &Form::b3},
        {"b4", &Form::b4},
        {"B5", &Form::B5},
        {"B6", &Form::B6},
        {"B7", &Form::B7},
        {"B8", &Form::B8},
        {"B9", &Form::B9},
        {"Button10", &Form::Button10},
        {"GroupBox3", &Form::GroupBox3},
        {"Button1", &Form::Button1},
        {"Button2", &Form::Button2},
        {"Button3", &Form::Button3},
        {"Button4", &Form::Button4},
        {"Button5", &Form::Button5},
        {"Button6", &Form::Button6},
        {"Button7", &Form::Button7},
        {"Button8", &Form::Button8},
        {"Button9", &Form::Button9},
        {"Button11", &Form::Button11},
        {"GroupBox1", &Form::GroupBox1},
        {"rTopla", &Form::rTopla},
        {"rCikar", &Form::rCikar},
        {"rCarp", &Form::rCarp},
        {"rBol", &Form::rBol},
        {"PP", &Form::PP},
        {"Label1", &Form::Label1},
        {"Label3", &Form::Label3},
        {"Label2", &Form::Label2},
        {"Label4", &Form::Label4},
        {"Label5", &Form::Label5},
        {"Label6", &Form::Label6},
        {"eSayi1", &Form::eSayi1},
        {"eSayi2", &Form::eSayi2},
        {"eSonuc", &Form::eSonuc},
        {"bDogruMu", &Form::bDogruMu},
        {"eDogru", &Form::eDogru},
        {"eYanlis", &Form::eYanlis},
        {"eCevap", &Form::eCevap},
        {"ts1", &Form::ts1},
        {"ts2", &Form::ts2},
    }};
}

// Sets every field of the form to control(name).
template <typename Form, typename Control> void bindFields(Form &form, Control &&control)
{
    for (const auto &[name, field] : fieldsByName<Form>()) {
        form.*field = control(name);
    }
}

} // namespace form
