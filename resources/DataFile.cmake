# The default data.mdb beside the program, made from data.sql. It is made again only when
# the schema changes, so the rows of a trial run survive an ordinary build.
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
set(TESSIVO_DATA_FILE ${TESSIVO_PROGRAM_DIR}/data.mdb)
set(TESSIVO_DATA_SCHEMA ${CMAKE_CURRENT_LIST_DIR}/data.sql)
add_custom_command(
  OUTPUT ${TESSIVO_DATA_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSIVO_PROGRAM_DIR}
  COMMAND ${CMAKE_COMMAND} -DSQLITE3_SHELL=${TESSIVO_SQLITE3_SHELL} -DDATA_FILE=${TESSIVO_DATA_FILE}
          -DSCHEMA=${TESSIVO_DATA_SCHEMA} -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${TESSIVO_DATA_SCHEMA}
  COMMENT "Making data.mdb from data.sql"
  VERBATIM
)
add_custom_target(tessivo_data_file ALL DEPENDS ${TESSIVO_DATA_FILE})
