# Writes TEXT to PATH only when it differs from what is there, so that what depends on the
# file is not built again for nothing.
function(write_if_changed path text)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()
