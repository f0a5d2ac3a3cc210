# Writes the manual page at build time: the configured template with each
# example line
#
#   .\" example: --speed 1750rpm --torque 10lb-in
#
# replaced by the command and what the built program answers to it, so that
# the page shows the program's own output. Then compresses it as Debian
# keeps manual pages.
#
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DTEMPLATE=... -DOUT=... -DGZIP=...
#         -P man_page.cmake

foreach(var IN ITEMS PROGRAM TEMPLATE OUT GZIP)
    if(NOT ${var})
        message(FATAL_ERROR "man_page.cmake needs ${var}")
    endif()
endforeach()

# Text as roff prints it verbatim: backslashes and minus signs escaped, and
# a line that starts with a control character made plain.
function(roff_verbatim text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} page)
string(REGEX MATCHALL "\\.\\\\\" example: [^\n]*" examples "${page}")
foreach(marker IN LISTS examples)
    string(REGEX REPLACE "^\\.\\\\\" example: " "" line "${marker}")
    separate_arguments(args UNIX_COMMAND "${line}")
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args}
                    OUTPUT_VARIABLE answer ERROR_VARIABLE errors
                    RESULT_VARIABLE status)
    set(shown "${answer}${errors}")
    string(REPLACE "\r" "" shown "${shown}")
    if(NOT status EQUAL 0)
        string(APPEND shown "$ echo $?\n${status}\n")
    endif()
    roff_verbatim("$ vorn ${line}\n${shown}" shown)
    string(REGEX REPLACE "\n$" "" shown "${shown}")
    string(REPLACE "${marker}" ".PP\n.RS 4\n.nf\n${shown}\n.fi\n.RE" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")

execute_process(COMMAND ${GZIP} -9 -n -c ${OUT} OUTPUT_FILE ${OUT}.gz RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${OUT}")
endif()
