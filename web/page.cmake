# SPDX-FileCopyrightText: 2026 Torvi maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the page together in PAGE_DIR beside the script the link made there: the HTML and the
# manifest take their title from the form table (FORM_JSON) and their description from the
# desktop entry (DESKTOP_ENTRY), the HTML the form's controls
# (FORM_MARKUP) and the style sheet their places, colours and fonts (FORM_STYLE), both the form's
# id, the page's elements' ids and the window's font from the table's JSON, the service worker
# a cache name from what it caches. Run with cmake -P at build time.

foreach(variable FORM_JSON FORM_MARKUP FORM_STYLE SHELL_DIR ICON_DIR PAGE_DIR DESKTOP_ENTRY)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(READ "${FORM_JSON}" form)
string(JSON FORM_NAME GET "${form}" formName)
string(JSON LIVE_REGION_ID GET "${form}" liveRegionId)
string(JSON WINDOW_FONT_PIXELS GET "${form}" windowFontPixels)
string(JSON PHONE_MEDIA GET "${form}" phoneMedia)
string(JSON TOUCH_TARGET_PIXELS GET "${form}" touchTargetPixels)
string(JSON PHONE_FONT_PIXELS GET "${form}" phoneFontPixels)
string(JSON formCaption GET "${form}" formCaption)
string(JSON applicationTitle GET "${form}" applicationTitle)
string(JSON formColour GET "${form}" formColour)

function(escape_for_html out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(escape_for_json out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The bytes of a file in base64.
function(base64_of_file out path)
    file(READ "${path}" hex HEX)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(LENGTH "${hex}" hexLength)
    set(encoded "")
    set(at 0)
    while(at LESS hexLength)
        # Three bytes make four digits; a last group of one or two is padded with "=".
        string(SUBSTRING "${hex}" ${at} 6 group)
        string(LENGTH "${group}" groupLength)
        math(EXPR padding "(6 - ${groupLength}) / 2")
        while(groupLength LESS 6)
            string(APPEND group "0")
            string(LENGTH "${group}" groupLength)
        endwhile()
        math(EXPR value "0x${group}")
        foreach(shift 18 12 6 0)
            math(EXPR digit "(${value} >> ${shift}) & 63")
            string(SUBSTRING "${alphabet}" ${digit} 1 character)
            string(APPEND encoded "${character}")
        endforeach()
        if(padding GREATER 0)
            string(LENGTH "${encoded}" encodedLength)
            math(EXPR kept "${encodedLength} - ${padding}")
            string(SUBSTRING "${encoded}" 0 ${kept} encoded)
            string(REPEAT "=" ${padding} pad)
            string(APPEND encoded "${pad}")
        endif()
        math(EXPR at "${at} + 6")
    endwhile()
    set(${out} "${encoded}" PARENT_SCOPE)
endfunction()

# What the page is, for a search engine's result and an app store: the desktop entry's Turkish
# comment, one text for the program wherever it is listed.
file(STRINGS "${DESKTOP_ENTRY}" description REGEX "^Comment\\[tr\\]=" ENCODING UTF-8)
string(REGEX REPLACE "^Comment\\[tr\\]=" "" description "${description}")
if(NOT description)
    message(FATAL_ERROR "${DESKTOP_ENTRY} has no Turkish comment")
endif()

escape_for_html(FORM_CAPTION "${formCaption}")
escape_for_html(PAGE_DESCRIPTION "${description}")
# The tab's icon is written into the page, so that loading it is no request: the browser starts
# that load late and drops it at the next page load, which Firefox then reports on the page's
# console as the service worker's error.
base64_of_file(TAB_ICON_BASE64 "${ICON_DIR}/torvi4islem-32.png")
file(READ "${FORM_MARKUP}" FORM_CONTROLS)
configure_file("${SHELL_DIR}/index.html.in" "${PAGE_DIR}/index.html" @ONLY)

escape_for_json(FORM_CAPTION "${formCaption}")
escape_for_json(APPLICATION_TITLE "${applicationTitle}")
escape_for_json(PAGE_DESCRIPTION "${description}")
set(FORM_COLOUR "${formColour}")
configure_file("${SHELL_DIR}/manifest.webmanifest.in" "${PAGE_DIR}/manifest.webmanifest" @ONLY)

string(JSON CLIENT_WIDTH GET "${form}" clientWidth)
file(READ "${FORM_STYLE}" FORM_CONTROL_RULES)
configure_file("${SHELL_DIR}/torvi4islem.css.in" "${PAGE_DIR}/torvi4islem.css" @ONLY)
# The custom properties that hold constants (the palette, the font, the frame) are written in
# place as well: a use of one costs a substitution and a parse on every element that has it at
# every restyle, and a modal dialog restyles the whole page. They stay declared for the script;
# --fit, which follows the screen, stays a property.
file(READ "${PAGE_DIR}/torvi4islem.css" css)
string(REGEX MATCHALL "--[a-z-]+: [^;]+" declarations "${css}")
foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE "^(--[a-z-]+): (.+)$" "\\1" name "${declaration}")
    string(REGEX REPLACE "^(--[a-z-]+): (.+)$" "\\2" value "${declaration}")
    if(NOT name STREQUAL "--fit" AND NOT value MATCHES "var\\(")
        string(REPLACE "var(${name})" "${value}" css "${css}")
    endif()
endforeach()
file(WRITE "${PAGE_DIR}/torvi4islem.css" "${css}")
file(COPY "${ICON_DIR}/torvi4islem-32.png" "${ICON_DIR}/torvi4islem-256.png"
     "${ICON_DIR}/torvi4islem.svg" DESTINATION "${PAGE_DIR}")

set(contents "")
foreach(part index.html torvi4islem.js torvi4islem.css manifest.webmanifest)
    file(SHA256 "${PAGE_DIR}/${part}" hash)
    string(APPEND contents "${hash}")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
configure_file("${SHELL_DIR}/sw.js.in" "${PAGE_DIR}/sw.js" @ONLY)
