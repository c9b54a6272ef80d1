# tramvel_add_test(NAME name SOURCES ... [LIBS ...] [GUI] [LABELS ...])
# A QtTest executable registered with CTest. Tests linking only `core` carry the
# label "core" (`ctest -L core` runs the logic tests alone); the sanitizer build
# runs every test, the widget tests offscreen as always.
function(tramvel_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS} testsupport)
  # The shared fixtures and recording fakes: "support/fakes.h",
  # "support/recordingprintservice.h", "support/recordingsurface.h".
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env "QT_QPA_PLATFORM=offscreen;TRAMVEL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/fixtures;TRAMVEL_INSTALL_DIR=${TRAMVEL_INSTALL_DIR}")
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" LABELS "${T_LABELS}" TIMEOUT 300)
endfunction()

# A module the program loads from its own folder on first use (sounds,
# charts): written next to tramvel13_14, linked with Qt only and never with
# the program's code, and built whenever the program is.
#   tramvel_program_module(<target> SOURCES <files> LIBRARIES <libraries>)
function(tramvel_program_module target)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "" "SOURCES;LIBRARIES")
  add_library(${target} MODULE ${M_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${M_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    PREFIX lib OUTPUT_NAME ${target} SUFFIX .so
    LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:tramvel13_14>)
  if(NOT TRAMVEL_SANITIZE)
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  add_dependencies(tramvel13_14 ${target})
endfunction()
