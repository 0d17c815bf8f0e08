# SPDX-License-Identifier: MIT
# Read by cpack before it makes the package. Without a SOURCE_DATE_EPOCH of the
# builder's, every time stamp in the package is the release date's, so two
# builds of the same source give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZODAVAVI_SOURCE_DATE_EPOCH})
endif()
