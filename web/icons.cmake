# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The web app's icons from the program's icon (ICON_SVG), rendered by rsvg-convert (RSVG_CONVERT)
# into PAGE_DIR: the 192 and 512 pixel ones a home screen and a splash screen ask for, and the
# maskable one, which a launcher may crop to any shape. Run with cmake -P at build time.

foreach(variable ICON_SVG RSVG_CONVERT PAGE_DIR WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

function(render source size output)
    execute_process(COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --format png
                            --output "${output}" "${source}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert could not render ${source}")
    endif()
endfunction()

render("${ICON_SVG}" 192 "${PAGE_DIR}/torvi4islem-192.png")
render("${ICON_SVG}" 512 "${PAGE_DIR}/torvi4islem-512.png")

# A launcher keeps no more than the circle of 80 % of the maskable icon's width, and fills the
# whole square with it: the icon's artwork goes inside that circle, on its own backdrop's colour
# to the edges. The backdrop, a square with rounded corners, reaches 153 of the icon's 256 units
# from its centre at its corners; scaled by 0.65 that is 99.5, inside the circle's 102.4.
file(READ "${ICON_SVG}" icon)
string(REGEX MATCH "<rect [^>]*fill=\"(#[0-9A-Fa-f]+)\"" backdrop "${icon}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${ICON_SVG} has no backdrop rectangle to take the colour of")
endif()
set(backdropColour "${CMAKE_MATCH_1}")
string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" icon "${icon}")
file(WRITE "${WORK_DIR}/torvi4islem-maskable.svg"
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
     "<rect width=\"256\" height=\"256\" fill=\"${backdropColour}\"/>\n"
     "<g transform=\"translate(128 128) scale(0.65) translate(-128 -128)\">\n"
     "${icon}</g>\n</svg>\n")
render("${WORK_DIR}/torvi4islem-maskable.svg" 512 "${PAGE_DIR}/torvi4islem-maskable-512.png")
