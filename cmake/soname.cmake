# A library that the program opens at run time (dlopen) rather than links, found by pkg-config
# HINTS: sets QUADRIVO_<KEY>_SONAME to the soname of the library built against, which the code
# opens, and QUADRIVO_<KEY>_PACKAGE to Debian's package of it (libproj.so.25 is libproj25),
# which the package depends on.
function(quadrivo_opened_library key name hints)
    find_library(QUADRIVO_${key}_LIBRARY_FILE NAMES ${name} HINTS ${hints} REQUIRED)
    execute_process(COMMAND objdump -p ${QUADRIVO_${key}_LIBRARY_FILE}
        OUTPUT_VARIABLE dynamic RESULT_VARIABLE objdump_status)
    string(REGEX MATCH "SONAME +([^\n ]+)" soname_line "${dynamic}")
    set(soname "${CMAKE_MATCH_1}")
    if(NOT objdump_status EQUAL 0 OR NOT soname)
        message(FATAL_ERROR "Cannot read the soname of ${QUADRIVO_${key}_LIBRARY_FILE}")
    endif()
    string(REGEX REPLACE "^lib(.*)\\.so\\.([0-9]+)$" "lib\\1\\2" package "${soname}")
    set(QUADRIVO_${key}_SONAME "${soname}" CACHE INTERNAL "")
    set(QUADRIVO_${key}_PACKAGE "${package}" CACHE INTERNAL "")
endfunction()
