# The browser build (emscripten): header-only libraries and link options for the page.
# scripts/web.sh configures it with STACKFIRE_WEB_SYSROOT, where it built the static libraries
# and copied the header-only ones.
if(NOT STACKFIRE_WEB_SYSROOT)
  message(FATAL_ERROR "STACKFIRE_WEB_SYSROOT is not set; build for the browser with scripts/web.sh")
endif()
include_directories(SYSTEM ${STACKFIRE_WEB_SYSROOT}/include)
foreach(lib fmt::fmt nlohmann_json::nlohmann_json CLI11::CLI11 glm::glm)
  add_library(${lib} INTERFACE IMPORTED)
endforeach()
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)

# Where the page's file system holds the game's data (preloaded from assets/).
set(STACKFIRE_WEB_ASSETS /assets)
set(STACKFIRE_WEB_FONTS /usr/share/fonts/truetype/dejavu)

# Exceptions are off by default in emscripten; the game and its libraries use them. Routines
# that await routines need tail calls.
add_compile_options(-fexceptions -mtail-call)
# The library has only the experimental coroutine header (see platform/core/coroutine.h);
# inline JavaScript names its arguments $0, $1.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)

# Options for the program that runs in the page.
function(stackfire_web_page target)
  set(web ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html
    --pre-js ${web}/pre.js
    -lidbfs.js
    -sMINIFY_HTML=0
    # SDL's audio needs these JavaScript helpers (names with '$', kept out of the shell).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
    "-sEXPORTED_FUNCTIONS=['_main','_stackfire_probe']"
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@${STACKFIRE_WEB_ASSETS}"
    "SHELL:--preload-file ${STACKFIRE_WEB_FONTS}/DejaVuSans.ttf@${STACKFIRE_WEB_FONTS}/DejaVuSans.ttf"
    "SHELL:--preload-file ${STACKFIRE_WEB_FONTS}/DejaVuSans-Bold.ttf@${STACKFIRE_WEB_FONTS}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/pre.js)
endfunction()

# The optimised browser build (-O2) corrupts the mortar volley's launch: the barrel's tween calls
# the launch with references that read as alive but point at garbage ("memory access out of
# bounds" in setVelocity, level 5 seeds 1 and 7). The same file at -O1 runs those matches to
# their end, as does the native build; adding a print inside the volley routine also hides it,
# which points at the optimiser's handling of that coroutine rather than at the game's logic.
# Until the cause is pinned down, that one file builds at -O1.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/src/weapons/mortar_box.cpp PROPERTIES COMPILE_OPTIONS -O1)
