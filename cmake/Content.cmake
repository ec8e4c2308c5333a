# Everything that ends up in build/assets (built into the client) and build/content (served by the content host).

# These folders of content/ are used as they are.
file(GLOB_RECURSE copied RELATIVE ${PROJECT_SOURCE_DIR}/content CONFIGURE_DEPENDS
     content/data/* content/pictures/* content/shaders/* content/terms/*)
set(copies "")
foreach(file ${copied})
  set(copy ${CMAKE_BINARY_DIR}/assets/${file})
  add_custom_command(OUTPUT ${copy} DEPENDS ${PROJECT_SOURCE_DIR}/content/${file} COMMENT "Copying ${file}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/content/${file} ${copy})
  list(APPEND copies ${copy})
endforeach()
add_custom_target(copied_assets ALL DEPENDS ${copies})
add_custom_target(content ALL DEPENDS copied_assets)

# velmora_bake_step(<step> [USES <library>...] [INPUTS <glob under content/>...] [AFTER <step>...])
# The current folder as the library bake_<step>, and the target content_<step>, which runs the step again only when
# its own code, the code of the libraries named, or its inputs have changed.
function(velmora_bake_step step)
  cmake_parse_arguments(ARG "" "" "USES;INPUTS;AFTER" ${ARGN})
  velmora_library(bake_${step} USES bake_kit ${ARG_USES})
  set_property(GLOBAL APPEND PROPERTY VELMORA_BAKE_STEPS ${step})

  set(inputs "")
  foreach(pattern ${ARG_INPUTS})
    file(GLOB_RECURSE matches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${pattern})
    list(APPEND inputs ${matches})
  endforeach()
  list(FILTER ARG_USES EXCLUDE REGEX "^ext::")
  foreach(library bake_${step} bake_kit ${ARG_USES})
    list(APPEND inputs $<TARGET_OBJECTS:${library}>)
  endforeach()
  foreach(earlier ${ARG_AFTER})
    list(APPEND inputs ${CMAKE_BINARY_DIR}/baked/${earlier})
  endforeach()

  set(stamp ${CMAKE_BINARY_DIR}/baked/${step})
  add_custom_command(OUTPUT ${stamp} DEPENDS ${inputs} COMMENT "Baking ${step}"
                     COMMAND velmora-bake --source ${PROJECT_SOURCE_DIR}/content --output ${CMAKE_BINARY_DIR} ${step}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  add_custom_target(content_${step} DEPENDS ${stamp})
  foreach(earlier ${ARG_AFTER})
    add_dependencies(content_${step} content_${earlier})
  endforeach()
  add_dependencies(content content_${step})
endfunction()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked)
