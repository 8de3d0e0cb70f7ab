// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields a form binds by name, and the forms an application object owns.

#include "form/FormFields.h"
#include "form/FormList.h"
#include "form/MainFormTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One field for each control, declared in the reverse of the table's order, so that a binding
// by place rather than by name would show.
struct FakeForm {
    int ts2{-1}, ts1{-1}, Label6{-1}, eCevap{-1}, Button11{-1}, Button10{-1}, Button9{-1},
        Button8{-1}, Button7{-1}, Button6{-1}, Button5{-1}, Button4{-1}, B9{-1}, B8{-1}, B7{-1},
        B6{-1}, B5{-1}, b4{-1}, Button3{-1}, Button2{-1}, Button1{-1}, GroupBox3{-1}, GroupBox2{-1},
        eYanlis{-1}, eDogru{-1}, Label5{-1}, Label4{-1}, bDogruMu{-1}, Label2{-1}, Label3{-1},
        eSonuc{-1}, eSayi2{-1}, eSayi1{-1}, Label1{-1}, PP{-1}, rBol{-1}, rCarp{-1}, rCikar{-1},
        rTopla{-1}, GroupBox1{-1}, b3{-1}, b2{-1}, b1{-1}, grpSayilar{-1};
};

int rowOf(std::string_view name)
{
    return static_cast<int>(form::indexOf(name));
}

TEST(FormFields, EachNameIsTheTableRowsInItsOrder)
{
    constexpr auto fields = form::fieldsByName<FakeForm>();
    ASSERT_EQ(fields.size(), form::controls.size());
    for (std::size_t row = 0; row < fields.size(); ++row) {
        EXPECT_EQ(fields[row].first, form::controls[row].name) << "row " << row;
    }
}

TEST(FormFields, BindingSetsEveryFieldToItsOwnControl)
{
    FakeForm form;
    std::vector<std::string> asked;
    form::bindFields(form, [&](std::string_view name) {
        asked.emplace_back(name);
        return rowOf(name);
    });
    EXPECT_EQ(asked.size(), form::controls.size());
    for (const auto &[name, field] : form::fieldsByName<FakeForm>()) {
        EXPECT_EQ(form.*field, rowOf(name)) << name;
    }
    EXPECT_EQ(form.grpSayilar, 0);
    EXPECT_EQ(form.ts2, static_cast<int>(form::controls.size()) - 1);
}

// A form that notes its end in a shared log, and asks the list for the main form as it goes.
struct Services {
    std::vector<std::string> ended;
    form::FormList<struct LoggedForm> *list = nullptr;
    std::vector<bool> listHadAMainForm;
};

struct LoggedForm {
    explicit LoggedForm(Services &services) : services_(services) {}
    virtual ~LoggedForm()
    {
        services_.ended.push_back(name);
        services_.listHadAMainForm.push_back(services_.list->mainForm() != nullptr);
    }
    std::string name;

private:
    Services &services_;
};

struct OtherForm : LoggedForm {
    using LoggedForm::LoggedForm;
};

TEST(FormList, TheFirstFormIsTheMainFormAndTheyEndInReverse)
{
    Services services;
    {
        form::FormList<LoggedForm> list;
        services.list = &list;
        EXPECT_EQ(list.mainForm(), nullptr);

        LoggedForm &main = list.create<LoggedForm>(services);
        main.name = "main";
        OtherForm &second = list.create<OtherForm>(services);
        second.name = "second";
        LoggedForm &third = list.create<LoggedForm>(services);
        third.name = "third";

        EXPECT_EQ(list.mainForm(), &main);
        EXPECT_TRUE(list.isMainForm(main));
        EXPECT_FALSE(list.isMainForm(second));
        EXPECT_FALSE(list.isMainForm(third));

        list.clear();
        EXPECT_EQ(list.mainForm(), nullptr);
        EXPECT_EQ(services.ended, (std::vector<std::string>{"third", "second", "main"}));
        // The main form is still the list's while the others end, and no longer while it does.
        EXPECT_EQ(services.listHadAMainForm, (std::vector<bool>{true, true, false}));
    }
    // Cleared once: the list's own end ends nothing twice.
    EXPECT_EQ(services.ended.size(), 3U);
}

TEST(FormList, ItsEndEndsTheFormsStillThere)
{
    Services services;
    {
        form::FormList<LoggedForm> list;
        services.list = &list;
        list.create<LoggedForm>(services).name = "main";
        list.create<LoggedForm>(services).name = "second";
    }
    EXPECT_EQ(services.ended, (std::vector<std::string>{"second", "main"}));
}

} // namespace
