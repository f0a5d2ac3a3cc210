# Who the program is on a desktop and in a package: the maker's data, read
# from res/maker.h so that the program and its install tree cannot disagree,
# the desktop identity built from the maker's domain, and the release date,
# read from the package's changelog.
#
# Sets VORN_MAKER_NAME, VORN_MAKER_DOMAIN, VORN_MAKER_WEB_URL,
# VORN_MAKER_WEB_HOST, VORN_MAKER_MAIL, VORN_APP_ID (e.g.
# "example.halvern.Vorn"), VORN_RELEASE_DATE (YYYY-MM-DD) and
# VORN_COPYRIGHT_YEARS (e.g. "1998-2011", from the package's copyright).

set(maker_header ${PROJECT_SOURCE_DIR}/res/maker.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${maker_header} ${PROJECT_SOURCE_DIR}/dist/changelog
             ${PROJECT_SOURCE_DIR}/dist/copyright)

file(STRINGS ${maker_header} maker_lines
     REGEX "^inline constexpr std::string_view k[A-Za-z]+ = \"[^\"\\\\]*\";$")
foreach(line IN LISTS maker_lines)
    string(REGEX MATCH "k([A-Za-z]+) = \"([^\"]*)\"" ignored "${line}")
    set(maker_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
foreach(key IN ITEMS Name Domain WebHost WebUrl SalesMail)
    if(NOT maker_${key})
        message(FATAL_ERROR "res/maker.h has no one-line constant k${key}")
    endif()
endforeach()
set(VORN_MAKER_NAME "${maker_Name}")
set(VORN_MAKER_DOMAIN "${maker_Domain}")
set(VORN_MAKER_WEB_HOST "${maker_WebHost}")
set(VORN_MAKER_WEB_URL "${maker_WebUrl}")
set(VORN_MAKER_MAIL "${maker_SalesMail}")

# Reverse-DNS: "halvern.example" -> "example.halvern", then the program.
string(REPLACE "." ";" domain_parts "${VORN_MAKER_DOMAIN}")
list(REVERSE domain_parts)
list(JOIN domain_parts "." reversed_domain)
set(VORN_APP_ID "${reversed_domain}.Vorn")

# The newest entry of the changelog names this version and its date, in the
# form "Tue, 15 Dec 2026 12:00:00 +0000".
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^vorn \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "dist/changelog does not begin with version ${PROJECT_VERSION}")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/changelog changelog_trailers REGEX "^ -- ")
list(GET changelog_trailers 0 changelog_trailer)
if(NOT changelog_trailer MATCHES
   "^ -- (.+ <.+>)  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "dist/changelog: the newest entry has no signature with a date")
endif()
set(changelog_signer "${CMAKE_MATCH_1}")
set(day ${CMAKE_MATCH_2})
set(month_name ${CMAKE_MATCH_3})
set(year ${CMAKE_MATCH_4})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${month_name} month)
if(month LESS 0)
    message(FATAL_ERROR "dist/changelog: unknown month ${month_name}")
endif()
math(EXPR month "${month} + 1")
if(month LESS 10)
    set(month "0${month}")
endif()
if(day LESS 10)
    set(day "0${day}")
endif()
set(VORN_RELEASE_DATE "${year}-${month}-${day}")

set(VORN_MAINTAINER "${VORN_MAKER_NAME} <${VORN_MAKER_MAIL}>")
if(NOT changelog_signer STREQUAL VORN_MAINTAINER)
    message(FATAL_ERROR "dist/changelog is signed by ${changelog_signer}, "
                        "not by the maintainer ${VORN_MAINTAINER}")
endif()

# The maker as AppStream names a developer: its domain, reversed.
set(VORN_DEVELOPER_ID "${reversed_domain}")

# The years of the program's copyright, as the package's copyright file
# gives them for all its files ("Copyright: 1998-2011 Halvern").
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/copyright copyright_lines REGEX "^Copyright: ")
list(GET copyright_lines 0 copyright_line)
if(NOT copyright_line MATCHES "^Copyright: ([0-9]+(-[0-9]+)?) ${VORN_MAKER_NAME}$")
    message(FATAL_ERROR "dist/copyright: the first Copyright line names no years of ${VORN_MAKER_NAME}")
endif()
set(VORN_COPYRIGHT_YEARS "${CMAKE_MATCH_1}")
