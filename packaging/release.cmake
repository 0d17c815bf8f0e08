# SPDX-License-Identifier: MIT
# The release date (ZODAVAVI_RELEASE_DATE, YYYY-MM-DD, set beside the version in
# the top CMakeLists.txt) in the other forms the package needs:
#   ZODAVAVI_RELEASE_EPOCH     seconds since 1970 at 00:00 UTC of that day
#   ZODAVAVI_RELEASE_RFC2822   "Tue, 22 Dec 2026 00:00:00 +0000" (Debian changelog)
if(NOT ZODAVAVI_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ZODAVAVI_RELEASE_DATE must be YYYY-MM-DD, not \"${ZODAVAVI_RELEASE_DATE}\"")
endif()
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
set(day2 ${CMAKE_MATCH_3})
# Without leading zeros, which math() might read as octal.
string(REGEX REPLACE "^0" "" month "${month}")
string(REGEX REPLACE "^0" "" day "${day}")
if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "ZODAVAVI_RELEASE_DATE is no date: ${ZODAVAVI_RELEASE_DATE}")
endif()

# Days since 1970-01-01 in the proleptic Gregorian calendar, counting years
# from March so that the leap day comes last.
if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
    math(EXPR shifted_month "${month} + 9")
else()
    set(y ${year})
    math(EXPR shifted_month "${month} - 3")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR ZODAVAVI_RELEASE_EPOCH "${days} * 86400")

# 1970-01-01 was a Thursday.
math(EXPR weekday "(${days} + 4) % 7")
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(ZODAVAVI_RELEASE_RFC2822 "${weekday_name}, ${day2} ${month_name} ${year} 00:00:00 +0000")
