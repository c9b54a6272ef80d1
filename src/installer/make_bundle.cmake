# Makes the self-extracting installer: INSTALLER followed by a ZIP archive of
# INSTALL_DIR's contents plus the GUIDE program, the libraries it loads from
# its own folder (MODULES, a list, may be empty), the LAUNCHER and the
# shortcuts' ICON (both optional), written to OUTPUT.
# The archive's offsets are then adjusted to the whole file (zip -A), so
# ordinary unzip tools read it as well as the installer does.
foreach(v INSTALLER GUIDE INSTALL_DIR WORK_DIR OUTPUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "make_bundle.cmake: ${v} is not set")
  endif()
endforeach()

find_program(ZIP zip REQUIRED)
set(stage ${WORK_DIR}/stage)
set(archive ${WORK_DIR}/guide.zip)
file(REMOVE_RECURSE ${stage})
file(REMOVE ${archive})
file(MAKE_DIRECTORY ${stage})
if(IS_DIRECTORY ${INSTALL_DIR})
  file(COPY ${INSTALL_DIR}/ DESTINATION ${stage})
endif()
file(COPY ${GUIDE} DESTINATION ${stage})
if(DEFINED LAUNCHER AND NOT LAUNCHER STREQUAL "")
  list(APPEND MODULES ${LAUNCHER})
endif()
if(DEFINED ICON AND NOT ICON STREQUAL "")
  list(APPEND MODULES ${ICON})
endif()
foreach(module IN LISTS MODULES)
  if(NOT EXISTS ${module})
    message(FATAL_ERROR "make_bundle.cmake: ${module} does not exist")
  endif()
  file(COPY ${module} DESTINATION ${stage})
endforeach()

execute_process(COMMAND ${ZIP} -r -q -X -9 ${archive} .
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zip failed (${rc})")
endif()

set(tmp ${OUTPUT}.part)
execute_process(COMMAND cat ${INSTALLER} ${archive} OUTPUT_FILE ${tmp} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot join ${INSTALLER} and the archive (${rc})")
endif()
execute_process(COMMAND ${ZIP} -A -q ${tmp} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zip -A failed (${rc})")
endif()
file(CHMOD ${tmp} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                              GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME ${tmp} ${OUTPUT})
file(REMOVE_RECURSE ${stage})
message(STATUS "Installer: ${OUTPUT}")
