// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The forms an application object owns, on every front-end alike: the first one created is the
// main form, and they go in the reverse order of their creation, the main form last, so that no
// form outlives the one it was opened over.

#include <memory>
#include <utility>
#include <vector>

namespace form {

template <typename Form> class FormList {
public:
    FormList() = default;
    FormList(const FormList &) = delete;
    FormList &operator=(const FormList &) = delete;
    ~FormList() { clear(); }

    // Creates a form of the derived class, handing it the application's services.
    template <typename Derived, typename Services> Derived &create(Services &services)
    {
        auto created = std::make_unique<Derived>(services);
        Derived &form = *created;
        forms_.push_back(std::move(created));
        return form;
    }

    // The first form created, or nullptr before one is or once they are gone.
    Form *mainForm() const noexcept { return forms_.empty() ? nullptr : forms_.front().get(); }

    bool isMainForm(const Form &form) const noexcept { return &form == mainForm(); }

    void clear() noexcept
    {
        while (!forms_.empty()) {
            // Taken out first: a form's destructor may ask the list for the main form.
            std::unique_ptr<Form> last = std::move(forms_.back());
            forms_.pop_back();
            last.reset();
        }
    }

private:
    std::vector<std::unique_ptr<Form>> forms_;
};

} // namespace form
