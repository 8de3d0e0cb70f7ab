// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExceptionMessage.h"

#include "Errors.h"

namespace drill {

std::u16string exceptionMessage(std::exception_ptr error)
{
    if (!error) {
        return std::u16string(unknownErrorMessage);
    }
    try {
        std::rethrow_exception(error);
    } catch (const Exception &exception) {
        return exception.message();
    } catch (const std::exception &exception) {
        return fromUtf8(exception.what());
    } catch (...) {
        return std::u16string(unknownErrorMessage);
    }
}

} // namespace drill
