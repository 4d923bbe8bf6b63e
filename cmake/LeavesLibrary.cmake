# SPDX-License-Identifier: MIT
# The library as callers get it, and as the tree's own tests link it.
set(leaves_layers leaves_base leaves_text leaves_pageimage leaves_widgets leaves_printing leaves_pdf leaves_barcode leaves_component
  leaves_dialogs leaves_translations)
get_property(leaves_public_dirs GLOBAL PROPERTY LEAVES_PUBLIC_INCLUDE_DIRS)

# The product: shared unless BUILD_SHARED_LIBS is off, exporting the public
# interface only (hidden visibility, and a version script for what templates
# of other libraries would otherwise add).
add_library(leaves)
add_library(Leaves::Leaves ALIAS leaves)
foreach(layer ${leaves_layers})
  target_sources(leaves PRIVATE $<TARGET_OBJECTS:${layer}>)
endforeach()
target_include_directories(leaves INTERFACE
  "$<BUILD_INTERFACE:${leaves_public_dirs}>" $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(leaves PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
  PRIVATE ${CMAKE_DL_LIBS} $<BUILD_INTERFACE:${ZINT_LIBRARY}> $<BUILD_INTERFACE:PkgConfig::HARFBUZZ> $<BUILD_INTERFACE:PkgConfig::FRIBIDI>
          $<BUILD_INTERFACE:PkgConfig::FONTCONFIG> $<BUILD_INTERFACE:PkgConfig::LIBDEFLATE>
          $<BUILD_INTERFACE:PkgConfig::ICU>
          # what a static library's callers link in its stead
          $<INSTALL_INTERFACE:harfbuzz-subset> $<INSTALL_INTERFACE:harfbuzz> $<INSTALL_INTERFACE:fribidi>
          $<INSTALL_INTERFACE:fontconfig> $<INSTALL_INTERFACE:deflate> $<INSTALL_INTERFACE:zint>
          $<INSTALL_INTERFACE:icuuc>)
target_compile_features(leaves INTERFACE cxx_std_20)
# Before 1.0 a minor version may change the interface, so it is part of the
# SONAME (libleaves.so.0.3), as the package's version file allows 0.3.x only.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(leaves_soversion ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
else()
  set(leaves_soversion ${PROJECT_VERSION_MAJOR})
endif()
set_target_properties(leaves PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${leaves_soversion}
  EXPORT_NAME Leaves LINKER_LANGUAGE CXX)
if(BUILD_SHARED_LIBS)
  target_link_options(leaves PRIVATE "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/leaves.map")
  set_property(TARGET leaves APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/leaves.map)
endif()

# Every layer in one static archive with its internal headers, for the tests,
# benchmarks and fuzz targets that look inside.
add_library(leaves_internal STATIC)
target_link_libraries(leaves_internal PUBLIC ${leaves_layers}
  PRIVATE ${CMAKE_DL_LIBS} PkgConfig::HARFBUZZ PkgConfig::FRIBIDI PkgConfig::FONTCONFIG
          PkgConfig::LIBDEFLATE ${ZINT_LIBRARY} PkgConfig::ICU)
set_target_properties(leaves_internal PROPERTIES LINKER_LANGUAGE CXX)

# The public headers alone, for code that links one of the two forms later:
# the demo's windows go into the installed program (on the product) and into
# the demo's tests (on leaves_internal).
add_library(leaves_headers INTERFACE)
target_include_directories(leaves_headers INTERFACE ${leaves_public_dirs})
target_link_libraries(leaves_headers INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)

# leaves_machine_code(<target>): the target's objects carry machine code
# even in a build optimised across files, as an installed static archive
# needs: its caller may link it with another compiler, or without LTO, and
# clang reads no GCC LTO bytecode (nor GCC clang's bitcode). GCC makes fat
# LTO objects, which hold both; another compiler builds these objects
# without LTO.
function(leaves_machine_code target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Without -flto the option does nothing; after CMake's -fno-fat-lto-objects it wins.
    target_compile_options(${target} PRIVATE -ffat-lto-objects)
  else()
    set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION OFF INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF)
  endif()
endfunction()

# A static library is such an archive: its layers' objects are what it holds.
if(NOT BUILD_SHARED_LIBS)
  foreach(layer ${leaves_layers})
    leaves_machine_code(${layer})
  endforeach()
endif()
