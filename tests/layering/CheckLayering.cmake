# cmake -DROOT=<source tree> -P CheckLayering.cmake
# Fails with one line per broken rule:
# - a wx header included by a file that is not inside a folder named wx/;
# - platform/ including embroidery/, Brodaline/ or DLL/;
# - embroidery/ including Brodaline/ or DLL/;
# - a room of Brodaline/ including a room on a floor above its own (the floors below, from the
#   bottom; a room's wx/ subfolder is on the room's floor), or a room that has no floor yet.
set(_floors
  res        # the string table, the program's pictures and dialog templates
  setup      # machines and hoops, the settings, print setup, what the screens see of the program
  shapeconv  # pattern conversion and the shape dialogs
  views      # the design views, the select screen, the layout printing
  lettering  # lettering and monograms
  app)       # the shell: application, document, commands, main frame, program
set(_product platform embroidery Brodaline DLL bench fuzz)
set(_broken "")
foreach(_top IN LISTS _product)
  file(GLOB_RECURSE _files RELATIVE ${ROOT} ${ROOT}/${_top}/*.h ${ROOT}/${_top}/*.hpp ${ROOT}/${_top}/*.cpp)
  foreach(_f IN LISTS _files)
    file(STRINGS ${ROOT}/${_f} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(_in_wx FALSE)
    if(_f MATCHES "(^|/)wx/")
      set(_in_wx TRUE)
    endif()
    set(_floor -1)
    if(_f MATCHES "^Brodaline/([^/]+)/")
      set(_room ${CMAKE_MATCH_1})
      list(FIND _floors ${_room} _floor)
      if(_floor EQUAL -1)
        list(APPEND _broken "${_f}: the room Brodaline/${_room}/ has no floor in CheckLayering.cmake")
      endif()
    endif()
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" _inc "${_line}")
      if(NOT _in_wx AND _inc MATCHES "^wx/")
        list(APPEND _broken "${_f}: a wx header outside a wx/ folder: ${_inc}")
      endif()
      if(_f MATCHES "^platform/" AND _inc MATCHES "^(embroidery|Brodaline|DLL)/")
        list(APPEND _broken "${_f}: the platform layer includes ${_inc}")
      endif()
      if(_f MATCHES "^embroidery/" AND _inc MATCHES "^(Brodaline|DLL)/")
        list(APPEND _broken "${_f}: the design model includes ${_inc}")
      endif()
      if(_floor GREATER -1 AND _inc MATCHES "^Brodaline/([^/]+)/")
        list(FIND _floors ${CMAKE_MATCH_1} _included_floor)
        if(_included_floor GREATER _floor)
          list(APPEND _broken "${_f}: the room ${_room}/ includes ${_inc}, a room above it")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(_broken)
  # One unwrapped line per broken rule, then the failure.
  message("Layering rules broken:")
  foreach(_line IN LISTS _broken)
    message("${_line}")
  endforeach()
  message(FATAL_ERROR "Layering rules broken")
endif()
message(STATUS "Layering rules kept")
