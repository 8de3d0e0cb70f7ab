# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The native program is hardened as Debian builds its own packages (dpkg-buildflags with
# hardening=+all): stack protector and clash protection, control-flow protection, fortified
# functions, a position-independent executable, and relocations read-only and bound at start.
# Not the cross builds: their toolchains and run-times differ. Included by the project and by
# the benchmark's floor, so that both are built alike.
option(TORVI_HARDENING "Build the native program with Debian's hardening flags" ON)
if(TORVI_HARDENING AND NOT CMAKE_CROSSCOMPILING AND NOT MSVC)
    include(CheckCXXCompilerFlag)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong)
    # Both are x86 or newer-compiler flags; where the compiler lacks one, it is left out.
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "TORVI_HAS${flag}" known)
        check_cxx_compiler_flag(${flag} ${known})
        if(${known})
            add_compile_options(${flag})
        endif()
    endforeach()
    # Fortified functions need the optimiser (glibc warns without it), and AddressSanitizer
    # checks the same calls itself and does not see the fortified ones.
    if(NOT TORVI_SANITIZE)
        add_compile_options(
            "$<$<NOT:$<CONFIG:Debug>>:SHELL:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>")
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
