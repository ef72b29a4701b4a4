# Makes OUTPUT from TEMPLATE at install time. The template may name
#   @BIN_DIR@ and @DATA_DIR@        the installation's program and data folders
#   @BIN_FROM_DATA@                 the way from the data folder to the programs
#   @KORVANE_EXEC@, @PLAZORA_EXEC@  a program's path as a desktop entry's Exec word

# Quoted, with the desktop entry's escapes, only where a plain word would not do.
function(exec_word path out)
  if(NOT path MATCHES "^[-A-Za-z0-9_./+@]+$")
    string(REPLACE "\\" "\\\\\\\\" path "${path}")
    string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" path "${path}")
    set(path "\"${path}\"")
  endif()
  string(REPLACE "%" "%%" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

exec_word("${BIN_DIR}/korvane" KORVANE_EXEC)
exec_word("${BIN_DIR}/plazora" PLAZORA_EXEC)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
