// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <utility> // std::move

namespace oracle {

// Counts the texts compared and the disagreements, and reports the first few of these in full:
// one wrong rule tends to show up in thousands of texts.
class Agreement {
public:
    static constexpr std::size_t reportedInFull = 20;

    explicit Agreement(std::string corpus) : corpus_(std::move(corpus)) {}
    Agreement(const Agreement &) = delete;
    Agreement &operator=(const Agreement &) = delete;

    ~Agreement()
    {
        std::cout << corpus_ << ": " << compared_ << " compared, " << disagreements_
                  << " disagreed\n";
        EXPECT_EQ(disagreements_, 0u) << "in " << corpus_;
    }

    void agreed() { ++compared_; }

    // describe() is called only for the disagreements that are reported in full; it names the
    // texts in hexadecimal code units (hexCodeUnits).
    template <class Describe> void disagreed(Describe &&describe)
    {
        ++compared_;
        if (++disagreements_ <= reportedInFull) {
            ADD_FAILURE() << corpus_ << ": " << describe();
        }
    }

    std::size_t compared() const { return compared_; }

private:
    std::string corpus_;
    std::size_t compared_ = 0;
    std::size_t disagreements_ = 0;
};

} // namespace oracle
