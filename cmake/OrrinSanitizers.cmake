if(ORRIN_SANITIZE)
  set(_orrin_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_orrin_san})
  add_link_options(-fsanitize=address,undefined)
  # The sanitizer's default options, in every target defined after this point.
  add_library(orrin_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
  link_libraries(orrin_sanitizer_defaults)
endif()
