# SPDX-License-Identifier: MIT
# What `cmake --install` puts under the prefix: the library, its public
# headers under include/leaves/, the CMake package and pkg-config files, the
# testing library, the demo program with its data, desktop entry, icons and
# manual page, the command's shell completions, the licence and documents, and
# the example report programs.
include(CMakePackageConfigHelpers)
set(leaves_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Leaves)

install(TARGETS leaves leaves_testing EXPORT LeavesTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
get_property(leaves_headers GLOBAL PROPERTY LEAVES_PUBLIC_HEADERS)
foreach(entry ${leaves_headers})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 header)
  list(LENGTH entry parts)
  set(subdir "")
  if(parts GREATER 1)
    list(GET entry 1 subdir)
  endif()
  install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/leaves/${subdir})
endforeach()

# The library's internal headers (platform and component), for the test that
# the installed ones name none of them nor their classes.
get_property(leaves_library_internals GLOBAL PROPERTY LEAVES_LIBRARY_INTERNALS)
file(WRITE ${CMAKE_BINARY_DIR}/leaves-library-internals.txt "${leaves_library_internals}")

install(EXPORT LeavesTargets NAMESPACE Leaves:: DESTINATION ${leaves_cmake_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LeavesConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/LeavesConfig.cmake INSTALL_DESTINATION ${leaves_cmake_dir})
# 0.x: a minor version may change the interface.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/LeavesConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LeavesConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/LeavesConfigVersion.cmake
  DESTINATION ${leaves_cmake_dir})

if(BUILD_SHARED_LIBS)
  set(LEAVES_PC_LIBS leaves)
else()
  set(LEAVES_PC_LIBS "leaves -lQt6Svg -lharfbuzz-subset -lharfbuzz -lfribidi -lfontconfig -ldeflate -lzint -licuuc")
endif()
# The prefix as the pkg-config files find it from their own folder, however
# deep the library folder is (lib/x86_64-linux-gnu on Debian).
file(RELATIVE_PATH LEAVES_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(${CMAKE_CURRENT_LIST_DIR}/leaves.pc.in ${CMAKE_CURRENT_BINARY_DIR}/leaves.pc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/leaves-testing.pc.in ${CMAKE_CURRENT_BINARY_DIR}/leaves-testing.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/leaves.pc ${CMAKE_CURRENT_BINARY_DIR}/leaves-testing.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The program, finding its library beside its own folder wherever the prefix is.
set_target_properties(LeavesDemo PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
install(TARGETS LeavesDemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The word list, unless the programs read the system's.
if(LEAVES_SYSTEM_WORD_LIST STREQUAL "")
  install(FILES ${LEAVES_DEMO_WORDS} ${LEAVES_DEMO_WORDS}.copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/leaves)
endif()
install(FILES resources/leaves-demo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LEAVES_DEMO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${LEAVES_DEMO_ICON_48} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME leaves-demo.png)
install(FILES resources/LeavesDemo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The command's completions, where bash-completion and zsh look for them.
set(LEAVES_ZSH_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/zsh/site-functions CACHE STRING
  "Where zsh completion functions go (Debian: share/zsh/vendor-completions)")
install(FILES cli/completion/leaves.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME leaves)
install(FILES cli/completion/_leaves DESTINATION ${LEAVES_ZSH_COMPLETION_DIR})

# `docs`: the reference of the installed headers, where Doxygen is installed.
find_package(Doxygen QUIET)
if(DOXYGEN_FOUND)
  set(leaves_doc_files "")
  foreach(entry ${leaves_headers})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 header)
    string(APPEND leaves_doc_files " ${header}")
  endforeach()
  set(LEAVES_DOC_INPUT "${leaves_doc_files} ${CMAKE_SOURCE_DIR}/docs/USING.md")
  configure_file(${CMAKE_SOURCE_DIR}/docs/Doxyfile.in ${CMAKE_BINARY_DIR}/Doxyfile @ONLY)
  add_custom_target(docs COMMAND ${DOXYGEN_EXECUTABLE} ${CMAKE_BINARY_DIR}/Doxyfile
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} COMMENT "Writing the reference of the installed headers" VERBATIM)
endif()

# The licence and the documents a caller reads: this guide, the report-program
# format and its schema. The word list's own notice stays beside the list. A
# distribution's package may keep the documents and examples in a folder of
# its own.
set(LEAVES_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/leaves CACHE STRING "Where the licence and documents go")
set(LEAVES_EXAMPLES_DIR ${CMAKE_INSTALL_DATADIR}/leaves/examples CACHE STRING "Where the example report programs go")
set(leaves_doc_dir ${LEAVES_DOC_DIR})
install(FILES LICENSE docs/USING.md docs/REPORT-FORMAT.md docs/report-program.schema.json
  DESTINATION ${leaves_doc_dir})

# The example programs with the pictures they draw. Their "$schema" names the
# schema beside them in the tree; installed, it names the installed schema.
set(leaves_examples_dir ${LEAVES_EXAMPLES_DIR})
file(RELATIVE_PATH leaves_installed_schema /${leaves_examples_dir} /${leaves_doc_dir}/report-program.schema.json)
file(GLOB leaves_examples LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*)
foreach(example ${leaves_examples})
  if(example MATCHES "\\.json$")
    get_filename_component(name ${example} NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${example})
    file(READ ${example} text)
    string(REPLACE "\"$schema\": \"../docs/report-program.schema.json\""
      "\"$schema\": \"${leaves_installed_schema}\"" text "${text}")
    set(installed "")
    if(EXISTS ${CMAKE_BINARY_DIR}/examples/${name})
      file(READ ${CMAKE_BINARY_DIR}/examples/${name} installed)
    endif()
    if(NOT installed STREQUAL text)  # written only when changed, so that it is installed only then
      file(WRITE ${CMAKE_BINARY_DIR}/examples/${name} "${text}")
    endif()
    install(FILES ${CMAKE_BINARY_DIR}/examples/${name} DESTINATION ${leaves_examples_dir})
  elseif(example MATCHES "\\.py$")  # a program that writes an example
    install(PROGRAMS ${example} DESTINATION ${leaves_examples_dir})
  else()
    install(FILES ${example} DESTINATION ${leaves_examples_dir})
  endif()
endforeach()
# An example of its own folder (its data beside its programs) goes whole.
file(GLOB leaves_example_items LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*)
foreach(item ${leaves_example_items})
  if(IS_DIRECTORY ${item})
    install(DIRECTORY ${item} DESTINATION ${leaves_examples_dir} USE_SOURCE_PERMISSIONS)
  endif()
endforeach()
