// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The production conversion against the oracle on any text; aborts on the first disagreement.

#include "FuzzInput.h"
#include "ReferenceConversion.h"

#include "drill/TextToInteger.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string shown(std::optional<std::int32_t> value)
{
    return value ? std::to_string(*value) : std::string("fails");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string text = fuzzinput::decodeUnits(data, size);
    const std::optional<std::int32_t> expected = oracle::referenceTryStrToInt(text);
    const std::optional<std::int32_t> actual = drill::tryStrToInt(text);
    if (actual != expected) {
        fuzzinput::disagree("text " + fuzzinput::quoted(text) + ": expected " + shown(expected) +
                            ", tryStrToInt gave " + shown(actual));
    }
    // A default that a text converting to 0 cannot pass for.
    constexpr std::int32_t otherDefault = -13579;
    if (drill::strToIntDef(text, 0) != expected.value_or(0) ||
        drill::strToIntDef(text, otherDefault) != expected.value_or(otherDefault)) {
        fuzzinput::disagree("text " + fuzzinput::quoted(text) + ": strToIntDef ignores " +
                            "or misuses its default");
    }
    return 0;
}
