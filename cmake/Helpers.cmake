# Adds a folder when it holds a CMakeLists.txt, so subsystems can arrive one at a time.
macro(add_subdirectory_if_present dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()

# A static library from every source file of a folder; extra arguments name the libraries
# it builds on. Sources are included from the project root ("embroidery/EmbData.h").
function(brodaline_folder_library name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Marks `target` as test code: the tests' own sources, not the code they test. Test code is
# compiled without optimisation, which takes a half to a third of the time (the libraries it
# calls keep the build's optimisation), and in the fuzzing build without the fuzzer's coverage
# counters, which only the fuzz targets read. It shares the precompiled headers made the same way.
function(brodaline_test_code target)
  set_property(TARGET ${target} PROPERTY BRODALINE_TEST_CODE ON)
  target_compile_options(${target} PRIVATE ${BRODALINE_TEST_CODE_OPTIONS})
endfunction()
set(BRODALINE_TEST_CODE_OPTIONS -O0)
if(BRODALINE_FUZZ)
  list(APPEND BRODALINE_TEST_CODE_OPTIONS -fno-sanitize=fuzzer-no-link)
endif()

# A GoogleTest binary from every test source of a folder, registered with CTest.
# Extra arguments name the libraries it links.
function(brodaline_test_folder name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BRODALINE_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  brodaline_test_code(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# A test binary that drives real windows (see tests/support/wx/GuiTest.h): every test source of
# the folder, linked with the GUI harness and the libraries named. All such tests share the one
# X server of the run and its mouse pointer, so they take turns (RESOURCE_LOCK); screenshots
# go to <build>/screenshots.
function(brodaline_gui_test_folder name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} guitest)
  target_compile_definitions(${name} PRIVATE
    BRODALINE_TESTDATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  brodaline_test_code(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS gui RESOURCE_LOCK xdisplay
    ENVIRONMENT BRODALINE_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots)
endfunction()

# Embeds XRC dialog templates into a target: the files are compiled by wxrc into a source that
# defines `void function()`, which registers them with wxXmlResource (call it once, after
# wxXmlResource::Get()->InitAllHandlers()). Usage:
#   brodaline_embed_xrc(TARGET target FUNCTION InitBrodalineXrc FILES a.xrc b.xrc)
function(brodaline_embed_xrc)
  cmake_parse_arguments(X "" "TARGET;FUNCTION" "FILES" ${ARGN})
  find_program(WXRC_PROGRAM NAMES wxrc wxrc-3.2 REQUIRED)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${X_FUNCTION}.cpp)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${WXRC_PROGRAM} --cpp-code --function=${X_FUNCTION} -o ${_out} ${X_FILES}
    DEPENDS ${X_FILES}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Embedding ${X_FUNCTION} dialog templates")
  target_sources(${X_TARGET} PRIVATE ${_out})
  set_source_files_properties(${_out} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# True in `result` when `target` links `library`, directly or through the libraries it links.
function(brodaline_links_library target library result)
  set(_seen ${ARGN})
  set(${result} FALSE PARENT_SCOPE)
  if(NOT TARGET ${target} OR target IN_LIST _seen)
    return()
  endif()
  list(APPEND _seen ${target})
  get_target_property(_type ${target} TYPE)
  set(_links "")
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_direct ${target} LINK_LIBRARIES)
    if(_direct)
      list(APPEND _links ${_direct})
    endif()
  endif()
  get_target_property(_interface ${target} INTERFACE_LINK_LIBRARIES)
  if(_interface)
    list(APPEND _links ${_interface})
  endif()
  foreach(_lib IN LISTS _links)
    if(_lib STREQUAL library)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    brodaline_links_library(${_lib} ${library} _found ${_seen})
    if(_found)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The targets defined in `dir` and the folders below it.
function(brodaline_targets_below dir result)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    brodaline_targets_below(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${result} ${_targets} PARENT_SCOPE)
endfunction()

# An object library that only precompiles `headers` for the targets that reuse it, built only
# when one does. A precompiled header serves only sources compiled with the flags it was made
# with: libraries compile with -fPIC, programs with -fPIE, test code without optimisation, hence
# one of each kind.
function(brodaline_pch_carrier name kind)
  set(_source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${_source})
    file(WRITE ${_source} "// Compiled only to precompile the headers that ${name} shares.\n")
  endif()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${_source})
  target_precompile_headers(${name} PRIVATE ${ARGN})
  if(kind MATCHES "PROGRAM|TEST")
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE)
  endif()
  if(kind STREQUAL "TEST")
    brodaline_test_code(${name})
  endif()
endfunction()

# Gives every target one of the shared precompiled headers instead of a header of its own:
# <wx/wx.h> to the libraries and the programs that use wx (the program, the benchmarks and tools
# with windows), <wx/wx.h> and <gtest/gtest.h> to the GUI tests, <gtest/gtest.h> to the other
# tests. Call once, after every target is defined.
function(brodaline_share_precompiled_headers)
  set(_with_wx FALSE)
  if(TARGET brodaline_wx)
    set(_with_wx TRUE)
    brodaline_pch_carrier(brodaline_pch_wx_library LIBRARY <wx/wx.h>)
    target_link_libraries(brodaline_pch_wx_library PRIVATE brodaline_wx)
    brodaline_pch_carrier(brodaline_pch_wx_program PROGRAM <wx/wx.h>)
    target_link_libraries(brodaline_pch_wx_program PRIVATE brodaline_wx)
  endif()
  if(BRODALINE_TESTS)
    brodaline_pch_carrier(brodaline_pch_gtest TEST <gtest/gtest.h>)
    target_link_libraries(brodaline_pch_gtest PRIVATE GTest::gtest)
    if(_with_wx)
      brodaline_pch_carrier(brodaline_pch_wx_test TEST <wx/wx.h> <gtest/gtest.h>)
      target_link_libraries(brodaline_pch_wx_test PRIVATE brodaline_wx GTest::gtest)
    endif()
  endif()
  brodaline_targets_below(${PROJECT_SOURCE_DIR} _targets)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR _target MATCHES "^brodaline_pch_")
      continue()
    endif()
    brodaline_links_library(${_target} brodaline_wx _wx)
    brodaline_links_library(${_target} GTest::gtest _gtest)
    get_target_property(_test_code ${_target} BRODALINE_TEST_CODE)
    set(_carrier "")
    if(_wx AND NOT _type STREQUAL "EXECUTABLE")
      set(_carrier brodaline_pch_wx_library)
    elseif(_wx AND BRODALINE_TESTS AND _test_code)
      set(_carrier brodaline_pch_wx_test)
    elseif(_wx AND NOT _gtest)
      set(_carrier brodaline_pch_wx_program)
    elseif(_gtest AND _type STREQUAL "EXECUTABLE" AND _test_code)
      set(_carrier brodaline_pch_gtest)
    endif()
    if(_carrier)
      target_precompile_headers(${_target} REUSE_FROM ${_carrier})
    endif()
  endforeach()
endfunction()
