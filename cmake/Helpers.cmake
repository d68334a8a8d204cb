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

# GoogleTest's header is read by every test source: each test binary precompiles it once.
function(brodaline_precompile_gtest name)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
endfunction()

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
  brodaline_precompile_gtest(${name})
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
  brodaline_precompile_gtest(${name})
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
