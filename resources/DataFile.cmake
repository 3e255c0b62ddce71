# The default data.mdb beside the program, made from data.sql, and its installation. It is
# made again only when the schema changes, so the rows of a trial run survive an ordinary
# build.
#
# The build runs this same file as a script (cmake -P) to make the file.
if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE ${DATA_FILE}.new)
  execute_process(COMMAND ${SQLITE3_SHELL} -bail ${DATA_FILE}.new INPUT_FILE ${SCHEMA} RESULT_VARIABLE failed)
  if(failed)
    file(REMOVE ${DATA_FILE}.new)
    message(FATAL_ERROR "sqlite3 could not make ${DATA_FILE} from ${SCHEMA}")
  endif()
  file(RENAME ${DATA_FILE}.new ${DATA_FILE})
  return()
endif()

find_program(TESSIVO_SQLITE3_SHELL sqlite3 REQUIRED)
set(TESSIVO_DATA_SCHEMA ${CMAKE_CURRENT_LIST_DIR}/data.sql)
set(TESSIVO_DATA_FILE_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(tessivo_data_file file)
  get_filename_component(folder ${file} DIRECTORY)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -DSQLITE3_SHELL=${TESSIVO_SQLITE3_SHELL} -DDATA_FILE=${file}
            -DSCHEMA=${TESSIVO_DATA_SCHEMA} -P ${TESSIVO_DATA_FILE_SCRIPT}
    DEPENDS ${TESSIVO_DATA_SCHEMA}
    COMMENT "Making ${file} from data.sql"
    VERBATIM
  )
endfunction()

# The one beside the program in the build, and the one that installing puts beside it: the
# latter is never run against, so no trial run's rows go with it.
set(TESSIVO_DATA_FILE ${TESSIVO_PROGRAM_DIR}/data.mdb)
set(TESSIVO_DEFAULT_DATA_FILE ${CMAKE_CURRENT_BINARY_DIR}/default/data.mdb)
tessivo_data_file(${TESSIVO_DATA_FILE})
tessivo_data_file(${TESSIVO_DEFAULT_DATA_FILE})
add_custom_target(tessivo_data_file ALL DEPENDS ${TESSIVO_DATA_FILE} ${TESSIVO_DEFAULT_DATA_FILE})

# A folder that holds a data.mdb already keeps it: its sale lines are the shop's.
install(CODE "
  if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/data.mdb\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}\" TYPE FILE FILES \"${TESSIVO_DEFAULT_DATA_FILE}\")
  else()
    message(STATUS \"Kept: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/data.mdb\")
  endif()
")
