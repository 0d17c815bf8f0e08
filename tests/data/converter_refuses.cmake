# SPDX-License-Identifier: MIT
# Runs the lookup file's converter on a source it must refuse: it fails, says
# which line and character, and leaves no output file.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CONVERTER} ${SOURCE} ${OUTPUT} RESULT_VARIABLE status ERROR_VARIABLE message)
if(status EQUAL 0)
    message(FATAL_ERROR "the converter took a character code page 932 cannot hold")
endif()
if(NOT message MATCHES "cp932-rejected.ini:2: \"〜\": text that code page 932 cannot hold")
    message(FATAL_ERROR "unexpected message: ${message}")
endif()
if(EXISTS ${OUTPUT} OR EXISTS ${OUTPUT}.tmp)
    message(FATAL_ERROR "the converter left a file behind")
endif()
