# SPDX-License-Identifier: MIT
# ZELPOMIX_SOURCE_DATE_EPOCH: the time that every packaged file carries, so
# that two builds of one tree give the same bytes. It is the time that
# dpkg-buildpackage gives a Debian package, so that a plain
# dpkg-buildpackage makes the release set's .deb: SOURCE_DATE_EPOCH where
# the environment sets it, otherwise the date of debian/changelog's last
# entry, which every checkout and every source tarball holds.
# ZELPOMIX_DATE_ORIGIN: which of the two, in words.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not a count of seconds since 1970")
    endif()
    set(ZELPOMIX_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(ZELPOMIX_DATE_ORIGIN "SOURCE_DATE_EPOCH")
    return()
endif()

# The last entry's trailer line: " -- NAME <EMAIL>  Thu, 24 Dec 2026 12:00:00 +0000".
file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "debian/changelog's last entry gives no date as dch writes it "
        "(\"Thu, 24 Dec 2026 12:00:00 +0000\"), which the packaged files carry: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
list(FIND months ${CMAKE_MATCH_2} month)
set(year ${CMAKE_MATCH_3})
math(EXPR seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
# Days since 1970-01-01 (Hinnant's days_from_civil): counted in years that
# begin in March, February's leap day falls last; days before a month's
# 1st from March are (153 * m + 2) / 5 for m = 0 (March) to 11 (February),
# and a year of 365 days has a leap day every 4 years but every 100, except
# every 400. 719468 is the number of such days from 0000-03-01 to 1970-01-01.
if(month LESS 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 10")
else()
    math(EXPR month "${month} - 2")
endif()
math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
math(EXPR ZELPOMIX_SOURCE_DATE_EPOCH "${days} * 86400 + ${seconds_of_day} - ${offset}")
set(ZELPOMIX_DATE_ORIGIN "debian/changelog's last entry")
