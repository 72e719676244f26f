# The target `assets` fills the folder assets/ beside the programs. Each atlas and each copied file is a step of its
# own, so that only what has changed is made again.

# Save files are named after the code: raise it with every release.
set(PURRBIT_VERSION_CODE 1)

set(content ${PROJECT_SOURCE_DIR}/content)
set(assets ${PROJECT_BINARY_DIR}/assets)
set(asset_files)

macro(purrbit_copy_asset source name)
  add_custom_command(OUTPUT ${assets}/${name} DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${assets}/${name})
  list(APPEND asset_files ${assets}/${name})
endmacro()

file(GLOB_RECURSE copied CONFIGURE_DEPENDS RELATIVE ${content} ${content}/*.json ${content}/*.ogg)
foreach(name ${copied})
  purrbit_copy_asset(${content}/${name} ${name})
endforeach()

find_file(PURRBIT_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
purrbit_copy_asset(${PURRBIT_FONT} fonts/Comfortaa-Bold.ttf)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/version.json
  CONTENT "{\"versionString\": \"${PROJECT_VERSION}\", \"versionCode\": ${PURRBIT_VERSION_CODE}}\n")
purrbit_copy_asset(${PROJECT_BINARY_DIR}/version.json version.json)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${content}/art ${content}/art/*.svg)
set(atlases)
foreach(picture ${pictures})
  get_filename_component(sprite ${picture} NAME_WLE)
  if(DEFINED picture_of_${sprite})
    message(FATAL_ERROR "content/art/${picture}: the name is taken by ${picture_of_${sprite}}")
  elseif(NOT picture MATCHES "^([^/]+)/")
    message(FATAL_ERROR "content/art/${picture}: a picture belongs in the folder of an atlas")
  endif()
  set(picture_of_${sprite} ${picture})
  list(APPEND atlases ${CMAKE_MATCH_1})
  list(APPEND pictures_in_${CMAKE_MATCH_1} ${content}/art/${picture})
endforeach()
list(REMOVE_DUPLICATES atlases)

foreach(atlas ${atlases})
  add_custom_command(OUTPUT ${assets}/atlases/${atlas}.json DEPENDS asset_packer ${pictures_in_${atlas}}
    COMMENT "Packing the atlas ${atlas}" VERBATIM
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${assets}/atlases/${atlas}
    COMMAND asset_packer ${assets}/atlases/${atlas}.json ${pictures_in_${atlas}})
  list(APPEND asset_files ${assets}/atlases/${atlas}.json)
endforeach()

# The game loads whatever it finds, so a file that has left content/ must leave assets/ too.
file(GLOB_RECURSE stale ${assets}/*.json ${assets}/*.ogg)
list(REMOVE_ITEM stale ${asset_files})
foreach(file ${stale})
  file(REMOVE ${file})
  if(file MATCHES "^(.*/atlases/[^/]+)\\.json$")
    file(REMOVE_RECURSE ${CMAKE_MATCH_1})
  endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})

add_custom_target(contact_sheets COMMENT "Drawing the contact sheets" VERBATIM
  COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/contact_sheets/contact_sheets.py ${PROJECT_BINARY_DIR}/sheets)
