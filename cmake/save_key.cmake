# The key material of the save file. A save can be read only with the values that wrote it, so a release sets its own,
# once and for good; the presets carry values for development. They reach the code through a generated header, which
# keeps them out of command lines and build logs.

function(purrbit_key_setting name length meaning)
  set(${name} "" CACHE STRING "The save's ${meaning}: ${length} printable ASCII characters")
  string(LENGTH "${${name}}" actual)
  if(NOT actual EQUAL length OR "${${name}}" MATCHES "[^ -~]")
    message(FATAL_ERROR "${name} must be ${length} printable ASCII characters.")
  endif()
  string(HEX "${${name}}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${name}_ESCAPED "${escaped}" PARENT_SCOPE)
endfunction()

purrbit_key_setting(PURRBIT_SAVE_PASSWORD 16 "password")
purrbit_key_setting(PURRBIT_SAVE_SALT 16 "salt")
purrbit_key_setting(PURRBIT_SAVE_IV 17 "initialisation vector")

set(save_key_folder ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${save_key_folder}/save_key.h @ONLY CONTENT [[
// Made by cmake/save_key.cmake.
#pragma once

namespace Quorvel::SaveKey {

inline constexpr const char* Password = "@PURRBIT_SAVE_PASSWORD_ESCAPED@";
inline constexpr const char* Salt = "@PURRBIT_SAVE_SALT_ESCAPED@";
inline constexpr const char* Iv = "@PURRBIT_SAVE_IV_ESCAPED@";

}  // namespace Quorvel::SaveKey
]])
