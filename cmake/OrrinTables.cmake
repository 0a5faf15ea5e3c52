# The tables are declared once, in src/config/tables/*.tables; tools/tablegen writes their row
# types, table types and the catalogue into the build tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(orrin_generate_tables target config_dir)
  file(GLOB _schemas CONFIGURE_DEPENDS ${config_dir}/tables/*.tables)
  set(_out ${CMAKE_BINARY_DIR}/generated/tables)
  set(_gen ${CMAKE_SOURCE_DIR}/tools/tablegen/tablegen.py)
  set(_files ${_out}/config/TableCatalogue.cpp)
  foreach(s IN LISTS _schemas)
    get_filename_component(_family ${s} NAME_WE)
    list(APPEND _files ${_out}/config/tables/${_family}.h ${_out}/config/tables/${_family}.cpp
      ${_out}/config/TableCatalogue_${_family}.cpp)
  endforeach()
  # The generator leaves unchanged files alone; the stamp lets the build skip what did not change.
  add_custom_command(
    OUTPUT ${_out}/tablegen.stamp
    BYPRODUCTS ${_files}
    COMMAND Python3::Interpreter ${_gen} --out ${_out} --hand ${config_dir} --root ${CMAKE_SOURCE_DIR} ${_schemas}
    COMMAND ${CMAKE_COMMAND} -E touch ${_out}/tablegen.stamp
    DEPENDS ${_gen} ${_schemas}
    COMMENT "tablegen: table declarations"
    VERBATIM)
  target_sources(${target} PRIVATE ${_out}/tablegen.stamp ${_files})
  target_include_directories(${target} PUBLIC ${_out})
endfunction()
