# Batched translation units: most of a file's compile time goes to the headers it shares with its
# neighbours (the protocol classes, the standard library), so the .cpp files of one subsystem are
# compiled several at a time, each batch one unit that includes them. cmake/unity_plan.py packs
# the batches so that no two files in one declare the same file-local name (an anonymous
# namespace, `static`) or macro.
#
# CMake's own unity build includes sources by absolute path; these batches include them by a path
# relative to the source (or build) root instead, so that the compiler cache, which rewrites the
# include flags relative to the tree, gives the same result in every checkout of the project.
#
# A file that still cannot share a unit (a header's unqualified name that a neighbour's local
# name hides, a macro that leaks) is listed in cmake/unity-solo.txt and compiled alone.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
option(ORRIN_UNITY "Compile the sources in batches of a folder each" ON)
set(ORRIN_UNITY_BATCH 8 CACHE STRING "Sources per batched translation unit")
# A tree built whole far more often than after one change (the optimised one) batches the game's
# sources across subsystems, only keeping those compiled for size apart from the others: fewer,
# fuller batches parse the shared headers and compile their inline code fewer times.
option(ORRIN_UNITY_WIDE "Batch the game's sources across subsystems" OFF)
# The feature windows and their managers run on taps and messages, not every frame: the optimised
# tree compiles them for size, which keeps their code about a sixth smaller than -O2. The frame's
# paths (the platform, the world, the tables, the network, the windows' framework) stay at -O2.
set(ORRIN_SIZE_GROUPS src/activity src/growth src/equip src/boss src/guild src/instance src/login
    src/social src/pvp src/shop src/pay src/rank src/hotfix)

file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/unity-solo.txt _orrin_solo_lines)
set(ORRIN_UNITY_SOLO)
foreach(_line IN LISTS _orrin_solo_lines)
  string(STRIP "${_line}" _line)
  if(_line AND NOT _line MATCHES "^#")
    list(APPEND ORRIN_UNITY_SOLO ${CMAKE_SOURCE_DIR}/${_line})
  endif()
endforeach()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/cmake/unity-solo.txt ${CMAKE_SOURCE_DIR}/cmake/unity_plan.py)

# Call in the folder that defines the target (source properties belong to a folder).
function(orrin_unity target)
  if(NOT ORRIN_UNITY)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  set(_list "")
  foreach(_src IN LISTS _sources)
    if(NOT _src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${_src})
      set(_src ${CMAKE_CURRENT_SOURCE_DIR}/${_src})
    endif()
    if(_src IN_LIST ORRIN_UNITY_SOLO)
      continue()
    endif()
    # Sources outside the two roots (none today) stay as they are.
    file(RELATIVE_PATH _rel_src ${CMAKE_SOURCE_DIR} ${_src})
    file(RELATIVE_PATH _rel_bin ${CMAKE_BINARY_DIR} ${_src})
    if(NOT _rel_bin MATCHES "^\\.\\./")
      set(_rel ${_rel_bin})
    elseif(NOT _rel_src MATCHES "^\\.\\./")
      set(_rel ${_rel_src})
    else()
      continue()
    endif()
    # A batch holds files of one subsystem (the first two folders of the path); a test batch
    # files of one folder, as the tests' support headers of two folders define the same helpers.
    get_filename_component(_dir ${_rel} DIRECTORY)
    if(_dir MATCHES "^tests/")
      set(_group "${_dir}")
    else()
      string(REGEX MATCH "^[^/]+(/[^/]+)?" _group "${_dir}")
      if(ORRIN_UNITY_WIDE AND _group MATCHES "^src/")
        if(_group IN_LIST ORRIN_SIZE_GROUPS)
          set(_group "src/size")
        else()
          set(_group "src/frame")
        endif()
      endif()
    endif()
    string(APPEND _list "${_group}\t${_src}\t${_rel}\n")
    set_source_files_properties(${_src} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  set(_out_dir ${CMAKE_BINARY_DIR}/unity/${target})
  set(_list_file ${CMAKE_BINARY_DIR}/unity/${target}.sources)
  _orrin_unity_write(${_list_file} "${_list}")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_plan.py
            --batch ${ORRIN_UNITY_BATCH} --out ${_out_dir} ${_list_file}
    OUTPUT_VARIABLE _planned RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "planning the batches of ${target} failed")
  endif()
  string(REPLACE "\n" ";" _lines "${_planned}")
  set(_batches)
  foreach(_line IN LISTS _lines)
    if(NOT _line MATCHES "^([^\t]+)\t(.+)$")
      continue()
    endif()
    list(APPEND _batches ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_1 IN_LIST ORRIN_SIZE_GROUPS OR CMAKE_MATCH_1 STREQUAL "src/size")
      set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES COMPILE_OPTIONS "$<$<CONFIG:Release>:-Os>")
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${_batches})
  target_include_directories(${target} AFTER PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endfunction()

# Rewrites a file only when its text changes, so a new configure does not rebuild every batch.
function(_orrin_unity_write path text)
  if(EXISTS ${path})
    file(READ ${path} _old)
    if(_old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()
