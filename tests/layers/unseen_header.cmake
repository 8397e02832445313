# A layer's check of a header it must not see. Run as
#   cmake -DBUILD=<build folder> -DTARGET=<the check's target> -DHEADER=<header> -P unseen_header.cmake
# It passes only when the header is one of another layer's (in that layer's include root) and
# building the check stops at that very header, not found: a misspelt header, or a build that
# fails for any other reason, fails the check.
cmake_minimum_required(VERSION 3.25)

file(GLOB holders ${BUILD}/layers/*/${HEADER})
set(held FALSE)
foreach(holder IN LISTS holders)
  if(EXISTS ${holder})
    set(held TRUE)
  endif()
endforeach()
if(NOT held)
  message(FATAL_ERROR "No layer holds ${HEADER}: the check names no header of a layer above")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
string(REPLACE "." "\\." pattern "${HEADER}")
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiles with ${HEADER}, a header of a layer above")
elseif(NOT output MATCHES "${pattern}: No such file or directory|'${pattern}' file not found")
  message(FATAL_ERROR "${TARGET} fails, but not for want of ${HEADER}:\n${output}")
endif()
message(STATUS "${TARGET} stops at ${HEADER}, which its layer does not see")
