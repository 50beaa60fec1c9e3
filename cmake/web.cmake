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

# Exceptions are off by default in emscripten; the game and its libraries use them. The
# WebAssembly ones, not the JavaScript emulation: that wraps every call that may throw in a
# call out to JavaScript and back, about a fifth of the code and a slower frame. Routines that
# await routines need tail calls.
add_compile_options(-fwasm-exceptions -mtail-call)
# With tail calls on, this compiler turns any call in tail position into a return_call, also
# one that passes a struct by value: it copies the struct into the caller's stack frame, pops
# that frame and jumps, so the callee reads its argument from memory its own frame reuses.
# At -O2 the mortar's launch (a lambda passing two references by value) read garbage that way
# and crashed with "memory access out of bounds". Only the routines' hand-overs need tail calls,
# and those are required ones (musttail), which this option keeps.
add_compile_options(-fno-optimize-sibling-calls)
# The library has only the experimental coroutine header (see platform/core/coroutine.h);
# inline JavaScript names its arguments $0, $1.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fwasm-exceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)

# The page ships the two fonts cut down to the characters its texts use (Latin-1 and common
# punctuation): 76 kB instead of 1.46 MB, the biggest part of its download.
find_program(PYFTSUBSET pyftsubset)
set(STACKFIRE_WEB_FONT_FILES "")
foreach(font DejaVuSans DejaVuSans-Bold)
  if(PYFTSUBSET)
    set(out ${CMAKE_BINARY_DIR}/fonts/${font}.ttf)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
      COMMAND ${PYFTSUBSET} ${STACKFIRE_WEB_FONTS}/${font}.ttf
        --unicodes=U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201F,U+2022,U+2026
        --layout-features=kern --output-file=${out}
      DEPENDS ${STACKFIRE_WEB_FONTS}/${font}.ttf VERBATIM)
  else()
    message(WARNING "pyftsubset (fonttools) not found: the page ships the whole fonts")
    set(out ${STACKFIRE_WEB_FONTS}/${font}.ttf)
  endif()
  list(APPEND STACKFIRE_WEB_FONT_FILES ${out})
endforeach()
add_custom_target(stackfire_web_fonts DEPENDS ${STACKFIRE_WEB_FONT_FILES})

# Options for the program that runs in the page.
function(stackfire_web_page target)
  set(web ${CMAKE_CURRENT_SOURCE_DIR}/src/app/window/web)
  list(GET STACKFIRE_WEB_FONT_FILES 0 regular)
  list(GET STACKFIRE_WEB_FONT_FILES 1 bold)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html
    # SHELL: keeps the second --pre-js (CMake drops repeated options otherwise).
    "SHELL:--pre-js ${web}/store_owner.js"
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--pre-js ${web}/phone_app.js"
    "SHELL:--pre-js ${web}/replay_share.js"
    -lidbfs.js
    # SDL asks it for the canvas's pixel ratio (platform/sdl/browser_canvas.h).
    "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/sdl/browser_canvas.js"
    -sMINIFY_HTML=0
    # SDL's audio needs these JavaScript helpers (names with '$', kept out of the shell).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
    "-sEXPORTED_FUNCTIONS=['_main','_stackfire_probe']"
    "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@${STACKFIRE_WEB_ASSETS}"
    "SHELL:--preload-file ${regular}@${STACKFIRE_WEB_FONTS}/DejaVuSans.ttf"
    "SHELL:--preload-file ${bold}@${STACKFIRE_WEB_FONTS}/DejaVuSans-Bold.ttf")
  add_dependencies(${target} stackfire_web_fonts)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=$<TARGET_FILE_DIR:${target}> -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_version.cmake
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/store_owner.js ${web}/pre.js
    ${web}/replay_share.js ${STACKFIRE_WEB_FONT_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/sdl/browser_canvas.js)
  stackfire_web_installable(${target} ${web})
endfunction()

# What makes the page an app a phone installs and starts offline: its manifest and icons
# (drawn by scripts/page_icons.py), and the service worker, written after every link with the
# digest of the files it keeps (cmake/web_offline.cmake).
function(stackfire_web_installable target web)
  set(page ${CMAKE_BINARY_DIR})
  set(icons ${page}/icon-192.png ${page}/icon-512.png ${page}/favicon.ico)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${icons}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/scripts/page_icons.py ${page}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/page_icons.py VERBATIM)
  add_custom_target(stackfire_web_icons DEPENDS ${icons})
  add_dependencies(${target} stackfire_web_icons)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/manifest.webmanifest ${page}/stackfire.webmanifest
    COMMAND ${CMAKE_COMMAND} -DDIR=${page} -DTEMPLATE=${web}/service_worker.js
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_offline.cmake
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/manifest.webmanifest ${web}/service_worker.js
    ${web}/phone_app.js)
endfunction()


# The test suite as one node program: the assets and fonts embedded at the paths the page
# uses, files in memory, the exit code passed back. Tests that cannot run inside it are
# listed with their reason in tests/web_skip.txt and filtered out at discovery.
function(stackfire_web_tests target)
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1
    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/tests/web_pre.js
    "SHELL:--embed-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@${STACKFIRE_WEB_ASSETS}"
    "SHELL:--embed-file ${STACKFIRE_WEB_FONTS}/DejaVuSans.ttf@${STACKFIRE_WEB_FONTS}/DejaVuSans.ttf"
    "SHELL:--embed-file ${STACKFIRE_WEB_FONTS}/DejaVuSans-Bold.ttf@${STACKFIRE_WEB_FONTS}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/web_pre.js)
  set(skip_file ${CMAKE_CURRENT_SOURCE_DIR}/tests/web_skip.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${skip_file})
  file(STRINGS ${skip_file} lines REGEX "^[^#]")
  set(skipped "")
  foreach(line ${lines})
    string(REGEX MATCH "^[^ \t]+" pattern "${line}")
    list(APPEND skipped ${pattern})
  endforeach()
  list(JOIN skipped ":" filter)
  find_program(NODE node REQUIRED)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${NODE};--no-experimental-fetch")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 300 NO_PRETTY_VALUES TEST_FILTER "-${filter}"
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
