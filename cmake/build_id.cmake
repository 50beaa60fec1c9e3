# Writes the build id that the program and its window module share (app/window/build_id.h):
# a digest of every source, build and CMake file under the project plus the build tree's own
# salt, so two builds of different code, or two build trees of the same code (another
# compiler, the sanitizers), never take each other's module. It runs at every build and
# rewrites the header only when the id changes, so an unchanged tree compiles nothing again.
#   cmake -DROOT=<project> -DSALT=<build tree's salt> -DOUT=<header> -P build_id.cmake
cmake_policy(SET CMP0009 NEW)  # links inside the tree are not followed
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT}
  ${ROOT}/src/* ${ROOT}/cmake/* ${ROOT}/CMakeLists.txt)
list(SORT files)
set(digests "${SALT}\n")
foreach(file ${files})
  file(SHA256 ${ROOT}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 id "${digests}")
string(SUBSTRING ${id} 0 32 id)
string(CONCAT text "// Written by cmake/build_id.cmake at every build; see there.\n#pragma once\n\n"
                   "namespace app {\n\ninline constexpr char kBuildId[] = \"${id}\";\n\n}  // namespace app\n")
include(${CMAKE_CURRENT_LIST_DIR}/write_if_changed.cmake)
write_if_changed(${OUT} "${text}")
