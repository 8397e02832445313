# The check that a layer's files include only what the layer sees. Run as
#   cmake -DLAYER=<the layer's list of files> -P layer_includes.cmake
# where the list sets LAYER_NAME and LAYER_FILES (the library's own sources and headers, full
# paths). It fails, naming each file and include, when an include
#   - holds ".." or is a full path: it leaves the include roots, and from a source file it reaches
#     any folder of the checkout, a layer above included;
#   - is written in quotes and names a file beside the including one that is not the library's own:
#     the compiler looks beside the file first, past the include roots;
#   - names its header through a macro ("#define UP ..." and "#include UP"): the compiler reads the
#     name the macro gives, which may hold "..", and the check cannot follow it.
# A directive is read as the compiler reads it: split lines joined, comments within the line
# dropped, "%:" for "#", and #include_next and #import as well.
# Every other include is looked up in the include roots, which hold the layer's own headers and
# those of the layers below only.
# With -DSCAN=<file> -DAS=<path> it checks the one file SCAN as if it stood at AS, one of the
# layer's folders: the layers' tests use it.
cmake_minimum_required(VERSION 3.25)

include(${LAYER})
if(DEFINED SCAN)
  set(files ${AS})
else()
  set(files ${LAYER_FILES})
endif()

set(faults "")
foreach(file IN LISTS files)
  if(DEFINED SCAN)
    file(READ ${SCAN} text)
  else()
    file(READ ${file} text)
  endif()
  # A backslash at the end of a line joins the next one to it, before anything else is read.
  string(REGEX REPLACE "\\\\\r?\n" "" text "${text}")
  string(REGEX MATCHALL "(^|\n)[ \t]*(#|%:)[^\n]*" directives "${text}")
  cmake_path(GET file PARENT_PATH folder)
  foreach(line IN LISTS directives)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
    if(NOT line MATCHES "^\n?[ \t]*(#|%:)[ \t]*(include|include_next|import)([^A-Za-z0-9_].*|)$")
      continue()
    endif()
    set(directive ${CMAKE_MATCH_2})
    string(STRIP "${CMAKE_MATCH_3}" operand)
    if(NOT operand MATCHES "^([\"<])([^\">]*)[\">]")
      string(APPEND faults "  ${file}: #${directive} ${operand} names its header through a "
                           "macro, which the check cannot follow: name the header itself\n")
      continue()
    endif()
    set(include ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_1 STREQUAL "<")
      set(quoted FALSE)
      set(written "<${include}>")
    else()
      set(quoted TRUE)
      set(written "\"${include}\"")
    endif()
    if(include MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${include}")
      string(APPEND faults "  ${file}: #${directive} ${written} leaves the include roots\n")
    elseif(quoted AND EXISTS ${folder}/${include})
      cmake_path(SET beside NORMALIZE ${folder}/${include})
      if(NOT beside IN_LIST LAYER_FILES)
        string(APPEND faults
          "  ${file}: #${directive} ${written} is found beside it, not in ${LAYER_NAME}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "${LAYER_NAME} includes what its layer does not see; include through "
                      "the layers' roots (\"engine/...\", \"shared/...\"):\n${faults}")
endif()
