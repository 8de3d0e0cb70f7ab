// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace drill {

// The run-time library's error family: every error carries a message text that the error box
// shows. Kept as UTF-16 because that is what the window shows.
class Exception : public std::exception {
public:
    explicit Exception(std::u16string message);

    const std::u16string &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8Message_.c_str(); }

private:
    std::u16string message_;
    std::string utf8Message_;
};

// Errors that stand for a fault of the processor.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EIntError : public EExternal {
public:
    using EExternal::EExternal;
};

class EDivByZero : public EIntError {
public:
    EDivByZero();
};

// A checked conversion of an object to a class it is not of.
class EInvalidCast : public Exception {
public:
    EInvalidCast();
};

inline constexpr std::u16string_view divByZeroMessage = u"Division by zero";
inline constexpr std::u16string_view invalidCastMessage = u"Invalid class typecast";

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

// UTF-8 to UTF-16; each ill-formed sequence, as far as it could have begun a character (its
// maximal subpart, as Unicode recommends), becomes one U+FFFD, so that a wrong byte costs no more
// than the character it spoils.
std::u16string fromUtf8(std::string_view text);

} // namespace drill
