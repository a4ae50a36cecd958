# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resource script with a cross resource compiler and
# reads the compiled version record and icon back from the .res file.
# Usage: cmake -DWINDRES=... -DPREPROCESSOR=<C compiler> -DRC_FILE=... -DWORK_DIR=...
#              -DVERSION=1.0.0.0 -P check-version-record.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
set(res ${WORK_DIR}/rsa-chiffrierverfahren.res)
execute_process(
    COMMAND ${WINDRES} --preprocessor=${PREPROCESSOR} --preprocessor-arg=-E
            --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
            -O res -i ${RC_FILE} -o ${res}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the resource compiler rejects ${RC_FILE}")
endif()
file(READ ${res} res_hex HEX)

# UTF-16LE hex of an ASCII text, as the compiled resource holds its strings.
function(utf16 text out)
    string(HEX "${text}" bytes)
    string(REGEX REPLACE "(..)" "\\100" wide "${bytes}")
    set(${out} "${wide}" PARENT_SCOPE)
endfunction()

# Little-endian hex of a 16-bit value.
function(word value out)
    math(EXPR low "${value} % 256" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR high "${value} / 256" OUTPUT_FORMAT HEXADECIMAL)
    foreach(part IN ITEMS low high)
        string(SUBSTRING "${${part}}" 2 -1 digits)
        string(LENGTH "${digits}" length)
        if(length EQUAL 1)
            set(digits "0${digits}")
        endif()
        set(${part} ${digits})
    endforeach()
    set(${out} "${low}${high}" PARENT_SCOPE)
endfunction()

set(failures "")
function(expect description pattern)
    if(NOT res_hex MATCHES "${pattern}")
        set(failures "${failures}\n  ${description}" PARENT_SCOPE)
    endif()
endfunction()

# A string entry: its key, the padding to the next 32-bit boundary, its value.
function(expect_string key value_hex)
    utf16("${key}" key_hex)
    expect("${key} is not the expected text" "${key_hex}(0000)+${value_hex}0000")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

string(REPLACE "." ";" parts ${VERSION})
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
list(GET parts 3 tweak)
word(${major} major_hex)
word(${minor} minor_hex)
word(${patch} patch_hex)
word(${tweak} tweak_hex)
set(version_ms "${minor_hex}${major_hex}")
set(version_ls "${tweak_hex}${patch_hex}")

# The fixed part: signature, structure version, file and product version,
# flag mask, flags, operating system, file type application.
expect("fixed file info with version ${VERSION} for an application"
    "bd04effe00000100${version_ms}${version_ls}${version_ms}${version_ls}3f0000000000000004000400010000000000000000000000")

utf16("040704E4" block)
expect("string block for German (Germany), code page 1252" "${block}0000")
utf16("Translation" translation)
expect("translation German (Germany), code page 1252" "${translation}(0000)+0704e404")

utf16("RSA-Verschl" description_start)
utf16("sselung" description_end)
expect_string(FileDescription "${description_start}fc00${description_end}")
utf16("${VERSION}" version_text)
expect_string(FileVersion "${version_text}")
expect_string(ProductVersion "${version_text}")
utf16("Die Autoren von RSA Chiffrierverfahren" makers)
expect_string(CompanyName "${makers}")
utf16(" " blank)
expect_string(LegalCopyright "a900${blank}${makers}")

# The icon group, resource type 14, named MAINICON.
utf16("MAINICON" icon_name)
expect("icon group MAINICON" "ffff0e00${icon_name}0000")

if(failures)
    message(FATAL_ERROR "The compiled version record is wrong:${failures}")
endif()
