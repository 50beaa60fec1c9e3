# Writes the list of symbols the executable exports for the window module (ld --dynamic-list):
# every symbol in the module's dynamic table. Those it needs from the program must be there;
# those it defines itself (the game's inline statics, a template's static key) must bind to
# the program's copy where the program has one, so each exists once. Everything else stays
# inside the program, where link-time optimisation may inline or drop it.
#   cmake -DNM=nm -DMODULE=stackfire_window.so -DOUT=stackfire_window.exports -P window_exports.cmake
execute_process(COMMAND ${NM} -D --format=posix ${MODULE} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the dynamic symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(names "")
foreach(line ${lines})
  # "name type [value size]"; undefined names carry their version ("memcpy@GLIBC_2.14").
  if(line MATCHES "^([^ @]+)(@[^ ]*)? ")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\";\n  \"" body)
set(text "{\n  \"${body}\";\n};\n")
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
write_if_changed(${OUT} "${text}")
