# SPDX-License-Identifier: MIT
# leaves_layer(<target> FOLDER <name> [PUBLIC_PREFIX <dir/>]
#              SOURCES ... PUBLIC_HEADERS ... INTERNAL_HEADERS ... LINKS ...)
#
# One layer of the library as an object library. Its headers are reached by
# prefixed paths only, through an include tree of links made for the layer:
# a public header as <leaves/PUBLIC_PREFIX Name.h> (the path it is installed
# under), an internal one as "FOLDER/Name.h". A target sees the headers of the
# layers it links and no others, so an include against the direction of the
# layers fails to build.
function(leaves_layer target)
  cmake_parse_arguments(L "" "FOLDER;PUBLIC_PREFIX" "SOURCES;PUBLIC_HEADERS;INTERNAL_HEADERS;LINKS" ${ARGN})
  leaves_header_tree(${target} FOLDER ${L_FOLDER} PUBLIC_PREFIX "${L_PUBLIC_PREFIX}"
    PUBLIC_HEADERS ${L_PUBLIC_HEADERS} INTERNAL_HEADERS ${L_INTERNAL_HEADERS})
  set(root ${CMAKE_BINARY_DIR}/include/${target})

  add_library(${target} OBJECT ${L_SOURCES} ${L_PUBLIC_HEADERS} ${L_INTERNAL_HEADERS})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}/public> $<BUILD_INTERFACE:${root}/internal>)
  target_link_libraries(${target} PUBLIC ${L_LINKS})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# leaves_header_tree(<name> FOLDER <name> [PUBLIC_PREFIX <dir/>] PUBLIC_HEADERS ... INTERNAL_HEADERS ...)
# makes the include tree of links under include/<name>/public and .../internal
# in the build folder.
function(leaves_header_tree tree)
  cmake_parse_arguments(L "" "FOLDER;PUBLIC_PREFIX" "PUBLIC_HEADERS;INTERNAL_HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${tree})
  foreach(kind PUBLIC INTERNAL)
    foreach(header ${L_${kind}_HEADERS})
      get_filename_component(name ${header} NAME)
      if(kind STREQUAL PUBLIC)
        set(link ${root}/public/leaves/${L_PUBLIC_PREFIX}${name})
        set_property(GLOBAL APPEND PROPERTY LEAVES_PUBLIC_HEADERS
          "${CMAKE_CURRENT_SOURCE_DIR}/${header}|${L_PUBLIC_PREFIX}")
      else()
        set(link ${root}/internal/${L_FOLDER}/${name})
        if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/(platform|component)$")
          set_property(GLOBAL APPEND PROPERTY LEAVES_LIBRARY_INTERNALS ${name})
        endif()
      endif()
      get_filename_component(dir ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${link} SYMBOLIC)
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${root}/public ${root}/internal)
  set_property(GLOBAL APPEND PROPERTY LEAVES_PUBLIC_INCLUDE_DIRS ${root}/public)
endfunction()
